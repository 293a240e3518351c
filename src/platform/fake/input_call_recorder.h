#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fake/call_log.h"
#include "platform/fake/fault_plan.h"
#include "platform/result.h"

namespace plat::fake {

// Faults and records for the fake input objects. A call on a named device
// fails when the plan names "<device>.<Call>" or else "<Call>"; calls of the
// input system itself pass no device name.
class InputCallRecorder {
public:
    InputCallRecorder(CallLog& log, FaultPlan& faults) : log_(log), faults_(faults) {}

    std::optional<Result> fault(std::string_view device, std::string_view call);
    // Records the call and passes its result on.
    Result record(std::string_view call, std::vector<Value> args, Result result);

private:
    CallLog& log_;
    FaultPlan& faults_;
};

}  // namespace plat::fake
