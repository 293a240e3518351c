/*
 * Builds one side's pools of planes and bullets, registers them with their stocks, and lets a test
 * fire bullets and run the live list. The constructor owns the objects through unique_ptr rows and
 * keeps parallel rows of raw pointers, which is the form the stocks are given. A fired bullet goes
 * from the stock through init into the live list, and updates run until the list is empty. The
 * counting methods read the slots and in-use flags directly, so they show the state without
 * changing it.
 */
#include "characters/bullet_pools.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// One slot for each pooled plane of every kind, plus 16 spare: sizes of 8 and 4 give 12 + 16 = 28.
int drawSlots(const PoolSizes& sizes)
{
    return static_cast<int>(std::accumulate(sizes.planes.begin(), sizes.planes.end(), 0u)) + 16;
}

}  // namespace

BulletPools::BulletPools(const PoolSizes& sizes, BulletMaker make, std::uint32_t barrageSlots)
    : drawList(drawSlots(sizes)), planes(sizes.planes.size()), planeTables(sizes.planes.size()),
      bullets(sizes.bullets.size()), bulletTables(sizes.bullets.size())
{
    const auto planeKinds = static_cast<std::uint32_t>(sizes.planes.size());
    graphicStock.allocate(planeKinds);
    for (std::uint32_t kind = 0; kind < planeKinds; ++kind) {
        for (std::uint32_t i = 0; i < sizes.planes[kind]; ++i) {
            planes[kind].push_back(std::make_unique<BillboardQuad>());
            planeTables[kind].push_back(planes[kind].back().get());
        }
        // The table's address is taken once its row is full, because an earlier push_back could
        // have moved the storage.
        graphicStock.setKind(kind, sizes.planes[kind], planeTables[kind].data());
    }
    const auto bulletKinds = static_cast<std::uint32_t>(sizes.bullets.size());
    stock.allocate(bulletKinds);
    std::uint32_t total = 0;
    for (std::uint32_t kind = 0; kind < bulletKinds; ++kind) {
        for (std::uint32_t i = 0; i < sizes.bullets[kind]; ++i) {
            bullets[kind].push_back(make(kind));
            Bullet& made = *bullets[kind].back();
            // These are addresses of members of this object, so it must stay in place while its
            // bullets are linked to them.
            made.setup(&drawList, &graphicStock, &target, &owner);
            made.status.halfSize = 0.5f;
            made.status.height = 0.5f;
            bulletTables[kind].push_back(&made);
        }
        stock.setKind(kind, sizes.bullets[kind], bulletTables[kind].data());
        total += sizes.bullets[kind];
    }
    // The list can hold every pooled bullet at once: kinds of 3 and 5 bullets give 8 slots.
    live.allocate(total);
    running.allocate(barrageSlots);
}

void BulletPools::attachPlanes(std::uint32_t kind, Board* board, float scale)
{
    for (auto& plane : planes[kind]) {
        plane->attach(board);
        setUnlitAdditive(*plane);
        plane->setUniformScale(scale);
        plane->setPosition(0, 0, 0);
    }
}

// An empty stock yields null and leaves the live list untouched. Otherwise the bullet is
// initialised before it is listed, whatever init returns.
Bullet* BulletPools::fire(std::uint32_t kind, const void* params)
{
    Bullet* bullet = stock.getBullet(kind);
    if (bullet == nullptr) return nullptr;
    bullet->init(params);
    live.add(bullet);
    return bullet;
}

// Returns 0 for a list that is already empty. A result equal to the limit can mean that bullets
// are still listed, so a caller that cares should check listed() too.
int BulletPools::updateUntilEmpty(int limit)
{
    int updates = 0;
    while (listed() != 0 && updates < limit) {
        ++updates;
        live.updateAll();
    }
    return updates;
}

// Walks the whole capacity rather than stopping at the first null, so gaps between listed bullets
// do not spoil the count.
std::uint32_t BulletPools::listed() const
{
    std::uint32_t n = 0;
    for (std::uint32_t i = 0; i < live.capacity; ++i) n += live.slots[i] != nullptr ? 1 : 0;
    return n;
}

std::uint32_t BulletPools::planesInUse(std::uint32_t kind) const
{
    std::uint32_t n = 0;
    for (const auto& plane : planes[kind]) n += plane->inUse != 0 ? 1 : 0;
    return n;
}

std::uint32_t BulletPools::bulletsInUse(std::uint32_t kind) const
{
    std::uint32_t n = 0;
    for (const auto& held : bullets[kind]) n += held->inUse != 0 ? 1 : 0;
    return n;
}

// The count is compared first and ends the check on a mismatch. With `missing` at 0 it passes just
// when no box was recorded.
void expectStockMessages(const std::vector<plat::fake::RecordedMessageBox>& boxes, std::size_t missing)
{
    ASSERT_EQ(boxes.size(), missing);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.text, "BulletStock mem over");
        EXPECT_EQ(box.caption, "BulletStock::getBullet()");
    }
}
