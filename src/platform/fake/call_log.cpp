#include "platform/fake/call_log.h"

#include <algorithm>

namespace plat::fake {

void CallLog::record(std::string name, std::vector<Value> args, std::int64_t result)
{
    calls_.push_back(Call{std::move(name), std::move(args), result});
}

std::vector<Call> CallLog::named(std::string_view name) const
{
    std::vector<Call> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out), [&](const Call& c) { return c.name == name; });
    return out;
}

std::size_t CallLog::count(std::string_view name) const
{
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.name == name; }));
}

std::vector<std::string> CallLog::names() const
{
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const Call& c : calls_) out.push_back(c.name);
    return out;
}

std::size_t CallLog::find(std::string_view name, std::size_t from) const
{
    for (std::size_t i = from; i < calls_.size(); ++i)
        if (calls_[i].name == name) return i;
    return std::string::npos;
}

}  // namespace plat::fake
