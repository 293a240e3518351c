#include "kesta_pools.h"

#include <numeric>

#include "characters/kesta/kesta_homing_bullet.h"
#include "characters/kesta/kesta_pillar_bullet.h"
#include "characters/kesta/kesta_rising_bullet.h"
#include "characters/kesta/kesta_rising_bullet2.h"
#include "characters/kesta/kesta_straight_bullet.h"

namespace {

int drawSlots(const KestaPoolSizes& sizes)
{
    return static_cast<int>(std::accumulate(std::begin(sizes.planes), std::end(sizes.planes), 0u)) + 16;
}

std::unique_ptr<Bullet> makeBullet(std::uint32_t kind)
{
    switch (kind) {
    case KESTA_BULLET_STRAIGHT: return std::make_unique<KestaStraightBullet>();
    case KESTA_BULLET_HOMING: return std::make_unique<KestaHomingBullet>();
    case KESTA_BULLET_RISING: return std::make_unique<KestaRisingBullet>();
    case KESTA_BULLET_RISING2: return std::make_unique<KestaRisingBullet2>();
    default: return std::make_unique<KestaPillarBullet>();
    }
}

}  // namespace

KestaPools::KestaPools(const KestaPoolSizes& sizes) : drawList(drawSlots(sizes))
{
    graphicStock.allocate(KESTA_PLANE_KINDS);
    for (std::uint32_t kind = 0; kind < KESTA_PLANE_KINDS; ++kind) {
        for (std::uint32_t i = 0; i < sizes.planes[kind]; ++i) {
            planes[kind].push_back(std::make_unique<BillboardQuad>());
            planeTables[kind].push_back(planes[kind].back().get());
        }
        graphicStock.setKind(kind, sizes.planes[kind], planeTables[kind].data());
    }
    stock.allocate(KESTA_BULLET_KINDS);
    std::uint32_t total = 0;
    for (std::uint32_t kind = 0; kind < KESTA_BULLET_KINDS; ++kind) {
        for (std::uint32_t i = 0; i < sizes.bullets[kind]; ++i) {
            bullets[kind].push_back(makeBullet(kind));
            Bullet& made = *bullets[kind].back();
            made.setup(&drawList, &graphicStock, &target, &owner);
            made.status.halfSize = 0.5f;
            made.status.height = 0.5f;
            bulletTables[kind].push_back(&made);
        }
        stock.setKind(kind, sizes.bullets[kind], bulletTables[kind].data());
        total += sizes.bullets[kind];
    }
    live.allocate(total);
    running.allocate(9);
}

void KestaPools::attachPlanes(std::uint32_t kind, Board* board, float scale)
{
    for (auto& plane : planes[kind]) {
        plane->attach(board);
        setUnlitAdditive(*plane);
        plane->setUniformScale(scale);
        plane->setPosition(0, 0, 0);
    }
}

std::uint32_t KestaPools::listed() const
{
    std::uint32_t n = 0;
    for (std::uint32_t i = 0; i < live.capacity; ++i) n += live.slots[i] != nullptr ? 1 : 0;
    return n;
}

std::uint32_t KestaPools::planesInUse(std::uint32_t kind) const
{
    std::uint32_t n = 0;
    for (const auto& plane : planes[kind]) n += plane->inUse != 0 ? 1 : 0;
    return n;
}

std::uint32_t KestaPools::bulletsInUse(std::uint32_t kind) const
{
    std::uint32_t n = 0;
    for (const auto& held : bullets[kind]) n += held->inUse != 0 ? 1 : 0;
    return n;
}
