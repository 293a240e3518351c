#pragma once

#include <cstdint>
#include <memory>

// The clips of one model's animation: per clip the animation time it starts
// and ends at (seconds) and how often it plays (0 = for ever), with the clip
// now playing and how often it has reached its end since it was selected.
// Its owner fills every clip right after allocate.
class ClipRangeTable {
public:
    void clear();
    // -1 for a count below 1, -2 when the arrays cannot be allocated (the
    // table is then empty); the clips start zeroed.
    int allocate(int clipCount, double unit);
    void release();
    // -1 for an index past the clips; the caller restarts the model at the
    // clip's start.
    int selectClip(int index);

    // Whether clip `index` exists.
    bool hasClip(int index) const { return static_cast<std::uint32_t>(index) < static_cast<std::uint32_t>(count); }

    int count = 0;
    int current = 0;
    std::unique_ptr<int[]> playCounts;
    int playCounter = 0;
    std::unique_ptr<double[]> startTimes;
    std::unique_ptr<double[]> endTimes;
    double timeUnit = 0.0;
};
