/*
 * Stores one drawable's blend settings and sends the device only what differs from the last values
 * sent. The setters merely store; apply does the sending and needs a device from init first. As
 * the last values are static, a state sent by one instance is not sent again by the next.
 */
#include "media/graphics/blend_state.h"

void BlendState::reset()
{
    device = nullptr;
    enabled = 0;
    sourceBlend = plat::gfx::D3DBLEND_SRCALPHA;
    destBlend = plat::gfx::D3DBLEND_INVSRCALPHA;
    lastEnabled = 1;
    lastSourceBlend = 1;
    lastDestBlend = 1;
}

int BlendState::init(plat::gfx::Device* target)
{
    reset();
    if (target == nullptr) return -1;
    device = target;
    return 0;
}

void BlendState::setBlendFactors(std::uint32_t source, std::uint32_t dest)
{
    sourceBlend = source;
    destBlend = dest;
}

void BlendState::set(std::uint8_t on, std::uint32_t source, std::uint32_t dest)
{
    enabled = on;
    setBlendFactors(source, dest);
}

void BlendState::apply()
{
    if (device == nullptr) return;
    if (enabled != lastEnabled) {
        lastEnabled = enabled;
        // On the change to off the factors are neither sent nor recorded, so a later apply still
        // compares them with what the device really holds.
        if (enabled == 0) {
            device->setRenderState(plat::gfx::D3DRS_ALPHABLENDENABLE, 0);
            return;
        }
        device->setRenderState(plat::gfx::D3DRS_ALPHABLENDENABLE, 1);
    }
    if (sourceBlend != lastSourceBlend) {
        lastSourceBlend = sourceBlend;
        device->setRenderState(plat::gfx::D3DRS_SRCBLEND, sourceBlend);
    }
    if (destBlend != lastDestBlend) {
        lastDestBlend = destBlend;
        device->setRenderState(plat::gfx::D3DRS_DESTBLEND, destBlend);
    }
}
