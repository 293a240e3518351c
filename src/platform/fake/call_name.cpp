/*
 * Gives each distinct name one stored text and an id, which is its index in names_.
 */
#include "platform/fake/call_name.h"

namespace plat::fake {

CallName CallNames::intern(std::string_view name)
{
    if (const CallName* known = find(name)) return *known;
    const auto id = static_cast<std::uint32_t>(texts_.size());
    // The map key must view this stored copy, not the caller's text; growing a deque at its end
    // leaves earlier elements in place.
    const std::string& text = texts_.emplace_back(name);
    ids_.emplace(text, id);
    return names_.emplace_back(&text, id);
}

const CallName* CallNames::find(std::string_view name) const
{
    const auto it = ids_.find(name);
    return it == ids_.end() ? nullptr : &names_[it->second];
}

}  // namespace plat::fake
