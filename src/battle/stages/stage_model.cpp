/*
 * Builds one stage model piece by piece and draws it lit. load makes the clip table, the model
 * that is loaded with it, and the motion table that points at the model; createInstance hands that
 * motion table to the instance, so it has to come after load.
 */
#include "battle/stages/stage_model.h"

#include <new>

#include "media/graphics/clip_range_table.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/motion_table.h"
#include "media/graphics/x_model.h"

namespace {

constexpr double CLIP_TIME_UNIT = 0.008;

}  // namespace

StageModel::StageModel() = default;

StageModel::~StageModel() { release(); }

void StageModel::load(plat::gfx::Device* device, const char* path, const PointerArray* textureSet)
{
    clips.reset(new (std::nothrow) ClipRangeTable());
    if (clips != nullptr && clips->allocate(1, CLIP_TIME_UNIT) == 0) {
        clips->startTimes[0] = 0.0;
        clips->endTimes[0] = 0.0;
        clips->playCounts[0] = 0;
    }
    model.reset(new (std::nothrow) XModel(device));
    if (model != nullptr) model->load(path, textureSet, clips.get());
    motions.reset(new (std::nothrow) MotionTable());
    // Returning here leaves no usable motion entry; createInstance still passes on whatever
    // pointer motions holds.
    if (motions == nullptr || motions->allocate(1) != 0) return;
    // A model that loaded holds its clip table.
    if (model != nullptr && model->clipTable != nullptr && model->clipTable->hasClip(0)) {
        // The entry is a plain pointer; ownership stays with the model member.
        motions->models[0] = model.get();
        motions->clips[0] = 0;
    }
}

void StageModel::createInstance(plat::gfx::Device* device, Camera* camera)
{
    instance.reset(new (std::nothrow) ModelInstance(device, camera, motions.get()));
}

void StageModel::draw(float y)
{
    if (instance == nullptr) return;
    instance->light.setLightEnabled(1);
    instance->light.setLightingEnabled(1);
    instance->light.setAll(0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0xFFFFFFFF);
    instance->setUniformScale(1.0f);
    instance->updateCameraDistance();
    instance->setPosition(0.0f, y, 0.0f);
    instance->draw();
}

void StageModel::release()
{
    // Users go before what they point to: the instance was given the motion table, whose entry
    // points at the model, which was loaded with the clip table.
    instance.reset();
    motions.reset();
    model.reset();
    clips.reset();
}
