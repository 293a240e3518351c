#pragma once

#include "image/image.h"

namespace material {

// What fills a circle inside its rim, one per fighter.
enum class CircleFigure {
    HEX_LATTICE,     // ticked rings round a hexagonal lattice
    GEAR,            // a toothed ring with spokes to a hub
    NESTED_SQUARES,  // squares, each turned and smaller than the last
    SEED_SPIRAL,     // a ring of petals round a spiral of seeds
};

// The magic circle laid under a fighter casting a spell card: geometry
// only, glowing in the fighter's two colours.
struct CircleStyle {
    int side = 1024;
    Color main;
    Color accent;
    CircleFigure figure = CircleFigure::HEX_LATTICE;
};

Image magicCircle(const CircleStyle& style);

}  // namespace material
