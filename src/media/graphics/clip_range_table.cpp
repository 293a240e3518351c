/*
 * Allocates, empties and selects within the clip table; count is set only once all three arrays
 * exist, so a failed or empty table refuses every index.
 */
#include "media/graphics/clip_range_table.h"

#include <new>

void ClipRangeTable::clear()
{
    count = 0;
    current = 0;
    playCounts.reset();
    playCounter = 0;
    startTimes.reset();
    endTimes.reset();
    timeUnit = 0.0;
}

int ClipRangeTable::allocate(int clipCount, double unit)
{
    if (clipCount < 1) return -1;
    release();
    const auto n = static_cast<std::size_t>(clipCount);
    playCounts.reset(new (std::nothrow) int[n]());
    startTimes.reset(new (std::nothrow) double[n]());
    endTimes.reset(new (std::nothrow) double[n]());
    if (playCounts == nullptr || startTimes == nullptr || endTimes == nullptr) {
        // Called directly because count is still 0 here, and release() would skip the arrays that
        // did get allocated.
        clear();
        return -2;
    }
    timeUnit = unit;
    count = clipCount;
    return 0;
}

void ClipRangeTable::release()
{
    if (count != 0) clear();
}

int ClipRangeTable::selectClip(int index)
{
    if (!hasClip(index)) return -1;
    current = index;
    playCounter = 0;
    return 0;
}
