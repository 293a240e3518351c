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
#include "battle/fighter/pose_record.h"
#include "characters/kesta/kesta_kinds.h"
#include "media/graphics/draw_list.h"

class Board;

// How many planes of each plane kind and bullets of each bullet kind.
struct KestaPoolSizes {
    std::uint32_t planes[KESTA_PLANE_KINDS];
    std::uint32_t bullets[KESTA_BULLET_KINDS];
};

// Enough for a few firings of every barrage.
inline constexpr KestaPoolSizes SMALL_KESTA_POOLS = {{64, 16, 48, 300}, {64, 16, 4, 4, 300}};

// One player's pools, stocks and lists, built the way the character's
// set-up builds them: every bullet linked to the draw list, the plane
// stock and both poses, with half size and height 0.5.
class KestaPools {
public:
    explicit KestaPools(const KestaPoolSizes& sizes = SMALL_KESTA_POOLS);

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
    std::vector<std::unique_ptr<BillboardQuad>> planes[KESTA_PLANE_KINDS];
    std::vector<BillboardQuad*> planeTables[KESTA_PLANE_KINDS];
    BulletGraphicStock graphicStock;
    std::vector<std::unique_ptr<Bullet>> bullets[KESTA_BULLET_KINDS];
    std::vector<Bullet*> bulletTables[KESTA_BULLET_KINDS];
    BulletStock stock;
    BulletManager live;
    Barragemanager running;
};
