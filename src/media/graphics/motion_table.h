#pragma once

#include <cstdint>
#include <memory>

class XModel;

// The motions of one drawable: each a model and a clip of that model's
// ClipRangeTable, with the motion now shown. Several motions may share a
// model (and so its clip table and time). The models are not owned; the
// owner fills every entry after allocate.
class MotionTable {
public:
    void clear();
    // -2 for count 0, -3 or -4 when the models or the clips cannot be
    // allocated (the table is then empty); entries start null and 0.
    int allocate(std::uint32_t motionCount);
    // Selects the entry's clip in its model's table and restarts the model
    // at the clip's start: -1 for an index past the motions, -2 without
    // models, -3 for an entry without model or clip; nothing changes then.
    int select(int index);
    // The current motion from the start of its model's current clip; the
    // model's restart result, -1 without a current model.
    int restart();
    void release();

    // The model of the current motion, or null.
    XModel* currentModel() const;

    std::uint32_t count = 0;
    std::unique_ptr<XModel*[]> models;
    std::unique_ptr<int[]> clips;
    int current = 0;
};
