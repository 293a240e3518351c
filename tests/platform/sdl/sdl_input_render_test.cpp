/*
 * Drives the input system through SDL itself: key events are pushed into SDL's queue and a virtual
 * joystick is attached, then both are read back through the DirectInput-style device. The fixture
 * starts the host, makes a window and creates the input object; a test then picks its device with
 * makeReady and acquires it before reading. Keyboard and window events share one SDL queue, so one
 * test checks that reading keys does not swallow a close request.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/input/backend.h"
#include "platform/input/direct_input.h"
#include "platform/input/key_codes.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_native_window.h"
#include "platform/win/api.h"
#include "test_window.h"
#include "platform/win/window.h"

using namespace plat::input;

namespace {

// The real back end with a window and the input system.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.started()) << host.error();
        window = makeTestWindow("SdlInputTest", 200, 100);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(directInput8Create(plat::win::currentInstance(), DIRECTINPUT_VERSION, &directInput), plat::OK);
    }
    void TearDown() override
    {
        // The device goes before the input object that created it. Both may still be null if the
        // set-up stopped early.
        if (device != nullptr) device->release();
        if (directInput != nullptr) directInput->release();
    }

    // Leaves the device configured but not acquired, so a test can still set properties first.
    // Background access means the reads do not depend on the test window having the focus.
    void makeReady(const Guid& guid, const DataFormat& format)
    {
        ASSERT_EQ(directInput->createDevice(guid, &device), plat::OK);
        ASSERT_EQ(device->setDataFormat(&format), plat::OK);
        ASSERT_EQ(device->setCooperativeLevel(window, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND), plat::OK);
    }

    // Declared first, so it is built before the other members and outlives the releases in
    // TearDown.
    plat::sdl::SdlHost host;
    plat::win::Window* window = nullptr;
    DirectInput* directInput = nullptr;
    Device* device = nullptr;
};

// Queues the event without delivering it; the next device read has to take it in. A fatal
// assertion here leaves this helper only, not the calling test.
void pushKey(Uint32 type, SDL_Scancode scancode)
{
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    // The key symbol follows SDL's current layout, while the scancode names the physical key.
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

// The enumeration callback leaves its result here for the joystick test to open.
Guid found;
int findTestPad(const DeviceInstance* instance, void*)
{
    // Matching by name skips any real controller attached to the machine running the test.
    if (std::strcmp(instance->instanceName, "Quell test pad") != 0) return DIENUM_CONTINUE;
    found = instance->guidInstance;
    return DIENUM_STOP;
}

}  // namespace

// Checks the scancode table one key at a time, with a press and a release for each row.
TEST_F(SdlInputTest, KeysPushedThroughSdlShowUnderTheirKeyCodes)
{
    makeReady(GUID_SysKeyboard, c_dfDIKeyboard);
    ASSERT_EQ(device->acquire(), plat::OK);
    struct Case {
        SDL_Scancode scancode;
        std::uint8_t code;
    };
    // Several pairs differ only in the high bit, such as left and right control (0x1D, 0x9D),
    // Return and keypad Enter (0x1C, 0x9C), and keypad 8 and the up arrow (0x48, 0xC8). Mixing
    // them up would fail the row.
    const Case cases[] = {
        {SDL_SCANCODE_RETURN, 0x1C},    {SDL_SCANCODE_ESCAPE, 0x01},     {SDL_SCANCODE_BACKSPACE, 0x0E},
        {SDL_SCANCODE_UP, 0xC8},        {SDL_SCANCODE_LEFT, 0xCB},       {SDL_SCANCODE_RIGHT, 0xCD},
        {SDL_SCANCODE_DOWN, 0xD0},      {SDL_SCANCODE_SPACE, 0x39},      {SDL_SCANCODE_TAB, 0x0F},
        {SDL_SCANCODE_A, 0x1E},         {SDL_SCANCODE_Z, 0x2C},          {SDL_SCANCODE_1, 0x02},
        {SDL_SCANCODE_0, 0x0B},         {SDL_SCANCODE_F1, 0x3B},         {SDL_SCANCODE_F12, 0x58},
        {SDL_SCANCODE_LSHIFT, 0x2A},    {SDL_SCANCODE_RSHIFT, 0x36},     {SDL_SCANCODE_LCTRL, 0x1D},
        {SDL_SCANCODE_RCTRL, 0x9D},     {SDL_SCANCODE_LALT, 0x38},       {SDL_SCANCODE_RALT, 0xB8},
        {SDL_SCANCODE_KP_0, 0x52},      {SDL_SCANCODE_KP_8, 0x48},       {SDL_SCANCODE_KP_ENTER, 0x9C},
        {SDL_SCANCODE_KP_MINUS, 0x4A},  {SDL_SCANCODE_COMMA, 0x33},      {SDL_SCANCODE_SLASH, 0x35},
        {SDL_SCANCODE_SEMICOLON, 0x27}, {SDL_SCANCODE_LEFTBRACKET, 0x1A}, {SDL_SCANCODE_GRAVE, 0x29},
    };
    for (const Case& c : cases) {
        KeyState keys{};
        pushKey(SDL_KEYDOWN, c.scancode);
        ASSERT_EQ(device->getDeviceState(sizeof keys, keys.data()), plat::OK);
        EXPECT_EQ(keys[c.code], 0x80) << SDL_GetScancodeName(c.scancode);
        // Exactly one key down catches a press that also shows under a second code, or a key left
        // held by an earlier row.
        EXPECT_EQ(std::count(keys.begin(), keys.end(), 0x80), 1) << SDL_GetScancodeName(c.scancode);
        // The release must be read before the next row, or that row would count two keys down.
        pushKey(SDL_KEYUP, c.scancode);
        ASSERT_EQ(device->getDeviceState(sizeof keys, keys.data()), plat::OK);
        EXPECT_EQ(keys[c.code], 0x00) << SDL_GetScancodeName(c.scancode);
    }
}

TEST_F(SdlInputTest, ReadingKeysLeavesWindowEventsForTheMessagePump)
{
    makeReady(GUID_SysKeyboard, c_dfDIKeyboard);
    ASSERT_EQ(device->acquire(), plat::OK);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    // The close event has to carry SDL's own window id for the back end to match it to the test
    // window.
    close.window.windowID = dynamic_cast<plat::sdl::SdlNativeWindow*>(window->native())->id();
    ASSERT_EQ(SDL_PushEvent(&close), 1);
    // The key is queued behind the close event, so the keyboard read has to get past a window
    // event to reach it.
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);

    KeyState keys{};
    ASSERT_EQ(device->getDeviceState(sizeof keys, keys.data()), plat::OK);
    EXPECT_EQ(keys[DIK_RETURN], 0x80);
    plat::win::Message m;
    // The close request is still there after the keyboard read and comes out as an ordinary window
    // message.
    ASSERT_TRUE(plat::win::peekMessage(&m, nullptr, 0, 0, plat::win::PM_REMOVE));
    EXPECT_EQ(m.message, plat::win::WM_CLOSE);
}

TEST_F(SdlInputTest, VirtualJoystickReadsScaledAxesHatsAndButtons)
{
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 3;
    desc.nbuttons = 6;
    desc.nhats = 1;
    desc.name = "Quell test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    // SDL sets virtual axes, hats and buttons through an open joystick handle, so the test keeps
    // its own besides the device's.
    SDL_Joystick* handle = SDL_JoystickOpen(index);
    ASSERT_NE(handle, nullptr);

    ASSERT_EQ(directInput->enumDevices(DI8DEVCLASS_GAMECTRL, findTestPad, nullptr, DIEDFL_ATTACHEDONLY), plat::OK);
    makeReady(found, c_dfDIJoystick);
    DevCaps caps;
    caps.size = sizeof caps;
    ASSERT_EQ(device->getCapabilities(&caps), plat::OK);
    EXPECT_EQ(caps.axes, 3u);
    EXPECT_EQ(caps.buttons, 6u);
    EXPECT_EQ(caps.povs, 1u);
    PropRange range;
    // Addresses axis 1 by its id, so the range applies to that axis alone and axis 0 keeps its
    // default of 0 to 65535.
    range.diph = PropHeader{sizeof range, sizeof(PropHeader), DIDFT_ABSAXIS | didftMakeInstance(1), DIPH_BYID};
    range.lMin = -1000;
    range.lMax = 1000;
    ASSERT_EQ(device->setProperty(DIPROP_RANGE, &range.diph), plat::OK);
    ASSERT_EQ(device->acquire(), plat::OK);

    struct Case {
        Sint16 x, y;
        Uint8 hat;
        std::int32_t lX, lY;
        std::uint32_t pov;
    };
    // Axis 0 is the SDL value plus 32768: 100 gives 32868. Axis 1 spreads the same span over -1000
    // to 1000: for -100, 32668 * 2000 / 65535 is 996.96, taken as 997, which gives -3. Hats are
    // hundredths of a degree clockwise from up, so right and down together is 13500.
    const Case cases[] = {
        {-32768, -32768, SDL_HAT_CENTERED, 0, -1000, POV_CENTRED},
        {32767, 32767, SDL_HAT_UP, 65535, 1000, 0},
        {0, 0, SDL_HAT_RIGHTDOWN, 32768, 0, 13500},
        {-16384, 16384, SDL_HAT_LEFT, 16384, 500, 27000},
        {100, -100, SDL_HAT_LEFTUP, 32868, -3, 31500},
    };
    for (const Case& c : cases) {
        SDL_JoystickSetVirtualAxis(handle, 0, c.x);
        SDL_JoystickSetVirtualAxis(handle, 1, c.y);
        SDL_JoystickSetVirtualHat(handle, 0, c.hat);
        SDL_JoystickSetVirtualButton(handle, 2, SDL_PRESSED);
        JoyState s;
        // SDL applies virtual values at its next joystick update, so the poll must come between
        // setting them and reading the state.
        ASSERT_EQ(device->poll(), plat::OK);
        ASSERT_EQ(device->getDeviceState(sizeof s, &s), plat::OK);
        EXPECT_EQ(s.lX, c.lX) << c.x;
        EXPECT_EQ(s.lY, c.lY) << c.y;
        EXPECT_EQ(s.rgdwPOV[0], c.pov) << int{c.hat};
        // The pad has one hat; the next slot must read centred, not 0, which would mean up.
        EXPECT_EQ(s.rgdwPOV[1], POV_CENTRED);
        EXPECT_EQ(s.rgbButtons[2], 0x80);
        EXPECT_EQ(s.rgbButtons[1], 0x00);
    }

    SDL_JoystickClose(handle);
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    // Once the pad is detached, acquiring again cannot bring it back, so both calls report the
    // loss.
    EXPECT_EQ(device->poll(), plat::INPUT_LOST);
    EXPECT_EQ(device->acquire(), plat::INPUT_LOST);
}
