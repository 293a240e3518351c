/*
 * Adds fault injection and bookkeeping to a stream buffer. Each overridden call first asks the
 * recorder for a planned failure and reaches the base class only if there is none. Play, Stop and
 * destruction then go to the shared log, while Lock, Unlock and position polls update a history
 * under historyMutex_. The mutex is taken after the base call, so it is never held during one.
 */
#include "platform/fake/fake_stream_buffer.h"

namespace plat::fake {

FakeStreamBuffer::FakeStreamBuffer(const dsound::BufferDesc& desc, CallRecorder& recorder)
    : StreamBuffer(desc, nullptr), recorder_(recorder)
{
}

FakeStreamBuffer::~FakeStreamBuffer() { recorder_.record("Release", {ptr(this), std::string("Buffer")}, OK); }

Result FakeStreamBuffer::lock(std::uint32_t offset, std::uint32_t bytes, void** ptr1, std::uint32_t* bytes1,
                              void** ptr2, std::uint32_t* bytes2, std::uint32_t flags)
{
    Result r = recorder_.enter("Lock");
    if (succeeded(r)) r = StreamBuffer::lock(offset, bytes, ptr1, bytes1, ptr2, bytes2, flags);
    std::lock_guard guard(historyMutex_);
    // Failed locks are kept too, with their result, so the history shows attempts and not just
    // successes.
    locks_.push_back(FakeLock{offset, bytes, flags, r});
    return r;
}

Result FakeStreamBuffer::unlock(void* ptr1, std::uint32_t bytes1, void* ptr2, std::uint32_t bytes2)
{
    Result r = recorder_.enter("Unlock");
    if (succeeded(r)) r = StreamBuffer::unlock(ptr1, bytes1, ptr2, bytes2);
    std::lock_guard guard(historyMutex_);
    // Counts failed unlocks as well.
    ++unlocks_;
    return r;
}

Result FakeStreamBuffer::play(std::uint32_t reserved, std::uint32_t priority, std::uint32_t flags)
{
    Result r = recorder_.enter("Play");
    if (succeeded(r)) r = StreamBuffer::play(reserved, priority, flags);
    recorder_.record("Play", {ptr(this), num(reserved), num(priority), num(flags)}, r);
    return r;
}

Result FakeStreamBuffer::stop()
{
    Result r = recorder_.enter("Stop");
    if (succeeded(r)) r = StreamBuffer::stop();
    recorder_.record("Stop", {ptr(this)}, r);
    return r;
}

Result FakeStreamBuffer::getCurrentPosition(std::uint32_t* playCursor, std::uint32_t* writeCursor)
{
    Result r = recorder_.enter("GetCurrentPosition");
    if (succeeded(r)) r = StreamBuffer::getCurrentPosition(playCursor, writeCursor);
    {
        std::lock_guard guard(historyMutex_);
        ++polls_;
    }
    // Notified after the mutex is released, so a woken waiter need not block on it at once. No
    // wake-up is lost, because the count changed under the mutex the waiter uses for its test.
    polled_.notify_all();
    return r;
}

std::vector<FakeLock> FakeStreamBuffer::locks() const
{
    std::lock_guard guard(historyMutex_);
    // Returns a copy, so the caller can go through it while another thread adds locks.
    return locks_;
}

std::uint64_t FakeStreamBuffer::unlocks() const
{
    std::lock_guard guard(historyMutex_);
    return unlocks_;
}

std::uint64_t FakeStreamBuffer::polls() const
{
    std::lock_guard guard(historyMutex_);
    return polls_;
}

bool FakeStreamBuffer::waitForPolls(std::uint64_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock guard(historyMutex_);
    // The count is a total since construction: after 5 polls, waiting for two more takes a count
    // of 7. Gives true at once if it is already reached, and false on timeout.
    return polled_.wait_for(guard, timeout, [&] { return polls_ >= count; });
}

}  // namespace plat::fake
