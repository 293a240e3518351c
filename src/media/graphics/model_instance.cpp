/*
 * Draws an object with whatever model its MotionTable currently selects, at the object's own
 * transform. The constructor clears the table pointer, then hands device, table and camera to
 * their holders. Both draws go through render, which looks the model up on each call, so a motion
 * switched in the table shows at the next draw.
 */
#include "media/graphics/model_instance.h"

#include "media/graphics/motion_table.h"
#include "media/graphics/x_model.h"

ModelInstance::ModelInstance(plat::gfx::Device* target, Camera* view, MotionTable* motions)
{
    reset();
    init(target, view, motions);
}

void ModelInstance::reset()
{
    motionTable = nullptr;
    // Forgets what lights and blend states sent last.
    const Light light;
    const BlendState blend;
}

void ModelInstance::init(plat::gfx::Device* target, Camera* view, MotionTable* motions)
{
    light.init(target);
    blend.init(target);
    setMotionTable(motions);
    setCamera(view);
}

int ModelInstance::setMotionTable(MotionTable* motions)
{
    if (motions == nullptr) return -1;
    motionTable = motions;
    return 0;
}

int ModelInstance::draw() { return render(true); }

int ModelInstance::drawStill() { return render(false); }

int ModelInstance::render(bool animate)
{
    XModel* model = motionTable != nullptr ? motionTable->currentModel() : nullptr;
    // Tested before blend and light are applied, so a draw without table or model applies neither.
    if (model == nullptr) return -1;
    blend.apply();
    light.apply();
    const plat::gfx::Matrix world = worldMatrix();
    return animate ? model->drawAnimated(world, 1) : model->draw(world, 1);
}
