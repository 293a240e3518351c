// The stock of a battle's effects: what it loads and cuts, how its pools
// are wired to the effects, and how the quads reach the device.
#include "battle/effects/effect_stock.h"

#include <gtest/gtest.h>

#include "effect_fixture.h"
#include "platform/fake/temp_dir.h"
#include "platform/gfx/render_states.h"
#include "tga_bytes.h"

namespace {

// Builds a stock from three plain white images in a temporary folder and follows it down to the
// device. Set-up loads the images, cuts them into regions, makes a board from each region and
// pools of quads from the boards, then hands the quads to the bursts, rings and thunders. The
// tests check these links by comparing pointers, then the search for idle effects and the recorded
// device draws. The folder member must come after the temporary directory whose path it takes, and
// init must succeed before a test reaches into the pools.
class EffectStockTest : public EffectTest {
protected:
    EffectStockTest()
    {
        files.write("material/effect/particle.tga", tgaBytes(solidPicture(64, 32, 0xFFFFFFFF)));
        files.write("material/effect/ring2.tga", tgaBytes(solidPicture(256, 256, 0xFFFFFFFF)));
        files.write("material/effect/thunder.tga", tgaBytes(solidPicture(32, 256, 0xFFFFFFFF)));
    }
    plat::fake::TempDir files;
    WorkingFolder folder{files.path()};
    EffectStock stock;
};

// The state expected both after a failed set-up and after a release. The idle searches are called
// too, since they must return null when there are no effect arrays to look through.
void expectEmpty(const EffectStock& stock)
{
    for (const auto& t : stock.textures) EXPECT_EQ(t, nullptr);
    for (const auto& r : stock.regions) EXPECT_EQ(r, nullptr);
    for (const auto& b : stock.boards) EXPECT_EQ(b, nullptr);
    for (const auto& p : stock.pools) EXPECT_EQ(p, nullptr);
    EXPECT_EQ(stock.bursts, nullptr);
    EXPECT_EQ(stock.rings, nullptr);
    EXPECT_EQ(stock.thunders, nullptr);
    EXPECT_EQ(stock.idleBurst(), nullptr);
    EXPECT_EQ(stock.idleRing(), nullptr);
    EXPECT_EQ(stock.idleThunder(), nullptr);
}

// The source is weighted by its alpha and the frame behind is kept in full, so a quad can only
// brighten what it covers, and one with alpha 0 leaves it unchanged. Boards and quads must both
// carry these settings.
void expectUnlitAdditive(const Object3D& object)
{
    EXPECT_EQ(object.light.lightingEnabled, 0);
    EXPECT_EQ(object.light.lightEnabled, 0);
    EXPECT_EQ(object.blend.enabled, 1);
    EXPECT_EQ(object.blend.sourceBlend, plat::gfx::D3DBLEND_SRCALPHA);
    EXPECT_EQ(object.blend.destBlend, plat::gfx::D3DBLEND_ONE);
    EXPECT_EQ(object.isTranslationEnabled(), 1);
    EXPECT_EQ(object.isScaleEnabled(), 1);
    EXPECT_EQ(object.isRotationEnabled(), 1);
}

}  // namespace

TEST_F(EffectStockTest, WithoutADeviceNothingIsBuiltAndReleaseEmptiesItAgain)
{
    EXPECT_EQ(stock.init(&drawList, nullptr, &camera), -1);
    expectEmpty(stock);
    ASSERT_EQ(stock.init(&drawList, device(), &camera), 0);
    // A second set-up replaces the first (the leak checker sees the rest).
    ASSERT_EQ(stock.init(&drawList, device(), &camera), 0);
    stock.release();
    expectEmpty(stock);
}

