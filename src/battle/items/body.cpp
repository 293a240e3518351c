/*
 * Moves a power item through its life: thrown by drop, carried one frame at a time by moveItem,
 * open to overlaps once landed, put away by deactivate. The flag bits and the frame counter in the
 * status block hold the whole state between calls.
 */
#include "battle/items/body.h"

#include "battle/items/item_flag.h"
#include "media/util/angle_functions.h"

namespace {

constexpr float DROP_HEIGHT = 1.5f;
constexpr float LANDED_HEIGHT = 1.0f;
constexpr std::uint32_t RISE_FRAMES = 20;
constexpr float FLIGHT_STEP = 0.5f;
constexpr float CLIMB_STEP = 0.1f;

}  // namespace

void Body::setPosition(float x, float y, float z)
{
    status.x = x;
    status.y = y;
    status.z = z;
}

void Body::drop(float x, float z, float facing)
{
    status.flags.set(ITEM_ACTIVE);
    status.flags.set(ITEM_THROWN);
    status.flags.reset(ITEM_COLLECTIBLE);
    status.flags.reset(ITEM_SINKING);
    setPosition(x, DROP_HEIGHT, z);
    status.counter = 0;
    status.facing = facing;
}

// It rises for a while, then sinks while still flying, and rests once it
// is down at its landed height.
int Body::moveItem()
{
    if (!status.flags.test(ITEM_THROWN)) return 0;
    // From 1.5 the item climbs 20 x 0.1 to about 3.5 and flies 10 units, then sinks for about 25
    // frames and 12.5 units more.
    if (status.counter < RISE_FRAMES) {
        polarOffsetF(status.z, status.x, status.facing, FLIGHT_STEP, &status.z, &status.x);
        status.y += CLIMB_STEP;
        ++status.counter;
    } else if (status.y > LANDED_HEIGHT) {
        polarOffsetF(status.z, status.x, status.facing, FLIGHT_STEP, &status.z, &status.x);
        status.y -= CLIMB_STEP;
    } else {
        // Removes the overshoot of the last step. The thrown bit stays set, so a landed item comes
        // through here every frame.
        status.y = LANDED_HEIGHT;
        status.flags.set(ITEM_COLLECTIBLE);
    }
    return 0;
}

bool Body::overlaps(float x, float, float z, float halfSize, float) const
{
    if (!status.flags.test(ITEM_COLLECTIBLE)) return false;
    return status.squareOverlaps(x, z, halfSize);
}

void Body::deactivate()
{
    status.flags.reset(ITEM_ACTIVE);
    status.flags.reset(ITEM_THROWN);
    status.flags.reset(ITEM_SINKING);
    setPosition(0, 0, 0);
    status.facing = 0;
    status.counter = 0;
}
