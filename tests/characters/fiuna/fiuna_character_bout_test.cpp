// Both players as the fourth character on the fake back end: her fighter's
// levels and launch intervals, her cards that never start, pools fired
// empty, and a release that leaves her ready to be built again.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "app/game_context.h"
#include "battle/billboard_quad.h"
#include "battle/bullets/launcher.h"
#include "battle/fighter/action_flag.h"
#include "battle/fighter/input_bit.h"
#include "battle/hud/hud_panel.h"
#include "characters/common/character_fixture.h"
#include "characters/common/companion_block.h"
#include "characters/common/test_descriptors.h"
#include "characters/fiuna/fiuna_character.h"
#include "characters/fiuna/fiuna_kinds.h"
#include "characters/fiuna/fiuna_mine_bullet.h"
#include "platform/crt/rand.h"

namespace {

// A frame that listed new bullets, and how many.
struct Volley {
    int frame;
    std::uint32_t bullets;
};

class FiunaBoutTest : public CharacterTest {
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        buildBoth();
    }
    ~FiunaBoutTest() override
    {
        for (FiunaCharacter& c : players) c.release();
    }

    void buildBoth()
    {
        players[0].setup(argsFor(0, COLOUR_NORMAL));
        players[1].setup(argsFor(1, COLOUR_ANOTHER));
        players[0].actor->opponent = players[1].actor.get();
        players[1].actor->opponent = players[0].actor.get();
        players[0].actor->status.z = 20;
        players[1].actor->status.z = -20;
    }

    PlayerActor& actor(int p) { return *players[p].actor; }

    // One battle frame for both: player 1 holds `bits`; fighters, then
    // barrages and bullets.
    void frame(std::initializer_list<std::uint32_t> bits = {})
    {
        for (std::uint32_t bit : bits) actor(0).input->set(bit);
        for (int p = 0; p < 2; ++p) EXPECT_EQ(actor(p).update(), 0);
        for (int p = 0; p < 2; ++p) {
            barragemanagers[p]->updateAll();
            bulletManagers[p]->updateAll();
        }
    }
    // What the battle draws of them.
    void draw()
    {
        for (int p = 0; p < 2; ++p) {
            actor(p).placeModel();
            actor(p).draw(&drawList);
            actor(p).hud->drawPlayerPanel();
            bulletManagers[p]->drawAll();
        }
        drawList.drawAll();
    }

    // Bullets of the kind the player's list holds now.
    std::uint32_t listed(int p, std::uint32_t kind) const
    {
        std::uint32_t n = 0;
        for (std::uint32_t i = 0; i < bulletManagers[p]->capacity; ++i) {
            const Bullet* bullet = bulletManagers[p]->slots[i];
            if (bullet == nullptr) continue;
            const bool mine = dynamic_cast<const FiunaMineBullet*>(bullet) != nullptr;
            n += mine == (kind == FIUNA_BULLET_MINE) ? 1 : 0;
        }
        return n;
    }
    std::uint32_t inUse(int p, std::uint32_t kind) const
    {
        const OwnedTable<Bullet>& pool = *players[p].bulletPools.at(kind);
        std::uint32_t n = 0;
        for (std::uint32_t j = 0; j < pool.count; ++j) n += pool.at(j)->inUse;
        return n;
    }
    std::uint32_t planesInUse(int p, std::uint32_t kind) const
    {
        const OwnedTable<BillboardQuad>& pool = *players[p].planePools.at(kind);
        std::uint32_t n = 0;
        for (std::uint32_t j = 0; j < pool.count; ++j) n += pool.at(j)->inUse;
        return n;
    }

    // Player 1 holds `bits` for n frames; every frame that listed new
    // bullets of the kind, with how many.
    std::vector<Volley> hold(int n, std::initializer_list<std::uint32_t> bits, std::uint32_t kind)
    {
        std::vector<Volley> volleys;
        for (int f = 0; f < n; ++f) {
            const std::uint32_t before = listed(0, kind);
            frame(bits);
            const std::uint32_t after = listed(0, kind);
            if (after > before) volleys.push_back({f, after - before});
        }
        return volleys;
    }
    // Frames without input, long enough by default for every launcher to
    // be ready and every barrage to end; then the bullets go back to their
    // pools.
    void rest(int frames = 200)
    {
        for (int f = 0; f < frames; ++f) frame();
        for (int p = 0; p < 2; ++p) bulletManagers[p]->clearAll();
    }

    FiunaCharacter players[2];
};

void expectVolleys(const std::vector<Volley>& volleys, std::uint32_t bullets, std::size_t count)
{
    ASSERT_EQ(volleys.size(), count);
    for (std::size_t i = 0; i < volleys.size(); ++i) EXPECT_EQ(volleys[i].bullets, bullets) << i;
}

int gap(const std::vector<Volley>& volleys, std::size_t i) { return volleys[i].frame - volleys[i - 1].frame; }

}  // namespace

