/*
 * Checks the window message layer on the fake host: queue order, default close handling, pump
 * hooks, class registration, the virtual clock and recorded message boxes. The fixture registers a
 * class and makes one window whose procedure logs what it receives. Posted messages wait until a
 * test peeks them, and reach the procedure when dispatched.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/fake/fake_host.h"
#include "platform/win/api.h"

using namespace plat::win;

namespace {

// Global because the window procedure is a plain function with no fixture to write to; SetUp
// empties it for each test.
std::vector<std::uint32_t> seen;

LResult recordingProc(Window* window, std::uint32_t message, WParam wParam, LParam lParam)
{
    seen.push_back(message);
    // The exit code 7 travels in the quit message's wParam, where a test looks for it.
    if (message == WM_DESTROY) postQuitMessage(7);
    return defWindowProc(window, message, wParam, lParam);
}

class Messages : public ::testing::Test {
protected:
    void SetUp() override
    {
        seen.clear();
        WindowClass wc;
        wc.proc = recordingProc;
        wc.className = "TestClass";
        ASSERT_NE(registerClass(wc), 0);
        window = createWindowEx(0, "TestClass", "title", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                nullptr, nullptr);
        ASSERT_NE(window, nullptr);
    }

    plat::fake::FakeHost host;
    Window* window = nullptr;
};

}  // namespace

TEST_F(Messages, PeekRemovesAtMostOneMessage)
{
    postMessage(window, WM_KEYDOWN, 1, 0);
    postMessage(window, WM_KEYUP, 2, 0);
    Message m;
    ASSERT_TRUE(peekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_KEYDOWN);
    ASSERT_TRUE(peekMessage(&m, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.message, WM_KEYUP);
    ASSERT_TRUE(peekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_KEYUP);
    EXPECT_FALSE(peekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_KEYUP);  // an empty peek leaves the record alone
}

TEST_F(Messages, DefaultCloseDestroysTheWindowSoItsProcedureSeesDestroy)
{
    postMessage(window, WM_CLOSE, 0, 0);
    Message m;
    ASSERT_TRUE(peekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    dispatchMessage(&m);
    // WM_DESTROY arrives during the dispatch itself, with no second peek. The exact comparison
    // also means that creating the window logged nothing.
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{WM_CLOSE, WM_DESTROY}));
    EXPECT_FALSE(isWindow(window));
    ASSERT_TRUE(peekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 7u);
    // A dead window takes no more messages.
    EXPECT_FALSE(postMessage(window, WM_CLOSE, 0, 0));
    Rect r;
    EXPECT_FALSE(getWindowRect(window, &r));
}

TEST_F(Messages, PumpHooksRunOnlyWhenTheQueueIsEmpty)
{
    // Pumps count from 1, and the hook posts on the second, so one empty peek must come before the
    // close appears.
    host.win().onPump([&](std::uint64_t pump) {
        if (pump == 2) postMessage(window, WM_CLOSE, 0, 0);
    });
    postMessage(window, WM_KEYDOWN, 0, 0);
    Message m;
    EXPECT_TRUE(peekMessage(&m, nullptr, 0, 0, PM_REMOVE));   // no pump: queue held one
    EXPECT_FALSE(peekMessage(&m, nullptr, 0, 0, PM_REMOVE));  // pump 1
    EXPECT_TRUE(peekMessage(&m, nullptr, 0, 0, PM_REMOVE));   // pump 2 posts the close
    EXPECT_EQ(m.message, WM_CLOSE);
    // The first peek found a waiting message and added no pump.
    EXPECT_EQ(host.win().pumps(), 2u);
}

TEST_F(Messages, UnknownClassMakesNoWindow)
{
    EXPECT_EQ(createWindowEx(0, "Nope", "t", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    // The fixture has already registered this name, so a second registration returns 0.
    WindowClass again;
    again.proc = recordingProc;
    again.className = "TestClass";
    EXPECT_EQ(registerClass(again), 0);
}

TEST_F(Messages, SleepAndTimerGoThroughTheVirtualClock)
{
    const auto before = tickCount();
    plat::win::sleep(180);
    // The virtual clock moves by exactly the time slept, so equality holds without a tolerance.
    EXPECT_EQ(tickCount() - before, 180u);
    EXPECT_EQ(timeBeginPeriod(1), TIMERR_NOERROR);
    EXPECT_EQ(host.log().count("timeBeginPeriod"), 1u);
}

TEST_F(Messages, MessageBoxesAreRecordedAndAnsweredAtOnce)
{
    EXPECT_EQ(messageBox(window, "text", "caption", MB_OK), IDOK);
    ASSERT_EQ(host.win().messageBoxes().size(), 1u);
    EXPECT_EQ(host.win().messageBoxes()[0].owner, window);
    EXPECT_EQ(host.win().messageBoxes()[0].text, "text");
    EXPECT_EQ(host.win().messageBoxes()[0].caption, "caption");
}
