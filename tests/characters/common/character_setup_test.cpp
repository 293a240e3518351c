// What the set-up builds from a descriptor: the pieces, their values and
// the links between them.
#include <gtest/gtest.h>

#include "battle/billboard_quad.h"
#include "battle/bullets/bullet_graphic_stock.h"
#include "battle/bullets/bullet_stock.h"
#include "battle/bullets/launcher.h"
#include "battle/hud/hud_panel.h"
#include "character_fixture.h"
#include "media/graphics/board.h"
#include "media/graphics/clip_range_table.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/motion_table.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_list.h"
#include "media/graphics/texture_region.h"
#include "media/graphics/x_model.h"
#include "media/util/pointer_array.h"
#include "test_classes.h"
#include "test_descriptors.h"

namespace {

// One row of expected results, written out by hand rather than read from the descriptor, so that a
// wrong number in the descriptor shows up too.
struct Shape {
    const char* name;
    CharacterDescriptor (*descriptor)(Pools);
    // Planes per effect kind; the length of this vector is also the expected number of kinds.
    // `planeScales` runs parallel to it and needs an entry for each kind.
    std::vector<std::uint32_t> planes;
    std::vector<float> planeScales;
    std::vector<std::uint32_t> bullets;
    // The sum of `bullets`, so the list has room for all pooled bullets at once: 512 + 256 + 10 +
    // 10 + 2048 = 2836 for the first shape and 1024 + 1024 = 2048 for the second.
    std::uint32_t bulletSlots;
    // One slot for each barrage the character owns: three groups of three levels give 9, two
    // groups give 6.
    std::uint32_t barrageSlots;
    // Bullets per barrage, indexed by group and then level. The inner vectors need three entries,
    // because the test reads levels 0 to 2 without checking.
    std::vector<std::vector<std::uint32_t>> barrageSizes;
    std::vector<std::int32_t> cooldowns;  // per group
    bool spellGroup;
    bool companion;
};

const std::vector<Shape>& shapes()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Shape> all = {
        {"kesta-shaped", kestaShaped, {4096, 256, 768, 4096}, {1, 1, 1, 2}, {512, 256, 10, 10, 2048}, 2836, 9,
         {{3, 7, 9}, {2, 4, 6}, {2, 2, 130}}, {15, 180, 60}, true, true},
        {"fiuna-shaped", fiunaShaped, {4096, 4096}, {1, 1}, {1024, 1024}, 2048, 6, {{3, 5, 7}, {20, 40, 60}},
         {10, 180}, false, false},
    };
    return all;
}

}  // namespace

