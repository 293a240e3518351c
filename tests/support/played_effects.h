#pragma once

#include <cstddef>
#include <vector>

#include "media/sound/sound_effect_bank.h"
#include "platform/fake/fake_dmusic.h"

// Sound-bank slots of the effects played since `seen` plays, in order;
// `seen` moves past them.
inline std::vector<int> effectsPlayedSince(const plat::fake::FakeDirectMusicSystem& music, std::size_t& seen)
{
    std::vector<int> effects;
    const auto plays = music.plays();
    for (; seen < plays.size(); ++seen)
        for (int slot = 0; slot < SOUND_EFFECT_COUNT; ++slot)
            if (plays[seen].segment != nullptr && plays[seen].segment == theSoundEffectBank().sounds[slot].segment)
                effects.push_back(slot);
    return effects;
}
