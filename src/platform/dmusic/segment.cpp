#include "platform/dmusic/segment.h"

namespace plat::dmusic {

Result Segment::setRepeats(std::uint32_t repeats)
{
    repeats_ = repeats;
    return OK;
}

Result Segment::setParam(Guid, std::uint32_t, std::uint32_t, std::int32_t, void*) { return NOT_AVAILABLE; }

// The wave is heard straight from memory: there is nothing to hand over.
Result Segment::download(Performance* performance) { return performance != nullptr ? OK : INVALID_CALL; }

Result Segment::unload(Performance* performance) { return performance != nullptr ? OK : INVALID_CALL; }

}  // namespace plat::dmusic