TEST_F(CharacterTest, PoolsStocksAndListsTakeTheirSizesFromTheDescriptor)
{
    for (const Shape& s : shapes()) {
        SCOPED_TRACE(s.name);
        // The expected sizes are those of the full pools; the other tests in this file build with
        // Pools::Few.
        TestCharacter c(s.descriptor(Pools::Full));
        c.setup(argsFor(0));

        // The counts are asserted rather than expected, since the loops below index by them and a
        // short table would be read past its end.
        ASSERT_EQ(c.planePools.count, s.planes.size());
        ASSERT_NE(c.graphicStock, nullptr);
        ASSERT_EQ(c.graphicStock->kinds, s.planes.size());
        for (std::uint32_t k = 0; k < s.planes.size(); ++k) {
            SCOPED_TRACE(k);
            const OwnedTable<BillboardQuad>* pool = c.planePools.at(k);
            ASSERT_EQ(pool->count, s.planes[k]);
            EXPECT_EQ(c.graphicStock->capacity[k], s.planes[k]);
            // The stock points at the pool's own array instead of a copy, so the pool must outlive
            // the stock's use of it.
            EXPECT_EQ(c.graphicStock->array[k], pool->items.get());
            // The last plane is the one looked at, for example index 4095 of 4096, because an
            // initialising loop that stopped early would leave it unset.
            const BillboardQuad* plane = pool->at(s.planes[k] - 1);
            // Planes of one kind refer to the same board, which in turn leads to the region and
            // the texture of that kind; the checks below follow this chain link by link.
            EXPECT_EQ(plane->templateBoard, c.effectBoards.at(k));
            EXPECT_EQ(plane->inUse, 0);
            // The first diagonal element is the scale along x. It is 1 for all kinds but the
            // fourth of the first shape, where it is 2.
            EXPECT_FLOAT_EQ(plane->getScaleMatrix().m[0][0], s.planeScales[k]);
            EXPECT_EQ(plane->blend.enabled, 1);
            EXPECT_EQ(plane->blend.sourceBlend, plat::gfx::D3DBLEND_SRCALPHA);
            // Source alpha with a destination factor of one is additive blending: the plane's
            // colour is added to what is already drawn and never darkens it.
            EXPECT_EQ(plane->blend.destBlend, plat::gfx::D3DBLEND_ONE);
            const Board* board = c.effectBoards.at(k);
            EXPECT_EQ(board->billboard, 1);
            EXPECT_EQ(board->region, c.effectRegions.at(k));
            EXPECT_EQ(c.effectRegions.at(k)->getTexture(), c.effectTextures.at(k));
        }

        ASSERT_EQ(c.bulletPools.count, s.bullets.size());
        ASSERT_EQ(c.bulletStock->kinds, s.bullets.size());
        for (std::uint32_t k = 0; k < s.bullets.size(); ++k) {
            SCOPED_TRACE(k);
            const OwnedTable<Bullet>* pool = c.bulletPools.at(k);
            ASSERT_EQ(pool->count, s.bullets[k]);
            EXPECT_EQ(c.bulletStock->capacity[k], s.bullets[k]);
            EXPECT_EQ(c.bulletStock->array[k], pool->items.get());
            const Bullet* bullet = pool->at(0);
            EXPECT_EQ(bullet->graphicStock, c.graphicStock.get());
            EXPECT_EQ(bullet->drawList, &drawList);
            // Set up as player 0, the character aims at record 1 and stands on record 0.
            EXPECT_EQ(bullet->targetPose, &poses[1]);
            EXPECT_EQ(bullet->ownerPose, &poses[0]);
            EXPECT_FLOAT_EQ(bullet->status.halfSize, 0.5f);
            EXPECT_FLOAT_EQ(bullet->status.height, 0.5f);
        }

        ASSERT_NE(bulletManagers[0], nullptr);
        ASSERT_NE(barragemanagers[0], nullptr);
        EXPECT_EQ(bulletManagers[0]->capacity, s.bulletSlots);
        EXPECT_EQ(barragemanagers[0]->capacity, s.barrageSlots);

        ASSERT_EQ(c.barrageGroups.count, s.barrageSizes.size());
        ASSERT_EQ(c.launcherGroups.count, s.barrageSizes.size());
        for (std::uint32_t g = 0; g < s.barrageSizes.size(); ++g)
            for (std::uint32_t level = 0; level < 3; ++level) {
                SCOPED_TRACE(testing::Message() << "group " << g << " level " << level);
                const Barrage* barrage = c.barrageGroups.at(g)->at(level);
                // Group and level pick the size: in the first shape, group 2 at level 2 holds 130
                // bullets, while group 0 at level 0 holds 3.
                EXPECT_EQ(barrage->count, s.barrageSizes[g][level]);
                EXPECT_NE(barrage->bullets, nullptr);
                EXPECT_EQ(barrage->stock, c.bulletStock.get());
                EXPECT_EQ(barrage->bulletManager, bulletManagers[0]);
                EXPECT_EQ(barrage->targetPose, &poses[1]);
                EXPECT_EQ(barrage->ownerPose, &poses[0]);
                const Launcher* launcher = c.launcherGroups.at(g)->at(level);
                // A launcher is tied to the barrage with its own group and level, so a slip in
                // either index would fire the wrong pattern.
                EXPECT_EQ(launcher->barrage, barrage);
                EXPECT_EQ(launcher->manager, barragemanagers[0]);
                EXPECT_EQ(launcher->cooldownReset, s.cooldowns[g]);
                EXPECT_EQ(launcher->cooldown, 0u);
            }

        const PlayerActor& actor = *c.actor;
        const LauncherGroup* groups[] = {&actor.shotLaunchers, &actor.specialLaunchers, &actor.spellLaunchers};
        for (std::uint32_t g = 0; g < 3; ++g) {
            SCOPED_TRACE(testing::Message() << "fighter's group " << g);
            // The fighter has three groups whatever the character has. The second shape builds
            // two, so for g = 2 this flag is false, the group must be empty, and
            // launcherGroups.at(2) is not evaluated.
            const bool built = g < 2 || s.spellGroup;
            EXPECT_EQ(groups[g]->count, built ? 3u : 0u);
            EXPECT_EQ(groups[g]->items, built ? c.launcherGroups.at(g)->items.get() : nullptr);
        }
        c.release();
        freeLists();
    }
}

