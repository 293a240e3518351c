#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "battle/bullets/barragemanager.h"
#include "battle/effects/effect_list.h"
#include "battle/fighter/action_flag.h"
#include "battle/fighter/player_actor.h"
#include "battle/hud/hud_panel.h"
#include "battle_sounds.h"
#include "fake_graphics.h"
#include "fixture_launchers.h"
#include "media/graphics/camera.h"
#include "media/graphics/draw_list.h"
#include "media/input/key_binding.h"

// A fighter whose spell cards only count their casts.
class FixtureFighter : public PlayerActor {
public:
    int castSpell0() override { return cast(0); }
    int castSpell1() override { return cast(1); }
    int castSpell2() override { return cast(2); }
    int casts[3] = {};

private:
    int cast(int card)
    {
        ++casts[card];
        return 0;
    }
};

inline constexpr std::int32_t FIXTURE_SHOT_COOLDOWN = 10;
inline constexpr std::int32_t FIXTURE_SPECIAL_COOLDOWN = 20;
inline constexpr std::int32_t FIXTURE_SPELL_COOLDOWN = 5;
inline constexpr float FIXTURE_SPEED = 0.2f;
inline constexpr float FIXTURE_TURN_SPEED = 3.0f;
inline constexpr std::int32_t FIXTURE_POWER = 100;

// One player: a fighter set up the way a character does it, with its
// binding, HUD, running barrages and three groups of three launchers.
struct FighterRig {
    FighterRig()
    {
        running.allocate(8);
        actor.init(&keys);
        actor.hud = &hud;
        actor.shotLaunchers = shots.group();
        actor.specialLaunchers = specials.group();
        actor.spellLaunchers = spells.group();
        StatusBlock& s = actor.status;
        s.life = 10000;
        s.power = FIXTURE_POWER;
        s.speed = FIXTURE_SPEED;
        s.turnSpeed = FIXTURE_TURN_SPEED;
        s.halfSize = 0.5f;
        s.height = 1.5f;
        actor.slowSpeed = FIXTURE_SPEED * 0.5f;
        actor.dashSpeed = FIXTURE_SPEED * 2;
    }

    KeyBinding keys{nullptr, nullptr};
    HudPanel hud;
    Barragemanager running;
    FixtureLaunchers shots{&running, 3, FIXTURE_SHOT_COOLDOWN};
    FixtureLaunchers specials{&running, 3, FIXTURE_SPECIAL_COOLDOWN};
    FixtureLaunchers spells{&running, 3, FIXTURE_SPELL_COOLDOWN};
    FixtureFighter actor;
};

// Two linked fighters on the fake back end with the battle's effect list and
// sound effects; frames run them the way the battle does.
class FighterTest : public FakeGraphicsTest {
protected:
    FighterTest() : camera(device())
    {
        effects.init(graphics.get(), &drawList, &camera);
        one.actor.opponent = &two.actor;
        two.actor.opponent = &one.actor;
        for (FighterRig* rig : {&one, &two}) rig->actor.effects = &effects;
        place(one.actor, 0, -10);
        place(two.actor, 0, 10);
    }

    static void place(PlayerActor& actor, float x, float z)
    {
        actor.status.x = x;
        actor.status.z = z;
    }
    // The input bits of the fighter's next update.
    static void hold(PlayerActor& actor, std::initializer_list<std::uint32_t> bits)
    {
        for (std::uint32_t bit : bits) actor.input->set(bit);
    }
    static bool has(const PlayerActor& actor, std::uint32_t flag) { return actor.status.flags.test(flag); }

    // One battle frame: both fighters, then their barrages.
    void frame()
    {
        EXPECT_EQ(one.actor.update(), 0);
        EXPECT_EQ(two.actor.update(), 0);
        one.running.updateAll();
        two.running.updateAll();
    }
    // Frames with player 1 holding `bits` in each.
    void frames(int n, std::initializer_list<std::uint32_t> bits = {})
    {
        for (int i = 0; i < n; ++i) {
            hold(one.actor, bits);
            frame();
        }
    }
    std::uint32_t listedEffects() const
    {
        std::uint32_t n = 0;
        for (std::uint32_t i = 0; i < effects.count; ++i) n += effects.slots[i] != nullptr ? 1 : 0;
        return n;
    }
    std::vector<int> played() { return sounds.played(); }

    Camera camera;
    DrawList drawList{4096};
    EffectList effects;
    LoadedBattleSounds sounds{host};
    FighterRig one;
    FighterRig two;
};
