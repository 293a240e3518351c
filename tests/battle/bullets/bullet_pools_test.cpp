// Handing out pooled bullets and planes, and listing live bullets and
// running barrages, with the messages of exhausted pools and full lists.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

#include "platform/fake/fake_host.h"
#include "test_bullets.h"

namespace {

// The members are public because the free template expectHandOut works on the fixture from
// outside.
class BulletPoolsTest : public ::testing::Test {
public:
    const std::vector<plat::fake::RecordedMessageBox>& boxes() { return host.win().messageBoxes(); }
    void expectLastBox(const char* text, const char* caption)
    {
        // A fatal check leaves only this helper, but that is enough to keep back() away from an
        // empty list.
        ASSERT_FALSE(boxes().empty());
        EXPECT_EQ(boxes().back().text, text);
        EXPECT_EQ(boxes().back().caption, caption);
        EXPECT_EQ(boxes().back().owner, nullptr);
        EXPECT_EQ(boxes().back().style, plat::win::MB_OK);
    }

    plat::fake::FakeHost host;
};

// inUse lists the slots marked as taken before the request, and expected is the index that must be
// handed out.
struct HandOutCase {
    std::initializer_list<int> inUse;
    int expected;  // -1: none free
};

// The lowest free slot wins wherever the taken ones lie: {1} gives 0, and {0, 2} gives 1 rather
// than a slot after the last taken one.
const HandOutCase HAND_OUT_CASES[] = {
    {{}, 0}, {{0}, 1}, {{1}, 0}, {{0, 2}, 1}, {{0, 1}, 2}, {{0, 1, 2}, -1},
};

}  // namespace

// Each case marks some of a pool of three in use and takes one.
template <class Take>
void expectHandOut(BulletPoolsTest& test, Take take, const char* text, const char* caption)
{
    for (const HandOutCase& c : HAND_OUT_CASES) {
        // A fresh pool for each case keeps earlier marks out. The host lives for the whole test,
        // so messages are counted from the number already there.
        BulletPools pools(3, 3);
        const std::size_t before = test.boxes().size();
        // take marks the slots, makes the request and returns the result with a reference to the
        // pool's objects. The reference is needed because a vector of unique_ptr cannot be copied.
        const auto [got, objects] = take(pools, c.inUse);
        if (c.expected < 0) {
            EXPECT_EQ(got, nullptr);
            ASSERT_EQ(test.boxes().size(), before + 1);
            test.expectLastBox(text, caption);
            continue;
        }
        EXPECT_EQ(test.boxes().size(), before);
        ASSERT_EQ(got, objects.get()[c.expected].get());
        // The stock sets the mark itself, so a caller never has to reserve what it was given.
        EXPECT_EQ(got->inUse, 1);
    }
}

TEST_F(BulletPoolsTest, BothStocksHandOutTheFirstFreeObjectOrSayTheyAreOut)
{
    expectHandOut(
        *this,
        [](BulletPools& pools, std::initializer_list<int> inUse) {
            for (int i : inUse) pools.bullets[i]->inUse = 1;
            return std::pair{pools.stock.getBullet(0), std::ref(pools.bullets)};
        },
        "BulletStock mem over", "BulletStock::getBullet()");
    expectHandOut(
        *this,
        [](BulletPools& pools, std::initializer_list<int> inUse) {
            for (int i : inUse) pools.planes[i]->inUse = 1;
            return std::pair{pools.graphicStock.getPlaneOne(0), std::ref(pools.planes)};
        },
        "BulletGraphicStock mem over", "BulletGraphicStock::getPlaneOne()");
}

