/*
 * Counts COM starts and creates loaders and performances while that count is above zero. Both
 * creation calls share the checks in creatable and then call a virtual maker, so a subclass can
 * supply its own objects and keep the checks.
 */
#include "platform/dmusic/system.h"

namespace plat::dmusic {

Result System::coInitialize(void*) { return starts_++ == 0 ? OK : FALSE_OK; }

void System::coUninitialize()
{
    // Without the test, a surplus call would wrap the unsigned count to 0xFFFFFFFF and COM would
    // count as started.
    if (starts_ > 0) --starts_;
}

Result System::coCreateInstance(Guid clsid, void* outer, std::uint32_t, Guid iid, Loader** out)
{
    const Result r = creatable(clsid, CLSID_DirectMusicLoader, outer, iid, IID_IDirectMusicLoader8, out);
    // A failed check leaves the caller's pointer unwritten.
    if (succeeded(r)) *out = makeLoader();
    return r;
}

Result System::coCreateInstance(Guid clsid, void* outer, std::uint32_t, Guid iid, Performance** out)
{
    const Result r = creatable(clsid, CLSID_DirectMusicPerformance, outer, iid, IID_IDirectMusicPerformance8, out);
    if (succeeded(r)) *out = makePerformance();
    return r;
}

Loader* System::makeLoader() { return new Loader; }

Performance* System::makePerformance() { return new Performance(sink_); }

Result System::creatable(Guid clsid, Guid wantedClass, void* outer, Guid iid, Guid wantedIid, const void* out) const
{
    if (starts_ == 0) return FAIL;
    if (out == nullptr) return INVALID_CALL;
    if (outer != nullptr || clsid != wantedClass || iid != wantedIid) return NOT_AVAILABLE;
    return OK;
}

}  // namespace plat::dmusic
