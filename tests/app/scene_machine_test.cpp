/*
 * Drives the scene machine one step at a time over scripted scenes and checks what each step ran,
 * what it returned and which scene was built next. The scenes write their calls into an event
 * list, which the factory reaches through the journal pointer, and the factory notes each request
 * in builds. A step returns 0 to go on and -1 to end. The fixture tests write held keys straight
 * into the keyboard's array, while the last test presses Escape on a fake input device.
 */
#include "app/scene_machine.h"

#include <gtest/gtest.h>

#include "app/game_context.h"
#include "media/input/input_system.h"
#include "media/input/keyboard.h"
#include "platform/fake/fake_host.h"
#include "platform/input/constants.h"
#include "platform/input/key_codes.h"
#include "platform/win/api.h"
#include "scripted_scene.h"
#include "test_window.h"

namespace {

std::vector<std::string>* journal = nullptr;
std::vector<std::pair<std::int32_t, std::int32_t>> builds;

Scene* buildNamed(std::int32_t nextScene, std::int32_t mode)
{
    // The number indexes the three names unchecked, so a test may ask for scenes 0 to 2 and no
    // others.
    builds.emplace_back(nextScene, mode);
    static const char* names[] = {"title", "select", "battle"};
    return new ScriptedScene(names[nextScene], *journal);
}

class SceneFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        journal = &events;
        builds.clear();
        keyboard.reset();
        machine.context = &context;
        machine.keyboard = &keyboard;
        machine.build = buildNamed;
        // The machine deletes this scene in the step that leaves it, so first must not be used
        // after that.
        first = new ScriptedScene("first", events);
        machine.current = first;
        machine.state = SCENE_STATE_ENTER;
    }
    void TearDown() override
    {
        // Frees whichever scene is current by now, which may be a built one rather than first.
        if (machine.current != nullptr) {
            machine.current->leave();
            delete machine.current;
        }
    }

    std::vector<std::string> events;
    GameContext context;
    Keyboard keyboard;
    SceneMachine machine;
    ScriptedScene* first = nullptr;
};

}  // namespace

TEST_F(SceneFlow, AChangeOfSceneTakesThreeSteps)
{
    first->leaveOnFrame = 2;
    first->onFrame = [](int, GameContext* c) {
        c->nextScene = SCENE_CHARACTER_SELECT;
        c->mode = MODE_TWO_PLAYERS;
    };
    // The second frame asks to leave, yet the leave waits for the fourth step and the new scene's
    // enter for the fifth.
    const std::vector<std::vector<std::string>> perStep = {
        {"first.enter"}, {"first.frame"}, {"first.frame"}, {"first.leave", "first.delete"}, {"select.enter"},
        {"select.frame"}};
    for (const auto& expected : perStep) {
        events.clear();
        EXPECT_EQ(machine.step(), 0);
        EXPECT_EQ(events, expected);
    }
    EXPECT_EQ(builds, (std::vector<std::pair<std::int32_t, std::int32_t>>{{SCENE_CHARACTER_SELECT, MODE_TWO_PLAYERS}}));
}

TEST_F(SceneFlow, EscapeIsTestedAfterEveryKindOfStep)
{
    // Leaving on the first frame lets three steps cover enter, frame and leave.
    first->leaveOnFrame = 1;
    keyboard.keys[0x01] = 0x80;
    EXPECT_EQ(machine.step(), -1);  // the enter still ran
    EXPECT_EQ(events, (std::vector<std::string>{"first.enter"}));
    EXPECT_EQ(machine.step(), -1);  // so did the frame
    EXPECT_EQ(machine.step(), -1);  // and the leave, which built the next scene
    EXPECT_EQ(events.back(), "first.delete");
    // No frame callback made a choice here, so the build gets the context's defaults.
    EXPECT_EQ(builds, (std::vector<std::pair<std::int32_t, std::int32_t>>{{SCENE_TITLE, MODE_VS_COMPUTER}}));
    ASSERT_NE(machine.current, nullptr);
    EXPECT_EQ(machine.state, SCENE_STATE_ENTER);
    keyboard.keys[0x01] = 0x7F;  // only bit 7 means held
    EXPECT_EQ(machine.step(), 0);
}

TEST_F(SceneFlow, QuitStateEndsWithoutTouchingTheScene)
{
    // No key is held, so the -1 comes from the state alone.
    machine.state = SCENE_STATE_QUIT;
    EXPECT_EQ(machine.step(), -1);
    EXPECT_TRUE(events.empty());
}

// With no scene frame left to poll (an enter that failed, or no next scene
// built), Escape pressed on the keyboard device still ends the program.
TEST(SceneFlowOnTheKeyboard, WhenNoSceneRunsEscapeOnTheKeyboardStillEnds)
{
    struct Case {
        const char* what;
        int enterResult;
        SceneFactory build;
    };
    const Case cases[] = {
        {"an enter that failed", -2, buildNamed},
        {"no next scene", SCENE_STATE_RUN, [](std::int32_t, std::int32_t) -> Scene* { return nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::fake::FakeHost host;
        InputSystem input(plat::win::currentInstance(), makeTestWindow("SceneMachineTest", 100, 100));
        Keyboard keyboard;
        ASSERT_EQ(keyboard.init(&input, plat::input::DISCL_NONEXCLUSIVE | plat::input::DISCL_BACKGROUND), 0);
        std::vector<std::string> events;
        journal = &events;
        auto* scene = new ScriptedScene("first", events);
        scene->enterResult = c.enterResult;
        scene->leaveOnFrame = 1;
        GameContext context;
        SceneMachine machine;
        machine.context = &context;
        machine.keyboard = &keyboard;
        machine.build = c.build;
        machine.current = scene;
        machine.state = SCENE_STATE_ENTER;

        // Six steps are enough to settle: the failed enter needs one, the missing scene three
        // (enter, frame, leave).
        for (int i = 0; i < 6; ++i) EXPECT_EQ(machine.step(), 0);
        events.clear();
        const int state = machine.state;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(machine.step(), 0);
        EXPECT_TRUE(events.empty()) << "nothing runs";
        EXPECT_EQ(machine.state, state);
        // Pressed on the device, not written into keys, so the step has to poll the keyboard
        // itself to see it.
        host.input().keyboard().press(plat::input::DIK_ESCAPE);
        EXPECT_EQ(machine.step(), -1);

        if (machine.current != nullptr) {
            machine.current->leave();
            delete machine.current;
        }
    }
}
