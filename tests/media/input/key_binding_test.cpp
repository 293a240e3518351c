/*
 * Exercises KeyBinding, which ties a game button to a device kind, an element code and a value,
 * and answers from the records that Keyboard and JoystickSet hold. The first half writes those
 * records by hand and checks how load fills the bindings and how isDown judges them; the
 * KeyBindingDevices half fills them through poll from fake devices. pressed puts a counter per
 * button on top of the same judgement, so a caller polls first and then asks for each press once
 * per frame.
 */
#include "media/input/key_binding.h"

#include <functional>

#include "media/input/joystick_set.h"
#include "media/input/keyboard.h"
#include "media_input_fixture.h"
#include "platform/fake/temp_dir.h"
#include "platform/input/key_codes.h"

using namespace plat::input;

namespace {

// Going through unsigned keeps the sign out of the shifts: -7 becomes F9 FF FF FF whatever the
// host's byte order.
std::string littleEndian(const std::vector<std::int32_t>& values)
{
    std::string bytes;
    for (std::int32_t v : values) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    }
    return bytes;
}

// A binding over a keyboard and a controller set whose records the test
// writes directly, as polls would.
class KeyBindingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // count says one pad, yet all JOYSTICK_MAX records exist, zeroed by the trailing
        // parentheses. isDown also reads the records past count, as a later case with four pads
        // shows.
        pads.capacity = JOYSTICK_MAX;
        pads.count = 1;
        pads.states.reset(new JoyState[JOYSTICK_MAX]());
    }
    void bind(std::int32_t button, std::int32_t kind, std::int32_t element, std::int32_t threshold = 0)
    {
        binding.deviceKind[button] = kind;
        binding.code[button] = element;
        binding.value[button] = threshold;
    }

    // binding holds pointers to the two members above it, so it is declared after them and
    // destroyed before them.
    Keyboard keyboard;
    JoystickSet pads;
    KeyBinding binding{&keyboard, &pads};
};

}  // namespace

TEST_F(KeyBindingTest, StartsUnboundAndReleaseForgetsEverything)
{
    for (std::int32_t b = 0; b < BUTTON_COUNT; ++b) {
        EXPECT_EQ(binding.deviceKind[b], BINDING_UNBOUND);
        EXPECT_EQ(binding.code[b], 0);
        EXPECT_EQ(binding.value[b], 0);
        EXPECT_EQ(binding.holdCount[b], 0u);
    }
    bind(BUTTON_START, BINDING_KEYBOARD, DIK_RETURN);
    binding.holdCount[BUTTON_START] = 5;
    binding.release();
    EXPECT_EQ(binding.deviceKind[BUTTON_START], BINDING_UNBOUND);
    EXPECT_EQ(binding.code[BUTTON_START], 0);
    EXPECT_EQ(binding.holdCount[BUTTON_START], 0u);
    EXPECT_EQ(binding.keyboard, nullptr);
    EXPECT_EQ(binding.joysticks, nullptr);
}

TEST_F(KeyBindingTest, LoadFillsKindsCodesAndValuesAsFarAsTheFileGoes)
{
    plat::fake::TempDir dir;
    std::vector<std::int32_t> image(3 * BUTTON_COUNT);
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::int32_t>(1000 + i) * -7;
    const std::string full = littleEndian(image) + std::string(16, '\x55');  // bytes past 432 are ignored
    // The lengths fall on and beside boundaries. 148 bytes are 37 values, the 36 kinds and the
    // first code; 150 ends two bytes into the next code, which keeps its default; 287 and 431 each
    // lack the last byte of an array.
    for (std::size_t length : {0, 4, 148, 150, 287, 431, 432, 448}) {
        KeyBinding loaded(nullptr, nullptr);
        dir.write("keybind", full.substr(0, length));
        loaded.load(dir.file("keybind").c_str());
        const std::int32_t* arrays[3] = {loaded.deviceKind, loaded.code, loaded.value};
        const std::int32_t defaults[3] = {BINDING_UNBOUND, 0, 0};
        for (std::size_t i = 0; i < image.size(); ++i) {
            const bool covered = 4 * (i + 1) <= length;  // a value only partly there keeps its default
            EXPECT_EQ(arrays[i / BUTTON_COUNT][i % BUTTON_COUNT], covered ? image[i] : defaults[i / BUTTON_COUNT])
                << "length " << length << ", value " << i;
        }
    }
}

