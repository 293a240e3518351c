// A set-up never stops: whatever does not load or cannot be made stays
// empty, the bout can run with what is left, and the release frees it all
// (the sanitizer's leak check covers every case).
#include <gtest/gtest.h>

#include "battle/bullets/barrage.h"
#include "battle/bullets/bullet_graphic_stock.h"
#include "battle/bullets/launcher.h"
#include "battle/hud/hud_panel.h"
#include "character_fixture.h"
#include "failing_allocation.h"
#include "media/graphics/board.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/motion_table.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_list.h"
#include "media/graphics/texture_region.h"
#include "media/graphics/x_model.h"
#include "test_classes.h"
#include "test_descriptors.h"

namespace {

// One way for the set-up to go wrong and what must be left afterwards. The causes are independent,
// and an empty list or a null pointer means that cause is not used. `check` is called for every
// row, so it must be given.
struct Failure {
    const char* name;
    std::vector<std::string> missing;  // below material/character
    const char* fault;                 // a device call that always fails
    // Changes the arguments after they are built and before the set-up sees them.
    void (*withhold)(CharacterSetupArgs& args);
    // Runs between the set-up and the first frames, so it sees the state the set-up left behind.
    void (*check)(const TestCharacter& c, const CharacterSetupArgs& args);
};

// A Texture object can exist without an image behind it, so both the object and the texture it
// holds are tested.
bool loaded(const Texture* texture) { return texture != nullptr && texture->getTexture() != nullptr; }

// The table is built on the first call and shared afterwards. The lambdas capture nothing, which
// is what lets them be stored as plain function pointers.
const std::vector<Failure>& failures()
{
    static const std::vector<Failure> all = {
        {"body image", {"01_kesta/kesta.tga"}, nullptr, nullptr,
         [](const TestCharacter& c, const CharacterSetupArgs&) {
             EXPECT_FALSE(loaded(c.textures[0].get()));
             EXPECT_TRUE(loaded(c.textures[1].get()));
             // The material list still refers to the texture object, although that object has no
             // image.
             EXPECT_EQ(c.materialLists[0]->slot(0), c.textures[0].get());
         }},
        {"a mesh", {"01_kesta/01_move.x"}, nullptr, nullptr,
         [](const TestCharacter& c, const CharacterSetupArgs&) {
             for (std::uint32_t i = 0; i < MOTION_COUNT; ++i) {
                 // A model must be null exactly when its motion lies from MOTION_WALK_START to
                 // MOTION_WALK_STOP, both included. Comparing the two truth values catches a
                 // missing model outside the range as well as a present one inside it.
                 const bool move = i >= MOTION_WALK_START && i <= MOTION_WALK_STOP;
                 EXPECT_EQ(c.motionTable->models[i] == nullptr, move) << i;
             }
         }},
        {"orb model", {"01_kesta/magatama.x"}, nullptr, nullptr,
         [](const TestCharacter& c, const CharacterSetupArgs&) {
             // The companion has a motion table of its own, so losing its model must leave the
             // body's table as it was.
             EXPECT_EQ(c.companion.companionMotionTable->models[0], nullptr);
             EXPECT_NE(c.motionTable->models[0], nullptr);
         }},
        {"orb image", {"01_kesta/maga.tga"}, nullptr, nullptr,
         [](const TestCharacter& c, const CharacterSetupArgs&) {
             EXPECT_FALSE(loaded(c.companion.companionTexture.get()));
         }},
        {"circle image", {"01_kesta/01_eff_houjin.tga"}, nullptr, nullptr,
         [](const TestCharacter& c, const CharacterSetupArgs&) {
             EXPECT_FALSE(loaded(c.actor->circleTexture.get()));
             // The quads do not depend on the image: the last one checked exists even though the
             // circle's texture failed.
             EXPECT_NE(c.actor->circleQuads[3], nullptr);
         }},
        {"a bullet image", {"01_kesta/blt_zab_00.tga"}, nullptr, nullptr,
         [](const TestCharacter& c, const CharacterSetupArgs&) {
             // The failure stays with kind 1. Its neighbour has its image, and kind 1 still gets a
             // board.
             EXPECT_FALSE(loaded(c.effectTextures.at(1)));
             EXPECT_TRUE(loaded(c.effectTextures.at(2)));
             EXPECT_NE(c.effectBoards.at(1), nullptr);
         }},
        {"a card picture", {"01_kesta/if_spell_2.tga"}, nullptr, nullptr,
         [](const TestCharacter& c, const CharacterSetupArgs&) {
             // Cards are numbered from 1 in the file names and from 0 here, so the picture of card
             // 2 is at offset 1, and offset 2 is the next card, which must be unharmed.
             EXPECT_FALSE(loaded(c.actor->hud->textures[HUD_IMAGE_FIRST_CARD + 1]));
             EXPECT_TRUE(loaded(c.actor->hud->textures[HUD_IMAGE_FIRST_CARD + 2]));
         }},
        {"every file", {"01_kesta"}, nullptr, nullptr,
         [](const TestCharacter& c, const CharacterSetupArgs&) {
             for (const auto& texture : c.textures) EXPECT_FALSE(loaded(texture.get()));
             for (std::uint32_t i = 0; i < MOTION_COUNT; ++i) EXPECT_EQ(c.motionTable->models[i], nullptr);
             // Bullets come from no file, so their pool has its full size even with the whole
             // folder gone.
             EXPECT_EQ(c.bulletPools.at(4)->count, 2u);
         }},
        {"no texture loads", {}, "D3DXCreateTextureFromFileEx", nullptr,
         [](const TestCharacter& c, const CharacterSetupArgs&) {
             EXPECT_FALSE(loaded(c.textures[2].get()));
             EXPECT_FALSE(loaded(c.effectTextures.at(0)));
         }},
        {"no vertex buffer", {}, "CreateVertexBuffer", nullptr,
         [](const TestCharacter& c, const CharacterSetupArgs&) {
             // The board object is made all the same and merely has no buffer, whereas a model
             // that cannot be completed is absent from the motion table.
             EXPECT_EQ(c.effectBoards.at(0)->vertexBuffer, nullptr);
             EXPECT_EQ(c.motionTable->models[0], nullptr);
         }},
        {"no sprite", {}, "D3DXCreateSprite", nullptr,
         [](const TestCharacter& c, const CharacterSetupArgs&) { EXPECT_NE(c.actor->hud, nullptr); }},
        {"no camera", {}, nullptr, [](CharacterSetupArgs& a) { a.camera = nullptr; },
         [](const TestCharacter& c, const CharacterSetupArgs&) {
             // The magic circle needs the camera, so all its parts are absent, while the effect
             // boards and the HUD are made without it.
             EXPECT_EQ(c.actor->circleTexture, nullptr);
             EXPECT_EQ(c.actor->circleBoard, nullptr);
             for (const auto& quad : c.actor->circleQuads) EXPECT_EQ(quad, nullptr);
             EXPECT_NE(c.effectBoards.at(0), nullptr);
             EXPECT_NE(c.actor->hud, nullptr);
         }},
        {"no device", {}, nullptr, [](CharacterSetupArgs& a) { a.device = nullptr; },
         [](const TestCharacter& c, const CharacterSetupArgs&) {
             EXPECT_FALSE(loaded(c.textures[0].get()));
             EXPECT_EQ(c.actor->circleBoard, nullptr);
             EXPECT_EQ(c.bulletPools.at(0)->count, 2u);
         }},
        {"no draw list", {}, nullptr, [](CharacterSetupArgs& a) { a.drawList = nullptr; },
         [](const TestCharacter& c, const CharacterSetupArgs&) {
             // Without a draw list the bullets are left unlinked, but the barrages are still given
             // theirs. Compare the case without poses, where both links are absent.
             EXPECT_EQ(c.bulletPools.at(0)->at(0)->graphicStock, nullptr);
             EXPECT_NE(c.barrageGroups.at(0)->at(0)->bullets, nullptr);
         }},
        {"no poses", {}, nullptr, [](CharacterSetupArgs& a) { a.targetPose = a.ownerPose = nullptr; },
         [](const TestCharacter& c, const CharacterSetupArgs&) {
             EXPECT_EQ(c.bulletPools.at(0)->at(0)->graphicStock, nullptr);
             // A barrage needs the poses for its own set-up, so it holds no bullets and its count
             // stays 0.
             EXPECT_EQ(c.barrageGroups.at(0)->at(0)->bullets, nullptr);
             EXPECT_EQ(c.barrageGroups.at(0)->at(0)->count, 0u);
         }},
        {"no slots for the lists", {}, nullptr,
         [](CharacterSetupArgs& a) { a.bulletManagerOut = nullptr, a.barragemanagerOut = nullptr; },
         [](const TestCharacter& c, const CharacterSetupArgs&) {
             // The gap passes along the chain: the barrage has no list to put bullets in, the
             // launcher has no barrage, and pressing it returns -4 instead of firing.
             EXPECT_EQ(c.barrageGroups.at(0)->at(0)->bulletManager, nullptr);
             EXPECT_EQ(c.launcherGroups.at(0)->at(0)->barrage, nullptr);
             EXPECT_EQ(c.actor->shotLaunchers.at(0)->launch(), -4);
         }},
        {"no key binding", {}, nullptr, [](CharacterSetupArgs& a) { a.keyBinding = nullptr; },
         [](const TestCharacter& c, const CharacterSetupArgs&) {
             EXPECT_EQ(c.actor->binding, nullptr);
             EXPECT_EQ(c.actor->status.life, 10000);
         }},
    };
    return all;
}

}  // namespace

