#pragma once

#include <string>
#include <vector>

#include "platform/fake/call_log.h"
#include "platform/fake/fault_plan.h"
#include "platform/guid.h"
#include "platform/result.h"

namespace plat::fake {

// What the fake sound objects share: the host's log and fault plan.
class CallRecorder {
public:
    CallRecorder(CallLog& log, FaultPlan& faults) : log_(log), faults_(faults) {}

    // OK, or the failure the plan has for this use of `call`.
    Result enter(std::string_view call) { return faults_.resultFor(call); }
    void record(std::string_view call, std::vector<Value> args, Result result)
    {
        log_.record(call, std::move(args), result);
    }

    CallLog& log() { return log_; }

private:
    CallLog& log_;
    FaultPlan& faults_;
};

inline Value ptr(const void* p) { return p; }
inline Value num(std::int64_t n) { return n; }
// The readable name of an identity, as the log shows it.
std::string guidName(Guid guid);

}  // namespace plat::fake
