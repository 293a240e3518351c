#pragma once

class EffectList;

// What a bullet leaves where it hits: a burst at the point, when one of the
// hundred is idle; otherwise nothing is shown. A null list shows nothing.
void spawnStandardHitEffect(EffectList* effects, float x, float y, float z);
