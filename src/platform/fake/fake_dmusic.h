#pragma once

#include <cstdint>
#include <vector>

#include "platform/dmusic/system.h"
#include "platform/fake/call_recorder.h"

namespace plat::fake {

// One successful PlaySegmentEx, as the log holds it.
struct FakePlay {
    const void* performance = nullptr;
    const void* segment = nullptr;
    const void* path = nullptr;
    std::uint32_t repeats = 0;  // the segment's repeat count at the play
};

// COM start-up and the DirectMusic objects of the fake host.
class FakeDirectMusicSystem final : public dmusic::System {
public:
    explicit FakeDirectMusicSystem(CallRecorder& recorder) : System(nullptr), recorder_(recorder) {}

    Result coInitialize(void* reserved) override;
    void coUninitialize() override;
    Result coCreateInstance(Guid clsid, void* outer, std::uint32_t context, Guid iid, dmusic::Loader** out) override;
    Result coCreateInstance(Guid clsid, void* outer, std::uint32_t context, Guid iid,
                            dmusic::Performance** out) override;

    // Every successful play so far, in order; those of one segment.
    std::vector<FakePlay> plays() const;
    std::vector<FakePlay> playsOf(const dmusic::Segment* segment) const;

protected:
    dmusic::Loader* makeLoader() override;
    dmusic::Performance* makePerformance() override;

private:
    template <class Object>
    Result create(Guid clsid, void* outer, std::uint32_t context, Guid iid, Object** out);

    CallRecorder& recorder_;
};

}  // namespace plat::fake