TEST_F(KeyBindingTest, LoadedKeyboardBindingFollowsTheKey)
{
    plat::fake::TempDir dir;
    std::vector<std::int32_t> image(3 * BUTTON_COUNT, 0);
    for (std::int32_t b = 0; b < BUTTON_COUNT; ++b) image[b] = BINDING_UNBOUND;
    image[BUTTON_START] = BINDING_KEYBOARD;
    // The file holds the three arrays one after another, so a button's code lies BUTTON_COUNT
    // values after its kind.
    image[BUTTON_COUNT + BUTTON_START] = DIK_RETURN;
    dir.write("keybind1", littleEndian(image));
    binding.load(dir.file("keybind1").c_str());
    EXPECT_FALSE(binding.isDown(BUTTON_START));
    keyboard.keys[DIK_RETURN] = 0x80;
    EXPECT_TRUE(binding.isDown(BUTTON_START));

    binding.load(dir.file("missing").c_str());  // changes nothing
    EXPECT_EQ(binding.deviceKind[BUTTON_START], BINDING_KEYBOARD);
}

TEST_F(KeyBindingTest, KeyboardBindingsUseTheLowByteOfTheCode)
{
    keyboard.keys[0xFF] = 0x80;
    keyboard.keys[DIK_RETURN] = 0x80;
    keyboard.keys[DIK_A] = 0x7F;  // only bit 7 counts
    struct Case {
        std::int32_t code;
        bool held;
    };
    // Masking keeps the index within 0 to 255 for any code: 0x11C gives 0x1C, the return key;
    // 0x7FFFFFFF and -1 give 0xFF; -256 gives 0, whose key is up.
    for (const Case& c : {Case{DIK_RETURN, true}, Case{0x11C, true}, Case{0x7FFFFFFF, true}, Case{-1, true},
                          Case{DIK_A, false}, Case{0, false}, Case{-256, false}}) {
        bind(BUTTON_SHOT, BINDING_KEYBOARD, c.code);
        EXPECT_EQ(binding.isDown(BUTTON_SHOT), c.held) << c.code;
    }
    KeyBinding noKeyboard(nullptr, &pads);
    noKeyboard.deviceKind[0] = BINDING_KEYBOARD;
    noKeyboard.code[0] = DIK_RETURN;
    EXPECT_FALSE(noKeyboard.isDown(0));
}

TEST_F(KeyBindingTest, PadElementsButtonsAxesHatsAndSliders)
{
    struct Case {
        const char* what;
        std::int32_t element;
        std::int32_t threshold;
        std::function<void(JoyState&)> set;
        bool held;
    };
    const auto pov = [](std::uint32_t hat, std::uint32_t angle) {
        return [hat, angle](JoyState& s) { s.rgdwPOV[hat] = angle; };
    };
    // Codes 0 to 31 are buttons, 32 to 37 the axes X to Rz, 38 to 41 the hats, 42 and 43 the
    // sliders. An axis is held at or below a threshold of up to 1, and at or above one of 2 or
    // more. A hat bound to north, east, south or west also answers to the diagonals beside it,
    // north wrapping round to 31500, while a diagonal needs its exact angle. A slider must match
    // exactly: 700 holds, 701 does not. Codes outside these are not held; they are not masked as
    // key codes are.
    const Case cases[] = {
        {"button 0 held", 0, 0, [](JoyState& s) { s.rgbButtons[0] = 0x80; }, true},
        {"button 31 held", 31, 0, [](JoyState& s) { s.rgbButtons[31] = 0x81; }, true},
        {"button without bit 7", 5, 0, [](JoyState& s) { s.rgbButtons[5] = 0x7F; }, false},
        {"Y at -500 for -500", 33, -500, [](JoyState& s) { s.lY = -500; }, true},
        {"Y below -500", 33, -500, [](JoyState& s) { s.lY = -1000; }, true},
        {"Y at -499 for -500", 33, -500, [](JoyState& s) { s.lY = -499; }, false},
        {"Y at 600 for 600", 33, 600, [](JoyState& s) { s.lY = 600; }, true},
        {"Y at 599 for 600", 33, 600, [](JoyState& s) { s.lY = 599; }, false},
        {"Y at 1 for 1", 33, 1, [](JoyState& s) { s.lY = 1; }, true},
        {"Y at 2 for 1", 33, 1, [](JoyState& s) { s.lY = 2; }, false},
        {"Y at 2 for 2", 33, 2, [](JoyState& s) { s.lY = 2; }, true},
        {"Y at 1 for 2", 33, 2, [](JoyState& s) { s.lY = 1; }, false},
        {"X is code 32", 32, 500, [](JoyState& s) { s.lX = 700; }, true},
        {"Z is code 34", 34, 500, [](JoyState& s) { s.lZ = 700; }, true},
        {"Rx is code 35", 35, 500, [](JoyState& s) { s.lRx = 700; }, true},
        {"Ry is code 36", 36, 500, [](JoyState& s) { s.lRy = 700; }, true},
        {"Rz is code 37", 37, 500, [](JoyState& s) { s.lRz = 700; }, true},
        {"Rz is not X", 37, 500, [](JoyState& s) { s.lX = 700; }, false},
        {"north on north", 38, 0, pov(0, 0), true},
        {"north on north-east", 38, 0, pov(0, 4500), true},
        {"north on north-west", 38, 0, pov(0, 31500), true},
        {"north on east", 38, 0, pov(0, 9000), false},
        {"north when centred", 38, 0, [](JoyState& s) { for (auto& h : s.rgdwPOV) h = POV_CENTRED; }, false},
        {"north on the fourth hat", 41, 0, pov(3, 0), true},
        {"east on north-east", 39, 9000, pov(1, 4500), true},
        {"east on south-east", 40, 9000, pov(2, 13500), true},
        {"south on south-east", 38, 18000, pov(0, 13500), true},
        {"south on south-west", 38, 18000, pov(0, 22500), true},
        {"west on south-west", 38, 27000, pov(0, 22500), true},
        {"west on north-west", 38, 27000, pov(0, 31500), true},
        {"west on north-east", 38, 27000, pov(0, 4500), false},
        {"north-east on north-east", 38, 4500, pov(0, 4500), true},
        {"north-east on north", 38, 4500, pov(0, 0), false},
        {"north-east on east", 38, 4500, pov(0, 9000), false},
        {"first slider", 42, 700, [](JoyState& s) { s.rglSlider[0] = 700; }, true},
        {"second slider by either code", 42, 700, [](JoyState& s) { s.rglSlider[1] = 700; }, true},
        {"slider off by one", 43, 700, [](JoyState& s) { s.rglSlider[0] = 701; }, false},
        {"code past the sliders", 44, 0, [](JoyState&) {}, false},
        {"negative code", -1, 0, [](JoyState& s) { s.rgbButtons[0] = 0x80; }, false},
        {"huge code", 0x7FFFFFFF, 0, [](JoyState&) {}, false},
    };
    for (const Case& c : cases) {
        JoyState& s = pads.states[0];
        s = JoyState{};
        // A zeroed hat reads as north, so the reset above alone would leave the other hats
        // pointing somewhere that counts.
        for (auto& h : s.rgdwPOV) h = 9000;  // hats that are not tested point away
        c.set(s);
        bind(BUTTON_MELEE, BINDING_PAD_FIRST, c.element, c.threshold);
        EXPECT_EQ(binding.isDown(BUTTON_MELEE), c.held) << c.what;
    }
}

