#pragma once

#include <cstdint>

#include "platform/dsound/buffer.h"
#include "platform/dsound/stream_buffer.h"
#include "platform/ref_counted.h"
#include "platform/result.h"
#include "platform/win/types.h"

namespace plat::dsound {

// The device object: makes the stream buffers the game fills.
class DirectSound : public RefCounted {
public:
    explicit DirectSound(StreamOutput* output) : output_(output) {}

    virtual Result setCooperativeLevel(win::Window* window, std::uint32_t level);
    // PCM buffers only (see playablePcm), a whole number of blocks long.
    virtual Result createSoundBuffer(const BufferDesc* desc, Buffer** out, void* outer);

protected:
    virtual StreamBuffer* makeStreamBuffer(const BufferDesc& desc);

private:
    StreamOutput* const output_;
};

}  // namespace plat::dsound
