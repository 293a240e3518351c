/*
 * Loads the numbered effect files into fixed slots and releases them together at the end, with the
 * shared loader set up first and shut down last.
 */
#include "media/sound/sound_effect_bank.h"

#include <cstdio>

#include "media/sound/direct_audio.h"
#include "platform/dmusic/types.h"

namespace {

// SE01 to SE18, then SE20 to SE27: there is no SE19.
int fileNumber(int slot) { return slot < 18 ? slot + 1 : slot + 2; }

}  // namespace

int SoundEffectBank::load(plat::win::Window* owner)
{
    DirectAudioInit(owner);
    for (int slot = 0; slot < SOUND_EFFECT_COUNT; ++slot) {
        char path[64];
        std::snprintf(path, sizeof path, "./material/sound/SE%02d.ogg", fileNumber(slot));
        // Results are not needed here: a slot that fails stays unplayable, and play returns 2 for
        // it.
        sounds[slot].open(owner);
        sounds[slot].load(path, owner);
    }
    return 0;
}

void SoundEffectBank::release(plat::win::Window* owner)
{
    for (Sound& sound : sounds) {
        sound.stop(0, plat::dmusic::DMUS_SEGF_DEFAULT);
        DirectAudioRelease(sound, owner);
    }
    directAudioShutdown();
}

SoundEffectBank& theSoundEffectBank()
{
    // Built on the first call and shared by every later one.
    static SoundEffectBank bank;
    return bank;
}