TEST_F(CharacterTest, TheFighterTakesTheCharactersNumbersModelCircleAndHud)
{
    TestCharacter c(kestaShaped(Pools::Few));
    c.setup(argsFor(1));
    // The cast is to a reference, so an actor of another class throws std::bad_cast and fails the
    // test here.
    const auto& actor = dynamic_cast<const CompanionActor&>(*c.actor);
    // This character is set up as player 1, which shows that the binding follows the player and is
    // not simply the first one.
    EXPECT_EQ(actor.binding, &keys[1]);
    EXPECT_NE(actor.input, nullptr);
    EXPECT_EQ(actor.status.graphic, c.modelInstance.get());
    EXPECT_EQ(actor.status.graphicKind, GRAPHIC_MODEL);
    EXPECT_FLOAT_EQ(actor.status.speed, 0.25f);
    EXPECT_FLOAT_EQ(actor.status.turnSpeed, 0.7f);
    EXPECT_FLOAT_EQ(actor.slowSpeed, 0.125f);
    EXPECT_FLOAT_EQ(actor.dashSpeed, 0.5f);
    EXPECT_FLOAT_EQ(actor.status.halfSize, 0.5f);
    EXPECT_FLOAT_EQ(actor.status.height, 1.5f);
    EXPECT_EQ(actor.status.life, 10000);
    EXPECT_EQ(actor.status.power, 400);
    EXPECT_EQ(actor.companionModel, c.companion.companionInstance.get());
    ASSERT_NE(actor.circleRegion, nullptr);
    EXPECT_EQ(actor.circleRegion->width, 512);
    for (const auto& quad : actor.circleQuads) ASSERT_NE(quad, nullptr);

    const HudPanel& hud = *actor.hud;
    EXPECT_EQ(hud.spellDuration[0], 900);
    EXPECT_EQ(hud.spellDuration[1], 900);
    EXPECT_EQ(hud.spellDuration[2], 1200);
    EXPECT_EQ(hud.spellAvailable[0], 0);
    EXPECT_EQ(hud.spellAvailable[1], 0);
    EXPECT_EQ(hud.spellAvailable[2], 1);
    // Spell 2 is the one marked available, and the selection has to rest on it rather than on
    // index 0.
    EXPECT_EQ(hud.selectedSpell, 2);
    // Sizes in pixels, in the order of the HUD's textures. Both arrays need HUD_IMAGE_COUNT
    // entries, as the loop below reads that many.
    const int widths[] = {466, 256, 256, 256, 256};
    const int heights[] = {207, 48, 33, 33, 33};
    for (int i = 0; i < HUD_IMAGE_COUNT; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(hud.textures[i]->getTexture(), nullptr);
        EXPECT_EQ(hud.regions[i]->width, widths[i]);
        EXPECT_EQ(hud.regions[i]->height, heights[i]);
    }
}

