#pragma once

#include <concepts>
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
        return run(name, [&] { return std::move(args); }, std::forward<Operation>(operation));
    }
    // The same with the arguments made only when the log keeps the call:
    // the device's calls come thousands a frame.
    template <typename MakeArgs, typename Operation>
        requires std::invocable<MakeArgs>
    auto run(std::string_view name, MakeArgs&& makeArgs, Operation&& operation)
    {
        const auto fault = faults_.check(name);
        const auto result = fault ? static_cast<decltype(operation())>(*fault) : operation();
        log_.record(name, log_.keepingNow() ? makeArgs() : std::vector<Value>{}, static_cast<std::int64_t>(result));
        return result;
    }
    void record(std::string_view name, std::vector<Value> args) { log_.record(name, std::move(args)); }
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

// Arguments made only if the log keeps the call, from copies of the values.
template <typename... Values>
auto later(Values... values)
{
    return [=] { return std::vector<Value>{arg(values)...}; };
}

void appendMatrix(std::vector<Value>& args, const gfx::Matrix* m);
void appendLight(std::vector<Value>& args, const gfx::Light* light);
void appendMaterial(std::vector<Value>& args, const gfx::Material* material);
void appendRect(std::vector<Value>& args, const win::Rect* rect);

}  // namespace plat::fake