TEST_F(CharacterTest, EveryFailureLeavesACharacterThatPlaysAndReleasesWhole)
{
    for (const Failure& f : failures()) {
        SCOPED_TRACE(f.name);
        if (!f.missing.empty()) useTreeWithout(f.missing);
        // A fault set with failAlways would otherwise carry over from an earlier row into this
        // one.
        host.faults().clearAll();
        if (f.fault != nullptr) host.faults().failAlways(f.fault);
        CharacterSetupArgs args = argsFor(0);
        if (f.withhold != nullptr) f.withhold(args);
        // A new character for each row, so nothing left from one failure can hide or cause
        // another.
        TestCharacter c(kestaShaped(Pools::Few));
        c.setup(args);
        // The checks and the frames below go through the actor, so the test ends here if there is
        // none.
        ASSERT_NE(c.actor, nullptr);
        f.check(c, args);
        playSomeFrames(c, drawList, bulletManagers[0], barragemanagers[0]);
        c.release();
        EXPECT_TRUE(c.isEmpty());
        // The lists are freed separately, after the character's release, so the next row begins
        // without them.
        freeLists();
    }
}

namespace {

// Sets the character up with the n-th allocation failing, plays and
// releases it: the set-up goes on, the bout runs, the release frees all.
void setUpFailingAt(CharacterTest& test, TestCharacter& c, const CharacterSetupArgs& args, std::uint64_t n,
                    BulletManager*& bullets, Barragemanager*& barrages, DrawList& list)
{
    {
        // The injector exists just for this block, so the frames and the release that follow run
        // after it is gone.
        FailingAllocation failing(n);
        c.setup(args);
        // Confirms that the n-th allocation was really reached during the set-up. Otherwise the
        // case would pass without having tested a failure.
        ASSERT_TRUE(failing.failed());
    }
    // Both list pointers are parameters by reference, so this uses the values they have after the
    // set-up, which may be null.
    playSomeFrames(c, list, bullets, barrages);
    // A list whose slots could not be made has none and reports itself full.
    if (bullets != nullptr && bullets->capacity == 0) {
        // A list that could not be made at all is null and skipped. This case is the list that
        // exists with a capacity of 0, where add must refuse the bullet with -1.
        Bullet stray;
        EXPECT_EQ(bullets->add(&stray), -1);
    }
    c.release();
    EXPECT_TRUE(c.isEmpty());
    static_cast<void>(test);
}

// A dry run in which nothing is made to fail. The count is read after the release, and the sweep
// demands that every n up to it fails within the set-up alone, so this relies on release making no
// allocation itself.
std::uint64_t allocationsOfSetUp(TestCharacter& c, const CharacterSetupArgs& args)
{
    FailingAllocation counting;
    c.setup(args);
    c.release();
    return counting.count();
}

}  // namespace