TEST_F(BulletPoolsTest, AnExhaustedPoolSpeaksOncePerRequestAndAKindPastTheStockIsSilent)
{
    BulletPools pools(3, 3);
    // Each request marks its bullet, so three requests empty the pool and hand the bullets out in
    // order.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(pools.stock.getBullet(0), pools.bullets[i].get());
    EXPECT_EQ(pools.stock.getBullet(0), nullptr);
    EXPECT_EQ(pools.stock.getBullet(0), nullptr);
    EXPECT_EQ(boxes().size(), 2u);
    // These stocks have one kind, so kinds 1 and 7 do not exist. They yield null without a
    // message, unlike an existing kind that has run out.
    EXPECT_EQ(pools.stock.getBullet(1), nullptr);
    EXPECT_EQ(pools.graphicStock.getPlaneOne(7), nullptr);
    EXPECT_EQ(boxes().size(), 2u);

    // Given back, a bullet is the first handed out again.
    pools.bullets[1]->inUse = 0;
    EXPECT_EQ(pools.stock.getBullet(0), pools.bullets[1].get());
}

TEST_F(BulletPoolsTest, AKindWithoutItsPoolAndPoolHolesAreSkipped)
{
    BulletPools pools(3, 0);
    // The stock already holds a pointer to this table and reads it in place, so the hole takes
    // effect now. It also means the table must stay valid as long as the stock uses it.
    pools.bulletTable[0] = nullptr;
    EXPECT_EQ(pools.stock.getBullet(0), pools.bullets[1].get());

    BulletStock twoKinds;
    ASSERT_EQ(twoKinds.allocate(2), 0);
    // Two kinds are numbered 0 and 1, so 2 is refused.
    EXPECT_EQ(twoKinds.setKind(2, 1, pools.bulletTable.data()), -1);
    // Kind 1 exists but was never given a pool. It counts as exhausted and does show the message.
    EXPECT_EQ(twoKinds.getBullet(1), nullptr);
    expectLastBox("BulletStock mem over", "BulletStock::getBullet()");

    twoKinds.release();
    EXPECT_EQ(twoKinds.kinds, 0u);
    EXPECT_EQ(twoKinds.capacity, nullptr);
    EXPECT_EQ(twoKinds.array, nullptr);
}

TEST_F(BulletPoolsTest, ListsFillTheFirstEmptySlotAndNeverMoveTheirEntries)
{
    BulletPools pools(5, 0);
    BulletManager list;
    ASSERT_EQ(list.allocate(4), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.add(pools.bullets[i].get()), 0);
    // Emptying a middle slot leaves a gap. The next add must fill it, although slot 3 is free as
    // well, and the neighbours must stay where they are.
    list.slots[1] = nullptr;
    EXPECT_EQ(list.add(pools.bullets[3].get()), 0);
    EXPECT_EQ(list.slots[0], pools.bullets[0].get());
    EXPECT_EQ(list.slots[1], pools.bullets[3].get());
    EXPECT_EQ(list.slots[2], pools.bullets[2].get());
    EXPECT_EQ(list.slots[3], nullptr);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(BulletPoolsTest, FullListsSayOverMemoryAndLeaveTheEntryOut)
{
    BulletPools pools(3, 0);
    BulletManager bullets;
    bullets.allocate(1);
    EXPECT_EQ(bullets.add(pools.bullets[0].get()), 0);
    // With its only slot taken, the list refuses the second bullet and keeps the first in place.
    EXPECT_EQ(bullets.add(pools.bullets[1].get()), -1);
    expectLastBox("BulletManager OverMemory", "error");
    EXPECT_EQ(bullets.slots[0], pools.bullets[0].get());

    // Neither barrage is set up: add needs only the pointer, not a barrage that could fire.
    TestBarrage a(false), b(false);
    Barragemanager barrages;
    barrages.allocate(1);
    EXPECT_EQ(barrages.add(&a), 0);
    EXPECT_EQ(barrages.add(&b), -1);
    expectLastBox("Barragemanager OverMemory", "error");
    EXPECT_EQ(barrages.slots[0], &a);

    // A list that never got its slots is always full.
    BulletManager none;
    EXPECT_EQ(none.add(pools.bullets[2].get()), -1);
    // One message from each of the three refused adds, and none from the two that succeeded.
    EXPECT_EQ(boxes().size(), 3u);
}
