#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/dsound/buffer.h"

namespace plat::dsound {

class StreamBuffer;

// Where playing stream buffers are heard: the real back end's mixer.
class StreamOutput {
public:
    virtual ~StreamOutput() = default;
    virtual void attach(StreamBuffer& buffer) = 0;
    virtual void detach(StreamBuffer& buffer) = 0;
};

// A buffer of PCM that one thread locks and refills while the mixer reads
// it. A lock hands out a private copy of the range, written back at unlock,
// so the game never writes memory the mixer is reading.
class StreamBuffer : public Buffer {
public:
    // `desc` has passed the device's checks; `output` may be null (nothing
    // is heard).
    StreamBuffer(const BufferDesc& desc, StreamOutput* output);
    ~StreamBuffer() override;

    Result lock(std::uint32_t offset, std::uint32_t bytes, void** ptr1, std::uint32_t* bytes1, void** ptr2,
                std::uint32_t* bytes2, std::uint32_t flags) override;
    Result unlock(void* ptr1, std::uint32_t bytes1, void* ptr2, std::uint32_t bytes2) override;
    Result play(std::uint32_t reserved, std::uint32_t priority, std::uint32_t flags) override;
    Result stop() override;
    Result getCurrentPosition(std::uint32_t* playCursor, std::uint32_t* writeCursor) override;
    // A stream buffer has no effects to clear.
    Result setFX(std::uint32_t count, const EffectDesc* effects, std::uint32_t* results) override;

    const WaveFormatEx& format() const { return format_; }
    std::uint32_t size() const { return static_cast<std::uint32_t>(memory_.size()); }
    bool playing() const;
    bool looping() const;

    // The mixer's side: copies what plays next and moves the play cursor on
    // by as much. Nothing while stopped; a buffer that does not loop stops
    // at its end and rewinds.
    std::size_t consume(std::uint8_t* out, std::size_t bytes);

protected:
    void movePlayCursor(std::uint32_t position);
    std::vector<std::uint8_t> contents() const;

private:
    mutable std::mutex mutex_;
    const WaveFormatEx format_;
    std::vector<std::uint8_t> memory_;
    std::vector<std::uint8_t> staging_;  // what a lock hands out
    bool locked_ = false;
    std::uint32_t lockOffset_ = 0;
    std::uint32_t lockBytes1_ = 0;
    std::uint32_t lockBytes2_ = 0;
    bool playing_ = false;
    bool looping_ = false;
    std::uint32_t playCursor_ = 0;
    StreamOutput* const output_;
};

}  // namespace plat::dsound
