/*
 * Checks how the main window is sized, centred, created and refused, against a fake host that
 * records the calls. The fixture registers a class and creates a window of zero size, which the
 * placement tests then resize and measure.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include "app/window_proc.h"
#include "platform/fake/fake_host.h"
#include "platform/win/api.h"

using namespace plat::win;

namespace {

class MainWindowPlacement : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.registerClass(nullptr, windowProc, "Quellbrandore01", nullptr, nullptr, nullptr, nullptr,
                                         CS_HREDRAW | CS_VREDRAW, 0, 0));
        ASSERT_TRUE(window.create(nullptr, SW_SHOWNORMAL, "Quellbrandore01", "title", WS_OVERLAPPEDWINDOW, 0, 0, 0, 0,
                                  nullptr, nullptr, nullptr));
    }

    // Declared before the window, so it is built first and still exists when the window is
    // destroyed.
    plat::fake::FakeHost host;
    MainWindow window;
};

}  // namespace

TEST_F(MainWindowPlacement, ClientAreaBecomesTheAskedSize)
{
    window.setClientSize(10, 10, 800, 600);
    Rect client;
    Rect outer;
    ASSERT_TRUE(getClientRect(window.handle, &client));
    ASSERT_TRUE(getWindowRect(window.handle, &outer));
    EXPECT_EQ(client, (Rect{0, 0, 800, 600}));
    // The numbers are edges, not sizes: the frame adds 6 to the width and 29 to the height, so
    // right is 10 + 806 and bottom 10 + 629.
    EXPECT_EQ(outer, (Rect{10, 10, 816, 639}));
}

TEST_F(MainWindowPlacement, CentresOnTheDesktopLikeTheExample)
{
    host.win().setDesktop(Rect{0, 0, 1024, 768});
    window.setClientSize(10, 10, 800, 600);
    window.centre();
    Rect outer;
    ASSERT_TRUE(getWindowRect(window.handle, &outer));
    // Each half is truncated before subtracting: 1024 / 2 - 806 / 2 = 109, and 768 / 2 - 629 / 2 =
    // 384 - 314 = 70.
    EXPECT_EQ(outer, (Rect{109, 70, 109 + 806, 70 + 629}));
}

TEST_F(MainWindowPlacement, CentringIgnoresTheDesktopOriginAndTruncates)
{
    // The origin is not zero, to show that the right and bottom edges are used as they are: a
    // width of 1265 would give 632 - 403 = 229 instead of 279.
    host.win().setDesktop(Rect{100, 50, 1365, 767});
    window.setClientSize(0, 0, 801, 601);
    window.centre();
    Rect outer;
    ASSERT_TRUE(getWindowRect(window.handle, &outer));
    // 1365 / 2 - 807 / 2 = 682 - 403; 767 / 2 - 630 / 2 = 383 - 315
    EXPECT_EQ(outer.left, 279);
    EXPECT_EQ(outer.top, 68);
}

TEST_F(MainWindowPlacement, CreationShowsTheWindowAtOnce)
{
    const auto names = host.log().names();
    const auto create = host.log().find("CreateWindow");
    const auto show = host.log().find("ShowWindow");
    ASSERT_NE(create, std::string::npos);
    ASSERT_NE(show, std::string::npos);
    EXPECT_LT(create, show);
    EXPECT_TRUE(host.win().windows().back()->visible());
}

TEST(MainWindow, UnregisteredClassLeavesANullHandle)
{
    plat::fake::FakeHost host;
    MainWindow window;
    // Starts as a non-null value, so the last check proves that the failed create cleared it.
    window.handle = reinterpret_cast<Window*>(&host);
    EXPECT_FALSE(window.create(nullptr, SW_SHOW, "Missing", "t", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr));
    EXPECT_EQ(window.handle, nullptr);
}
