#pragma once

#include "battle/bullets/barrage.h"
#include "characters/common/bullet_pools.h"

// A ring barrage just fired from the pools' owner: every bullet listed in
// its own slot with a plane, ten to a ring 36 degrees apart from the
// facing, the middle ring 18 degrees on and turning the other way, on
// circles of 2, 3 and 4 round the owner at its height + 1.5, each already
// standing at its start angle.
void expectRingsOpened(const BulletPools& pools, const Barrage& barrage, float step);
