/*
 * Checks how a fake game controller appears through the device interface: its capabilities, its
 * list of objects, its properties and the state record read from it. Tests change the controller's
 * raw state or script it by frame, then read the result back through poll and getDeviceState.
 * Properties and data format have to be set before the device is acquired. The enumeration
 * callbacks share one list, which each test empties before it enumerates.
 */
#include <vector>

#include "input_fixture.h"

using namespace plat::input;
using plat::fake::ControllerLayout;

namespace {

// Holds copies of the records, so the checks after an enumeration do not depend on the pointers
// given to the callback.
std::vector<DeviceObjectInstance> objects;

int collect(const DeviceObjectInstance* object, void*)
{
    objects.push_back(*object);
    return DIENUM_CONTINUE;
}

// Counts entries in the shared list, so the list must be empty at the start: with two or more left
// over, the size would pass 2 without ever matching it.
int stopAfterTwo(const DeviceObjectInstance* object, void*)
{
    objects.push_back(*object);
    return objects.size() == 2 ? DIENUM_STOP : DIENUM_CONTINUE;
}

PropRange rangeRecord(std::uint32_t how, std::uint32_t obj, std::int32_t min, std::int32_t max)
{
    PropRange range;
    // The header states the size of the whole record, then its own size, then the object and how
    // that object is named. The property test spoils these one at a time.
    range.diph = PropHeader{sizeof(PropRange), sizeof(PropHeader), obj, how};
    range.lMin = min;
    range.lMax = max;
    return range;
}

// The object is fixed at 0, which suits a setting for the whole device.
PropDword axisMode(std::uint32_t how, std::uint32_t mode)
{
    PropDword record;
    record.diph = PropHeader{sizeof(PropDword), sizeof(PropHeader), 0, how};
    record.dwData = mode;
    return record;
}

// Joins the axis kind with an instance number. The same value names an axis in a property header
// and appears as the type of an enumerated axis.
constexpr std::uint32_t axisId(std::uint32_t n) { return DIDFT_ABSAXIS | didftMakeInstance(n); }

class JoystickDevice : public InputFixture {
protected:
    // Polls before fetching the state. Failures are recorded but do not stop the caller, whose
    // comparisons still run.
    JoyState read(Device* device)
    {
        JoyState state;
        EXPECT_EQ(device->poll(), plat::OK);
        EXPECT_EQ(device->getDeviceState(sizeof state, &state), plat::OK);
        return state;
    }
};

}  // namespace

TEST_F(JoystickDevice, CapabilitiesFollowTheControllerWithinTheRecord)
{
    host.input().attachController({"small", 2, 1, 4});
    host.input().attachController({"huge", 11, 6, 40});
    struct Case {
        std::uint32_t axes, povs, buttons;
    };
    // The second controller has 11 axes, 6 hats and 40 buttons, but is reported as 8, 4 and 32,
    // the most that is passed on. The first fits and is reported as it is.
    const Case expected[] = {{2, 1, 4}, {8, 4, 32}};
    for (std::size_t i = 0; i < 2; ++i) {
        Device* pad = create(host.input().controller(i).instanceGuid());
        ASSERT_NE(pad, nullptr);
        DevCaps caps;
        // The caller must state the record's size, and a size other than sizeof caps is refused.
        caps.size = 40;
        EXPECT_EQ(pad->getCapabilities(&caps), plat::INVALID_CALL);
        caps.size = sizeof caps;
        ASSERT_EQ(pad->getCapabilities(&caps), plat::OK);
        EXPECT_EQ(caps.devType, DI8DEVTYPE_JOYSTICK);
        EXPECT_EQ(caps.flags & DIDC_ATTACHED, DIDC_ATTACHED);
        EXPECT_EQ(caps.axes, expected[i].axes);
        EXPECT_EQ(caps.povs, expected[i].povs);
        EXPECT_EQ(caps.buttons, expected[i].buttons);
    }
}

