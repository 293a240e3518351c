#pragma once

#include <cstdint>

#include "platform/dsound/buffer.h"
#include "platform/guid.h"
#include "platform/ref_counted.h"
#include "platform/result.h"

namespace plat::dmusic {

class Performance;

// A standard stereo path of one performance; segments play on it only while
// it is active.
class AudioPath : public RefCounted {
public:
    AudioPath(const Performance* owner, bool active) : owner_(owner), active_(active) {}
    ~AudioPath() override;

    virtual Result activate(bool active);
    // Offers the path's buffer: stage DMUS_PATH_BUFFER, buffer 0, index 0.
    virtual Result getObjectInPath(std::uint32_t pchannel, std::uint32_t stage, std::uint32_t buffer, Guid object,
                                   std::uint32_t index, Guid iid, dsound::Buffer** out);

    // Identity only: the path may outlive its performance.
    const Performance* owner() const { return owner_; }
    bool active() const { return active_; }

protected:
    virtual dsound::Buffer* makeBuffer();

private:
    const Performance* const owner_;
    bool active_;
    dsound::Buffer* buffer_ = nullptr;  // made when first asked for
};

}  // namespace plat::dmusic
