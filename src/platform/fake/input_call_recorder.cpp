/*
 * Finds planned faults for input calls and writes finished calls to the log.
 */
#include "platform/fake/input_call_recorder.h"

namespace plat::fake {

std::optional<Result> InputCallRecorder::fault(std::string_view device, std::string_view call)
{
    if (!device.empty()) {
        std::string qualified(device);
        qualified += '.';
        qualified += call;
        // Returning here leaves the bare name unchecked, so this use does not count against its
        // rule.
        if (auto planned = faults_.check(qualified)) return planned;
    }
    return faults_.check(call);
}

Result InputCallRecorder::record(std::string_view call, std::vector<Value> args, Result result)
{
    log_.record(std::string(call), std::move(args), result);
    return result;
}

}  // namespace plat::fake
