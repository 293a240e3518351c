#pragma once

#include <cstdint>

#include "platform/dmusic/loader.h"
#include "platform/dmusic/performance.h"
#include "platform/dmusic/voice_sink.h"
#include "platform/guid.h"
#include "platform/result.h"

namespace plat::dmusic {

// The back end behind COM start-up and the creation of loaders and
// performances.
class System {
public:
    explicit System(VoiceSink* sink) : sink_(sink) {}
    virtual ~System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    // OK the first time, FALSE_OK when already started; counted.
    virtual Result coInitialize(void* reserved);
    virtual void coUninitialize();
    // Fails while COM is not started, for a class that does not match the
    // interface and for aggregation.
    virtual Result coCreateInstance(Guid clsid, void* outer, std::uint32_t context, Guid iid, Loader** out);
    virtual Result coCreateInstance(Guid clsid, void* outer, std::uint32_t context, Guid iid, Performance** out);

protected:
    virtual Loader* makeLoader();
    virtual Performance* makePerformance();

private:
    Result creatable(Guid clsid, Guid wantedClass, void* outer, Guid iid, Guid wantedIid, const void* out) const;

    VoiceSink* const sink_;
    std::uint32_t starts_ = 0;
};

}  // namespace plat::dmusic
