#pragma once

#include "character/fighter.h"
#include "character/pose.h"

namespace material {

// The pose of a fighter's model file `mesh` (MESH_NAMES order) at a frame:
// idle sway, walk start, loop and stop, the special cast, hit reactions and
// knock-down, three melee strikes, the spell-card cut-in.
Pose motionPose(int mesh, float frame, const MotionStyle& style);
// The last frame any clip of that model file reaches.
int motionEnd(int mesh, const MotionStyle& style);
// The file's animation: one key per frame, a little past the last clip so
// the held pose never wraps to the first.
Animation bakeMotion(const Skeleton& skeleton, int mesh, const MotionStyle& style);

}  // namespace material
