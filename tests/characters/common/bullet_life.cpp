/*
 * Drives one bullet from stock to delisting and compares the tallied frames and planes with the
 * expected ones. The pools must start with nothing listed and no plane in use, since both checks
 * span every kind.
 */
#include "characters/common/bullet_life.h"

#include <gtest/gtest.h>

BulletLife followUntilDelisted(BulletPools& pools, Bullet& bullet, int limit)
{
    BulletLife life;
    while (pools.listed() != 0 && life.updates < limit) {
        ++life.updates;
        pools.live.updateAll();
        pools.live.drawAll();
        life.draws += pools.drawList.count();
        // Emptied each frame so planes aren't counted again: one plane over three frames adds
        // 1+1+1, not 1+2+3.
        pools.drawList.clear();
        // Also tested after the update that delists the bullet; one miss keeps this false.
        life.hitEveryFrame =
            life.hitEveryFrame && bullet.hitTest(bullet.status.x, bullet.status.y, bullet.status.z, 0.5f, 1.5f);
    }
    return life;
}

void expectWholeLife(plat::fake::FakeHost& host, BulletPools& pools, std::uint32_t kind, const void* params,
                     const ExpectedLife& expected)
{
    Bullet* bullet = pools.stock.getBullet(kind);
    ASSERT_EQ(bullet->init(params), 0);
    // Counts all the host's messages, so none may precede this call; stopping here keeps the index
    // below valid.
    ASSERT_EQ(host.win().messageBoxes().size(), expected.messages);
    if (expected.messages != 0) {
        EXPECT_EQ(host.win().messageBoxes()[0].text, "BulletGraphicStock mem over");
        EXPECT_EQ(bullet->status.graphicKind, GRAPHIC_NONE);
    }
    pools.live.add(bullet);
    const BulletLife life = followUntilDelisted(pools, *bullet);
    EXPECT_EQ(life.updates, expected.updates);
    EXPECT_EQ(life.draws, expected.draws);
    EXPECT_TRUE(life.hitEveryFrame);
    EXPECT_EQ(bullet->inUse, 0);
    EXPECT_EQ(bullet->plane(), nullptr);
    std::uint32_t planes = 0;
    for (std::uint32_t k = 0; k < pools.planes.size(); ++k) planes += pools.planesInUse(k);
    EXPECT_EQ(planes, 0u);
    EXPECT_EQ(host.win().messageBoxes().size(), expected.messages) << "nothing more is reported";
}
