#pragma once

#include "media/graphics/object3d.h"
#include "platform/gfx/device.h"

class MotionTable;

// Draws the model of the current motion of a MotionTable at the object's
// transform, always posing the frames first. The fighter logic switches
// and restarts motions through motionTable.
class ModelInstance : public Object3D {
public:
    ModelInstance(plat::gfx::Device* target, Camera* view, MotionTable* motions);
    ~ModelInstance() override { reset(); }
    ModelInstance(const ModelInstance&) = delete;
    ModelInstance& operator=(const ModelInstance&) = delete;

    // The animation advances by one step of its clip rule.
    int draw() override;
    // The pose of the last advancing draw.
    int drawStill() override;

    void reset();
    void init(plat::gfx::Device* target, Camera* view, MotionTable* motions);
    int setMotionTable(MotionTable* motions);

    MotionTable* motionTable = nullptr;

private:
    // The model's draw result; -1 when there is no model to draw.
    int render(bool animate);
};
