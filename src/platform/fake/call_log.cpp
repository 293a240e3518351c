/*
 * Counts each call by the id of its interned name and stores it in full only when the recording
 * keeps the current frame.
 */
#include "platform/fake/call_log.h"

#include <algorithm>

namespace plat::fake {

void CallLog::record(std::string_view name, std::vector<Value> args, std::int64_t result)
{
    const CallName interned = names_.intern(name);
    // Ids are indexes here: id 5 grows the table to 6 entries.
    if (counts_.size() <= interned.id()) counts_.resize(interned.id() + 1, 0);
    ++counts_[interned.id()];
    if (keepingNow()) calls_.push_back(Call{interned, std::move(args), result, frame_});
    // Raised after the call is stored, so a Present belongs to the frame it ends: the first has
    // frame 0, later calls frame 1.
    if (interned == present_) ++frame_;
}

std::vector<Call> CallLog::named(std::string_view name) const
{
    std::vector<Call> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out), [&](const Call& c) { return c.name == name; });
    return out;
}

std::size_t CallLog::count(std::string_view name) const
{
    const CallName* known = names_.find(name);
    // After clear a name is still known but may have no counter yet, which reads as 0.
    return known != nullptr && known->id() < counts_.size() ? counts_[known->id()] : 0;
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
    const CallName* known = names_.find(name);
    if (known == nullptr) return std::string::npos;
    for (std::size_t i = from; i < calls_.size(); ++i)
        if (calls_[i].name == *known) return i;
    return std::string::npos;
}

void CallLog::clear()
{
    // names_ stays, so CallName copies held elsewhere remain valid.
    calls_.clear();
    counts_.clear();
}

}  // namespace plat::fake
