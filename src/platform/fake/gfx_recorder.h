#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/fake/call_log.h"
#include "platform/fake/fault_plan.h"
#include "platform/gfx/types.h"
#include "platform/win/types.h"

namespace plat::fake {

// How the fake graphics objects record a call: the fault plan decides
// first; an operation that is not made to fail runs, and the call goes into
// the log with its result.
class GfxRecorder {
public:
    GfxRecorder(CallLog& log, FaultPlan& faults) : log_(log), faults_(faults) {}

    template <typename Operation>
    auto run(std::string_view name, std::vector<Value> args, Operation&& operation)
    {
        const auto fault = faults_.check(name);
        const auto result = fault ? static_cast<decltype(operation())>(*fault) : operation();
        log_.record(std::string(name), std::move(args), static_cast<std::int64_t>(result));
        return result;
    }
    void record(std::string_view name, std::vector<Value> args) { log_.record(std::string(name), std::move(args)); }
    FaultPlan& faults() { return faults_; }

private:
    CallLog& log_;
    FaultPlan& faults_;
};

// Arguments as the log keeps them.
inline Value arg(std::int64_t v) { return v; }
inline Value arg(std::uint32_t v) { return std::int64_t{v}; }
inline Value arg(std::int32_t v) { return std::int64_t{v}; }
inline Value arg(float v) { return double{v}; }
inline Value arg(const void* p) { return p; }
inline Value arg(std::string s) { return s; }

void appendMatrix(std::vector<Value>& args, const gfx::Matrix* m);
void appendLight(std::vector<Value>& args, const gfx::Light* light);
void appendMaterial(std::vector<Value>& args, const gfx::Material* material);
void appendRect(std::vector<Value>& args, const win::Rect* rect);

}  // namespace plat::fake
