/*
 * Lists the sound effects and themes as Ogg Vorbis files, synthesised and encoded when an entry's
 * function is called.
 */
#include "tree/sound_assets.h"

#include <cstdio>

#include "audio/sound_effects.h"
#include "audio/themes.h"
#include "format/ogg_vorbis.h"

namespace material {

void addSoundAssets(AssetList& assets)
{
    for (int number : EFFECT_NUMBERS) {
        char name[32];
        // Pads the number to two digits, so 7 would give SE07.ogg. The path is copied into the
        // entry's string, so the buffer may be reused.
        std::snprintf(name, sizeof name, "material/sound/SE%02d.ogg", number);
        assets.push_back({name, [number] {
                              // Adding the number to a base gives each effect its own last
                              // argument; themes use another base.
                              return encodeOggVorbis(soundEffect(number), 0.5f, 0x5E000000u + static_cast<std::uint32_t>(number));
                          }});
    }
    for (int theme = 0; theme < THEME_COUNT; ++theme)
        assets.push_back({std::string("material/sound/") + themeFile(theme), [theme] {
                              return encodeOggVorbis(themeAudio(theme), 0.4f, 0x4D000000u + static_cast<std::uint32_t>(theme));
                          }});
}

}  // namespace material
