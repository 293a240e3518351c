/*
 * Flattens device state into one DrawState for one draw, by either of two routes.
 * assembleDrawState copies transforms, light, material, blend, fog and depth settings from
 * DeviceState, takes the texture, stage and sampler settings from index 0, and learns from an
 * FvfLayout which elements the vertices carry. screenDrawState takes just the viewport from the
 * device and fills the rest from the quad and fixed values. The result is a copy except for its
 * texture pointer, so later state changes leave it alone.
 */
#include "platform/gfx/draw_state.h"

#include "platform/gfx/device_constants.h"
#include "platform/gfx/device_state.h"
#include "platform/gfx/fvf.h"

namespace plat::gfx {

namespace {

// The values follow StageSetup's member order, colour before alpha. The members share one type, so
// a swapped pair would still compile.
StageSetup stageSetup(const DeviceState& s)
{
    const auto& ts = s.stageStates[0];
    return StageSetup{ts[D3DTSS_COLOROP], ts[D3DTSS_COLORARG1], ts[D3DTSS_COLORARG2],
                      ts[D3DTSS_ALPHAOP], ts[D3DTSS_ALPHAARG1], ts[D3DTSS_ALPHAARG2]};
}

SamplerSetup samplerSetup(const DeviceState& s)
{
    const auto& ss = s.samplerStates[0];
    return SamplerSetup{ss[D3DSAMP_MAGFILTER], ss[D3DSAMP_MINFILTER], ss[D3DSAMP_ADDRESSU], ss[D3DSAMP_ADDRESSV],
                        ss[D3DSAMP_BORDERCOLOR]};
}

}  // namespace

DrawState assembleDrawState(const DeviceState& s, const FvfLayout& layout, bool blendedOnCpu)
{
    DrawState d;
    d.world = s.worldPalette[0];
    d.view = s.view;
    d.projection = s.projection;
    // This flag does not change what else is copied: the world matrix and the blend states go in
    // either way, so a reader has to test it before applying them.
    d.blendedOnCpu = blendedOnCpu;
    d.vertexBlend = s.renderState(D3DRS_VERTEXBLEND);
    d.indexedVertexBlend = s.renderState(D3DRS_INDEXEDVERTEXBLENDENABLE) != 0;
    d.fvf = s.fvf;
    // FvfLayout marks a missing element with offset -1, and 0 is a real offset, hence the test
    // against zero rather than for nonzero.
    d.hasNormals = layout.normal >= 0;
    d.hasDiffuse = layout.diffuse >= 0;

    d.lighting = s.renderState(D3DRS_LIGHTING) != 0;
    d.ambient = s.renderState(D3DRS_AMBIENT);
    d.light0Enabled = s.light0Enabled;
    d.light0 = s.light0;
    d.material = s.material;
    d.colorVertex = s.renderState(D3DRS_COLORVERTEX) != 0;
    d.diffuseSource = s.renderState(D3DRS_DIFFUSEMATERIALSOURCE);
    d.ambientSource = s.renderState(D3DRS_AMBIENTMATERIALSOURCE);
    d.highlightSource = s.renderState(D3DRS_SPECULARMATERIALSOURCE);
    d.emissiveSource = s.renderState(D3DRS_EMISSIVEMATERIALSOURCE);
    d.normalizeNormals = s.renderState(D3DRS_NORMALIZENORMALS) != 0;

    d.texture = s.textures[0];
    d.stage0 = stageSetup(s);
    d.textureFactor = s.renderState(D3DRS_TEXTUREFACTOR);
    d.sampler0 = samplerSetup(s);

    d.alphaBlend = s.renderState(D3DRS_ALPHABLENDENABLE) != 0;
    d.srcBlend = s.renderState(D3DRS_SRCBLEND);
    d.destBlend = s.renderState(D3DRS_DESTBLEND);
    d.blendOp = s.renderState(D3DRS_BLENDOP);

    d.fog = s.renderState(D3DRS_FOGENABLE) != 0;
    d.fogVertexMode = s.renderState(D3DRS_FOGVERTEXMODE);
    d.fogTableMode = s.renderState(D3DRS_FOGTABLEMODE);
    d.fogColor = s.renderState(D3DRS_FOGCOLOR);
    // Fog distances are stored as float bits, so they go through renderStateFloat; renderState
    // would hand back the bit pattern as an integer.
    d.fogStart = s.renderStateFloat(D3DRS_FOGSTART);
    d.fogEnd = s.renderStateFloat(D3DRS_FOGEND);

    d.cullMode = s.renderState(D3DRS_CULLMODE);
    // This state has three values, and D3DZB_USEW counts as depth on, just as D3DZB_TRUE does.
    d.zEnable = s.renderState(D3DRS_ZENABLE) != D3DZB_FALSE;
    d.zWrite = s.renderState(D3DRS_ZWRITEENABLE) != 0;
    d.zFunc = s.renderState(D3DRS_ZFUNC);
    d.colorWriteMask = s.renderState(D3DRS_COLORWRITEENABLE);
    d.viewport = s.viewport;
    return d;
}

DrawState screenDrawState(const DeviceState& s, const ScreenQuad& quad, std::uint32_t backBufferWidth,
                          std::uint32_t backBufferHeight)
{
    // What the sprite sets up for itself: pixels to clip space, no light,
    // fog, depth or culling, the texture modulated by the colour.
    DrawState d;
    d.screenSpace = true;
    d.world = Matrix::identity();
    d.view = Matrix::identity();
    d.projection = Matrix::identity();
    // Maps pixels to clip space with y turned over. At 800 x 600, x = 0 gives -1 and x = 800 gives
    // 2 / 800 * 800 - 1 = 1, while y = 0 gives 1 and y = 600 gives -1.
    d.projection.m[0][0] = 2.0f / static_cast<float>(backBufferWidth);
    d.projection.m[1][1] = -2.0f / static_cast<float>(backBufferHeight);
    d.projection.m[3][0] = -1.0f;
    d.projection.m[3][1] = 1.0f;
    d.fvf = D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1;
    d.hasDiffuse = true;
    d.texture = quad.texture;
    d.stage0 = StageSetup{D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE};
    d.textureFactor = 0xFFFFFFFF;
    d.sampler0 = SamplerSetup{D3DTEXF_LINEAR, D3DTEXF_LINEAR, D3DTADDRESS_CLAMP, D3DTADDRESS_CLAMP, 0};
    d.alphaBlend = quad.alphaBlend;
    d.srcBlend = D3DBLEND_SRCALPHA;
    d.destBlend = D3DBLEND_INVSRCALPHA;
    d.blendOp = D3DBLENDOP_ADD;
    d.cullMode = D3DCULL_NONE;
    // Depth test, depth write, lighting and fog stay off through DrawState's defaults, so a change
    // to those defaults would reach this path.
    d.zFunc = D3DCMP_ALWAYS;
    d.colorWriteMask = 0xF;
    d.viewport = s.viewport;
    return d;
}

std::uint64_t verticesForPrimitives(std::uint32_t primitiveType, std::uint32_t primitiveCount)
{
    // Widened before the arithmetic: a count of 0xFFFFFFFF times 3 would wrap in 32 bits and look
    // like a small draw.
    const std::uint64_t n = primitiveCount;
    switch (primitiveType) {
        case D3DPT_POINTLIST:
            return n;
        case D3DPT_LINELIST:
            return 2 * n;
        case D3DPT_LINESTRIP:
            return n + 1;
        case D3DPT_TRIANGLELIST:
            return 3 * n;
        case D3DPT_TRIANGLESTRIP:
        case D3DPT_TRIANGLEFAN:
            // Each triangle after the first adds one vertex, so 4 triangles need 6. A count of
            // zero still gives 2 here.
            return n + 2;
        default:
            return 0;
    }
}

}  // namespace plat::gfx
