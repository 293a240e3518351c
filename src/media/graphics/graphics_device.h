/*
 * Ties the Direct3D interface, the device made from it and the parameters for making it to one
 * window. Setup fills these in stages, and the forwarders depend only on the device pointer. The
 * destructor calls release, so the device lasts no longer than this object unless someone else
 * holds a reference.
 */
#pragma once

#include <cstdint>

#include "platform/gfx/device.h"
#include "platform/gfx/direct3d.h"
#include "platform/win/types.h"

// createDeviceWithFallback uses a mode minus 1 as its table index, so the four values must stay
// consecutive from 1 and in the order of the rows.
inline constexpr std::int8_t DEVICE_MODE_HARDWARE = 1;
inline constexpr std::int8_t DEVICE_MODE_MIXED = 2;
inline constexpr std::int8_t DEVICE_MODE_SOFTWARE = 3;
// Also the upper bound of the accepted modes; a mode added after it needs its own row and a new
// bound.
inline constexpr std::int8_t DEVICE_MODE_REFERENCE = 4;

// The one graphics object and device of the game, on the main window.
class GraphicsDevice {
public:
    explicit GraphicsDevice(plat::win::Window* mainWindow);
    ~GraphicsDevice() { release(); }
    // A copy would release the same device and interface twice.
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    int createDirect3D();
    // Stores values without checking them; they take effect when a device is next created.
    int setPresentParameters(std::uint32_t width, std::uint32_t height, std::uint32_t backBufferFormat,
                             std::uint32_t backBufferCount, std::uint32_t multiSampleType,
                             std::uint32_t multiSampleQuality, std::uint32_t swapEffect, std::int32_t windowed,
                             std::int32_t enableAutoDepthStencil, std::uint32_t autoDepthStencilFormat,
                             std::uint32_t flags, std::uint32_t fullScreenRefreshRate,
                             std::uint32_t presentationInterval);
    int setWindowedParameters(std::uint32_t width, std::uint32_t height, std::uint32_t backBufferCount,
                              std::uint32_t multiSampleType, std::uint32_t multiSampleQuality, std::uint32_t swapEffect,
                              std::int32_t enableAutoDepthStencil, std::uint32_t autoDepthStencilFormat,
                              std::uint32_t flags, std::uint32_t fullScreenRefreshRate,
                              std::uint32_t presentationInterval);
    int setFullscreenParameters(std::uint32_t width, std::uint32_t height, std::uint32_t backBufferFormat,
                                std::uint32_t backBufferCount, std::uint32_t multiSampleType,
                                std::uint32_t multiSampleQuality, std::uint32_t swapEffect,
                                std::int32_t enableAutoDepthStencil, std::uint32_t autoDepthStencilFormat,
                                std::uint32_t flags, std::uint32_t fullScreenRefreshRate,
                                std::uint32_t presentationInterval);
    // One attempt with the stored parameters; unlike the fallback, a failure leaves direct3D in
    // place for another try.
    plat::Result createDevice(std::uint32_t adapter, std::uint32_t deviceType, std::uint32_t behaviourFlags);
    // Each mode 1..4 in turn until one makes a device; others are skipped.
    int createDeviceWithFallback(std::int8_t mode1, std::int8_t mode2, std::int8_t mode3);
    // Null before a device is made and after release. No reference is added for the caller.
    plat::gfx::Device* getDevice() const { return device; }

    // Forwarders; without a device they answer D3DERR_INVALIDCALL.

    plat::Result setRenderState(std::uint32_t state, std::uint32_t value);
    plat::Result setTextureStageState(std::uint32_t stage, std::uint32_t type, std::uint32_t value);
    plat::Result beginScene();
    plat::Result clear(std::uint32_t rectCount, const plat::win::Rect* rects, std::uint32_t flags,
                       plat::gfx::Color colour, float z, std::uint32_t stencil);
    plat::Result endScene();
    plat::Result present(const plat::win::Rect* sourceRect, const plat::win::Rect* destRect,
                         plat::win::Window* overrideWindow, const void* dirtyRegion);
    void release();

    plat::win::Window* window = nullptr;
    // Null again after release or after a fallback in which no mode worked.
    plat::gfx::Direct3D* direct3D = nullptr;
    plat::gfx::Device* device = nullptr;
    plat::gfx::PresentParameters presentParameters;
};
