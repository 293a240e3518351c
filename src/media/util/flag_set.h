#pragma once

#include <cstdint>

inline constexpr int FLAGSET_OK = 0;
inline constexpr int FLAGSET_NO_MEMORY = 2;
inline constexpr int FLAGSET_EMPTY = 4;
inline constexpr int FLAGSET_OUT_OF_RANGE = 5;

// An owned bit set of a size fixed when allocated; bit b lives in byte b / 8
// under 1 << (b % 8). It holds one byte more than a multiple of 8 needs, and
// every bit of that byte is usable.
class FlagSet {
public:
    explicit FlagSet(std::uint32_t nbits);
    ~FlagSet() { release(); }
    FlagSet(const FlagSet&) = delete;
    FlagSet& operator=(const FlagSet&) = delete;

    void init();
    int allocate(std::uint32_t nbits);
    int set(std::uint32_t bit);
    int reset(std::uint32_t bit);
    int get(std::uint32_t bit) const;
    bool test(std::uint32_t bit) const;
    void release();

    static std::uint32_t bytesFor(std::uint32_t nbits) { return nbits / 8 + 1; }
    bool inRange(std::uint32_t bit) const { return bytesFor(bit) <= byteCount; }

    std::uint8_t* bits = nullptr;
    std::uint32_t byteCount = 0;
};