TEST_F(KeyBindingTest, KindsAndPadsOutsideTheSetReadAsNotHeld)
{
    keyboard.keys[0] = 0x80;
    for (std::int32_t i = 0; i < JOYSTICK_MAX; ++i) pads.states[i].rgbButtons[0] = 0x80;
    // Key 0 and button 0 are down on all devices here, so a kind wrongly taken for a device would
    // read as held. The last value is the smallest 32-bit integer, written as a difference because
    // its magnitude does not fit the type.
    for (std::int32_t kind : {0, -1, 6, 7, 0x7FFFFFFF, -0x7FFFFFFF - 1}) {
        bind(BUTTON_SPECIAL, kind, 0);
        EXPECT_FALSE(binding.isDown(BUTTON_SPECIAL)) << kind;
    }
    for (std::int32_t pad = 0; pad < JOYSTICK_MAX; ++pad) {
        bind(BUTTON_SPECIAL, BINDING_PAD_FIRST + pad, 0);
        EXPECT_TRUE(binding.isDown(BUTTON_SPECIAL)) << pad;
    }
    EXPECT_FALSE(binding.isDown(-1));
    EXPECT_FALSE(binding.isDown(BUTTON_COUNT));
    EXPECT_FALSE(binding.pressed(BUTTON_COUNT));

    pads.release();  // no controller: no records at all
    // An X axis at 0 meets a threshold of 0, so a zero record would read as held; false means no
    // record was consulted.
    bind(BUTTON_SPECIAL, BINDING_PAD_FIRST, 32, 0);
    EXPECT_FALSE(binding.isDown(BUTTON_SPECIAL));
}

