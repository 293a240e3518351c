/*
 * Creates the DirectInput object a game asks for as a recording wrapper around a standard one,
 * both working on the same fake devices. Argument checks come first, then the fault plan, then
 * creation, and the outcome of whichever step ended the call is logged.
 */
#include "platform/fake/fake_input.h"

#include <new>

#include "platform/fake/recording_direct_input.h"
#include "platform/input/standard_direct_input.h"

namespace plat::fake {

namespace {

Result makeRecorded(InputCallRecorder& recorder, FakeDevices& devices, input::DirectInput** out)
{
    auto* inner = new (std::nothrow) input::StandardDirectInput(devices);
    if (inner == nullptr) return OUT_OF_MEMORY;
    *out = new (std::nothrow) RecordingDirectInput(recorder, devices, inner);
    if (*out != nullptr) return OK;
    // Without a wrapper nobody else holds the inner object, so it is released here. On success it
    // stays with the wrapper. The failed new has already left *out null.
    inner->release();
    return OUT_OF_MEMORY;
}

}  // namespace

FakeInput::FakeInput(CallLog& log, FaultPlan& faults, VirtualClock& clock) : recorder_(log, faults), devices_(clock)
{
}

Result FakeInput::directInput8Create(win::Instance* instance, std::uint32_t version, input::DirectInput** out)
{
    Result result = input::checkCreateArguments(instance, version, out);
    // No planned fault counts as OK. Bad arguments skip this step, so they do not consult the
    // plan.
    if (succeeded(result)) result = recorder_.fault("", "DirectInput8Create").value_or(OK);
    // makeRecorded writes through out unchecked and relies on checkCreateArguments having passed.
    if (succeeded(result)) result = makeRecorded(recorder_, devices_, out);
    return recorder_.record("DirectInput8Create",
                            {static_cast<const void*>(instance), static_cast<std::int64_t>(version)}, result);
}

}  // namespace plat::fake
