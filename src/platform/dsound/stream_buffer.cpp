/*
 * Keeps the PCM in two blocks of equal size: memory_, which consume reads for playback, and
 * staging_, which lock hands to the writer. lock copies the range into staging_, the caller edits
 * it without holding the mutex, and unlock copies it back. The mutex guards the lock record, the
 * play state and both copies, so playback can go on between lock and unlock.
 */
#include "platform/dsound/stream_buffer.h"

#include <algorithm>
#include <cstring>

namespace plat::dsound {

StreamBuffer::StreamBuffer(const BufferDesc& desc, StreamOutput* output)
    : format_(*desc.format), memory_(desc.bufferBytes, 0), staging_(desc.bufferBytes, 0), output_(output)
{
    // By now the members are initialised, but a derived class is not yet constructed, so attach
    // sees a plain StreamBuffer.
    if (output_ != nullptr) output_->attach(*this);
}

StreamBuffer::~StreamBuffer()
{
    // Done in the body, while the mutex and the memory still exist for the output to use.
    if (output_ != nullptr) output_->detach(*this);
}

Result StreamBuffer::lock(std::uint32_t offset, std::uint32_t bytes, void** ptr1, std::uint32_t* bytes1, void** ptr2,
                          std::uint32_t* bytes2, std::uint32_t flags)
{
    if (ptr1 == nullptr || bytes1 == nullptr) return INVALID_CALL;
    const std::uint32_t total = size();
    // Only the length is replaced; the offset still counts. With 100 bytes and offset 30, the
    // regions are 70 and 30 bytes.
    if ((flags & DSBLOCK_ENTIREBUFFER) != 0) bytes = total;
    if (offset >= total || bytes == 0 || bytes > total) return INVALID_CALL;

    std::lock_guard guard(mutex_);
    if (locked_) return INVALID_CALL;
    // With 100 bytes, offset 80 and a request for 50, first is 20 and second is 30. Since bytes
    // never exceeds total, the second region ends at or before offset and cannot overlap the
    // first.
    const std::uint32_t first = std::min(bytes, total - offset);
    // Without a second pointer the lock stops at the end of the buffer.
    const std::uint32_t second = ptr2 != nullptr ? bytes - first : 0;
    std::memcpy(staging_.data() + offset, memory_.data() + offset, first);
    std::memcpy(staging_.data(), memory_.data(), second);
    locked_ = true;
    lockOffset_ = offset;
    lockBytes1_ = first;
    lockBytes2_ = second;

    *ptr1 = staging_.data() + offset;
    *bytes1 = first;
    if (ptr2 != nullptr) *ptr2 = second != 0 ? staging_.data() : nullptr;
    if (bytes2 != nullptr) *bytes2 = second;
    return OK;
}

Result StreamBuffer::unlock(void* ptr1, std::uint32_t bytes1, void* ptr2, std::uint32_t bytes2)
{
    std::lock_guard guard(mutex_);
    if (!locked_) return INVALID_CALL;
    // A refused unlock leaves locked_ set, so the caller can try again with the pointers it was
    // given.
    if (ptr1 != staging_.data() + lockOffset_ || bytes1 > lockBytes1_) return INVALID_CALL;
    const bool secondOk = ptr2 == nullptr ? bytes2 == 0 : ptr2 == staging_.data() && bytes2 <= lockBytes2_;
    if (!secondOk) return INVALID_CALL;
    // Only the bytes reported as written go back; the rest of the locked range keeps its old
    // contents in memory_.
    std::memcpy(memory_.data() + lockOffset_, staging_.data() + lockOffset_, bytes1);
    std::memcpy(memory_.data(), staging_.data(), bytes2);
    locked_ = false;
    return OK;
}

Result StreamBuffer::play(std::uint32_t, std::uint32_t, std::uint32_t flags)
{
    std::lock_guard guard(mutex_);
    // The cursor is not touched, so play after stop goes on from where it was.
    playing_ = true;
    looping_ = (flags & DSBPLAY_LOOPING) != 0;
    return OK;
}

Result StreamBuffer::stop()
{
    std::lock_guard guard(mutex_);
    playing_ = false;
    return OK;
}

Result StreamBuffer::getCurrentPosition(std::uint32_t* playCursor, std::uint32_t* writeCursor)
{
    std::lock_guard guard(mutex_);
    if (playCursor != nullptr) *playCursor = playCursor_;
    // Both cursors report the same position, as writers work on staging_ and need no gap ahead of
    // playback.
    if (writeCursor != nullptr) *writeCursor = playCursor_;
    return OK;
}

Result StreamBuffer::setFX(std::uint32_t, const EffectDesc*, std::uint32_t*) { return INVALID_CALL; }

bool StreamBuffer::playing() const
{
    std::lock_guard guard(mutex_);
    return playing_;
}

bool StreamBuffer::looping() const
{
    std::lock_guard guard(mutex_);
    return looping_;
}

std::size_t StreamBuffer::consume(std::uint8_t* out, std::size_t bytes)
{
    std::lock_guard guard(mutex_);
    std::size_t copied = 0;
    while (playing_ && copied < bytes) {
        // With 100 bytes, the cursor at 90 and 30 wanted, the first chunk is 10. A looping buffer
        // then copies 20 from the start and returns 30; otherwise it stops and returns 10.
        const std::size_t chunk = std::min<std::size_t>(bytes - copied, memory_.size() - playCursor_);
        std::memcpy(out + copied, memory_.data() + playCursor_, chunk);
        copied += chunk;
        playCursor_ += static_cast<std::uint32_t>(chunk);
        if (playCursor_ == memory_.size()) {
            playCursor_ = 0;
            playing_ = looping_;
        }
    }
    return copied;
}

void StreamBuffer::movePlayCursor(std::uint32_t position)
{
    std::lock_guard guard(mutex_);
    // The modulo keeps the cursor below the size; consume needs that, or its chunk length would be
    // wrong.
    playCursor_ = position % size();
}

std::vector<std::uint8_t> StreamBuffer::contents() const
{
    std::lock_guard guard(mutex_);
    return memory_;
}

}  // namespace plat::dsound
