#pragma once

#include "platform/gfxx/math_types.h"

// Quaternion operations of the utility library; results through the first
// argument, which is also returned.
namespace plat::gfxx {

// The turn by angle radians about the axis, which need not be unit length.
Quaternion* quaternionRotationAxis(Quaternion* out, const Vector3* axis, float angle);
// The turn a followed by the turn b.
Quaternion* quaternionMultiply(Quaternion* out, const Quaternion* a, const Quaternion* b);
Quaternion* quaternionNormalize(Quaternion* out, const Quaternion* q);

}  // namespace plat::gfxx
