/*
 * Draws pooled quads with geometry borrowed from a template board. The quad supplies transform,
 * material, light and blend; the board supplies device, texture and vertex buffer. attach has to
 * link a board first, since draw does nothing without one. draw then takes the camera-facing or
 * the fixed path, and both end in drawWith.
 */
#include "battle/billboard_quad.h"

#include "media/graphics/board.h"
#include "media/graphics/board_vertex.h"
#include "media/graphics/camera.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "platform/gfxx/matrix_math.h"

void setUnlitAdditive(Object3D& object)
{
    object.light.setLightingEnabled(0);
    object.light.setLightEnabled(0);
    // The source colour times its alpha is added to what is already there: 0.8 at alpha 0.5 over
    // 0.3 gives 0.4 + 0.3 = 0.7. Alpha 0 therefore leaves the background unchanged.
    object.blend.set(1, plat::gfx::D3DBLEND_SRCALPHA, plat::gfx::D3DBLEND_ONE);
    object.resetTransform();
    object.setTransformEnabled(1);
}

// The transform and the camera link are not reset here.
void BillboardQuad::reset()
{
    templateBoard = nullptr;
    inUse = 0;
    material = plat::gfx::Material{};
    material.diffuse = plat::gfx::ColorValue{1.0f, 1.0f, 1.0f, 1.0f};
    material.ambient = plat::gfx::ColorValue{1.0f, 1.0f, 1.0f, 1.0f};
    light.reset();
    blend.reset();
}

int BillboardQuad::attach(Board* source)
{
    templateBoard = source;
    inUse = 0;
    // A null source only detaches the quad: camera, light and blend keep their earlier state.
    if (source == nullptr) return 0;
    setCamera(source->getCamera());
    light.init(source->device);
    blend.init(source->device);
    return 0;
}

int BillboardQuad::draw()
{
    if (templateBoard == nullptr) return 0;
    // A template that is not a billboard ignores the camera and uses the object's own world
    // matrix.
    if (templateBoard->billboard == 0) {
        drawFixed();
        return 0;
    }
    // The factors apply from left to right: own rotation, turn towards the camera, scale,
    // translation. Translation comes last so that no other part shifts the position. Scale follows
    // the turn, so it stretches along the world axes. A disabled part is skipped, which equals
    // multiplying by the identity.
    plat::gfx::Matrix world = plat::gfx::Matrix::identity();
    if (rotationEnabled != 0) getRotationMatrix(&world);
    plat::gfx::Matrix facing = plat::gfx::Matrix::identity();
    if (camera != nullptr) camera->getBillboardMatrix(&facing);
    plat::gfxx::matrixMultiply(&world, &world, &facing);
    if (scaleEnabled != 0) plat::gfxx::matrixMultiply(&world, &world, &scale);
    if (translationEnabled != 0) plat::gfxx::matrixMultiply(&world, &world, &translation);
    light.apply();
    blend.apply();
    drawWith(world);
    return 0;
}

void BillboardQuad::drawFixed()
{
    if (templateBoard == nullptr) return;
    blend.apply();
    light.apply();
    drawWith(worldMatrix());
}

// Lighting is forced on with the material as every colour source: the quad
// takes the ambient colour the last lit object left on the device.
void BillboardQuad::drawWith(const plat::gfx::Matrix& world)
{
    plat::gfx::Device* device = templateBoard->device;
    if (device == nullptr) return;
    device->setTransform(plat::gfx::D3DTS_WORLD, &world);
    const TextureRegion* region = templateBoard->region;
    const Texture* texture = region != nullptr ? region->getTexture() : nullptr;
    // Without a region or texture the stage is set to null, or the quad would show the texture of
    // whatever was drawn before it.
    device->setTexture(0, texture != nullptr ? texture->getTexture() : nullptr);
    device->setStreamSource(0, templateBoard->vertexBuffer, 0, sizeof(BoardVertex));
    device->setFVF(BOARD_FVF);
    // This comes after light.apply(), so it wins over a light with lighting turned off. With
    // lighting off the device would ignore the material, and with it the quad's opacity.
    device->setRenderState(plat::gfx::D3DRS_LIGHTING, 1);
    device->setRenderState(plat::gfx::D3DRS_AMBIENTMATERIALSOURCE, plat::gfx::D3DMCS_MATERIAL);
    device->setRenderState(plat::gfx::D3DRS_DIFFUSEMATERIALSOURCE, plat::gfx::D3DMCS_MATERIAL);
    device->setRenderState(plat::gfx::D3DRS_SPECULARMATERIALSOURCE, plat::gfx::D3DMCS_MATERIAL);
    device->setRenderState(plat::gfx::D3DRS_EMISSIVEMATERIALSOURCE, plat::gfx::D3DMCS_MATERIAL);
    device->setMaterial(&material);
    // A fan of two triangles uses four vertices from the start of the buffer: 0, 1, 2 and 0, 2, 3.
    device->drawPrimitive(plat::gfx::D3DPT_TRIANGLEFAN, 0, 2);
}