TEST_F(EffectStockTest, ThreeImagesCutIntoTenAdditiveFacingBoards)
{
    ASSERT_EQ(stock.init(&drawList, device(), &camera), 0);
    const std::uint32_t sizes[EFFECT_TEXTURE_COUNT][2] = {{64, 32}, {256, 256}, {32, 256}};
    for (int t = 0; t < EFFECT_TEXTURE_COUNT; ++t) {
        ASSERT_NE(stock.textures[t]->getTexture(), nullptr) << "image " << t;
        EXPECT_EQ(stock.textures[t]->getWidth(), sizes[t][0]);
        EXPECT_EQ(stock.textures[t]->getHeight(), sizes[t][1]);
    }
    struct Cut {
        int texture;
        plat::win::Rect rect;
    };
    // The first image is a grid of four columns and two rows of 16-pixel cells, numbered row by
    // row: region 6 has left (6 mod 4) * 16 = 32 and top (6 / 4) * 16 = 16. The other two images
    // are used whole.
    const Cut cuts[EFFECT_BOARD_COUNT] = {
        {0, {0, 0, 16, 16}},   {0, {16, 0, 32, 16}},  {0, {32, 0, 48, 16}},  {0, {48, 0, 64, 16}},
        {0, {0, 16, 16, 32}},  {0, {16, 16, 32, 32}}, {0, {32, 16, 48, 32}}, {0, {48, 16, 64, 32}},
        {1, {0, 0, 256, 256}}, {2, {0, 0, 32, 256}},
    };
    for (int k = 0; k < EFFECT_BOARD_COUNT; ++k) {
        plat::win::Rect rect;
        stock.regions[k]->getRect(&rect);
        EXPECT_EQ(stock.regions[k]->getTexture(), stock.textures[cuts[k].texture].get()) << "region " << k;
        EXPECT_EQ(rect, cuts[k].rect) << "region " << k;
        const Board& board = *stock.boards[k];
        EXPECT_EQ(board.region, stock.regions[k].get());
        EXPECT_EQ(board.billboard, 1);
        EXPECT_EQ(board.getCamera(), &camera);
        expectUnlitAdditive(board);
    }
}

TEST_F(EffectStockTest, PoolsOfQuadsAreSharedOutToTheEffectsInOrder)
{
    ASSERT_EQ(stock.init(&drawList, device(), &camera), 0);
    for (int k = 0; k < EFFECT_BOARD_COUNT; ++k) {
        // A pool is null exactly when its size is 0, so code that walks the pools must go by the
        // size before it touches a quad.
        EXPECT_EQ(stock.pools[k] == nullptr, EFFECT_POOL_SIZES[k] == 0) << "pool " << k;
        for (int q = 0; q < EFFECT_POOL_SIZES[k]; ++q) {
            const BillboardQuad& quad = stock.pools[k][q];
            ASSERT_EQ(quad.templateBoard, stock.boards[k].get()) << "pool " << k << " quad " << q;
            EXPECT_EQ(quad.getCamera(), &camera);
            EXPECT_EQ(quad.inUse, 0);
            expectUnlitAdditive(quad);
        }
    }
    // The pool each spark draws from, two sparks to a pool. Burst b owns quads 2b and 2b + 1 of
    // each of these five pools, so spark 5 of burst 3 uses pool 2, quad 2 * 3 + 1 = 7. No two
    // bursts share a quad.
    const int sparkPools[BURST_SPARK_COUNT] = {0, 0, 1, 1, 2, 2, 3, 3, 7, 7};
    for (int b = 0; b < BURST_EFFECT_COUNT; ++b) {
        const BurstEffect& burst = stock.bursts[b];
        ASSERT_EQ(burst.modelCount, BURST_SPARK_COUNT);
        EXPECT_EQ(burst.drawList, &drawList);
        EXPECT_EQ(burst.active, 0);
        for (int i = 0; i < BURST_SPARK_COUNT; ++i)
            EXPECT_EQ(burst.models[i], &stock.pools[sparkPools[i]][2 * b + i % 2]) << "burst " << b << " spark " << i;
    }
    for (int r = 0; r < RING_EFFECT_COUNT; ++r) {
        ASSERT_EQ(stock.rings[r].modelCount, 1);
        EXPECT_EQ(stock.rings[r].models[0], &stock.pools[8][r]);
    }
    // Each thunder owns a run of twelve quads in pool 9: bolt 5 of thunder 2 is quad 12 * 2 + 5 =
    // 29.
    for (int t = 0; t < THUNDER_EFFECT_COUNT; ++t) {
        ASSERT_EQ(stock.thunders[t].modelCount, THUNDER_BOLT_COUNT);
        for (int k = 0; k < THUNDER_BOLT_COUNT; ++k)
            EXPECT_EQ(stock.thunders[t].models[k], &stock.pools[9][12 * t + k]);
    }
}

