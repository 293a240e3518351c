/*
 * Names the numbers that select a render state, then the values that certain states take, and
 * declares the pair of functions that carry floats through the 32-bit state slots. A state number
 * picks a slot, and its meaning decides how the slot is read: as a flag, an enumerated value, a
 * colour, a mask or float bits. The compiler can't tell these apart, since the constants share one
 * integer type. assembleDrawState reads a subset of these states into a DrawState.
 */
#pragma once

#include <cstdint>

// Render-state numbers and their values, as the device has always numbered them.
namespace plat::gfx {

// Takes a D3DZB value rather than a plain flag.
inline constexpr std::uint32_t D3DRS_ZENABLE = 7;
inline constexpr std::uint32_t D3DRS_FILLMODE = 8;
inline constexpr std::uint32_t D3DRS_SHADEMODE = 9;
// Separate from the depth test, so a draw can be tested against depth without changing it, as is
// usual for transparent surfaces.
inline constexpr std::uint32_t D3DRS_ZWRITEENABLE = 14;
inline constexpr std::uint32_t D3DRS_ALPHATESTENABLE = 15;
inline constexpr std::uint32_t D3DRS_LASTPIXEL = 16;
// The source and destination factors take D3DBLEND values and matter while D3DRS_ALPHABLENDENABLE
// is on.
inline constexpr std::uint32_t D3DRS_SRCBLEND = 19;
inline constexpr std::uint32_t D3DRS_DESTBLEND = 20;
inline constexpr std::uint32_t D3DRS_CULLMODE = 22;
inline constexpr std::uint32_t D3DRS_ZFUNC = 23;
inline constexpr std::uint32_t D3DRS_ALPHAREF = 24;
inline constexpr std::uint32_t D3DRS_ALPHAFUNC = 25;
inline constexpr std::uint32_t D3DRS_DITHERENABLE = 26;
inline constexpr std::uint32_t D3DRS_ALPHABLENDENABLE = 27;
inline constexpr std::uint32_t D3DRS_FOGENABLE = 28;
inline constexpr std::uint32_t D3DRS_SPECULARENABLE = 29;
inline constexpr std::uint32_t D3DRS_FOGCOLOR = 34;
inline constexpr std::uint32_t D3DRS_FOGTABLEMODE = 35;
// Start, end and density hold float bits. Setting the integer 1 would store a tiny denormal rather
// than 1.0, so callers go through floatBits.
inline constexpr std::uint32_t D3DRS_FOGSTART = 36;
inline constexpr std::uint32_t D3DRS_FOGEND = 37;
inline constexpr std::uint32_t D3DRS_FOGDENSITY = 38;
inline constexpr std::uint32_t D3DRS_RANGEFOGENABLE = 48;
inline constexpr std::uint32_t D3DRS_STENCILENABLE = 52;
inline constexpr std::uint32_t D3DRS_STENCILFAIL = 53;
inline constexpr std::uint32_t D3DRS_STENCILZFAIL = 54;
inline constexpr std::uint32_t D3DRS_STENCILPASS = 55;
inline constexpr std::uint32_t D3DRS_STENCILFUNC = 56;
inline constexpr std::uint32_t D3DRS_STENCILREF = 57;
inline constexpr std::uint32_t D3DRS_STENCILMASK = 58;
inline constexpr std::uint32_t D3DRS_STENCILWRITEMASK = 59;
// A colour as 0xAARRGGBB, which a texture stage reads through D3DTA_TFACTOR.
inline constexpr std::uint32_t D3DRS_TEXTUREFACTOR = 60;
inline constexpr std::uint32_t D3DRS_CLIPPING = 136;
inline constexpr std::uint32_t D3DRS_LIGHTING = 137;
inline constexpr std::uint32_t D3DRS_AMBIENT = 139;
// Takes the same D3DFOG values as D3DRS_FOGTABLEMODE; this one works fog out for each vertex, the
// other for each pixel.
inline constexpr std::uint32_t D3DRS_FOGVERTEXMODE = 140;
inline constexpr std::uint32_t D3DRS_COLORVERTEX = 141;
inline constexpr std::uint32_t D3DRS_LOCALVIEWER = 142;
inline constexpr std::uint32_t D3DRS_NORMALIZENORMALS = 143;
// The four source states take D3DMCS values and have an effect while D3DRS_COLORVERTEX is on.
// Their numbers don't follow the order of Material's members.
inline constexpr std::uint32_t D3DRS_DIFFUSEMATERIALSOURCE = 145;
inline constexpr std::uint32_t D3DRS_SPECULARMATERIALSOURCE = 146;
inline constexpr std::uint32_t D3DRS_AMBIENTMATERIALSOURCE = 147;
inline constexpr std::uint32_t D3DRS_EMISSIVEMATERIALSOURCE = 148;
inline constexpr std::uint32_t D3DRS_VERTEXBLEND = 151;
inline constexpr std::uint32_t D3DRS_INDEXEDVERTEXBLENDENABLE = 167;
// A bit mask, not a flag: red is 1, green 2, blue 4 and alpha 8, so 0xF writes the full colour and
// 7 leaves alpha alone.
inline constexpr std::uint32_t D3DRS_COLORWRITEENABLE = 168;
// The numbers have gaps, so a table indexed by them needs RENDER_STATE_COUNT entries, not one for
// each name.
inline constexpr std::uint32_t D3DRS_BLENDOP = 171;
// One past the highest render-state number.
inline constexpr std::uint32_t RENDER_STATE_COUNT = 210;

inline constexpr std::uint32_t D3DZB_FALSE = 0;
inline constexpr std::uint32_t D3DZB_TRUE = 1;
inline constexpr std::uint32_t D3DZB_USEW = 2;

inline constexpr std::uint32_t D3DFILL_SOLID = 3;
inline constexpr std::uint32_t D3DSHADE_GOURAUD = 2;

// The new value stands on the left of the comparison: D3DCMP_LESSEQUAL passes a pixel whose depth
// is at most the stored one.
inline constexpr std::uint32_t D3DCMP_NEVER = 1;
inline constexpr std::uint32_t D3DCMP_LESS = 2;
inline constexpr std::uint32_t D3DCMP_EQUAL = 3;
inline constexpr std::uint32_t D3DCMP_LESSEQUAL = 4;
inline constexpr std::uint32_t D3DCMP_GREATER = 5;
inline constexpr std::uint32_t D3DCMP_NOTEQUAL = 6;
inline constexpr std::uint32_t D3DCMP_GREATEREQUAL = 7;
inline constexpr std::uint32_t D3DCMP_ALWAYS = 8;

// Cull modes start at 1, so a zeroed field is not the same as D3DCULL_NONE and has to be set
// explicitly.
inline constexpr std::uint32_t D3DCULL_NONE = 1;
inline constexpr std::uint32_t D3DCULL_CW = 2;
inline constexpr std::uint32_t D3DCULL_CCW = 3;

inline constexpr std::uint32_t D3DBLEND_ZERO = 1;
inline constexpr std::uint32_t D3DBLEND_ONE = 2;
inline constexpr std::uint32_t D3DBLEND_SRCCOLOR = 3;
inline constexpr std::uint32_t D3DBLEND_INVSRCCOLOR = 4;
// Paired with D3DBLEND_INVSRCALPHA this gives ordinary transparency: at alpha 0.25 the result is a
// quarter source and three quarters destination.
inline constexpr std::uint32_t D3DBLEND_SRCALPHA = 5;
inline constexpr std::uint32_t D3DBLEND_INVSRCALPHA = 6;
inline constexpr std::uint32_t D3DBLEND_DESTALPHA = 7;
inline constexpr std::uint32_t D3DBLEND_INVDESTALPHA = 8;
inline constexpr std::uint32_t D3DBLEND_DESTCOLOR = 9;
inline constexpr std::uint32_t D3DBLEND_INVDESTCOLOR = 10;
inline constexpr std::uint32_t D3DBLEND_SRCALPHASAT = 11;
inline constexpr std::uint32_t D3DBLEND_BOTHSRCALPHA = 12;
inline constexpr std::uint32_t D3DBLEND_BOTHINVSRCALPHA = 13;

inline constexpr std::uint32_t D3DBLENDOP_ADD = 1;
// Source minus destination; D3DBLENDOP_REVSUBTRACT is destination minus source.
inline constexpr std::uint32_t D3DBLENDOP_SUBTRACT = 2;
inline constexpr std::uint32_t D3DBLENDOP_REVSUBTRACT = 3;
inline constexpr std::uint32_t D3DBLENDOP_MIN = 4;
inline constexpr std::uint32_t D3DBLENDOP_MAX = 5;

inline constexpr std::uint32_t D3DFOG_NONE = 0;
// Both exponential modes use the density, while D3DFOG_LINEAR uses the start and end distances.
inline constexpr std::uint32_t D3DFOG_EXP = 1;
inline constexpr std::uint32_t D3DFOG_EXP2 = 2;
inline constexpr std::uint32_t D3DFOG_LINEAR = 3;

inline constexpr std::uint32_t D3DMCS_MATERIAL = 0;
// The vertex's diffuse colour; D3DMCS_COLOR2 is its second, specular colour.
inline constexpr std::uint32_t D3DMCS_COLOR1 = 1;
inline constexpr std::uint32_t D3DMCS_COLOR2 = 2;

inline constexpr std::uint32_t D3DVBF_DISABLE = 0;
// The number counts stored weights, not matrices: the last matrix gets 1 minus their sum, so one
// weight of 0.3 blends two matrices at 0.3 and 0.7.
inline constexpr std::uint32_t D3DVBF_1WEIGHTS = 1;
inline constexpr std::uint32_t D3DVBF_2WEIGHTS = 2;
inline constexpr std::uint32_t D3DVBF_3WEIGHTS = 3;
inline constexpr std::uint32_t D3DVBF_TWEENING = 255;
// One matrix at full weight, which is useful with indexed blending, where the vertex picks the
// matrix.
inline constexpr std::uint32_t D3DVBF_0WEIGHTS = 256;

inline constexpr std::uint32_t D3DSTENCILOP_KEEP = 1;
inline constexpr std::uint32_t D3DSTENCILOP_ZERO = 2;
inline constexpr std::uint32_t D3DSTENCILOP_REPLACE = 3;

// Float states travel as the bits of the float.
std::uint32_t floatBits(float value);
// Undoes floatBits exactly, since neither direction rounds.
float bitsFloat(std::uint32_t bits);

}  // namespace plat::gfx