// The fighter's level picks the launcher; a held shot button fires every
// ten frames. A held special button starts the special motion once the
// launcher is ready and fires in the motion's next frame, so its volleys
// come at the cooldown and those two frames.
TEST_F(FiunaBoutTest, LevelsRunFromZeroToTwoWithShotsEveryTenFramesAndMinesAfterTheirCooldown)
{
    struct Level {
        std::uint32_t shots, mines;
    };
    const Level levels[] = {{3, 20}, {5, 40}, {7, 60}};
    plat::crt::srand(5);
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(actor(0).level, level);
        const std::vector<Volley> shots = hold(50, {INPUT_SHOT}, FIUNA_BULLET_SHOT);
        expectVolleys(shots, levels[level].shots, 5);
        for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(gap(shots, i), 10) << i;
        rest(10);
        // The card button held too: no card can start, so the special
        // button fires the mines of the level.
        const std::vector<Volley> mines = hold(400, {INPUT_SPECIAL, INPUT_SPELL_CARD}, FIUNA_BULLET_MINE);
        expectVolleys(mines, levels[level].mines, 3);
        for (std::size_t i = 1; i < mines.size(); ++i) EXPECT_EQ(gap(mines, i), 180 + 2) << i;
        EXPECT_EQ(actor(0).spellIndex, -1);
        EXPECT_FALSE(actor(0).status.flags.test(ACTION_SPELL_ACTIVE));
        EXPECT_FALSE(actor(0).status.flags.test(ACTION_SPELL_CUTIN));
        for (int k = 0; k < HUD_SPELL_COUNT; ++k) EXPECT_EQ(actor(0).hud->spellAvailable[k], 0);
        rest();
        actor(0).raiseLevel();
    }
    EXPECT_EQ(actor(0).level, 2);
    EXPECT_EQ(actor(0).raiseLevel(), 2);
}

// Every launcher of a group can fire again after its cooldown, the mine
// launchers once their barrage has closed.
TEST_F(FiunaBoutTest, ShotLaunchersAreReadyEveryTenFramesAndMineLaunchersEveryHundredEighty)
{
    plat::crt::srand(6);
    for (std::uint32_t group = 0; group < 2; ++group)
        for (std::uint32_t level = 0; level < 3; ++level) {
            SCOPED_TRACE(testing::Message() << "group " << group << " level " << level);
            Launcher& launcher = *players[0].launcherGroups.at(group)->at(level);
            ASSERT_EQ(launcher.launch(), 0);
            int frames = 0;
            for (; frames < 400; ++frames) {
                launcher.countDown();
                barragemanagers[0]->updateAll();
                if (launcher.launch() == 0) break;
            }
            EXPECT_EQ(frames + 1, group == 0 ? 10 : 180);
            rest();
        }
}

TEST_F(FiunaBoutTest, BothPlayersFireTheirPoolsEmptyWithoutOverfillingTheirLists)
{
    plat::crt::srand(9);
    auto exhausted = [&] {
        for (int p = 0; p < 2; ++p)
            for (std::uint32_t kind : {FIUNA_BULLET_SHOT, FIUNA_BULLET_MINE})
                if (inUse(p, kind) < 1024) return false;
        return true;
    };
    // Every launcher fires whenever its barrage lets it, cooldowns aside.
    int frames = 0;
    for (; frames < 600 && !exhausted(); ++frames) {
        for (int p = 0; p < 2; ++p)
            for (const LauncherGroup* group : {&actor(p).shotLaunchers, &actor(p).specialLaunchers})
                for (std::uint32_t level = 0; level < group->count; ++level) {
                    Launcher* launcher = group->at(level);
                    launcher->cooldown = 0;
                    launcher->launch();
                }
        frame();
        draw();
    }
    ASSERT_TRUE(exhausted()) << "after " << frames << " frames";
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        for (std::uint32_t kind : {FIUNA_BULLET_SHOT, FIUNA_BULLET_MINE}) {
            EXPECT_EQ(listed(p, kind), 1024u) << kind;
            // Every bullet in flight has its own plane.
            EXPECT_EQ(planesInUse(p, kind), 1024u) << kind;
        }
    }
    // Only the bullet stock ran out: no list and no plane pool did.
    const auto& boxes = host.win().messageBoxes();
    ASSERT_FALSE(boxes.empty());
    for (const auto& box : boxes) EXPECT_EQ(box.text, "BulletStock mem over");

    // The battle scene's order at its end: characters first, then lists.
    for (FiunaCharacter& c : players) {
        c.release();
        EXPECT_TRUE(characterIsEmpty(c, CompanionBlock()));
    }
    freeLists();
}

TEST_F(FiunaBoutTest, AReleasedFiunaIsBuiltTheSameByASecondSetUp)
{
    for (FiunaCharacter& c : players) c.release();
    freeLists();
    const CharacterDescriptor before = players[0].data;
    forget();
    buildBoth();
    const std::vector<std::string> first = names();
    const std::size_t boxes = host.win().messageBoxes().size();
    for (FiunaCharacter& c : players) c.release();
    freeLists();
    EXPECT_STREQ(players[0].data.texturePaths[1][0], before.texturePaths[1][0]);
    EXPECT_EQ(players[0].data.specialCooldowns[2], before.specialCooldowns[2]);

    forget();
    buildBoth();
    EXPECT_EQ(names(), first);
    EXPECT_EQ(host.win().messageBoxes().size(), boxes);
    EXPECT_EQ(bulletManagers[0]->capacity, 2048u);
    EXPECT_EQ(players[1].launcherGroups.at(1)->at(2)->cooldownReset, 180);
}
