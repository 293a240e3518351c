/*
 * Supplies the bullets, the barrage and the pools that the bullet tests share. BulletPools owns
 * the objects, hands them to the stocks as tables of raw pointers, and holds the lists of live
 * bullets and running barrages. TestBarrage takes bullets from a stock, starts them at the owner's
 * pose and lists them, after which updating the lists moves everything on. Stocks, lists and
 * barrages point into a BulletPools, so it must outlive their use.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/billboard_quad.h"
#include "battle/bullets/barrage.h"
#include "battle/bullets/barragemanager.h"
#include "battle/bullets/bullet_graphic_stock.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/bullets/bullet_stock.h"
#include "battle/bullets/straight_bullet.h"
#include "battle/fighter/pose_record.h"
#include "media/graphics/draw_list.h"
#include "media/sound/sound_effect_bank.h"

// A straight shot as the characters make theirs, counting its releases.
class TestStraightBullet : public StraightBullet {
public:
    int init(const void* params) override
    {
        // The cast is unchecked: whoever calls init must pass StraightBulletParams, and a null
        // pointer is not allowed here, unlike in the base class.
        start(*static_cast<const StraightBulletParams*>(params), 0);
        setDamage(50);
        stagger = 50;
        knockback = 0.1f;
        return 0;
    }
    int release() override
    {
        ++releases;
        return 0;
    }
    // Records where its hit effect was asked for, and whether the bullet
    // was still out of its pool then.
    void spawnHitEffect(EffectList* effects) override
    {
        hitEffects.push_back({effects, status.x, status.z, inUse, releases});
    }

    struct HitEffect {
        EffectList* effects;
        float x;
        float z;
        std::uint8_t inUse;
        int releasesBefore;
    };
    int releases = 0;
    std::vector<HitEffect> hitEffects;
};

// Fires its bullets from the owner's pose along +x at `speed`, the way the
// characters' shot barrages and special barrages fire.
class TestBarrage : public Barrage {
public:
    explicit TestBarrage(bool special) : special_(special) {}
    int fire(int) override
    {
        // Fills bullets up to count and leaves null where the stock ran out, hence the check
        // before init.
        takeBullets(0);
        for (std::uint32_t i = 0; i < count; ++i) {
            // Bullets start side by side, one unit apart in z and 1.5 above the owner. With the
            // owner at the origin, three of them start at z 0, 1 and 2.
            const StraightBulletParams start{ownerPose->x, ownerPose->y + 1.5f, ownerPose->z + static_cast<float>(i),
                                             speed, 0};
            if (bullets[i] != nullptr) bullets[i]->init(&start);
        }
        // Listed only after all have been started, so an update of the list never meets a bullet
        // without a flight.
        listBullets();
        // A special sets the delay that its update counts down to the closing sound; a plain shot
        // is heard at once and ends in its first update.
        if (special_) endDelay = END_DELAY;
        else theSoundEffectBank().sounds[SE_SHOT].play(3);
        return 0;
    }
    int update() override { return special_ ? updateWithEndSound() : updateImmediateEnd(); }

    float speed = 0.5f;

private:
    bool special_;
};

// One character's pools of straight bullets and planes (kind 0 of each)
// with its stocks, and one player's lists.
struct BulletPools {
    BulletPools(std::uint32_t bulletCount, std::uint32_t planeCount, std::uint32_t barrageSlots = 4)
        : drawList(static_cast<int>(planeCount) + 8)
    {
        for (std::uint32_t i = 0; i < planeCount; ++i) planes.push_back(std::make_unique<BillboardQuad>());
        // The table is complete before the stock gets its data pointer, since a later push_back
        // could move the storage under it. The bullet table below is filled in the same order.
        for (auto& plane : planes) planeTable.push_back(plane.get());
        graphicStock.allocate(1);
        graphicStock.setKind(0, planeCount, planeTable.data());
        for (std::uint32_t i = 0; i < bulletCount; ++i) {
            bullets.push_back(std::make_unique<TestStraightBullet>());
            // The bullets keep addresses of this object's members, so a BulletPools must stay
            // where it was built.
            bullets.back()->setup(&drawList, &graphicStock, &target, &owner);
            bullets.back()->status.halfSize = 0.5f;
            bullets.back()->status.height = 0.5f;
        }
        for (auto& bullet : bullets) bulletTable.push_back(bullet.get());
        stock.allocate(1);
        stock.setKind(0, bulletCount, bulletTable.data());
        // One slot for each bullet, so the list has room even when the whole pool is flying.
        live.allocate(bulletCount);
        running.allocate(barrageSlots);
    }
    std::uint32_t listed() const
    {
        std::uint32_t n = 0;
        // All slots are scanned because ended bullets leave gaps between live ones.
        for (std::uint32_t i = 0; i < live.capacity; ++i) n += live.slots[i] != nullptr ? 1 : 0;
        return n;
    }

    PoseRecord target;
    PoseRecord owner;
    DrawList drawList;
    // Each plane is allocated on its own, so its address stays fixed while the vector grows.
    std::vector<std::unique_ptr<BillboardQuad>> planes;
    std::vector<BillboardQuad*> planeTable;
    BulletGraphicStock graphicStock;
    std::vector<std::unique_ptr<TestStraightBullet>> bullets;
    std::vector<Bullet*> bulletTable;
    BulletStock stock;
    BulletManager live;
    Barragemanager running;
};
