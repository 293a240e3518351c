#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/dsound/stream_buffer.h"
#include "platform/fake/call_recorder.h"

namespace plat::fake {

struct FakeLock {
    std::uint32_t offset = 0;
    std::uint32_t bytes = 0;
    std::uint32_t flags = 0;
    Result result = OK;
};

// A stream buffer that nothing plays: the test moves its play cursor.
// Play, Stop and the last release go to the call log. Lock, Unlock and
// GetCurrentPosition also come from the music refill thread, so they are
// kept in the buffer's own history, which is safe to read while it runs;
// the fault plan can fail them all.
class FakeStreamBuffer final : public dsound::StreamBuffer {
public:
    FakeStreamBuffer(const dsound::BufferDesc& desc, CallRecorder& recorder);
    ~FakeStreamBuffer() override;

    Result lock(std::uint32_t offset, std::uint32_t bytes, void** ptr1, std::uint32_t* bytes1, void** ptr2,
                std::uint32_t* bytes2, std::uint32_t flags) override;
    Result unlock(void* ptr1, std::uint32_t bytes1, void* ptr2, std::uint32_t bytes2) override;
    Result play(std::uint32_t reserved, std::uint32_t priority, std::uint32_t flags) override;
    Result stop() override;
    Result getCurrentPosition(std::uint32_t* playCursor, std::uint32_t* writeCursor) override;

    void setPlayCursor(std::uint32_t position) { movePlayCursor(position); }
    using StreamBuffer::contents;

    std::vector<FakeLock> locks() const;
    std::uint64_t unlocks() const;
    std::uint64_t polls() const;
    // Waits until GetCurrentPosition has been called `count` times in all.
    // The second poll after a cursor move follows the refill the first one
    // started.
    bool waitForPolls(std::uint64_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    CallRecorder& recorder_;
    mutable std::mutex historyMutex_;
    mutable std::condition_variable polled_;
    std::vector<FakeLock> locks_;
    std::uint64_t unlocks_ = 0;
    std::uint64_t polls_ = 0;
};

}  // namespace plat::fake