TEST_F(KeyBindingTest, PressIsTheFirstFrameOfAHold)
{
    bind(BUTTON_MELEE, BINDING_KEYBOARD, DIK_Z);
    // The counter runs 1, 2, 3, 0, 1, 2 over these frames, and a press is reported where it
    // reaches 1. pressed must also be called while the button is up, since that call is what
    // resets the counter.
    const bool heldPerFrame[] = {true, true, true, false, true, true};
    std::vector<bool> presses;
    for (bool held : heldPerFrame) {
        keyboard.keys[DIK_Z] = held ? 0x80 : 0x00;
        presses.push_back(binding.pressed(BUTTON_MELEE));
    }
    EXPECT_EQ(presses, (std::vector<bool>{true, false, false, false, true, false}));
    EXPECT_EQ(binding.holdCount[BUTTON_MELEE], 2u);

    keyboard.keys[DIK_Z] = 0x00;
    binding.pressed(BUTTON_MELEE);
    keyboard.keys[DIK_Z] = 0x80;
    EXPECT_TRUE(binding.pressed(BUTTON_MELEE));
    // The counter moves with each call, not each frame, so of two callers asking about one button
    // only the first sees the press.
    EXPECT_FALSE(binding.pressed(BUTTON_MELEE));  // a second test in the same frame

    // A hold longer than the counter still is one press.
    binding.holdCount[BUTTON_MELEE] = 0xFFFFFFFE;
    // Counting stops at 0xFFFFFFFF. If it wrapped, the second call would bring it to 0 and the
    // third to 1, which would pass for a new press.
    EXPECT_FALSE(binding.pressed(BUTTON_MELEE));
    EXPECT_FALSE(binding.pressed(BUTTON_MELEE));
    EXPECT_FALSE(binding.pressed(BUTTON_MELEE));
}

namespace {
class KeyBindingDevices : public MediaInputFixture {};
}  // namespace

TEST_F(KeyBindingDevices, PollReadsTheKeyboardAndEveryPad)
{
    host.input().attachController();
    host.input().attachController();
    makeInput();
    Keyboard keyboard;
    keyboard.init(input.get(), DISCL_NONEXCLUSIVE | DISCL_BACKGROUND);
    JoystickSet pads;
    pads.init(input.get());
    KeyBinding binding(&keyboard, &pads);
    // Clearing after both inits leaves just the calls made by poll: the keyboard is read first,
    // then the pads in slot order.
    host.log().clear();
    binding.poll();
    EXPECT_EQ(devicesOf("GetDeviceState"), (Names{"keyboard", "controller0", "controller1"}));

    KeyBinding nothing(nullptr, nullptr);
    nothing.poll();  // nothing to poll, nothing breaks
}

TEST_F(KeyBindingDevices, APadSlotWithoutAControllerKeepsItsZeroRecord)
{
    host.input().attachController();
    makeInput();
    JoystickSet pads;
    pads.init(input.get());
    ASSERT_EQ(pads.count, 1);
    KeyBinding binding(nullptr, &pads);
    binding.poll();
    struct Case {
        std::int32_t element, threshold;
        bool held;
    };
    // Slot 1 has a record but no controller, and its zeros are not neutral: 0 is north for a hat,
    // meets an axis threshold of 0 or 1, and equals a slider value of 0. The button and the axis
    // threshold of 2 read as not held.
    for (const Case& c : {Case{0, 0, false}, Case{38, 0, true}, Case{32, 0, true}, Case{33, 1, true},
                          Case{32, 2, false}, Case{42, 0, true}}) {
        binding.deviceKind[0] = BINDING_PAD_FIRST + 1;
        binding.code[0] = c.element;
        binding.value[0] = c.threshold;
        EXPECT_EQ(binding.isDown(0), c.held) << c.element << " " << c.threshold;
    }
}

TEST_F(KeyBindingDevices, ScriptedHoldMakesOnePressAtItsFirstFrame)
{
    makeInput();
    Keyboard keyboard;
    keyboard.init(input.get(), DISCL_NONEXCLUSIVE | DISCL_BACKGROUND);
    KeyBinding binding(&keyboard, nullptr);
    binding.deviceKind[BUTTON_START] = BINDING_KEYBOARD;
    binding.code[BUTTON_START] = DIK_RETURN;
    host.input().keyboard().holdKey(DIK_RETURN, 30, 32);

    std::vector<std::uint64_t> pressedOn;
    std::vector<std::uint64_t> heldOn;
    for (int frame = 0; frame < 40; ++frame) {
        // poll comes first because pressed and isDown judge the stored record, and markPresent
        // comes last so that all three belong to the same present count. A key held from 30
        // through 32 thus gives three held frames and one press, at 30.
        binding.poll();
        if (binding.pressed(BUTTON_START)) pressedOn.push_back(host.clock().presents());
        if (binding.isDown(BUTTON_START)) heldOn.push_back(host.clock().presents());
        host.clock().markPresent();
    }
    EXPECT_EQ(pressedOn, (std::vector<std::uint64_t>{30}));
    EXPECT_EQ(heldOn, (std::vector<std::uint64_t>{30, 31, 32}));
}
