#pragma once

#include <cstdint>

// An item body's state bits in StatusBlock::flags.
enum ItemFlag : std::uint32_t {
    ITEM_ACTIVE = 0,       // exists: moved, tested and drawn
    ITEM_SINKING = 1,      // nothing reads it; each drop clears it
    ITEM_THROWN = 2,       // in flight after a drop
    ITEM_COLLECTIBLE = 3,  // landed: a fighter touching it takes it
};

// The battle's item bodies, shared by both fighters.
inline constexpr std::uint32_t ITEM_BODY_COUNT = 6;
