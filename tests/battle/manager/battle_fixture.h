#pragma once

#include <vector>

#include "battle/bullets/barragemanager.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/fighter/input_bit.h"
#include "battle/fighter/player_actor.h"
#include "battle/fighter/pose_record.h"
#include "battle/manager/npc_battle_manager.h"
#include "battle/stages/stage.h"
#include "fake_graphics.h"
#include "media/graphics/camera.h"
#include "media/graphics/draw_list.h"
#include "media/input/key_binding.h"
#include "media/input/keyboard.h"
#include "platform/fake/call_log.h"

inline constexpr const char* DIVIDER_IMAGE = "./material/interface/battle/vs_bar.tga";

// A background that only records what the battle asks of it.
class RecordingStage : public Stage {
public:
    int load(GraphicsDevice*, Camera*) override
    {
        ++loads;
        return 0;
    }
    int update() override
    {
        ++updates;
        return 0;
    }
    int draw() override
    {
        if (log != nullptr) log->record("Stage.Draw");
        return 0;
    }
    void release() override {}
    int setDark(int dark) override
    {
        darks.push_back(dark);
        return 0;
    }

    // Where its draws are noted among the device's calls, when set.
    plat::fake::CallLog* log = nullptr;
    int loads = 0;
    int updates = 0;
    std::vector<int> darks;
};

// A fighter without a character: its own keyboard state and binding, a
// shot group of three empty launchers (levels 0 to 2), walking speeds and
// the fighter box.
struct TestFighter {
    TestFighter() { prepare(); }
    // As at the start of a battle, before the manager's set-up.
    void prepare()
    {
        actor.init(&keys);
        actor.shotLaunchers = LauncherGroup{3, shots};
        actor.status.life = 1000;
        actor.status.speed = 0.2f;
        actor.status.turnSpeed = 3.0f;
        actor.slowSpeed = 0.1f;
        actor.dashSpeed = 0.4f;
        actor.status.halfSize = 0.5f;
        actor.status.height = 1.5f;
    }
    // The key now held for the button, or released.
    void bind(std::int32_t button, std::uint8_t key)
    {
        keys.deviceKind[button] = BINDING_KEYBOARD;
        keys.code[button] = key;
    }
    void hold(std::uint8_t key, bool down) { keyboard.keys[key] = down ? 0x80 : 0x00; }
    bool bit(std::uint32_t input) const { return actor.input->test(input); }
    int bitsSet() const
    {
        int n = 0;
        for (std::uint32_t b = 0; b < INPUT_BIT_COUNT; ++b) n += actor.input->test(b) ? 1 : 0;
        return n;
    }
    void clearBits()
    {
        for (std::uint32_t b = 0; b < INPUT_BIT_COUNT; ++b) actor.input->reset(b);
    }

    Keyboard keyboard;
    KeyBinding keys{&keyboard, nullptr};
    Launcher* shots[3] = {};
    PlayerActor actor;
};

// Each player's bullet and barrage lists as a battle scene hands them over.
struct PlayerLists {
    PlayerLists()
    {
        for (int p = 0; p < 2; ++p) {
            bullets[p].allocate(16);
            barrages[p].allocate(4);
            bulletLists[p] = &bullets[p];
            barrageLists[p] = &barrages[p];
        }
    }
    PlayerLists(const PlayerLists&) = delete;
    PlayerLists& operator=(const PlayerLists&) = delete;

    BulletManager bullets[2];
    Barragemanager barrages[2];
    BulletManager* bulletLists[2] = {};
    Barragemanager* barrageLists[2] = {};
};

// What a battle scene hands its manager, on the fake device.
class BattleTest : public FakeGraphicsTest, public PlayerLists {
protected:

    int initManager(NpcBattleManager& manager)
    {
        return manager.init(graphics.get(), &drawList, &camera, poses, &one.actor, &two.actor, &stage, DIVIDER_IMAGE,
                            bulletLists, barrageLists);
    }

    Camera camera{device()};
    DrawList drawList{4096};
    RecordingStage stage;
    PoseRecord poses[2];
    TestFighter one;
    TestFighter two;
};

// A manager of the mode, set up over the fixture's parts.
template <class Manager>
class SetUpManagerTest : public BattleTest {
protected:
    void SetUp() override { ASSERT_EQ(initManager(manager), 0); }
    Manager manager;
};
