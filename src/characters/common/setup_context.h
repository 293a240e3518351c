#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "characters/common/character.h"
#include "characters/common/character_descriptor.h"
#include "platform/gfx/device.h"

class Texture;
struct CompanionBlock;

// What every step of the set-up reads.
struct SetupContext {
    Character& character;
    const CharacterDescriptor& data;
    const CharacterSetupArgs& args;
    CompanionBlock* companion;  // null for a character without one
    plat::gfx::Device* device;
};

// Null when it cannot be allocated.
template <class T, class... Args>
std::unique_ptr<T> makeOwned(Args&&... args)
{
    return std::unique_ptr<T>(new (std::nothrow) T(std::forward<Args>(args)...));
}

// Table k of `tables`, made anew with n empty slots; null when it cannot
// be made (a table without slots has count 0).
template <class T>
OwnedTable<T>* makeTableAt(OwnedTable<OwnedTable<T>>& tables, std::uint32_t k, std::uint32_t n)
{
    tables.put(k, new (std::nothrow) OwnedTable<T>());
    OwnedTable<T>* table = tables.at(k);
    if (table != nullptr) table->allocate(n);
    return table;
}

// A count from the descriptor: negative as 0, past the table as its size.
inline std::uint32_t boundedCount(std::int32_t n, std::uint32_t most)
{
    return n < 0 ? 0 : std::min(static_cast<std::uint32_t>(n), most);
}

inline std::uint32_t poolSize(std::int32_t n) { return n < 0 ? 0 : static_cast<std::uint32_t>(n); }

// A texture on the device from the file, with a full mip chain and no
// colour key; empty when the file does not load, null when it cannot be made.
std::unique_ptr<Texture> loadTexture(plat::gfx::Device* device, const char* path);

// Textures, material lists, texture sets, clip tables, models, motion table
// and model instance, the companion's piece after each.
void buildModelPieces(SetupContext& c);
// The fighter, its magic circle and its companion link.
void buildFighter(SetupContext& c);
// Bullet images, regions, boards, plane pools and the graphic stock.
void buildBulletGraphics(SetupContext& c);
// Bullet pools and the bullet stock.
void buildBullets(SetupContext& c);
// BulletManager, barrages, Barragemanager, launchers, the fighter's groups.
void buildAttacks(SetupContext& c);
void buildHud(SetupContext& c);
