/*
 * Plays the game from start to exit on a fake host and judges start-up and shutdown by what the
 * host recorded: the names, order, counts and arguments of the calls, the message boxes and the
 * windows. Each test prepares its GameRun first, with option bytes, a key, a window close or a
 * fault, because run() comes back only once the program has ended; the checks then read the
 * finished log. Order is proved by chaining indexOf, where each search starts from the place the
 * last one found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/window_proc.h"
#include "game_run.h"
#include "platform/gfx/render_states.h"
#include "platform/input/key_codes.h"
#include "platform/win/api.h"
#include "platform/win/window_registry.h"

using plat::input::DIK_ESCAPE;

namespace {

// Lays the values out as the option file's bytes, four per value with the lowest byte first: 7
// becomes 07 00 00 00, so three values make 12 bytes. The shift is done on the unsigned form, so a
// negative value gives its two's complement bytes.
std::string int32s(std::initializer_list<std::int32_t> values)
{
    std::string bytes;
    for (std::int32_t v : values)
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    return bytes;
}

// A missing call is recorded as a failure but does not stop the test, and npos is returned.
// Callers may drop the result when the check alone is what they want.
std::size_t indexOf(const plat::fake::CallLog& log, const std::string& name, std::size_t from = 0)
{
    const std::size_t at = log.find(name, from);
    EXPECT_NE(at, std::string::npos) << name << " never called";
    return at;
}

}  // namespace

TEST(StartUp, CreatesEveryServiceInItsOrderBeforeTheTitleRuns)
{
    GameRun game;
    game.pressKey(DIK_ESCAPE, 2);
    EXPECT_EQ(game.run(), 0);

    const auto& log = game.host.log();
    const std::size_t direct3D = indexOf(log, "Direct3DCreate9");
    const std::size_t device = indexOf(log, "CreateDevice", direct3D);
    const std::size_t states = indexOf(log, "SetRenderState", device);
    const std::size_t input = indexOf(log, "DirectInput8Create", states);
    const std::size_t pads = indexOf(log, "EnumDevices", input);
    const std::size_t timer = indexOf(log, "timeBeginPeriod", pads);
    const std::size_t sound = indexOf(log, "CoInitialize", timer);
    const std::size_t title = indexOf(log, "D3DXCreateTextureFromFileEx", sound);
    // This search starts at the beginning of the log, so it finds the very first BeginScene: the
    // title's picture has to be loaded before anything is drawn.
    EXPECT_LT(title, indexOf(log, "BeginScene"));
    EXPECT_EQ(std::get<std::int64_t>(log.calls()[timer].args[0]), 1);
}

TEST(StartUp, TheMainWindowShowsTheTitleAndVersionAndHasTheGamesClass)
{
    using namespace plat::win;
    GameRun game;
    game.pressKey(DIK_ESCAPE, 1);
    game.run();
    const auto& made = game.host.win().windows();
    ASSERT_EQ(made.size(), 1u);
    ASSERT_NE(made[0], nullptr);
    EXPECT_EQ(made[0]->title(), "Quellbrandore 体験版 Ver 0.41.000");
    // The host knows only the native window; the registry leads from it back to the game's own
    // window object, which holds the class name.
    const Window* window = WindowRegistry::instance().findByNative(made[0]);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->className(), "Quellbrandore01");
    const WindowClass* wc = WindowRegistry::instance().findClass("Quellbrandore01");
    ASSERT_NE(wc, nullptr);
    EXPECT_EQ(wc->style, CS_HREDRAW | CS_VREDRAW);
    EXPECT_EQ(wc->proc, &windowProc);
    EXPECT_EQ(wc->icon, loadIcon(nullptr, StockIcon::Application));
    EXPECT_EQ(wc->cursor, loadCursor(nullptr, StockCursor::Arrow));
    EXPECT_EQ(wc->background, getStockBrush(StockBrush::White));
    EXPECT_EQ(wc->classExtra, 0);
    EXPECT_EQ(wc->windowExtra, 0);
}

TEST(StartUp, SendsTheInitialRenderStatesInTableOrder)
{
    using namespace plat::gfx;
    GameRun game;
    game.pressKey(DIK_ESCAPE, 0);
    game.run();
    std::vector<std::pair<std::int64_t, std::int64_t>> sent;
    for (const auto& call : game.host.log().calls()) {
        // Stops at the first frame, so states changed while drawing don't mix with the initial
        // ones.
        if (call.name == "BeginScene") break;
        if (call.name == "SetRenderState")
            sent.emplace_back(std::get<std::int64_t>(call.args[0]), std::get<std::int64_t>(call.args[1]));
    }
    const std::vector<std::pair<std::int64_t, std::int64_t>> expected = {
        {D3DRS_ALPHABLENDENABLE, 1}, {D3DRS_ZENABLE, D3DZB_TRUE},   {D3DRS_DITHERENABLE, 1},
        {D3DRS_SPECULARENABLE, 0},   {D3DRS_NORMALIZENORMALS, 1},  {D3DRS_STENCILFUNC, D3DCMP_ALWAYS},
        {D3DRS_STENCILFAIL, D3DSTENCILOP_KEEP}, {D3DRS_STENCILZFAIL, D3DSTENCILOP_KEEP},
        {D3DRS_STENCILPASS, D3DSTENCILOP_REPLACE}, {D3DRS_CULLMODE, D3DCULL_NONE}, {D3DRS_COLORVERTEX, 1}};
    // Must come before the resize, which would pad a short list with zero pairs. Further states
    // may follow the table; only the leading ones are compared.
    ASSERT_GE(sent.size(), expected.size());
    sent.resize(expected.size());
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(game.host.log().count("SetSamplerState"), 4u);
}

TEST(StartUp, InvalidDeviceOptionEndsTheProgramBeforeAnyScene)
{
    GameRun::Setup setup;
    // The third value picks the device mode: 0 and 1 are accepted, as the next test shows, while 7
    // is refused before CreateDevice is tried.
    setup.option = int32s({1, 1, 7});
    GameRun game(setup);
    EXPECT_EQ(game.run(), 0);
    const auto& boxes = game.host.win().messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "不正なオプション値が設定されました");
    EXPECT_EQ(boxes[0].caption, "MainInitialize::createDeviceAuto() error");
    EXPECT_EQ(game.host.log().count("CreateDevice"), 0u);
    EXPECT_EQ(game.host.log().count("CoInitialize"), 0u);
    EXPECT_EQ(game.host.log().count("Present"), 0u);
    EXPECT_TRUE(game.moments.empty());
}

TEST(StartUp, RefusedDeviceNamesTheAskedMode)
{
    struct Case {
        std::int32_t option;
        const char* refused;
        const char* text;
    };
    for (const Case c : {Case{0, "CreateDevice:HAL:SOFTWARE", "描画系デバイスの初期化に失敗(s)"},
                         Case{1, "CreateDevice:HAL:MIXED", "描画系デバイスの初期化に失敗(m)"}}) {
        SCOPED_TRACE(c.text);
        GameRun::Setup setup;
        setup.option = int32s({1, 0, c.option});
        GameRun game(setup);
        // Set before run(), since the device is created inside it. Each case has its own GameRun,
        // so the boxes and counts below belong to that case alone.
        game.host.faults().failAlways(c.refused);
        EXPECT_EQ(game.run(), 0);
        ASSERT_EQ(game.host.win().messageBoxes().size(), 1u);
        EXPECT_EQ(game.host.win().messageBoxes()[0].text, c.text);
        EXPECT_EQ(game.host.log().count("Present"), 0u);
    }
}

TEST(StartUp, MissingOptionFileIsReportedAndTheGameStartsInAWindow)
{
    GameRun::Setup setup;
    // No option bytes at all, unlike a bad value, is not fatal: one message box, then the title
    // runs. Escape at frame 1 leaves frames 0 and 1 presented, hence the two Presents.
    setup.option.reset();
    GameRun game(setup);
    game.pressKey(DIK_ESCAPE, 1);
    game.run();
    const auto& boxes = game.host.win().messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "オプションの読み込みに失敗");
    EXPECT_LT(game.host.log().find("MessageBox"), game.host.log().find("Direct3DCreate9"));
    EXPECT_TRUE(game.everShown("TitleScene"));
    EXPECT_EQ(game.host.log().count("Present"), 2u);
}

TEST(StartUp, ShutdownStopsTheMusicBeforeReleasingTheDevicesAndTheSoundsLast)
{
    GameRun game;
    game.pressKey(DIK_ESCAPE, 3);
    game.run();
    const auto& log = game.host.log();
    // Index of the last Present, found by counting the calls after it: with 10 calls and 2 after
    // the last Present, 10 - 1 - 2 = 7. Starting there keeps a Stop made while the game was
    // running from passing for the one at shutdown.
    const std::size_t lastPresent = log.calls().size() - 1 - [&] {
        std::size_t back = 0;
        for (auto it = log.calls().rbegin(); it != log.calls().rend() && it->name != "Present"; ++it) ++back;
        return back;
    }();
    const std::size_t musicStop = indexOf(log, "Stop", lastPresent);
    const std::size_t keyboardGone = indexOf(log, "Unacquire", musicStop);
    const std::size_t soundsGone = indexOf(log, "CloseDown", keyboardGone);
    indexOf(log, "CoUninitialize", soundsGone);
}

TEST(StartUp, ClosingTheWindowLeavesTheSceneAndShutsDown)
{
    GameRun game;
    game.closeWindowAfter(5);
    EXPECT_EQ(game.run(), 0);
    const auto& log = game.host.log();
    // The close comes after frame 5, so frames 0 to 5 make six Presents.
    EXPECT_EQ(log.count("Present"), 6u);
    // Everything the title made, its picture, fonts and sprites, went with
    // its leave, before the device; the sounds went last.
    const std::size_t deviceGone = indexOf(log, "~Device");
    const std::vector<std::string> names = log.names();
    // Counts the calls of a name logged ahead of the device's release.
    auto before = [&](const std::string& name) {
        return static_cast<std::size_t>(std::count(names.begin(), names.begin() + deviceGone, name));
    };
    // The picture is read into a texture the device makes, as each font's
    // glyphs are.
    EXPECT_EQ(before("D3DXCreateTextureFromFileEx"), 1u);
    EXPECT_EQ(before("D3DXCreateFontIndirect"), 3u);
    // Releases before the device are matched with creations in the whole log, so one texture left
    // over, or released late, breaks the equality.
    EXPECT_EQ(before("~Texture"), log.count("CreateTexture"));
    EXPECT_EQ(before("~Font"), log.count("D3DXCreateFontIndirect"));
    EXPECT_GT(before("D3DXCreateSprite"), 0u);
    EXPECT_EQ(before("~Sprite"), log.count("D3DXCreateSprite"));
    indexOf(log, "CoUninitialize", deviceGone);
}

TEST(StartUp, ALongRunKeepsItsFirstSecondInFullAndCountsTheRest)
{
    GameRun game;
    game.closeWindowAfter(600);
    EXPECT_EQ(game.run(), 0);
    EXPECT_EQ(game.host.log().count("Present"), 601u);
    ASSERT_FALSE(game.host.log().calls().empty());
    // Calls are kept in full for frames 0 to 59 only, so even the shutdown leaves no entry here,
    // while count() still reaches all 601 Presents.
    EXPECT_EQ(game.host.log().calls().back().frame, 59u);
    EXPECT_GT(game.host.gfx().countsOf(600).draws, 0u);
    // Draw counts go on past the kept calls, and the title draws as much in frame 600 as in frame
    // 59.
    EXPECT_EQ(game.host.gfx().countsOf(600), game.host.gfx().countsOf(59));
}