TEST_F(JoystickDevice, ObjectsAreListedByKindWithTheirRecordOffsets)
{
    host.input().attachController({"pad", 8, 2, 3});
    Device* pad = create(host.input().controller(0).instanceGuid());
    ASSERT_NE(pad, nullptr);

    objects.clear();
    ASSERT_EQ(pad->enumObjects(collect, nullptr, DIDFT_AXIS), plat::OK);
    // The last two axes share the slider type, so they differ just in offset and instance number.
    const Guid types[] = {GUID_XAxis, GUID_YAxis, GUID_ZAxis, GUID_RxAxis,
                          GUID_RyAxis, GUID_RzAxis, GUID_Slider, GUID_Slider};
    const std::uint32_t offsets[] = {DIJOFS_X, DIJOFS_Y, DIJOFS_Z, DIJOFS_RX,
                                     DIJOFS_RY, DIJOFS_RZ, dijofsSlider(0), dijofsSlider(1)};
    ASSERT_EQ(objects.size(), 8u);
    for (std::uint32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(objects[i].guidType, types[i]) << i;
        EXPECT_EQ(objects[i].ofs, offsets[i]) << i;
        EXPECT_EQ(objects[i].type, axisId(i)) << i;
    }

    struct Case {
        std::uint32_t flags;
        std::size_t count;
        std::uint32_t firstOffset;
    };
    // The pad has 8 axes, 2 hats and 3 buttons, which gives 13 for all kinds. Axes lead that full
    // list, so its first offset is that of X.
    for (const Case& c : {Case{DIDFT_POV, 2, dijofsPov(0)}, Case{DIDFT_BUTTON, 3, dijofsButton(0)},
                          Case{DIDFT_ALL, 13, DIJOFS_X}}) {
        objects.clear();
        ASSERT_EQ(pad->enumObjects(collect, nullptr, c.flags), plat::OK);
        ASSERT_EQ(objects.size(), c.count) << c.flags;
        EXPECT_EQ(objects[0].ofs, c.firstOffset) << c.flags;
    }
    objects.clear();
    // Stopping early is the callback's choice, so the call still returns OK.
    ASSERT_EQ(pad->enumObjects(stopAfterTwo, nullptr, DIDFT_ALL), plat::OK);
    EXPECT_EQ(objects.size(), 2u);
    EXPECT_EQ(pad->enumObjects(nullptr, nullptr, DIDFT_ALL), plat::INVALID_CALL);
}

TEST_F(JoystickDevice, AxesReportWithinTheRangeSetForEach)
{
    host.input().attachController({"pad", 3, 0, 0});
    Device* pad = create(host.input().controller(0).instanceGuid());
    ASSERT_NE(pad, nullptr);
    // Names axis 1, which is Y. X and Z keep their default range, so one reading shows both scales
    // side by side.
    const PropRange ranged = rangeRecord(DIPH_BYID, axisId(1), -1000, 1000);
    ASSERT_EQ(pad->setProperty(DIPROP_RANGE, &ranged.diph), plat::OK);
    ASSERT_EQ(pad->setDataFormat(&c_dfDIJoystick), plat::OK);
    ASSERT_EQ(pad->acquire(), plat::OK);

    struct Case {
        double position;
        std::int32_t unset;  // X keeps 0..65535
        std::int32_t ranged;
    };
    // A reference into the fake controller, so each write below is seen by the next read.
    auto& state = host.input().controller(0).state();
    // Positions run from -1 to 1 and are stretched over the range, then rounded. For 0.25 the
    // share is 1.25 / 2 = 0.625: 0.625 * 65535 = 40959.375 gives 40959, and 0.625 * 2000 - 1000
    // gives 250. Positions beyond the ends, such as 7.0, are held at the nearest end.
    for (const Case& c : {Case{-1.0, 0, -1000}, Case{-0.5, 16384, -500}, Case{0.0, 32768, 0}, Case{0.25, 40959, 250},
                          Case{1.0, 65535, 1000}, Case{7.0, 65535, 1000}, Case{-7.0, 0, -1000}}) {
        state.axes[0] = c.position;
        state.axes[1] = c.position;
        const JoyState s = read(pad);
        EXPECT_EQ(s.lX, c.unset) << c.position;
        EXPECT_EQ(s.lY, c.ranged) << c.position;
        // Z is left at its centre, where 32767.5 rounds up to 32768.
        EXPECT_EQ(s.lZ, 32768);
    }

    // A range cannot be changed while the device is acquired.
    ASSERT_EQ(pad->unacquire(), plat::OK);
    // Addressing the whole device covers each axis, so it also replaces the range that Y was given
    // by itself.
    const PropRange whole = rangeRecord(DIPH_DEVICE, 0, 0, 10);
    ASSERT_EQ(pad->setProperty(DIPROP_RANGE, &whole.diph), plat::OK);
    ASSERT_EQ(pad->acquire(), plat::OK);
    state.axes = {1.0, 0.5, -1.0};
    const JoyState s = read(pad);
    EXPECT_EQ(s.lX, 10);
    EXPECT_EQ(s.lY, 8);  // 7.5 rounds away from zero
    EXPECT_EQ(s.lZ, 0);
}

