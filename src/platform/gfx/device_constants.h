/*
 * Holds the Direct3D 9 numbers that the device, its resources and its creation code compare
 * arguments with. Several checks lean on how the values are laid out: some groups are runs tested
 * by range, others are single bits joined with OR, so a value can't be renumbered or inserted
 * without looking at its users.
 */
#pragma once

#include <cstdint>

#include "platform/result.h"

// Creation, presentation, drawing and resource constants of the device.
namespace plat::gfx {

// These are second names for the platform's own results, so a method that returns INVALID_CALL
// satisfies a caller testing for D3DERR_INVALIDCALL.
inline constexpr Result D3D_OK = OK;
inline constexpr Result D3DERR_INVALIDCALL = INVALID_CALL;
inline constexpr Result D3DERR_NOTAVAILABLE = NOT_AVAILABLE;
inline constexpr Result D3DERR_OUTOFVIDEOMEMORY = OUT_OF_MEMORY;

inline constexpr std::uint32_t D3D_SDK_VERSION = 32;
inline constexpr std::uint32_t D3DADAPTER_DEFAULT = 0;

inline constexpr std::uint32_t D3DDEVTYPE_HAL = 1;
inline constexpr std::uint32_t D3DDEVTYPE_REF = 2;
inline constexpr std::uint32_t D3DDEVTYPE_SW = 3;

inline constexpr std::uint32_t D3DCREATE_FPU_PRESERVE = 0x02;
inline constexpr std::uint32_t D3DCREATE_MULTITHREADED = 0x04;
inline constexpr std::uint32_t D3DCREATE_PUREDEVICE = 0x10;
// Device creation takes exactly one of the three vertex-processing bits: 0x40 passes, 0x60 fails.
inline constexpr std::uint32_t D3DCREATE_SOFTWARE_VERTEXPROCESSING = 0x20;
inline constexpr std::uint32_t D3DCREATE_HARDWARE_VERTEXPROCESSING = 0x40;
inline constexpr std::uint32_t D3DCREATE_MIXED_VERTEXPROCESSING = 0x80;

// The swap effects must stay consecutive, since presentation checks accept the range from DISCARD
// to COPY.
inline constexpr std::uint32_t D3DSWAPEFFECT_DISCARD = 1;
inline constexpr std::uint32_t D3DSWAPEFFECT_FLIP = 2;
inline constexpr std::uint32_t D3DSWAPEFFECT_COPY = 3;

inline constexpr std::uint32_t D3DPRESENT_INTERVAL_DEFAULT = 0;
inline constexpr std::uint32_t D3DPRESENT_INTERVAL_ONE = 1;
inline constexpr std::uint32_t D3DPRESENT_INTERVAL_IMMEDIATE = 0x80000000;

inline constexpr std::uint32_t D3DMULTISAMPLE_NONE = 0;

// A windowed back buffer may ask for this format; createDevice then picks X8R8G8B8.
inline constexpr std::uint32_t D3DFMT_UNKNOWN = 0;
inline constexpr std::uint32_t D3DFMT_R8G8B8 = 20;
inline constexpr std::uint32_t D3DFMT_A8R8G8B8 = 21;
inline constexpr std::uint32_t D3DFMT_X8R8G8B8 = 22;
inline constexpr std::uint32_t D3DFMT_R5G6B5 = 23;
inline constexpr std::uint32_t D3DFMT_X1R5G5B5 = 24;
inline constexpr std::uint32_t D3DFMT_A1R5G5B5 = 25;
inline constexpr std::uint32_t D3DFMT_L8 = 50;
inline constexpr std::uint32_t D3DFMT_D32 = 71;
inline constexpr std::uint32_t D3DFMT_D24S8 = 75;
inline constexpr std::uint32_t D3DFMT_D24X8 = 77;
inline constexpr std::uint32_t D3DFMT_D16 = 80;
inline constexpr std::uint32_t D3DFMT_INDEX16 = 101;
inline constexpr std::uint32_t D3DFMT_INDEX32 = 102;

// SCRATCH has to stay the highest pool, because resource creation tests a pool with a single upper
// bound.
inline constexpr std::uint32_t D3DPOOL_DEFAULT = 0;
inline constexpr std::uint32_t D3DPOOL_MANAGED = 1;
inline constexpr std::uint32_t D3DPOOL_SYSTEMMEM = 2;
inline constexpr std::uint32_t D3DPOOL_SCRATCH = 3;

inline constexpr std::uint32_t D3DUSAGE_RENDERTARGET = 0x1;
inline constexpr std::uint32_t D3DUSAGE_DEPTHSTENCIL = 0x2;
inline constexpr std::uint32_t D3DUSAGE_WRITEONLY = 0x8;
inline constexpr std::uint32_t D3DUSAGE_DYNAMIC = 0x200;

inline constexpr std::uint32_t D3DLOCK_READONLY = 0x10;
inline constexpr std::uint32_t D3DLOCK_NOOVERWRITE = 0x1000;
inline constexpr std::uint32_t D3DLOCK_DISCARD = 0x2000;

// Separate bits, so one clear can name several targets: 0x3 is colour and depth together.
inline constexpr std::uint32_t D3DCLEAR_TARGET = 0x1;
inline constexpr std::uint32_t D3DCLEAR_ZBUFFER = 0x2;
inline constexpr std::uint32_t D3DCLEAR_STENCIL = 0x4;

inline constexpr std::uint32_t D3DPT_POINTLIST = 1;
inline constexpr std::uint32_t D3DPT_LINELIST = 2;
inline constexpr std::uint32_t D3DPT_LINESTRIP = 3;
inline constexpr std::uint32_t D3DPT_TRIANGLELIST = 4;
inline constexpr std::uint32_t D3DPT_TRIANGLESTRIP = 5;
inline constexpr std::uint32_t D3DPT_TRIANGLEFAN = 6;

inline constexpr std::uint32_t D3DTS_VIEW = 2;
inline constexpr std::uint32_t D3DTS_PROJECTION = 3;
// Adds without a range check. With a palette of 256 entries the world matrices take states 256 to
// 511, clear of the view and projection at 2 and 3; index 3 gives 259.
constexpr std::uint32_t D3DTS_WORLDMATRIX(std::uint32_t index) { return 256 + index; }
inline constexpr std::uint32_t D3DTS_WORLD = D3DTS_WORLDMATRIX(0);
inline constexpr std::uint32_t D3DTS_WORLD1 = D3DTS_WORLDMATRIX(1);
inline constexpr std::uint32_t D3DTS_WORLD2 = D3DTS_WORLDMATRIX(2);
inline constexpr std::uint32_t D3DTS_WORLD3 = D3DTS_WORLDMATRIX(3);
// Sizes DeviceState's worldPalette, and agrees with the highest blend index of 255 in Caps.
inline constexpr std::uint32_t WORLD_PALETTE_SIZE = 256;

}  // namespace plat::gfx
