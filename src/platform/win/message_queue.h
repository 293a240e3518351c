#pragma once

#include <deque>
#include <optional>

#include "platform/win/types.h"

namespace plat::win {

// The one thread's queue of posted messages, in posting order.
class MessageQueue {
public:
    void post(const Message& message) { messages_.push_back(message); }
    bool empty() const { return messages_.empty(); }
    // The first message for `window` (any window when null); removed when asked.
    std::optional<Message> take(const Window* window, bool remove);
    void clear() { messages_.clear(); }

private:
    std::deque<Message> messages_;
};

}  // namespace plat::win
