/*
 * Sends one stage's fog colour and range to the device, then enables fog.
 */
#include "scenes/battle/stage_fog.h"

#include "media/graphics/graphics_device.h"
#include "platform/gfx/render_states.h"

void setStageFog(GraphicsDevice* device, std::int32_t stageNumber)
{
    if (device == nullptr || stageNumber < 0 || stageNumber > 3) return;
    using namespace plat::gfx;
    const StageFog& fog = STAGE_FOGS[stageNumber];
    // The colour's alpha byte stays 0.
    device->setRenderState(D3DRS_FOGCOLOR, (std::uint32_t{fog.red} << 16) | (std::uint32_t{fog.green} << 8) | fog.blue);
    // Render states take 32-bit integers, so the distance goes as the float's bit pattern: 300.0f
    // is passed as 0x43960000, not as 300.
    device->setRenderState(D3DRS_FOGSTART, floatBits(fog.start));
    device->setRenderState(D3DRS_FOGEND, floatBits(fog.end));
    device->setRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
    device->setRenderState(D3DRS_FOGENABLE, 1);
}
