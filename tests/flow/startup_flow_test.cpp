/*
 * Plays whole runs of the game on the fake host and judges start-up and shutdown by the recorded
 * calls, message boxes and presented frames. A test scripts its input first, because run() returns
 * only when the game has ended, and then reads what game.host kept. Order is checked by chained
 * searches, where the position of one found call is the starting point for the next. The failure
 * cases instead change the option file or inject a refused call, and expect one message box.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_run.h"
#include "platform/gfx/render_states.h"
#include "platform/input/key_codes.h"

using plat::input::DIK_ESCAPE;

namespace {

// Builds the bytes of an option file, low byte first, so {1, 0, 1} becomes twelve bytes: 01 00 00
// 00, 00 00 00 00, 01 00 00 00. The cast to unsigned comes before the shift, so a negative value
// yields its two's complement bytes.
std::string int32s(std::initializer_list<std::int32_t> values)
{
    std::string bytes;
    for (std::int32_t v : values)
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    return bytes;
}

// A missing call is recorded as a failure but does not stop the test: npos is returned and the
// caller goes on with it. The name in the message tells which link of a chain broke first.
std::size_t indexOf(const plat::fake::CallLog& log, const std::string& name, std::size_t from = 0)
{
    const std::size_t at = log.find(name, from);
    EXPECT_NE(at, std::string::npos) << name << " never called";
    return at;
}

}  // namespace

// Each search starts at the call found before it, so a service created too early is not found and
// fails by name. Escape at frame 2 leaves a few title frames to run first.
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
    // This search starts at the beginning of the log, so no scene at all may have begun before the
    // title's first texture was loaded.
    EXPECT_LT(title, indexOf(log, "BeginScene"));
    // The timer is asked for a resolution of one millisecond.
    EXPECT_EQ(std::get<std::int64_t>(log.calls()[timer].args[0]), 1);
}

// Only the states sent before the first BeginScene count, since drawing sets render states of its
// own. The table is compared as a prefix: further states may follow it, but none may come before
// or between its entries.
TEST(StartUp, SendsTheInitialRenderStatesInTableOrder)
{
    using namespace plat::gfx;
    GameRun game;
    game.pressKey(DIK_ESCAPE, 0);
    game.run();
    std::vector<std::pair<std::int64_t, std::int64_t>> sent;
    for (const auto& call : game.host.log().calls()) {
        if (call.name == "BeginScene") break;
        if (call.name == "SetRenderState")
            sent.emplace_back(std::get<std::int64_t>(call.args[0]), std::get<std::int64_t>(call.args[1]));
    }
    const std::vector<std::pair<std::int64_t, std::int64_t>> expected = {
        {D3DRS_ALPHABLENDENABLE, 1}, {D3DRS_ZENABLE, D3DZB_TRUE},   {D3DRS_DITHERENABLE, 1},
        {D3DRS_SPECULARENABLE, 0},   {D3DRS_NORMALIZENORMALS, 1},  {D3DRS_STENCILFUNC, D3DCMP_ALWAYS},
        {D3DRS_STENCILFAIL, D3DSTENCILOP_KEEP}, {D3DRS_STENCILZFAIL, D3DSTENCILOP_KEEP},
        {D3DRS_STENCILPASS, D3DSTENCILOP_REPLACE}, {D3DRS_CULLMODE, D3DCULL_NONE}, {D3DRS_COLORVERTEX, 1}};
    // Without this stop, resize() would pad a short list with zero pairs and blur the comparison.
    ASSERT_GE(sent.size(), expected.size());
    sent.resize(expected.size());
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(game.host.log().count("SetSamplerState"), 4u);
}

// The three option fields are version, full screen and device option. With 7 as the device option
// the run still returns 0, but it shows one box and never gets as far as creating the device,
// starting the sound or entering a scene.
TEST(StartUp, InvalidDeviceOptionEndsTheProgramBeforeAnyScene)
{
    GameRun::Setup setup;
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

// Device option 0 asks for software vertex processing and 1 for mixed. The message has to end in
// the letter of the mode asked for, (s) or (m).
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
        // The refusal is permanent, so asking again for the same mode cannot succeed either.
        game.host.faults().failAlways(c.refused);
        EXPECT_EQ(game.run(), 0);
        ASSERT_EQ(game.host.win().messageBoxes().size(), 1u);
        EXPECT_EQ(game.host.win().messageBoxes()[0].text, c.text);
        EXPECT_EQ(game.host.log().count("Present"), 0u);
    }
}

// Resetting the option leaves the run without that file, which is reported but does not end the
// game. Escape is read at frame 1 and that frame is still presented, so frames 0 and 1 make two
// Presents.
TEST(StartUp, MissingOptionFileIsReportedAndTheGameStartsInAWindow)
{
    GameRun::Setup setup;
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
    // Counts the calls behind the last Present from the back: with ten calls and the last Present
    // at index 6, back is 3 and 10 - 1 - 3 gives 6. Starting there keeps a Stop made during play
    // from passing as the one at shutdown.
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
    // Frames 0 to 5 are presented, hence six Presents.
    game.closeWindowAfter(5);
    EXPECT_EQ(game.run(), 0);
    EXPECT_EQ(game.host.log().count("Present"), 6u);
    // The title's picture and fonts went with its leave, then the sounds.
    EXPECT_NE(game.host.log().find("CoUninitialize"), std::string::npos);
}

// Full call records end with frame 59, the sixtieth, while the totals and the counts per frame go
// on to frame 600. The untouched title draws the same in both frames, so their counts must match.
TEST(StartUp, ALongRunKeepsItsFirstSecondInFullAndCountsTheRest)
{
    GameRun game;
    game.closeWindowAfter(600);
    EXPECT_EQ(game.run(), 0);
    EXPECT_EQ(game.host.log().count("Present"), 601u);
    ASSERT_FALSE(game.host.log().calls().empty());
    EXPECT_EQ(game.host.log().calls().back().frame, 59u);
    // Two frames without counts would also be equal, so the late one must have drawn something.
    EXPECT_GT(game.host.gfx().countsOf(600).draws, 0u);
    EXPECT_EQ(game.host.gfx().countsOf(600), game.host.gfx().countsOf(59));
}
