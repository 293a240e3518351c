#pragma once

#include <memory>

#include "media/util/pointer_array.h"
#include "platform/gfx/device.h"

class Camera;
class ClipRangeTable;
class ModelInstance;
class MotionTable;
class XModel;

// One model of a stage and what draws it: a clip table of one clip that
// ends where it starts, so every advancing draw shows the first pose; the
// model; a one-entry motion table; the instance, drawn directly rather
// than through the frame's draw list.
class StageModel {
public:
    StageModel();
    ~StageModel();
    StageModel(const StageModel&) = delete;
    StageModel& operator=(const StageModel&) = delete;

    // The clip table, the model from `path` with the caller's texture set,
    // and the motion table, which stays empty when the model does not load.
    void load(plat::gfx::Device* device, const char* path, const PointerArray* textureSet);
    void createInstance(plat::gfx::Device* device, Camera* camera);
    // Lit white from (0, 1, 1) at (0, y, 0), unscaled; nothing without an
    // instance.
    void draw(float y);
    void release();

    std::unique_ptr<ClipRangeTable> clips;
    std::unique_ptr<MotionTable> motions;
    std::unique_ptr<XModel> model;
    std::unique_ptr<ModelInstance> instance;
};
