/*
 * Puts the device into a known state from tables of state and value pairs. Render and stage states
 * go through the wrapper, sampler states straight to the device. Results are not checked, and
 * without a device nothing is set.
 */
#include "media/graphics/initial_device_states.h"

#include "media/graphics/graphics_device.h"
#include "platform/gfx/device_constants.h"
#include "platform/gfx/render_states.h"
#include "platform/gfx/stage_states.h"

using namespace plat::gfx;

void setInitialDeviceStates(GraphicsDevice* graphics)
{
    if (graphics == nullptr) return;
    struct State {
        std::uint32_t state;
        std::uint32_t value;
    };
    // Alpha blending and depth testing are on together, and no faces are culled, so both sides of
    // a triangle are drawn. Normals are renormalised so that scaled models keep their light
    // intensity.
    static constexpr State renderStates[] = {
        {D3DRS_ALPHABLENDENABLE, 1},
        {D3DRS_ZENABLE, D3DZB_TRUE},
        {D3DRS_DITHERENABLE, 1},
        {D3DRS_SPECULARENABLE, 0},
        {D3DRS_NORMALIZENORMALS, 1},
        {D3DRS_STENCILFUNC, D3DCMP_ALWAYS},
        {D3DRS_STENCILFAIL, D3DSTENCILOP_KEEP},
        {D3DRS_STENCILZFAIL, D3DSTENCILOP_KEEP},
        {D3DRS_STENCILPASS, D3DSTENCILOP_REPLACE},
        {D3DRS_CULLMODE, D3DCULL_NONE},
        {D3DRS_COLORVERTEX, 1},
    };
    // Colour and alpha are each texture times diffuse: 0.5 in the texture and 0.5 in the vertex
    // give 0.25.
    static constexpr State stageStates[] = {
        {D3DTSS_COLOROP, D3DTOP_MODULATE}, {D3DTSS_COLORARG1, D3DTA_TEXTURE}, {D3DTSS_COLORARG2, D3DTA_DIFFUSE},
        {D3DTSS_ALPHAOP, D3DTOP_MODULATE}, {D3DTSS_ALPHAARG1, D3DTA_TEXTURE}, {D3DTSS_ALPHAARG2, D3DTA_DIFFUSE},
    };
    for (const State& s : renderStates) graphics->setRenderState(s.state, s.value);
    for (const State& s : stageStates) graphics->setTextureStageState(0, s.state, s.value);
    // Samplers go to the device itself: the wrapper has no forwarder for them.
    if (Device* device = graphics->getDevice()) {
        // Samplers 0 and 1 both get linear filtering, although the stage states above cover stage
        // 0 only.
        for (std::uint32_t sampler = 0; sampler < 2; ++sampler) {
            device->setSamplerState(sampler, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
            device->setSamplerState(sampler, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
        }
    }
}
