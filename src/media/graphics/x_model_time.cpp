#include <climits>
#include <cstdint>

#include "media/graphics/clip_range_table.h"
#include "media/graphics/x_model.h"
#include "platform/gfxx/animation_controller.h"

void XModel::advanceTime(double seconds)
{
    if (controller != nullptr) controller->advanceTime(seconds, nullptr);
}

int XModel::resetTime() { return controller != nullptr ? controller->resetTime() : -1; }

int XModel::setTrackPosition(std::uint32_t track, double position)
{
    return controller != nullptr ? controller->setTrackPosition(track, position) : -1;
}

double XModel::getTime() const { return controller != nullptr ? controller->getTime() : 0.0; }

int XModel::restart(double start)
{
    if (controller == nullptr) return -1;
    setTrackPosition(0, 0.0);
    resetTime();
    advanceTime(start);
    return 0;
}

// One step per advancing draw. The end test comes before the advance, so
// the last advance may carry the time past the end by less than one unit:
// that is the pose held, or the moment of the jump back.
void XModel::applyClipRule()
{
    if (controller == nullptr) return;
    if (clipTable == nullptr || !clipTable->hasClip(clipTable->current)) {
        advanceTime(timeStep);
        return;
    }
    ClipRangeTable& clips = *clipTable;
    const int c = clips.current;
    if (getTime() < clips.endTimes[c]) {
        setTimeStep(clips.timeUnit);
        advanceTime(timeStep);
        return;
    }
    if (clips.playCounts[c] == 0) {
        restart(clips.startTimes[c]);
        advanceTime(timeStep);
        return;
    }
    // Counting on while the clip holds, without running past the top.
    if (clips.playCounter < INT_MAX) ++clips.playCounter;
    if (static_cast<std::uint32_t>(clips.playCounter) < static_cast<std::uint32_t>(clips.playCounts[c])) {
        restart(clips.startTimes[c]);
        advanceTime(timeStep);
    }
}
