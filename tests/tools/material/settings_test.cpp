/*
 * Checks the generated key binding and option files byte by byte against what the game expects.
 * The binding tests generate just the files they need, decode them with readBindings and compare
 * the entries button by button; the option test compares the whole file with a fixed byte list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <set>

#include "decoders.h"
#include "generated_tree.h"

namespace {

struct Bindings {
    std::array<std::int32_t, 36> kind{}, code{}, value{};
};

// The file is three runs of 36 four-byte integers, 36 * 4 = 144 bytes each: kinds at 0, codes at
// 144, values at 288. The code of button 10 is thus at byte 184. The copies are unchecked, so
// bytes must hold at least 432.
Bindings readBindings(const std::vector<std::uint8_t>& bytes)
{
    Bindings b;
    std::memcpy(b.kind.data(), bytes.data(), 144);
    std::memcpy(b.code.data(), bytes.data() + 144, 144);
    std::memcpy(b.value.data(), bytes.data() + 288, 144);
    return b;
}

// Buttons the game reads: spell card, melee, special, shot, turns, slow,
// spell select, START and the four directions.
constexpr std::array<int, 13> READ = {0, 1, 2, 3, 4, 5, 6, 7, 10, 32, 33, 34, 35};
constexpr std::int32_t KEYBOARD = 1, UNBOUND = -1;
constexpr std::int32_t ESCAPE = 0x01, BACKSPACE = 0x0E, ENTER = 0x1C;
constexpr std::int32_t UP = 0xC8, LEFT = 0xCB, RIGHT = 0xCD, DOWN = 0xD0;

}  // namespace

TEST(KeyBindingFiles, BothPlayersShareOneKeyboardWithoutSharingAKey)
{
    const GeneratedTree tree([](const std::string& p) { return p.rfind("keybind", 0) == 0; });
    ASSERT_TRUE(tree.written());
    // Kept outside the file loop, so a key is caught both when one player has it twice and when
    // the two players share it.
    std::set<std::int32_t> used;
    for (const char* file : {"keybind1", "keybind2"}) {
        SCOPED_TRACE(file);
        const std::vector<std::uint8_t> bytes = readBytes(tree.path(file));
        ASSERT_EQ(bytes.size(), 432u);
        const Bindings b = readBindings(bytes);
        for (int button = 0; button < 36; ++button) {
            SCOPED_TRACE(button);
            const bool read = std::find(READ.begin(), READ.end(), button) != READ.end();
            EXPECT_EQ(b.kind[button], read ? KEYBOARD : UNBOUND);
            EXPECT_EQ(b.value[button], 0);
            // A button the game does not read must be fully blank: kind -1, code 0 and value 0.
            if (!read) {
                EXPECT_EQ(b.code[button], 0);
                continue;
            }
            EXPECT_GT(b.code[button], 0);
            EXPECT_LE(b.code[button], 0xFF);
            // Escape quits and Backspace leaves a battle: never a game button.
            EXPECT_NE(b.code[button], ESCAPE);
            EXPECT_NE(b.code[button], BACKSPACE);
            EXPECT_TRUE(used.insert(b.code[button]).second) << "key " << b.code[button] << " bound twice";
        }
    }
}

TEST(KeyBindingFiles, PlayerOneMovesOnTheArrowsAndStartsOnEnter)
{
    const GeneratedTree tree([](const std::string& p) { return p == "keybind1"; });
    ASSERT_TRUE(tree.written());
    const Bindings b = readBindings(readBytes(tree.path("keybind1")));
    EXPECT_EQ(b.code[10], ENTER);
    EXPECT_EQ(b.code[32], UP);
    EXPECT_EQ(b.code[33], RIGHT);
    EXPECT_EQ(b.code[34], DOWN);
    EXPECT_EQ(b.code[35], LEFT);
}

TEST(OptionFile, OpensAWindowWithSoftwareVertexProcessing)
{
    const GeneratedTree tree([](const std::string& p) { return p == "material/option"; });
    ASSERT_TRUE(tree.written());
    const std::vector<std::uint8_t> bytes = readBytes(tree.path("material/option"));
    const std::vector<std::uint8_t> expected = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(bytes, expected);
}
