/*
 * Holds at most one failure rule per call name. The fail methods replace the name's rule, and
 * check counts down or returns its code. Every access to the map happens under the mutex.
 */
#include "platform/fake/fault_plan.h"

namespace plat::fake {

void FaultPlan::failAlways(std::string call, Result code)
{
    std::lock_guard guard(mutex_);
    rules_[std::move(call)] = Rule{Rule::Kind::Always, 0, code};
}

void FaultPlan::failOnce(std::string call, Result code) { failOnUse(std::move(call), 1, code); }

void FaultPlan::failOnUse(std::string call, std::uint32_t n, Result code)
{
    std::lock_guard guard(mutex_);
    // The count is how many uses pass first: n = 3 stores 2, so the third check fails. Zero acts
    // like 1.
    rules_[std::move(call)] = Rule{Rule::Kind::OnUse, n == 0 ? 0 : n - 1, code};
}

void FaultPlan::clear(std::string_view call)
{
    std::lock_guard guard(mutex_);
    const auto it = rules_.find(call);
    if (it != rules_.end()) rules_.erase(it);
}

void FaultPlan::clearAll()
{
    std::lock_guard guard(mutex_);
    rules_.clear();
}

std::optional<Result> FaultPlan::check(std::string_view call)
{
    std::lock_guard guard(mutex_);
    const auto it = rules_.find(call);
    if (it == rules_.end()) return std::nullopt;
    Rule& rule = it->second;
    if (rule.kind == Rule::Kind::Always) return rule.code;
    if (rule.remaining > 0) {
        --rule.remaining;
        return std::nullopt;
    }
    // Copied out because erase destroys the rule.
    const Result code = rule.code;
    rules_.erase(it);
    return code;
}

}  // namespace plat::fake
