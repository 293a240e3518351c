/*
 * Stores flags in a zeroed byte array, with each access checked against the allocated byte count.
 * Asking for 16 bits allocates 3 bytes, so bits 0 to 23 are accepted and bit 24 is out of range.
 */
#include "media/util/flag_set.h"

#include <new>

FlagSet::FlagSet(std::uint32_t nbits) { allocate(nbits); }

void FlagSet::init()
{
    bits = nullptr;
    byteCount = 0;
}

int FlagSet::allocate(std::uint32_t nbits)
{
    // Returns before the release, so a request for zero bits leaves the existing set as it was.
    if (nbits == 0) return FLAGSET_EMPTY;
    release();
    const std::uint32_t bytes = bytesFor(nbits);
    bits = new (std::nothrow) std::uint8_t[bytes]();
    // The old array is gone by now and byteCount is 0, so every bit is out of range.
    if (bits == nullptr) return FLAGSET_NO_MEMORY;
    byteCount = bytes;
    return FLAGSET_OK;
}

int FlagSet::set(std::uint32_t bit)
{
    if (!inRange(bit)) return FLAGSET_OUT_OF_RANGE;
    bits[bit / 8] = static_cast<std::uint8_t>(bits[bit / 8] | (1u << (bit % 8)));
    return FLAGSET_OK;
}

int FlagSet::reset(std::uint32_t bit)
{
    if (!inRange(bit)) return FLAGSET_OUT_OF_RANGE;
    bits[bit / 8] = static_cast<std::uint8_t>(bits[bit / 8] & ~(1u << (bit % 8)));
    return FLAGSET_OK;
}

int FlagSet::get(std::uint32_t bit) const
{
    if (!inRange(bit)) return FLAGSET_OUT_OF_RANGE;
    return (bits[bit / 8] >> (bit % 8)) & 1;
}

// An out-of-range bit reads as false, since get then returns an error code other than 1.
bool FlagSet::test(std::uint32_t bit) const { return get(bit) == 1; }

void FlagSet::release()
{
    delete[] bits;
    bits = nullptr;
    byteCount = 0;
}