TEST_F(CharacterTest, MaterialsClipsAndMotionsFollowTheDescriptorsTables)
{
    const CharacterDescriptor d = fiunaShaped(Pools::Few);
    TestCharacter c(d);
    c.setup(argsFor(0));
    for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m) {
        SCOPED_TRACE(m);
        for (std::uint32_t j = 0; j < 3; ++j)
            EXPECT_EQ(c.materialLists[m]->slot(j), c.textures[d.materialTextures[m][j]].get());
        EXPECT_EQ(c.textureSets[m]->count, 1u);
        EXPECT_EQ(c.textureSets[m]->items[0], c.materialLists[m].get());
        const ClipRangeTable& clips = *c.clipTables[m];
        ASSERT_EQ(clips.count, d.meshClips[m].count);
        for (int i = 0; i < clips.count; ++i) {
            // The descriptor gives clip bounds as whole numbers and the table holds them
            // multiplied by 0.008, so a bound of 100 becomes 0.8.
            EXPECT_DOUBLE_EQ(clips.startTimes[i], d.meshClips[m].clips[i].start * 0.008);
            EXPECT_DOUBLE_EQ(clips.endTimes[i], d.meshClips[m].clips[i].end * 0.008);
            EXPECT_EQ(clips.playCounts[i], d.meshClips[m].clips[i].playCount);
        }
        EXPECT_EQ(c.models[m]->clipTable, c.clipTables[m].get());
    }
    ASSERT_EQ(c.motionTable->count, MOTION_COUNT);
    for (std::uint32_t i = 0; i < MOTION_COUNT; ++i) {
        SCOPED_TRACE(i);
        // A motion number stands for a pair of mesh and clip. The table resolves the mesh index to
        // a model pointer once and keeps the clip number as it is.
        EXPECT_EQ(c.motionTable->models[i], c.models[STANDARD_MOTIONS[i].mesh].get());
        EXPECT_EQ(c.motionTable->clips[i], STANDARD_MOTIONS[i].clip);
    }
    EXPECT_EQ(c.modelInstance->motionTable, c.motionTable.get());
    EXPECT_EQ(c.motionTable->current, 0);
    // No companion asked for: the block stays empty.
    EXPECT_EQ(c.companion.companionTexture, nullptr);
    EXPECT_EQ(c.companion.companionInstance, nullptr);
    // With no spell available the selection falls back to 0.
    EXPECT_EQ(c.actor->hud->selectedSpell, 0);
    for (int k = 0; k < HUD_SPELL_COUNT; ++k) EXPECT_EQ(c.actor->hud->spellAvailable[k], 0);
}

TEST_F(CharacterTest, TheCompanionGetsItsOwnPiecesOfOneEach)
{
    TestCharacter c(kestaShaped(Pools::Few));
    c.setup(argsFor(0));
    const CompanionBlock& co = c.companion;
    EXPECT_NE(co.companionTexture->getTexture(), nullptr);
    EXPECT_EQ(co.companionMaterialList->count, 1u);
    // The companion repeats the fighter's chain on a small scale: texture, material list, texture
    // set, mesh with its clip table, motion table and instance, each pointing to the one before
    // it.
    EXPECT_EQ(co.companionMaterialList->slot(0), co.companionTexture.get());
    EXPECT_EQ(co.companionTextureSet->items[0], co.companionMaterialList.get());
    ASSERT_EQ(co.companionClipTable->count, 1);
    EXPECT_DOUBLE_EQ(co.companionClipTable->endTimes[0], 100 * 0.008);
    EXPECT_EQ(co.companionClipTable->playCounts[0], 0);
    EXPECT_EQ(co.companionMesh->clipTable, co.companionClipTable.get());
    EXPECT_EQ(co.companionMotionTable->count, 1u);
    EXPECT_EQ(co.companionMotionTable->models[0], co.companionMesh.get());
    EXPECT_EQ(co.companionInstance->motionTable, co.companionMotionTable.get());
}

TEST_F(CharacterTest, ALauncherFiresItsBarrageIntoThePlayersLists)
{
    TestCharacter c(kestaShaped(Pools::Few));
    c.setup(argsFor(0));
    Launcher* shot = c.actor->shotLaunchers.at(0);
    ASSERT_EQ(shot->launch(), 0);
    EXPECT_EQ(barragemanagers[0]->slots[0], c.barrageGroups.at(0)->at(0));
    // Level 0 takes 3 shots from a pool of 2: two listed, each with a plane.
    EXPECT_NE(bulletManagers[0]->slots[0], nullptr);
    EXPECT_NE(bulletManagers[0]->slots[1], nullptr);
    // The third shot found no free bullet and is dropped, yet the launch above still counted as a
    // success with 0.
    EXPECT_EQ(bulletManagers[0]->slots[2], nullptr);
    EXPECT_NE(bulletManagers[0]->slots[0]->plane(), nullptr);
    // No countDown has run since the first launch, and the second is turned down with -1.
    EXPECT_EQ(shot->launch(), -1);
}
