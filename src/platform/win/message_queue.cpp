#include "platform/win/message_queue.h"

namespace plat::win {

std::optional<Message> MessageQueue::take(const Window* window, bool remove)
{
    for (auto it = messages_.begin(); it != messages_.end(); ++it) {
        // The quit message belongs to the thread, not to a window.
        if (window != nullptr && it->window != window && it->message != WM_QUIT) continue;
        Message found = *it;
        if (remove) messages_.erase(it);
        return found;
    }
    return std::nullopt;
}

}  // namespace plat::win