TEST_F(EffectStockTest, IdleEffectsAreFoundFromTheFirstOnward)
{
    ASSERT_EQ(stock.init(&drawList, device(), &camera), 0);
    EXPECT_EQ(stock.idleBurst(), &stock.bursts[0]);
    // The active flag alone decides whether an effect is idle. With 0 and 2 taken, the search must
    // stop at the gap, 1.
    stock.bursts[0].active = 1;
    stock.bursts[2].active = 1;
    EXPECT_EQ(stock.idleBurst(), &stock.bursts[1]);
    for (int i = 0; i < BURST_EFFECT_COUNT; ++i) stock.bursts[i].active = 1;
    EXPECT_EQ(stock.idleBurst(), nullptr);
    // Each kind has its own.
    EXPECT_EQ(stock.idleRing(), &stock.rings[0]);
    // Leaves just the last thunder idle, which shows that the search reaches the end of the array.
    for (int i = 0; i < THUNDER_EFFECT_COUNT - 1; ++i) stock.thunders[i].active = 1;
    EXPECT_EQ(stock.idleThunder(), &stock.thunders[THUNDER_EFFECT_COUNT - 1]);
}

TEST_F(EffectStockTest, QueuedEffectsDrawTheirImagesAddedToTheFrameWithTheSparksOpacity)
{
    ASSERT_EQ(stock.init(&drawList, device(), &camera), 0);
    device()->beginScene();
    BurstEffect& burst = stock.bursts[0];
    burst.start(0, 0, 0);
    // Two updates into the fade, so the sparks' opacity is 1 - 2 * 0.1 = 0.8.
    for (int n = 0; n < 22; ++n) burst.update();
    // The ring and the thunder are drawn without an update, at scale 0. Their quads are still
    // queued and still reach the device as draws.
    stock.rings[0].start(0, 0, 1);
    stock.thunders[0].start(0, 0, 2);
    burst.draw();
    stock.rings[0].draw();
    stock.thunders[0].draw();
    // Drops what was recorded before this point, so the records hold only the draw list's own
    // output: 10 + 1 + 12 = 23 draws.
    host.gfx().clearRecords();
    drawList.drawAll();
    const auto& draws = host.gfx().draws();
    ASSERT_EQ(draws.size(), static_cast<std::size_t>(BURST_SPARK_COUNT + 1 + THUNDER_BOLT_COUNT));
    int sparks = 0, rings = 0, bolts = 0;
    for (const auto& d : draws) {
        // Lighting stays on at the device with light 0 off. Direct3D uses the material only while
        // lighting is on, and the sparks' opacity travels in the material's diffuse alpha.
        EXPECT_TRUE(d.state.lighting);
        EXPECT_FALSE(d.state.light0Enabled);
        EXPECT_TRUE(d.state.alphaBlend);
        EXPECT_EQ(d.state.srcBlend, plat::gfx::D3DBLEND_SRCALPHA);
        EXPECT_EQ(d.state.destBlend, plat::gfx::D3DBLEND_ONE);
        if (d.state.texture == stock.textures[0]->getTexture()) {
            ++sparks;
            EXPECT_NEAR(d.state.material.diffuse.a, 0.8f, 1e-5f);
        }
        if (d.state.texture == stock.textures[1]->getTexture()) ++rings;
        if (d.state.texture == stock.textures[2]->getTexture()) ++bolts;
    }
    EXPECT_EQ(sparks, BURST_SPARK_COUNT);
    EXPECT_EQ(rings, 1);
    EXPECT_EQ(bolts, THUNDER_BOLT_COUNT);
}

TEST_F(EffectStockTest, MissingImagesOrNoDrawListStillGiveAStockOfEffects)
{
    // Moves away from the fixture's folder, so the relative image paths find nothing. Set-up still
    // returns 0 and leaves texture objects that hold no device texture.
    WorkingFolder elsewhere{"/"};
    ASSERT_EQ(stock.init(nullptr, device(), &camera), 0);
    EXPECT_EQ(stock.textures[0]->getTexture(), nullptr);
    // Without a draw list the effects run with no quads and queue nothing.
    BurstEffect* burst = stock.idleBurst();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->modelCount, 0);
    burst->start(0, 0, 0);
    burst->update();
    EXPECT_EQ(burst->draw(), 0);
    EXPECT_EQ(stock.thunders[0].draw(), 0);
    EXPECT_EQ(stock.rings[0].draw(), 0);
    EXPECT_EQ(drawList.count(), 0);
}