TEST_F(JoystickDevice, PropertiesCheckRecordObjectAndTiming)
{
    host.input().attachController({"pad", 2, 1, 4});
    Device* pad = create(host.input().controller(0).instanceGuid());
    ASSERT_NE(pad, nullptr);

    PropRange shortHeader = rangeRecord(DIPH_BYID, axisId(0), -1, 1);
    shortHeader.diph.headerSize = 12;
    PropRange wrongSize = rangeRecord(DIPH_BYID, axisId(0), -1, 1);
    wrongSize.diph.size = sizeof(PropDword);
    // Unlike the record above, this one states its true size. It must still be refused, since a
    // range needs two limits and this holds one value.
    PropDword rangeAsDword = axisMode(DIPH_DEVICE, 0);
    // The pad does have button 0, so the refusal comes from asking for a range on a button, not
    // from a missing object.
    const std::uint32_t buttonId = DIDFT_PSHBUTTON | didftMakeInstance(0);
    // Pointing at the header lets both record types share one table. The records are named locals
    // so that they outlive it.
    struct Built {
        const char* what;
        PropertyId property;
        const PropHeader* header;
        plat::Result expected;
    };
    // The pad has axes 0 and 1, so number 2 is well formed but absent.
    const PropRange absentAxis = rangeRecord(DIPH_BYID, axisId(2), -1, 1);
    const PropRange onButton = rangeRecord(DIPH_BYID, buttonId, -1, 1);
    const PropRange emptyRange = rangeRecord(DIPH_BYID, axisId(0), 5, 5);
    // Addressing the whole device requires the object field to be 0.
    const PropRange deviceWithObject = rangeRecord(DIPH_DEVICE, axisId(0), -1, 1);
    const PropRange unknownHow = rangeRecord(1, axisId(0), -1, 1);
    const PropRange good = rangeRecord(DIPH_BYID, axisId(0), -1, 1);
    const PropDword absolute = axisMode(DIPH_DEVICE, DIPROPAXISMODE_ABS);
    const PropDword relative = axisMode(DIPH_DEVICE, DIPROPAXISMODE_REL);
    const PropDword modeById = axisMode(DIPH_BYID, DIPROPAXISMODE_ABS);
    const PropDword modeUnknown = axisMode(DIPH_DEVICE, 7);
    // The expected codes fall into two groups: INVALID_CALL for a malformed request, NOT_AVAILABLE
    // for a well-formed one that the pad cannot meet, such as relative axes.
    const Built cases[] = {
        {"null header", DIPROP_RANGE, nullptr, plat::INVALID_CALL},
        {"short header", DIPROP_RANGE, &shortHeader.diph, plat::INVALID_CALL},
        {"range of the wrong size", DIPROP_RANGE, &wrongSize.diph, plat::INVALID_CALL},
        {"dword record for a range", DIPROP_RANGE, &rangeAsDword.diph, plat::INVALID_CALL},
        {"axis the pad lacks", DIPROP_RANGE, &absentAxis.diph, plat::NOT_AVAILABLE},
        {"range on a button", DIPROP_RANGE, &onButton.diph, plat::NOT_AVAILABLE},
        {"empty range", DIPROP_RANGE, &emptyRange.diph, plat::INVALID_CALL},
        {"device with an object", DIPROP_RANGE, &deviceWithObject.diph, plat::INVALID_CALL},
        {"unknown how", DIPROP_RANGE, &unknownHow.diph, plat::INVALID_CALL},
        {"range by id", DIPROP_RANGE, &good.diph, plat::OK},
        {"absolute axes", DIPROP_AXISMODE, &absolute.diph, plat::OK},
        {"relative axes", DIPROP_AXISMODE, &relative.diph, plat::NOT_AVAILABLE},
        {"axis mode by id", DIPROP_AXISMODE, &modeById.diph, plat::INVALID_CALL},
        {"unknown axis mode", DIPROP_AXISMODE, &modeUnknown.diph, plat::INVALID_CALL},
        {"unknown property", 99, &good.diph, plat::NOT_AVAILABLE},
    };
    // Runs before any format is set or the device acquired, so timing plays no part in these
    // results.
    for (const Built& c : cases) EXPECT_EQ(pad->setProperty(c.property, c.header), c.expected) << c.what;

    ASSERT_EQ(pad->setDataFormat(&c_dfDIJoystick), plat::OK);
    ASSERT_EQ(pad->acquire(), plat::OK);
    // The table has just accepted this same record, so being acquired is the one reason left to
    // refuse it.
    EXPECT_EQ(pad->setProperty(DIPROP_RANGE, &good.diph), plat::INVALID_CALL);  // not while acquired
}

