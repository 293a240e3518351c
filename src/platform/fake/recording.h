#pragma once

#include <cstdint>
#include <limits>

namespace plat::fake {

// Which frames the recording back end keeps in full: their calls with
// arguments, draws with state and vertices, and clears. A frame is the
// presents so far (0 until the first Present; a Present belongs to the
// frame it ends). Counts are kept for every frame whatever is chosen.
class Recording {
public:
    // Everything, for as long as the log lives: what unit tests read.
    static Recording everything() { return Recording(0, std::numeric_limits<std::uint64_t>::max()); }
    // Frames first..last, both included.
    static Recording frames(std::uint64_t first, std::uint64_t last) { return Recording(first, last); }
    // No frame: only the counts, at a flat cost for any number of frames.
    static Recording countsOnly() { return Recording(1, 0); }

    bool keeps(std::uint64_t frame) const { return frame >= first_ && frame <= last_; }

private:
    Recording(std::uint64_t first, std::uint64_t last) : first_(first), last_(last) {}

    std::uint64_t first_;
    std::uint64_t last_;
};

}  // namespace plat::fake
