// Both players' Kestas fire every barrage and the spell card as if no
// cooldown held them and no bullet ever ended, until the pools run out:
// each bullet the stock cannot give is reported once, nothing else is, the
// lists never overflow, and the bout goes on with what was given.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/bullets/barragemanager.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/bullets/launcher.h"
#include "battle/fighter/action_flag.h"
#include "characters/common/character_fixture.h"
#include "characters/common/stock_messages.h"
#include "characters/common/test_descriptors.h"
#include "app/game_context.h"
#include "characters/kesta/kesta_actor.h"
#include "characters/kesta/kesta_character.h"
#include "characters/kesta/kesta_kinds.h"
#include "platform/crt/rand.h"

namespace {

enum class Press { Shot, Special };

// How often one attack is pressed: at a power level, or (special) during a
// spell card.
struct Volley {
    Press press;
    std::int32_t level;
    std::int32_t spellIndex;  // -1: no card running
    int times;
};

// Shots: 60 x 3 + 30 x 7 + 20 x 9 = 570 of 512 straight bullets.
// Specials: 10 x 2 + 20 x 4 + 30 x 6 = 280 of 256 homing bullets.
// Cards: 0 and 1 fire nothing; 16 pillar fields of 130 = 2080 of 2048.
const Volley VOLLEYS[] = {
    {Press::Shot, 0, -1, 60},    {Press::Shot, 1, -1, 30},    {Press::Shot, 2, -1, 20},
    {Press::Special, 0, -1, 10}, {Press::Special, 1, -1, 20}, {Press::Special, 2, -1, 30},
    {Press::Special, 0, 0, 3},   {Press::Special, 0, 1, 3},   {Press::Special, 0, 2, 16},
};
constexpr std::size_t MISSING_PER_PLAYER = (570 - 512) + (280 - 256) + (2080 - 2048);

Launcher* launcherOf(const KestaActor& actor, const Volley& v)
{
    if (v.press == Press::Shot) return actor.shotLaunchers.at(v.level);
    return v.spellIndex == -1 ? actor.specialLaunchers.at(v.level) : actor.spellLaunchers.at(v.spellIndex);
}

class KestaPoolsSpentTest : public CharacterTest {
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        if (IsSkipped()) return;
        // Room for every plane in play.
        drawList.allocate(8192);
        plat::crt::srand(7);
        for (int p = 0; p < 2; ++p) kestas[p].setup(argsFor(p, p == 0 ? COLOUR_NORMAL : COLOUR_ANOTHER));
        forget();
    }

    KestaActor& actor(int p) { return static_cast<KestaActor&>(*kestas[p].actor); }

    // Every volley of player p, each press once its barrage has ended.
    void fireEverything(int p)
    {
        KestaActor& a = actor(p);
        for (const Volley& v : VOLLEYS) {
            a.level = v.level;
            a.spellIndex = v.spellIndex;
            Launcher* launcher = launcherOf(a, v);
            ASSERT_NE(launcher, nullptr);
            for (int i = 0; i < v.times; ++i) {
                launcher->cooldown = 0;
                if (v.press == Press::Shot) a.fireShot();
                else a.fireSpecial();
                ASSERT_EQ(launcher->barrage->active, 1) << "pressed but not fired";
                for (int frame = 0; frame < 100 && launcher->barrage->active != 0; ++frame)
                    barragemanagers[p]->updateAll();
                ASSERT_EQ(launcher->barrage->active, 0);
            }
        }
    }

    std::uint32_t listed(int p) const
    {
        std::uint32_t n = 0;
        for (std::uint32_t i = 0; i < bulletManagers[p]->capacity; ++i) n += bulletManagers[p]->slots[i] != nullptr;
        return n;
    }

    std::uint32_t inUse(int p, std::uint32_t kind) const
    {
        const OwnedTable<Bullet>& pool = *kestas[p].bulletPools.at(kind);
        std::uint32_t n = 0;
        for (std::uint32_t i = 0; i < pool.count; ++i) n += pool.at(i)->inUse;
        return n;
    }

    // One frame of the bout as far as both fighters' pieces go.
    void frame(bool drawn)
    {
        for (int p = 0; p < 2; ++p) {
            barragemanagers[p]->updateAll();
            bulletManagers[p]->updateAll();
            if (!drawn) continue;
            actor(p).status.flags.set(ACTION_SPELL_CUTIN);
            actor(p).placeModel();
            actor(p).draw(&drawList);
            bulletManagers[p]->drawAll();
        }
        if (drawn) drawList.drawAll();
    }

    KestaCharacter kestas[2];
};

}  // namespace

TEST_F(KestaPoolsSpentTest, EveryBulletTheStockCannotGiveIsReportedOnceAndTheBoutGoesOn)
{
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(testing::Message() << "player " << p + 1);
        fireEverything(p);
        // The straight, homing and pillar pools are spent; the rising bullets
        // are fired by no barrage.
        EXPECT_EQ(inUse(p, KESTA_BULLET_STRAIGHT), 512u);
        EXPECT_EQ(inUse(p, KESTA_BULLET_HOMING), 256u);
        EXPECT_EQ(inUse(p, KESTA_BULLET_RISING), 0u);
        EXPECT_EQ(inUse(p, KESTA_BULLET_RISING2), 0u);
        EXPECT_EQ(inUse(p, KESTA_BULLET_PILLAR), 2048u);
        EXPECT_EQ(listed(p), 512u + 256 + 2048);
    }
    // Planes outnumber the bullets that draw them and the lists have a slot
    // for every bullet and barrage: only the bullet stock speaks.
    expectMissingBullets(host.win().messageBoxes(), 2 * MISSING_PER_PLAYER);

    for (int f = 0; f < 2; ++f) frame(true);
    forget();
    int frames = 0;
    while ((listed(0) != 0 || listed(1) != 0) && frames < 1000) {
        frame(false);
        ++frames;
    }
    EXPECT_EQ(listed(0) + listed(1), 0u) << "every bullet ends";
    for (int p = 0; p < 2; ++p)
        for (std::uint32_t kind = 0; kind < KESTA_BULLET_KINDS; ++kind) EXPECT_EQ(inUse(p, kind), 0u) << kind;

    // Back in their pools, the bullets serve again without a word.
    const std::size_t shown = host.win().messageBoxes().size();
    actor(0).spellIndex = 2;
    actor(0).spellLaunchers.at(2)->cooldown = 0;
    actor(0).fireSpecial();
    EXPECT_EQ(listed(0), 130u);
    EXPECT_EQ(host.win().messageBoxes().size(), shown);

    for (auto& kesta : kestas) {
        kesta.release();
        EXPECT_TRUE(characterIsEmpty(kesta, kesta.orb));
    }
}
