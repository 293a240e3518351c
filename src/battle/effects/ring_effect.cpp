#include "battle/effects/ring_effect.h"

int RingEffect::start(float px, float py, float pz)
{
    begin(px, py, pz, 0);
    return 0;
}

int RingEffect::update()
{
    if (ends(RING_LIFETIME)) return 0;
    // The scale lags the counter: a ring is first seen at scale 0.
    scale = static_cast<float>(counter);
    counter += 1;
    return 0;
}
