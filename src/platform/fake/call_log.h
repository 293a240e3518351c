#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/fake/call_name.h"
#include "platform/fake/recording.h"

namespace plat::fake {

// One argument of a recorded call, kept with its type.
using Value = std::variant<std::int64_t, double, std::string, const void*>;

struct Call {
    CallName name;
    std::vector<Value> args;
    std::int64_t result = 0;
    std::uint64_t frame = 0;  // Presents recorded before it
};

// The calls the fake back end saw, in order: all of them, or those of the
// frames the recording keeps. Every call is counted by name either way.
class CallLog {
public:
    CallLog() = default;
    // Its calls point into its own table of names.
    CallLog(const CallLog&) = delete;
    CallLog& operator=(const CallLog&) = delete;

    void record(std::string_view name, std::vector<Value> args = {}, std::int64_t result = 0);
    // Whether what comes now is kept in full (the calls and the draws).
    bool keepingNow() const { return recording_.keeps(frame_); }
    void setRecording(const Recording& recording) { recording_ = recording; }
    // Whether the recording keeps that frame's calls.
    bool keeps(std::uint64_t frame) const { return recording_.keeps(frame); }
    // Presents recorded so far: the frame being recorded.
    std::uint64_t frame() const { return frame_; }

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> named(std::string_view name) const;
    // Calls of `name` since the log began or was cleared, kept or not.
    std::size_t count(std::string_view name) const;
    // Names of the kept calls in order, for order checks.
    std::vector<std::string> names() const;
    // Index of the first kept call of `name` at or after `from`; npos when none.
    std::size_t find(std::string_view name, std::size_t from = 0) const;
    // Forgets the calls and counts; frames go on counting.
    void clear();

private:
    CallNames names_;
    CallName present_ = names_.intern("Present");
    Recording recording_ = Recording::everything();
    std::vector<Call> calls_;
    std::vector<std::size_t> counts_;  // by name id
    std::uint64_t frame_ = 0;
};

}  // namespace plat::fake
