#pragma once

#include "characters/kesta/kesta_rising_bullet.h"

// A rising bullet of its own pool; it behaves exactly as the first kind.
class KestaRisingBullet2 : public KestaRisingBullet {};
