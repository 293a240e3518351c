/*
 * Checks how the input system object is created, how it lists devices, and how devices are created
 * and freed, all against a fake host. The tests script the host's controllers and planned faults,
 * make the calls, then compare the returned codes with the host's call log. Listing runs through
 * enumerate, which empties the shared list, lets a callback fill it with names and hands back a
 * copy. The creation tests build their own host, while the others start from the fixture's
 * finished directInput object.
 */
#include <string>
#include <vector>

#include "input_fixture.h"

using namespace plat::input;

namespace {

// The callbacks report through this list because enumerate passes them a null context pointer.
std::vector<std::string> listed;

int collect(const DeviceInstance* instance, void*)
{
    listed.emplace_back(instance->instanceName);
    return DIENUM_CONTINUE;
}

// Records the name before stopping, so a stopped enumeration still yields one entry.
int stopAtFirst(const DeviceInstance* instance, void*)
{
    listed.emplace_back(instance->instanceName);
    return DIENUM_STOP;
}

// Returns a copy, so a later enumeration cannot change an earlier result. A wrong result code is
// recorded without ending the test.
std::vector<std::string> enumerate(DirectInput* di, std::uint32_t devClass, EnumDevicesCallback callback = collect)
{
    listed.clear();
    EXPECT_EQ(di->enumDevices(devClass, callback, nullptr, DIEDFL_ATTACHEDONLY), plat::OK);
    return listed;
}

using Names = std::vector<std::string>;

class DirectInputObject : public InputFixture {};

}  // namespace

TEST(DirectInputCreate, ChecksInstanceVersionAndTarget)
{
    plat::fake::FakeHost host;
    plat::win::Instance* instance = plat::win::currentInstance();
    struct Case {
        plat::win::Instance* instance;
        std::uint32_t version;
        plat::Result expected;
    };
    for (const Case& c : {Case{instance, 0x0800, plat::OK}, Case{nullptr, 0x0800, plat::INVALID_CALL},
                          Case{instance, 0x0700, plat::INVALID_CALL}, Case{instance, 0x0900, plat::INVALID_CALL}}) {
        // A non-null start value gives the null check below its meaning: after a refused call it
        // holds only if the call itself wrote null.
        DirectInput* di = reinterpret_cast<DirectInput*>(&host);  // must be overwritten
        EXPECT_EQ(directInput8Create(c.instance, c.version, &di), c.expected) << c.version;
        EXPECT_EQ(di != nullptr, plat::succeeded(c.expected));
        if (plat::succeeded(c.expected) && di != nullptr) di->release();
    }
    EXPECT_EQ(directInput8Create(instance, DIRECTINPUT_VERSION, nullptr), plat::INVALID_CALL);
    const auto calls = host.log().named("DirectInput8Create");
    // The four table cases and the null target make five entries, so refused calls are logged too.
    // Index 2 is the third case, the one with version 0x0700.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(std::get<std::int64_t>(calls[2].args[1]), 0x0700);
    EXPECT_EQ(calls[2].result, plat::INVALID_CALL);
}

TEST(DirectInputCreate, PlannedFailureLeavesNoObject)
{
    plat::fake::FakeHost host;
    // The planned failure is used up by the first creation, so the identical second call goes
    // through.
    host.faults().failOnce("DirectInput8Create", plat::OUT_OF_MEMORY);
    DirectInput* di = nullptr;
    EXPECT_EQ(directInput8Create(plat::win::currentInstance(), DIRECTINPUT_VERSION, &di), plat::OUT_OF_MEMORY);
    EXPECT_EQ(di, nullptr);
    EXPECT_EQ(directInput8Create(plat::win::currentInstance(), DIRECTINPUT_VERSION, &di), plat::OK);
    ASSERT_NE(di, nullptr);
    di->release();
    // One release for two creation calls: the failed one left nothing behind to free.
    EXPECT_EQ(host.log().count("Release"), 1u);
}

