/*
 * Enforces the order of calls that devices share: set a format, acquire, then read. Two flags hold
 * that state, and a check that finds the hardware gone clears the acquisition, so the caller must
 * acquire again.
 */
#include "platform/input/standard_device.h"

namespace plat::input {

Result StandardDevice::setDataFormat(const DataFormat* format)
{
    if (format == nullptr || acquired_ || format->dataSize != stateSize()) return INVALID_CALL;
    formatSet_ = true;
    return OK;
}

Result StandardDevice::setCooperativeLevel(win::Window* window, std::uint32_t flags)
{
    const std::uint32_t known = DISCL_EXCLUSIVE | DISCL_NONEXCLUSIVE | DISCL_FOREGROUND | DISCL_BACKGROUND |
                                DISCL_NOWINKEY;
    // Comparing two bools with != is an exclusive or: neither flag or both together fail.
    const bool oneSharing = ((flags & DISCL_EXCLUSIVE) != 0) != ((flags & DISCL_NONEXCLUSIVE) != 0);
    const bool oneFocus = ((flags & DISCL_FOREGROUND) != 0) != ((flags & DISCL_BACKGROUND) != 0);
    if (window == nullptr || acquired_ || (flags & ~known) != 0 || !oneSharing || !oneFocus) return INVALID_CALL;
    return OK;
}

Result StandardDevice::acquire()
{
    if (!formatSet_) return INVALID_CALL;
    // Tested before acquired_, so a vanished device reports its loss even while the flag is still
    // set.
    if (!present()) return INPUT_LOST;
    if (acquired_) return FALSE_OK;
    acquired_ = true;
    return OK;
}

Result StandardDevice::unacquire()
{
    if (!acquired_) return FALSE_OK;
    acquired_ = false;
    return OK;
}

Result StandardDevice::checkLive()
{
    // Clearing the flag keeps a device that returns from resuming by itself.
    if (!present()) acquired_ = false;
    return acquired_ ? OK : INPUT_LOST;
}

Result StandardDevice::checkRead(std::uint32_t size, const void* data)
{
    if (!formatSet_ || data == nullptr || size != stateSize()) return INVALID_CALL;
    return checkLive();
}

}  // namespace plat::input
