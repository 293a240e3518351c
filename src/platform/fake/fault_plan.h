#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace plat::fake {

// Which named calls of the fake back end fail, and how. Safe to consult
// from the music refill thread.
class FaultPlan {
public:
    void failAlways(std::string call, Result code = FAIL);
    void failOnce(std::string call, Result code = FAIL);
    // Fails the n-th use (1 = the next one) counted from now.
    void failOnUse(std::string call, std::uint32_t n, Result code = FAIL);
    void clear(std::string_view call);
    void clearAll();

    // Counts one use of `call`; the failure code when this use is to fail.
    std::optional<Result> check(std::string_view call);
    // The code to return for a use of `call`: OK unless it is to fail.
    Result resultFor(std::string_view call) { return check(call).value_or(OK); }

private:
    struct Rule {
        enum class Kind { Always, OnUse } kind = Kind::Always;
        std::uint32_t remaining = 0;  // uses before the failing one
        Result code = FAIL;
    };
    std::mutex mutex_;
    std::map<std::string, Rule, std::less<>> rules_;
};

}  // namespace plat::fake
