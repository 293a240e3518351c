/*
 * Checks when constructing an InputSystem makes a DirectInput object, and what its handles hold
 * after a refusal, a failed creation and a release, reading the fake host's log for the calls
 * made.
 */
#include "media/input/input_system.h"

#include "media_input_fixture.h"

namespace {
class InputSystemTest : public MediaInputFixture {};
}  // namespace

TEST_F(InputSystemTest, MakesDirectInputOnlyWithInstanceAndWindow)
{
    struct Case {
        plat::win::Instance* instance;
        bool withWindow;
        bool made;
    };
    plat::win::Instance* module = plat::win::currentInstance();
    for (const Case& c : {Case{module, true, true}, Case{nullptr, true, false}, Case{module, false, false}}) {
        host.log().clear();
        InputSystem system(c.instance, c.withWindow ? window : nullptr);
        EXPECT_EQ(system.directInput != nullptr, c.made);
        EXPECT_EQ(system.instance, c.made ? module : nullptr);
        EXPECT_EQ(system.window, c.made ? window : nullptr);
        const auto created = host.log().named("DirectInput8Create");
        ASSERT_EQ(created.size(), c.made ? 1u : 0u);
        if (c.made) {
            EXPECT_EQ(std::get<std::int64_t>(created[0].args[1]), 0x0800);
        }
    }
}

TEST_F(InputSystemTest, FailedCreationKeepsTheHandlesAndNoObject)
{
    // Here the creation call is made and fails, so window stays set, unlike in the refused cases
    // above; directInput is the field that tells whether an object exists.
    host.faults().failAlways("DirectInput8Create");
    makeInput();
    EXPECT_EQ(input->directInput, nullptr);
    EXPECT_EQ(input->window, window);
}

TEST_F(InputSystemTest, ReleaseFreesTheObjectOnceAndClearsTheFields)
{
    makeInput();
    input->release();
    EXPECT_EQ(input->directInput, nullptr);
    EXPECT_EQ(input->instance, nullptr);
    EXPECT_EQ(input->window, nullptr);
    // The second release and the destructor both find cleared fields, so a single Release is
    // logged.
    input->release();
    input.reset();
    EXPECT_EQ(devicesOf("Release"), (Names{"directInput"}));
}
