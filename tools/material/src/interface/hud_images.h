#pragma once

#include "character/fighter_look.h"
#include "image/image.h"

namespace material {

// Where the HUD draws the life bar under the name plate, in the plate's own
// pixels: the plate keeps this window clear so the bar shows through.
inline constexpr int LIFE_WINDOW_X = 189;
inline constexpr int LIFE_WINDOW_Y = 108;
inline constexpr int LIFE_WINDOW_W = 256;
inline constexpr int LIFE_WINDOW_H = 16;

// The name plate (466x207): a medallion with the fighter's face, its name
// and title, and a framed window for the life bar.
Image namePlate(const FighterLook& look, const Image& face);
// The frame laid over the selected spell card (256x48; the card sits in
// rows 7 to 39).
Image spellOverlay(const FighterLook& look);
// Spell card `card` (256x33).
Image spellCard(const FighterLook& look, int card);

}  // namespace material
