#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plat::fake {

// One argument of a recorded call, kept with its type.
using Value = std::variant<std::int64_t, double, std::string, const void*>;

struct Call {
    std::string name;
    std::vector<Value> args;
    std::int64_t result = 0;
};

// Every call the fake back end saw, in order.
class CallLog {
public:
    void record(std::string name, std::vector<Value> args = {}, std::int64_t result = 0);
    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> named(std::string_view name) const;
    std::size_t count(std::string_view name) const;
    // Names of all calls in order, for order checks.
    std::vector<std::string> names() const;
    // Index of the first call of `name` at or after `from`; npos when none.
    std::size_t find(std::string_view name, std::size_t from = 0) const;
    void clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
};

}  // namespace plat::fake
