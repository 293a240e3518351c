/*
 * Runs WinMain from start to end on a fake host and checks the windows, message boxes and calls
 * that the host recorded. WinMain returns only once its window has closed, so each test first
 * registers a callback that posts WM_CLOSE at a chosen pump. The program looks for its option file
 * relative to the working folder, so a test that writes none takes the missing-file path.
 */
#include "app/win_main.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/root.h"
#include "platform/fake/fake_host.h"
#include "platform/fake/temp_dir.h"
#include "platform/fs/path_lookup.h"
#include "platform/win/api.h"

namespace {

// Runs the whole program in a fresh working folder on the fake host.
class WholeProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Remembered so that TearDown can step out of the temporary folder before dir is
        // destroyed.
        previous = plat::fs::currentDirectory();
        ASSERT_EQ(chdir(dir.path().c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(previous.c_str()), 0); }

    void closeWindowOnPump(std::uint64_t when)
    {
        host.win().onPump([when](std::uint64_t pump) {
            // Only the chosen pump posts, so the close message is sent once. The window is looked
            // up at that moment because it does not exist yet when the callback is registered.
            if (pump != when) return;
            for (auto* w : host_windows()) plat::win::postMessage(w, plat::win::WM_CLOSE, 0, 0);
        });
    }
    static std::vector<plat::win::Window*> host_windows()
    {
        // The root is null outside a run of the program, and the list is then empty and nothing is
        // posted.
        return theRoot() != nullptr ? std::vector<plat::win::Window*>{theRoot()->window}
                                    : std::vector<plat::win::Window*>{};
    }

    plat::fake::FakeHost host;
    plat::fake::TempDir dir;
    std::string previous;
};

}  // namespace

TEST_F(WholeProgram, OpensItsWindowAndEndsWhenItIsClosed)
{
    // The length is given because the data holds zero bytes: a string made from the bare literal
    // would stop at the first one.
    dir.write("material/option", std::string("\x01\0\0\0\0\0\0\0\0\0\0\0", 12));
    closeWindowOnPump(3);
    EXPECT_EQ(WinMain(plat::win::currentInstance(), nullptr, nullptr, plat::win::SW_SHOWNORMAL), 0);

    ASSERT_EQ(host.win().windows().size(), 1u);
    const auto created = host.log().named("CreateWindow");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(std::get<std::string>(created[0].args[0]), "Quellbrandore 体験版 Ver 0.41.000");
    EXPECT_TRUE(host.win().messageBoxes().empty());
    // The window was destroyed by the close; the program itself never does.
    EXPECT_EQ(host.win().windows()[0], nullptr);
    EXPECT_EQ(host.log().named("timeBeginPeriod").size(), 1u);
    EXPECT_EQ(theRoot(), nullptr);
}

TEST_F(WholeProgram, MissingOptionFileIsReportedThenTheGameStartsInAWindow)
{
    closeWindowOnPump(1);
    EXPECT_EQ(WinMain(plat::win::currentInstance(), nullptr, nullptr, plat::win::SW_SHOWNORMAL), 0);
    ASSERT_EQ(host.win().messageBoxes().size(), 1u);
    EXPECT_EQ(host.win().messageBoxes()[0].text, "オプションの読み込みに失敗");
    // Reported before anything of the start-up ran.
    EXPECT_LT(host.log().find("MessageBox"), host.log().find("timeBeginPeriod"));
}

TEST_F(WholeProgram, WindowIsCentredWithAn800By600ClientArea)
{
    host.win().setDesktop(plat::win::Rect{0, 0, 1024, 768});
    closeWindowOnPump(1);
    WinMain(plat::win::currentInstance(), nullptr, nullptr, plat::win::SW_SHOWNORMAL);
    const auto moves = host.log().named("MoveWindow");
    // The last move decides the final place. 806 by 629 is the outer size around the 800 by 600
    // client area. x is 512 - 403 = 109. y is 384 - 314 = 70, with 629 / 2 rounded down first;
    // halving the difference of 139 would give 69 instead.
    ASSERT_GE(moves.size(), 2u);
    const auto& last = moves.back().args;
    EXPECT_EQ(std::get<std::int64_t>(last[0]), 109);
    EXPECT_EQ(std::get<std::int64_t>(last[1]), 70);
    EXPECT_EQ(std::get<std::int64_t>(last[2]), 806);
    EXPECT_EQ(std::get<std::int64_t>(last[3]), 629);
}
