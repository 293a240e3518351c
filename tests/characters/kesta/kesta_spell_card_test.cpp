// Kesta's one card in the fighter's own frames: only card 2 can be cast,
// once a bout, and while it runs her special fires the pillar field.
#include <gtest/gtest.h>

#include <initializer_list>

#include "app/game_context.h"
#include "battle/bullets/barragemanager.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/bullets/launcher.h"
#include "battle/fighter/action_flag.h"
#include "battle/fighter/input_bit.h"
#include "battle/hud/hud_panel.h"
#include "characters/common/character_fixture.h"
#include "characters/kesta/kesta_actor.h"
#include "characters/kesta/kesta_character.h"
#include "characters/kesta/kesta_kinds.h"

namespace {

class KestaSpellCardTest : public CharacterTest {
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        // A skip in the base SetUp returns from that function only, so it is checked again before
        // the characters are built.
        if (IsSkipped()) return;
        for (int p = 0; p < 2; ++p) kestas[p].setup(argsFor(p, p == 0 ? COLOUR_NORMAL : COLOUR_ANOTHER));
        // Linked after the loop, since each fighter needs the other's actor to exist.
        one().opponent = &actor(1);
        actor(1).opponent = &one();
        one().status.z = -10;
        actor(1).status.z = 10;
        forget();
    }

    KestaActor& actor(int p) { return static_cast<KestaActor&>(*kestas[p].actor); }
    KestaActor& one() { return actor(0); }
    HudPanel& hud() { return *one().hud; }
    bool has(std::uint32_t flag) { return one().status.flags.test(flag); }
    Barrage* barrage(std::uint32_t group, std::uint32_t level) { return kestas[0].barrageGroups.at(group)->at(level); }

    // Battle frames with player 1 holding `bits`: both fighters, their
    // poses, then their barrages and bullets.
    void frames(int n, std::initializer_list<std::uint32_t> bits = {})
    {
        for (int i = 0; i < n; ++i) {
            for (std::uint32_t bit : bits) one().input->set(bit);
            // Two passes, so that both poses are of this frame before any barrage or bullet runs;
            // in a single pass player 1's would run beside player 2's pose of the frame before.
            for (int p = 0; p < 2; ++p) {
                ASSERT_EQ(actor(p).update(), 0);
                const StatusBlock& s = actor(p).status;
                poses[p] = {s.x, s.y, s.z, s.facing};
            }
            for (int p = 0; p < 2; ++p) {
                barragemanagers[p]->updateAll();
                bulletManagers[p]->updateAll();
            }
        }
    }

    // Adds up the inUse flags over player 1's pool of one kind; player 2's bullets are not
    // counted.
    std::uint32_t inUse(std::uint32_t kind)
    {
        const OwnedTable<Bullet>& pool = *kestas[0].bulletPools.at(kind);
        std::uint32_t n = 0;
        for (std::uint32_t i = 0; i < pool.count; ++i) n += pool.at(i)->inUse;
        return n;
    }

    KestaCharacter kestas[2];
};

}  // namespace

TEST_F(KestaSpellCardTest, TheSelectButtonCyclesTheCardsAndOnlyCardTwoCasts)
{
    // The bout opens with card 2 selected, as the next test shows by casting it without a select
    // press. The first press therefore wraps round to 0, and the third comes back to 2.
    const std::int32_t order[] = {0, 1, 2};
    for (std::int32_t card : order) {
        SCOPED_TRACE(card);
        frames(1, {INPUT_SPELL_SELECT});
        EXPECT_EQ(hud().selectedSpell, card);
        frames(1, {INPUT_SPELL_CARD});
        EXPECT_EQ(has(ACTION_SPELL_CUTIN), card == 2);
    }
    EXPECT_EQ(one().spellIndex, 2);
    EXPECT_EQ(hud().spellAvailable[2], 0);
    // One frame after the cast the cut-in is still running and none of the card's time has been
    // used.
    EXPECT_EQ(one().spellTimeLeft, 1200);
    // No card's own operation ran, so none showed its message.
    EXPECT_TRUE(host.win().messageBoxes().empty());
}

TEST_F(KestaSpellCardTest, WhileCardTwoRunsTheSpecialFiresThePillarFieldAndAfterItTheHomingAgain)
{
    frames(1, {INPUT_SPELL_CARD});
    ASSERT_TRUE(has(ACTION_SPELL_CUTIN));
    frames(150);
    ASSERT_TRUE(has(ACTION_SPELL_ACTIVE));

    frames(3, {INPUT_SPECIAL});
    EXPECT_EQ(barrage(ATTACK_SPELL, 2)->active, 1) << "the pillar field";
    // The button is held for three frames but the field fires once: 130 pillars, not 390.
    EXPECT_EQ(inUse(KESTA_BULLET_PILLAR), 130u);
    EXPECT_EQ(inUse(KESTA_BULLET_HOMING), 0u);
    for (std::uint32_t level = 0; level < 3; ++level) EXPECT_EQ(barrage(ATTACK_SPECIAL, level)->active, 0);
    // The firing is at most three frames old, so nearly all of the launcher's wait must be left.
    EXPECT_GT(one().spellLaunchers.at(2)->cooldown, 50u);

    // The card's 1200 frames and its closing.
    frames(1200 + 91);
    ASSERT_FALSE(has(ACTION_SPELL_ACTIVE));
    EXPECT_EQ(one().spellIndex, -1);
    frames(45, {INPUT_SPECIAL});
    // No exact count, because it depends on her level (2, 4 or 6 bullets a firing) and on how many
    // firings fit into the 45 frames.
    EXPECT_GT(inUse(KESTA_BULLET_HOMING), 0u) << "the special of her level";

    // Once a bout: the card stays spent.
    frames(1, {INPUT_SPELL_CARD});
    // Select was not pressed in this test, so card 2 is still the chosen one, and it is refused
    // because it was already cast.
    EXPECT_FALSE(has(ACTION_SPELL_CUTIN));
    EXPECT_EQ(one().spellIndex, -1);
    EXPECT_TRUE(host.win().messageBoxes().empty());
}
