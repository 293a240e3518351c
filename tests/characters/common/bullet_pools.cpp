/*
 * Fills the plane and bullet pools from two lists of sizes, registers each row with its stock, and
 * offers ways to run and inspect the result. Ownership sits in the unique_ptr rows, while the
 * parallel pointer tables are what the stocks receive. The live list is sized from the bullet
 * total, and the counters read its slots and the objects' in-use flags without altering them.
 */
#include "characters/common/bullet_pools.h"

#include <numeric>

namespace {

// The total of all planes plus 16 spare slots: plane sizes of 10, 20 and 2 give 32 + 16 = 48.
int drawSlots(const std::vector<std::uint32_t>& planeSizes)
{
    return static_cast<int>(std::accumulate(planeSizes.begin(), planeSizes.end(), 0u)) + 16;
}

}  // namespace

// The outer rows get their final length here, one per kind, so the loops below can index them by
// kind. A kind of size 0 keeps an empty row and is still registered.
BulletPools::BulletPools(const std::vector<std::uint32_t>& planeSizes, const std::vector<std::uint32_t>& bulletSizes,
                         BulletMaker make, std::uint32_t barrageSlots)
    : drawList(drawSlots(planeSizes)), planes(planeSizes.size()), planeTables(planeSizes.size()),
      bullets(bulletSizes.size()), bulletTables(bulletSizes.size())
{
    const auto planeKinds = static_cast<std::uint32_t>(planeSizes.size());
    graphicStock.allocate(planeKinds);
    for (std::uint32_t kind = 0; kind < planeKinds; ++kind) {
        for (std::uint32_t i = 0; i < planeSizes[kind]; ++i) {
            planes[kind].push_back(std::make_unique<BillboardQuad>());
            planeTables[kind].push_back(planes[kind].back().get());
        }
        // Taken after the inner loop, when no further push_back can move the row's storage.
        graphicStock.setKind(kind, planeSizes[kind], planeTables[kind].data());
    }
    const auto bulletKinds = static_cast<std::uint32_t>(bulletSizes.size());
    stock.allocate(bulletKinds);
    std::uint32_t total = 0;
    for (std::uint32_t kind = 0; kind < bulletKinds; ++kind) {
        for (std::uint32_t i = 0; i < bulletSizes[kind]; ++i) {
            bullets[kind].push_back(make(kind));
            Bullet& made = *bullets[kind].back();
            // The bullet is linked to this object's own members, which must therefore outlive it
            // and keep their addresses.
            made.setup(&drawList, &graphicStock, &target, &owner);
            made.status.halfSize = 0.5f;
            made.status.height = 0.5f;
            bulletTables[kind].push_back(&made);
        }
        stock.setKind(kind, bulletSizes[kind], bulletTables[kind].data());
        total += bulletSizes[kind];
    }
    // Sized from the sum over the kinds, so a test that fires every pooled bullet does not run out
    // of slots.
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

// The limit ends the loop for a bullet that never leaves the list. An empty list gives 0 updates.
int BulletPools::updateUntilEmpty(int limit)
{
    int updates = 0;
    while (listed() != 0 && updates < limit) {
        ++updates;
        live.updateAll();
    }
    return updates;
}

// Every slot up to the capacity is looked at, since a freed slot may lie between two that are
// taken.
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

// Counts by the objects' own flags, not by the list, so a bullet taken from the stock but not yet
// listed can differ between this and listed().
std::uint32_t BulletPools::bulletsInUse(std::uint32_t kind) const
{
    std::uint32_t n = 0;
    for (const auto& held : bullets[kind]) n += held->inUse != 0 ? 1 : 0;
    return n;
}
