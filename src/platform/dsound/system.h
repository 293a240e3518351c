#pragma once

#include "platform/dsound/direct_sound.h"
#include "platform/guid.h"
#include "platform/result.h"

namespace plat::dsound {

// The back end behind DirectSoundCreate8.
class System {
public:
    explicit System(StreamOutput* output) : output_(output) {}
    virtual ~System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    // Only the default device (null or GUID_NULL) exists.
    virtual Result directSoundCreate8(const Guid* device, DirectSound** out, void* outer);

protected:
    virtual DirectSound* makeDirectSound();

private:
    StreamOutput* const output_;
};

}  // namespace plat::dsound
