#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/billboard_quad.h"
#include "battle/bullets/barrage.h"
#include "battle/bullets/barragemanager.h"
#include "battle/bullets/bullet_graphic_stock.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/bullets/bullet_stock.h"
#include "battle/fighter/pose_record.h"
#include "media/graphics/draw_list.h"

class Board;

// One player's pools, stocks and lists, built the way a character's set-up
// builds them: every bullet linked to the draw list, the plane stock and
// both poses, with half size and height 0.5; the bullet list has a slot for
// every pooled bullet.
class BulletPools {
public:
    // A new bullet of the character's class for the kind.
    using BulletMaker = std::unique_ptr<Bullet> (*)(std::uint32_t kind);

    // Sizes per plane kind and per bullet kind.
    BulletPools(const std::vector<std::uint32_t>& planeSizes, const std::vector<std::uint32_t>& bulletSizes,
                BulletMaker make, std::uint32_t barrageSlots);

    // The planes of the kind take the board as their template, set up as
    // the set-up sets every bullet plane.
    void attachPlanes(std::uint32_t kind, Board* board, float scale);

    // A barrage of the class with its own bullet count, linked to these pools.
    template <class B>
    std::unique_ptr<B> barrage()
    {
        auto made = std::make_unique<B>();
        made->setup(&stock, &live, &target, &owner, B::BULLET_COUNT);
        return made;
    }

    // A bullet of the kind from the pool, initialised and listed as a
    // barrage does it; null when the stock has none free.
    template <class T>
    T* fire(std::uint32_t kind, const void* params)
    {
        Bullet* taken = stock.getBullet(kind);
        if (taken == nullptr) {
            ADD_FAILURE() << "no bullet of kind " << kind << " left";
            return nullptr;
        }
        EXPECT_EQ(taken->init(params), 0);
        live.add(taken);
        return static_cast<T*>(taken);
    }

    // Updates the list until it is empty, at most `limit` times; the updates run.
    int updateUntilEmpty(int limit);

    template <class T>
    T* bullet(std::uint32_t kind, std::uint32_t index) const
    {
        return static_cast<T*>(bullets[kind][index].get());
    }

    // The bullets, of every kind, listed in the player's list now.
    std::uint32_t listed() const;
    std::uint32_t planesInUse(std::uint32_t kind) const;
    std::uint32_t bulletsInUse(std::uint32_t kind) const;

    PoseRecord target;
    PoseRecord owner;
    DrawList drawList;
    std::vector<std::vector<std::unique_ptr<BillboardQuad>>> planes;
    std::vector<std::vector<BillboardQuad*>> planeTables;
    BulletGraphicStock graphicStock;
    std::vector<std::vector<std::unique_ptr<Bullet>>> bullets;
    std::vector<std::vector<Bullet*>> bulletTables;
    BulletStock stock;
    BulletManager live;
    Barragemanager running;
};

// A barrage of the class on the pools, as the base: the maker of a row in
// a table of power levels.
template <class B>
std::unique_ptr<Barrage> makeBarrage(BulletPools& pools)
{
    return pools.barrage<B>();
}
