/*
 * Checks how root::init reads the option file: three 32-bit numbers, where the first must be 1,
 * the second gives the full-screen flag and the third the device option. The load helper writes
 * the bytes to a temporary directory and runs init on them. Bad or missing files must give -1,
 * defaults and a message box.
 */
#include "app/root.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/fake/fake_host.h"
#include "platform/fake/temp_dir.h"

namespace {

// Writes each value as four bytes, lowest first: 1 becomes 01 00 00 00. The unsigned cast makes
// negative values shift in zeros, and -1 gives four FF bytes.
std::string int32s(std::initializer_list<std::int32_t> values)
{
    std::string bytes;
    for (std::int32_t v : values)
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    return bytes;
}

class RootInit : public ::testing::Test {
protected:
    int load(const std::string& bytes)
    {
        dir.write("material/option", bytes);
        return app.init(window(), nullptr, 800, 600, dir.file("material/option").c_str());
    }
    plat::win::Window* window() { return reinterpret_cast<plat::win::Window*>(&marker); }

    plat::fake::FakeHost host;
    plat::fake::TempDir dir;
    root app;
    int marker = 0;
};

}  // namespace

TEST_F(RootInit, ReadsTheThreeFields)
{
    struct Case {
        std::string bytes;
        std::uint8_t fullScreen;
        std::int32_t deviceOption;
    };
    // Any non-zero second field, such as 5 or -1, becomes 1, while the third is kept as it is,
    // even when negative. A field that is missing or cut short, like the two bytes "ab", reads as
    // 0.
    const Case cases[] = {
        {int32s({1, 0, 0}), 0, DEVICE_OPTION_SOFTWARE},
        {int32s({1, 5, 1}), 1, DEVICE_OPTION_MIXED},
        {int32s({1, 1, 7}), 1, 7},
        {int32s({1, -1, -3}), 1, -3},
        {int32s({1, 0, 1}) + "trailing bytes are ignored", 0, 1},
        {int32s({1}), 0, 0},
        {int32s({1, 1}), 1, 0},
        {int32s({1, 1}) + "ab", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        EXPECT_EQ(load(c.bytes), 0);
        EXPECT_EQ(app.fullScreen, c.fullScreen);
        EXPECT_EQ(app.deviceOption, c.deviceOption);
        EXPECT_EQ(app.width, 800);
        EXPECT_EQ(app.height, 600);
        EXPECT_EQ(app.quit, 0);
    }
    EXPECT_TRUE(host.win().messageBoxes().empty());
}

TEST_F(RootInit, ShortOrForeignFilesGiveTheVersionMessageAndDefaults)
{
    // The last entry has its 1 in the fourth byte, so it would pass only if the bytes were read in
    // the opposite order.
    const std::string bad[] = {"", "\x01", "\x01\x00\x00", int32s({2, 1, 1}), int32s({0}), int32s({0x01000000, 1, 1})};
    for (const std::string& bytes : bad) {
        SCOPED_TRACE(bytes.size());
        // Set away from the defaults first, so the checks below prove that a failed init writes
        // them.
        app.fullScreen = 1;
        app.deviceOption = 9;
        EXPECT_EQ(load(bytes), -1);
        EXPECT_EQ(app.fullScreen, 0);
        EXPECT_EQ(app.deviceOption, DEVICE_OPTION_SOFTWARE);
    }
    // The boxes add up over the loop, one for each bad file.
    ASSERT_EQ(host.win().messageBoxes().size(), std::size(bad));
    for (const auto& box : host.win().messageBoxes()) {
        EXPECT_EQ(box.text, "オプションのバージョンが異なります");
        EXPECT_EQ(box.caption, "root::init() :: error");
        EXPECT_EQ(box.owner, window());
        EXPECT_EQ(box.style, plat::win::MB_OK);
    }
}

TEST_F(RootInit, HugeFileIsReadOnlyForItsFirstFields)
{
    std::string bytes = int32s({1, 0, 1});
    // Adds 4 MiB of FF bytes after the twelve that matter; they must not change the result.
    bytes.append(4 << 20, '\xFF');
    EXPECT_EQ(load(bytes), 0);
    EXPECT_EQ(app.fullScreen, 0);
    EXPECT_EQ(app.deviceOption, 1);
}

TEST_F(RootInit, MissingFileGivesTheLoadMessageAndDefaults)
{
    // Calls init directly, because load would create the file first.
    EXPECT_EQ(app.init(window(), nullptr, 800, 600, dir.file("material/option").c_str()), -1);
    ASSERT_EQ(host.win().messageBoxes().size(), 1u);
    EXPECT_EQ(host.win().messageBoxes()[0].text, "オプションの読み込みに失敗");
    EXPECT_EQ(host.win().messageBoxes()[0].caption, "root::init() :: error");
    EXPECT_EQ(app.fullScreen, 0);
    EXPECT_EQ(app.deviceOption, 0);
}

TEST_F(RootInit, BackslashPathFindsTheFile)
{
    dir.write("material/option", int32s({1, 1, 1}));
    // Written with a forward slash but opened with backslashes, the separator the game's own
    // material paths use.
    const std::string path = dir.path() + "\\material\\option";
    EXPECT_EQ(app.init(window(), nullptr, 800, 600, path.c_str()), 0);
    EXPECT_EQ(app.fullScreen, 1);
}
