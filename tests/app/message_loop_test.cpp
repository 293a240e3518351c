#include "app/message_loop.h"

#include <gtest/gtest.h>

#include "app/root.h"
#include "app/scene_machine.h"
#include "app/window_proc.h"
#include "media/input/keyboard.h"
#include "platform/fake/fake_host.h"
#include "platform/win/api.h"
#include "scripted_scene.h"

using namespace plat::win;

namespace {

class MessageLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        WindowClass wc;
        wc.proc = windowProc;
        wc.className = "Quellbrandore01";
        ASSERT_NE(registerClass(wc), 0);
        app.window = createWindowEx(0, "Quellbrandore01", "t", WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, nullptr, nullptr,
                                    nullptr, nullptr);
        keyboard.reset();
        scene = new ScriptedScene("title", events);
        machine.current = scene;
        machine.keyboard = &keyboard;
        machine.context = &context;
    }
    void TearDown() override { delete machine.current; }

    plat::fake::FakeHost host;
    root app;
    Keyboard keyboard;
    GameContext context;
    SceneMachine machine;
    ScriptedScene* scene = nullptr;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(MessageLoop, EscapeOnTheFirstStepEndsAfterPostingQuit)
{
    keyboard.keys[0x01] = 0x80;
    runMessageLoop(app, machine);
    EXPECT_EQ(app.quit, 1);
    // Only the enter ran: no scene step follows the one that returned -1.
    EXPECT_EQ(events, (std::vector<std::string>{"title.enter"}));
    // Pass 1 pumped and stepped, pass 2 pumped and posted quit, pass 3 removed it.
    EXPECT_EQ(host.win().pumps(), 2u);
}

TEST_F(MessageLoop, ClosingTheWindowEndsTheLoopWhileStepsGoOn)
{
    host.win().onPump([&](std::uint64_t pump) {
        if (pump == 4) postMessage(app.window, WM_CLOSE, 0, 0);
    });
    runMessageLoop(app, machine);
    EXPECT_FALSE(isWindow(app.window));
    EXPECT_EQ(app.quit, 0);
    // The enter and two frames ran before the close; the close's own pass
    // stepped too, then the pass that removed the quit message ended the loop.
    EXPECT_EQ(scene->frames, 3);
}

TEST_F(MessageLoop, OneMessagePerPassAndAStepEveryPass)
{
    for (int i = 0; i < 5; ++i) postMessage(app.window, WM_KEYDOWN, static_cast<WParam>(i), 0);
    scene->onFrame = [&](int frame, GameContext*) {
        if (frame == 10) keyboard.keys[0x01] = 0x80;
    };
    runMessageLoop(app, machine);
    // The five queued messages took the first five passes without a pump;
    // passes 6 to 11 pumped and stepped, pass 12 pumped and posted quit.
    EXPECT_EQ(host.win().pumps(), 7u);
    EXPECT_EQ(scene->frames, 10);
}
