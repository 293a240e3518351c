#pragma once

#include "battle/fighter/status_block.h"

// A power item: the simulated state it shares with fighters and bullets,
// read through ItemFlags. It flies out of a knocked-down fighter, lands,
// and waits there for either fighter to take it.
class Body {
public:
    Body() = default;
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    void setPosition(float x, float y, float z);
    // Thrown from the ground point (x, z) along `facing`, no longer
    // collectible until it lands again.
    void drop(float x, float z, float facing);
    // One frame of flight; a landed item stays collectible. Always 0.
    int moveItem();
    // Whether a fighter's square touches the item once it has landed.
    // Heights are not compared.
    bool overlaps(float x, float y, float z, float halfSize, float height) const;
    // Taken: gone from the arena. It stays collectible until its next drop.
    void deactivate();

    StatusBlock status;
};