TEST_F(DirectInputObject, EnumeratesByClassInAttachOrderWithoutDetachedControllers)
{
    host.input().attachController({"left"});
    host.input().attachController({"gone"});
    host.input().attachController({"right"});
    // Indexes follow attach order, so 1 is "gone". Detaching keeps the slot, and the remaining two
    // must still be listed in the order they were attached.
    host.input().controller(1).detach();

    EXPECT_EQ(enumerate(directInput, DI8DEVCLASS_GAMECTRL), (Names{"left", "right"}));
    EXPECT_EQ(enumerate(directInput, DI8DEVCLASS_KEYBOARD), (Names{"Keyboard"}));
    // The keyboard comes before the controllers when all classes are asked for.
    EXPECT_EQ(enumerate(directInput, DI8DEVCLASS_ALL), (Names{"Keyboard", "left", "right"}));
    EXPECT_EQ(enumerate(directInput, DI8DEVCLASS_GAMECTRL, stopAtFirst), (Names{"left"}));
    // Called directly because enumerate expects success. Here the class value, and on the next
    // line the missing callback, must each be refused.
    EXPECT_EQ(directInput->enumDevices(2, collect, nullptr, 0), plat::INVALID_CALL);
    EXPECT_EQ(directInput->enumDevices(DI8DEVCLASS_GAMECTRL, nullptr, nullptr, 0), plat::INVALID_CALL);
}

TEST_F(DirectInputObject, NoControllerMeansAnEmptyEnumeration)
{
    // enumerate also expects an OK result, so finding nothing counts as success and not as an
    // error.
    EXPECT_TRUE(enumerate(directInput, DI8DEVCLASS_GAMECTRL).empty());
}

TEST_F(DirectInputObject, CreatesOnlyDevicesThatAreThere)
{
    host.input().attachController({"pad"});
    host.input().attachController({"unplugged"});
    host.input().controller(1).detach();

    Device* device = reinterpret_cast<Device*>(&host);
    // This identifier names an axis, not a device, so it matches nothing that can be created. The
    // stale pointer set above must come back null.
    EXPECT_EQ(directInput->createDevice(GUID_XAxis, &device), plat::NOT_AVAILABLE);
    EXPECT_EQ(device, nullptr);
    EXPECT_EQ(directInput->createDevice(host.input().controller(1).instanceGuid(), &device), plat::NOT_AVAILABLE);
    EXPECT_EQ(directInput->createDevice(GUID_SysKeyboard, nullptr), plat::INVALID_CALL);
    EXPECT_NE(create(GUID_SysKeyboard), nullptr);
    EXPECT_NE(create(host.input().controller(0).instanceGuid()), nullptr);

    const auto calls = host.log().named("CreateDevice");
    // The calls are, in order, the axis identifier, the unplugged controller, the null target, the
    // keyboard and the pad. Refused calls keep their place, which puts "unplugged" at index 1.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(std::get<std::string>(calls[1].args[0]), "unplugged");
    EXPECT_EQ(std::get<std::string>(calls[3].args[0]), "keyboard");
    EXPECT_EQ(std::get<std::string>(calls[4].args[0]), "pad");
}

TEST_F(DirectInputObject, FaultsTargetOneDeviceByNameOrEveryDevice)
{
    host.input().attachController();
    host.input().attachController();
    const Guid first = host.input().controller(0).instanceGuid();
    const Guid second = host.input().controller(1).instanceGuid();

    // The device name before the dot limits the fault to one device. Names count from 0, so this
    // hits the second controller and the first is still created.
    host.faults().failAlways("controller1.CreateDevice");
    EXPECT_NE(create(first), nullptr);
    EXPECT_EQ(create(second), nullptr);
    // failAlways stays in force until cleared; without this line the second device would be null
    // when it is used below.
    host.faults().clearAll();

    // With no device name the fault strikes whichever device makes the call first. That is a, so b
    // then succeeds; as no code is given, the result is FAIL.
    host.faults().failOnce("GetCapabilities");
    Device* a = create(first);
    Device* b = create(second);
    DevCaps caps;
    caps.size = sizeof caps;
    EXPECT_EQ(a->getCapabilities(&caps), plat::FAIL);
    EXPECT_EQ(b->getCapabilities(&caps), plat::OK);
}

TEST_F(DirectInputObject, DevicesAreFreedWithTheirLastReference)
{
    Device* keyboard = nullptr;
    // Calls createDevice directly because the fixture's create would also release the device in
    // TearDown, after this test has already freed it.
    ASSERT_EQ(directInput->createDevice(GUID_SysKeyboard, &keyboard), plat::OK);
    keyboard->addRef();
    // release returns the references that remain: two become one, then zero. The log gains its
    // entry at zero, not at the first call.
    EXPECT_EQ(keyboard->release(), 1u);
    EXPECT_EQ(host.log().count("Release"), 0u);
    EXPECT_EQ(keyboard->release(), 0u);
    const auto released = host.log().named("Release");
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(std::get<std::string>(released[0].args[0]), "keyboard");
}
