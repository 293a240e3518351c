#pragma once

#include "character/fighter_cache.h"
#include "character/fighter_look.h"
#include "image/image.h"

namespace material {

// The character select's background: 800x600 of content in a 1024x1024
// picture (it is drawn as a board, whose coordinates divide by the file size).
Image selectBackground();
// A carousel card, opaque: 80x128 in a 128x128 picture.
Image characterCard(FighterCache& fighter, const FighterLook& look);
// The full-length picture, 400x600 in a 512x1024 picture, the fighter
// turned toward the left edge (the left player's copy is drawn mirrored).
Image characterPortrait(FighterCache& fighter, const FighterLook& look);
// A stage's thumbnail (64x128): the arena seen from the battle camera.
Image stageThumbnail(int stage);
// The fighter's face for the HUD medallion (square, transparent around it).
Image fighterFace(FighterCache& fighter);

}  // namespace material
