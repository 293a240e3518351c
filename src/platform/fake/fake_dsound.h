#pragma once

#include "platform/dsound/direct_sound.h"
#include "platform/dsound/system.h"
#include "platform/fake/call_recorder.h"
#include "platform/fake/fake_stream_buffer.h"

namespace plat::fake {

// DirectSoundCreate8 of the fake host: device objects whose buffers nothing
// plays.
class FakeDirectSoundSystem final : public dsound::System {
public:
    explicit FakeDirectSoundSystem(CallRecorder& recorder) : System(nullptr), recorder_(recorder) {}

    Result directSoundCreate8(const Guid* device, dsound::DirectSound** out, void* outer) override;

    // The fake behind a buffer the game holds; null for any other.
    static FakeStreamBuffer* streamBuffer(dsound::Buffer* buffer) { return dynamic_cast<FakeStreamBuffer*>(buffer); }

protected:
    dsound::DirectSound* makeDirectSound() override;

private:
    CallRecorder& recorder_;
};

class FakeDirectSound final : public dsound::DirectSound {
public:
    explicit FakeDirectSound(CallRecorder& recorder) : DirectSound(nullptr), recorder_(recorder) {}
    ~FakeDirectSound() override;

    Result setCooperativeLevel(win::Window* window, std::uint32_t level) override;
    Result createSoundBuffer(const dsound::BufferDesc* desc, dsound::Buffer** out, void* outer) override;

protected:
    dsound::StreamBuffer* makeStreamBuffer(const dsound::BufferDesc& desc) override;

private:
    CallRecorder& recorder_;
};

}  // namespace plat::fake