TEST_F(JoystickDevice, HatsSlidersAndButtonsFillTheRecord)
{
    host.input().attachController({"pad", 8, 2, 5});
    Device* pad = readyController(0);
    ASSERT_NE(pad, nullptr);
    auto& state = host.input().controller(0).state();
    // The zeros belong to hats the pad lacks. Zero differs from the centred value, so the checks
    // below fail if raw values leak through for missing hats.
    state.povs = {13500, POV_CENTRED, 0, 0};  // the pad has two hats
    // Axes 6 and 7 arrive in the slider fields, here at the two ends of the default range.
    state.axes[6] = -1.0;
    state.axes[7] = 1.0;
    state.buttons[0] = true;
    state.buttons[4] = true;
    state.buttons[5] = true;  // past its buttons

    const JoyState s = read(pad);
    EXPECT_EQ(s.rgdwPOV[0], 13500u);
    EXPECT_EQ(s.rgdwPOV[1], POV_CENTRED);
    EXPECT_EQ(s.rgdwPOV[2], POV_CENTRED);
    EXPECT_EQ(s.rgdwPOV[3], POV_CENTRED);
    EXPECT_EQ(s.rglSlider[0], 0);
    EXPECT_EQ(s.rglSlider[1], 65535);
    // Takes two buttons more than the pad has: number 5, which is set but must read as up, and
    // number 6, which was left alone.
    const std::vector<int> buttons(std::begin(s.rgbButtons), std::begin(s.rgbButtons) + 7);
    EXPECT_EQ(buttons, (std::vector<int>{0x80, 0, 0, 0, 0x80, 0, 0}));
}

TEST_F(JoystickDevice, UnpluggedControllerReportsLostInput)
{
    host.input().attachController();
    Device* pad = readyController(0);
    ASSERT_NE(pad, nullptr);
    // Detached after a successful acquire, so the device object outlives its controller.
    host.input().controller(0).detach();
    JoyState s;
    EXPECT_EQ(pad->poll(), plat::INPUT_LOST);
    EXPECT_EQ(pad->acquire(), plat::INPUT_LOST);
    EXPECT_EQ(pad->getDeviceState(sizeof s, &s), plat::INPUT_LOST);
    DevCaps caps;
    caps.size = sizeof caps;
    // Capabilities can still be asked for after the loss; the cleared attached bit is how the
    // device tells of it.
    ASSERT_EQ(pad->getCapabilities(&caps), plat::OK);
    EXPECT_EQ(caps.flags & DIDC_ATTACHED, 0u);
}

TEST_F(JoystickDevice, ScriptedButtonsFollowPresentedFrames)
{
    host.input().attachController();
    Device* pad = readyController(0);
    ASSERT_NE(pad, nullptr);
    plat::fake::FakeController& script = host.input().controller(0);
    // Holds button 3 from frame 1 to frame 2, both included.
    script.holdButton(3, 1, 2);
    // Changes the reading on frame 2 alone, so X must be back at its centre on frame 3.
    script.during(2, 2, [](ControllerReading& r) { r.axes[0] = -1.0; });

    std::vector<std::pair<int, std::int32_t>> seen;  // (button 3, X) per frame
    for (int frame = 0; frame < 4; ++frame) {
        const JoyState s = read(pad);
        seen.emplace_back(s.rgbButtons[3], s.lX);
        // Moves the script on by one frame. Coming after the read, it makes pass n see frame n;
        // without it each pass would see frame 0.
        host.clock().markPresent();
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::int32_t>>{{0, 32768}, {0x80, 32768}, {0x80, 0}, {0, 32768}}));
}