// Every allocation of the set-up made to fail in turn. Without the files,
// so that the sweep covers the character's own objects quickly; a few
// failures among the loads of real files follow.
TEST_F(CharacterTest, AnyAllocationThatFailsLeavesACharacterThatPlaysAndReleasesWhole)
{
    useTreeWithout({"01_kesta", "04_fiuna"});
    for (auto shape : {kestaShaped, fiunaShaped}) {
        // The same character is set up again for every n, so each release must leave it fit for
        // another set-up.
        TestCharacter c(shape(Pools::Few));
        const std::uint64_t total = allocationsOfSetUp(c, argsFor(0));
        freeLists();
        // Guards against an empty sweep: with a total of 0 the loop below would pass without
        // running.
        ASSERT_GT(total, 100u);
        for (std::uint64_t n = 1; n <= total; ++n) {
            SCOPED_TRACE(n);
            setUpFailingAt(*this, c, argsFor(0), n, bulletManagers[0], barragemanagers[0], drawList);
            freeLists();
            // A failed ASSERT in the helper leaves just the helper, possibly before its release.
            // Stopping here keeps the next round from starting on a character that is still set
            // up.
            if (HasFatalFailure()) return;
        }
    }
}

TEST_F(CharacterTest, AnAllocationThatFailsWhileTheFilesLoadLeavesTheRestStanding)
{
    TestCharacter c(kestaShaped(Pools::Few));
    const std::uint64_t total = allocationsOfSetUp(c, argsFor(0));
    freeLists();
    // Takes a few points spread over the set-up instead of every one, since loading real files
    // makes each round slow. With a total of 800, the failing allocations are 100, 300, 500 and
    // 700.
    for (std::uint64_t n = total / 8; n < total; n += total / 4) {
        SCOPED_TRACE(n);
        setUpFailingAt(*this, c, argsFor(0), n, bulletManagers[0], barragemanagers[0], drawList);
        freeLists();
    }
}
