/*
 * Keeps parallel arrays of models and clip numbers and the index of the motion being shown.
 * allocate makes the entries, the owner fills them, and select then moves a model to its clip's
 * start. Clearing frees the arrays but not the models they point to.
 */
#include "media/graphics/motion_table.h"

#include <new>

#include "media/graphics/clip_range_table.h"
#include "media/graphics/x_model.h"

void MotionTable::clear()
{
    count = 0;
    models.reset();
    clips.reset();
    current = 0;
}

int MotionTable::allocate(std::uint32_t motionCount)
{
    // Returns before clear, so a request for 0 motions leaves the existing table as it was.
    if (motionCount == 0) return -2;
    clear();
    models.reset(new (std::nothrow) XModel*[motionCount]());
    if (models == nullptr) return -3;
    clips.reset(new (std::nothrow) int[motionCount]());
    if (clips == nullptr) {
        clear();
        return -4;
    }
    // Set last, so a count above 0 means both arrays were allocated.
    count = motionCount;
    return 0;
}

int MotionTable::select(int index)
{
    // The cast turns a negative index into a huge one, -1 into 4294967295, so one comparison
    // rejects both ends.
    if (static_cast<std::uint32_t>(index) >= count) return -1;
    if (models == nullptr) return -2;
    XModel* model = models[static_cast<std::uint32_t>(index)];
    const int clip = clips[static_cast<std::uint32_t>(index)];
    if (model == nullptr || model->clipTable == nullptr || !model->clipTable->hasClip(clip)) return -3;
    model->clipTable->selectClip(clip);
    current = index;
    model->restart(model->clipTable->startTimes[clip]);
    return 0;
}

XModel* MotionTable::currentModel() const
{
    if (models == nullptr || static_cast<std::uint32_t>(current) >= count) return nullptr;
    return models[static_cast<std::uint32_t>(current)];
}

int MotionTable::restart()
{
    XModel* model = currentModel();
    if (model == nullptr || model->clipTable == nullptr || !model->clipTable->hasClip(model->clipTable->current))
        return -1;
    // Takes the clip from the model's own table, not from clips[current].
    return model->restart(model->clipTable->startTimes[model->clipTable->current]);
}

void MotionTable::release() { clear(); }
