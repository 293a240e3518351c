#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "platform/fake/virtual_clock.h"

namespace plat::fake {

// A scripted input state over time. Each read takes the next queued state
// when there is one; otherwise the base state with every span edit whose
// frames cover the clock's presented-frame count, applied in the order they
// were added.
template <class State>
class InputTimeline {
public:
    using Edit = std::function<void(State&)>;

    InputTimeline(const VirtualClock& clock, State initial) : clock_(clock), base_(std::move(initial)) {}

    State& base() { return base_; }
    // Applies while presents() is within first..last, both included.
    void during(std::uint64_t first, std::uint64_t last, Edit edit)
    {
        spans_.push_back(Span{first, last, std::move(edit)});
    }
    void queue(State state) { queued_.push_back(std::move(state)); }
    // Spans held: those that had not ended at the last read, and any added since.
    std::size_t spansHeld() const { return spans_.size(); }

    State next()
    {
        if (!queued_.empty()) {
            State front = std::move(queued_.front());
            queued_.pop_front();
            return front;
        }
        State now = base_;
        const std::uint64_t frame = clock_.presents();
        // The frame count only grows, so a span that has ended never applies
        // again: dropping it keeps a long scripted run from walking (and
        // holding) every span it ever added.
        std::erase_if(spans_, [frame](const Span& span) { return span.last < frame; });
        for (const Span& span : spans_)
            if (frame >= span.first && frame <= span.last) span.edit(now);
        return now;
    }

private:
    struct Span {
        std::uint64_t first;
        std::uint64_t last;
        Edit edit;
    };

    const VirtualClock& clock_;
    State base_;
    std::vector<Span> spans_;
    std::deque<State> queued_;
};

}  // namespace plat::fake
