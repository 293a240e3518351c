/*
 * Checks the sizes, range limits and reallocation rules of the two small containers. In both, a
 * request for zero elements is refused and leaves the contents alone, while another allocation
 * replaces them with cleared storage.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "media/util/flag_set.h"
#include "media/util/pointer_array.h"

TEST(FlagSet, HoldsOneByteMoreThanAMultipleOfEightNeeds)
{
    struct Case {
        std::uint32_t nbits;
        std::uint32_t bytes;
        std::uint32_t lastBit;
    };
    // The size is nbits / 8 + 1 bytes, so 37 gives 5 and 8 gives 2. The range check follows the
    // bytes, not nbits: with 37 bits requested, bit 39 is still usable and 40 is the first one
    // refused.
    for (const Case c : {Case{37, 5, 39}, Case{8, 2, 15}, Case{12, 2, 15}, Case{1, 1, 7}}) {
        FlagSet flags(c.nbits);
        SCOPED_TRACE(c.nbits);
        EXPECT_EQ(flags.byteCount, c.bytes);
        EXPECT_EQ(flags.set(c.lastBit), FLAGSET_OK);
        EXPECT_TRUE(flags.test(c.lastBit));
        EXPECT_EQ(flags.set(c.lastBit + 1), FLAGSET_OUT_OF_RANGE);
        EXPECT_FALSE(flags.test(c.lastBit + 1));
    }
}

TEST(FlagSet, BitsLiveLeastSignificantFirst)
{
    FlagSet flags(37);
    flags.set(0);
    // Bit 9 is in byte 9 / 8 = 1 at position 9 % 8 = 1, hence the mask 0x02.
    flags.set(9);
    flags.set(39);
    EXPECT_EQ(flags.bits[0], 0x01);
    EXPECT_EQ(flags.bits[1], 0x02);
    EXPECT_EQ(flags.bits[4], 0x80);
    EXPECT_EQ(flags.get(9), 1);
    EXPECT_EQ(flags.get(8), 0);
    EXPECT_EQ(flags.reset(9), FLAGSET_OK);
    EXPECT_EQ(flags.bits[1], 0x00);
}

TEST(FlagSet, OutOfRangeNeverTouchesMemory)
{
    FlagSet flags(37);
    // 40 is the first bit past the five bytes. The values near the 32-bit limit would catch a
    // range check that adds to the index and wraps to a small number.
    for (std::uint32_t bit : {40u, 1000u, 0xFFFFFFF8u, 0xFFFFFFFFu}) {
        EXPECT_EQ(flags.get(bit), FLAGSET_OUT_OF_RANGE);
        EXPECT_FALSE(flags.test(bit));
        EXPECT_EQ(flags.set(bit), FLAGSET_OUT_OF_RANGE);
        EXPECT_EQ(flags.reset(bit), FLAGSET_OUT_OF_RANGE);
    }
}

TEST(FlagSet, AllocatingZeroBitsKeepsWhatWasThere)
{
    FlagSet flags(37);
    flags.set(3);
    EXPECT_EQ(flags.allocate(0), FLAGSET_EMPTY);
    EXPECT_TRUE(flags.test(3));
    EXPECT_EQ(flags.byteCount, 5u);
    // The same size again still clears the bits.
    EXPECT_EQ(flags.allocate(37), FLAGSET_OK);
    EXPECT_FALSE(flags.test(3));
}

TEST(FlagSet, ReleasedOrZeroSizedSetReportsEveryBitOutOfRange)
{
    FlagSet flags(12);
    flags.release();
    EXPECT_EQ(flags.bits, nullptr);
    EXPECT_EQ(flags.byteCount, 0u);
    EXPECT_EQ(flags.get(0), FLAGSET_OUT_OF_RANGE);
    EXPECT_EQ(flags.set(0), FLAGSET_OUT_OF_RANGE);

    FlagSet empty(0);
    EXPECT_EQ(empty.byteCount, 0u);
    EXPECT_FALSE(empty.test(0));
}

TEST(PointerArray, ZeroCountKeepsTheSlots)
{
    PointerArray table;
    int value = 0;
    ASSERT_EQ(table.allocate(2), 0);
    table.items[1] = &value;
    EXPECT_EQ(table.allocate(0), -1);
    EXPECT_EQ(table.count, 2u);
    EXPECT_EQ(table.items[1], &value);
}

TEST(PointerArray, ReallocationGivesFreshNullSlots)
{
    PointerArray table;
    int value = 0;
    ASSERT_EQ(table.allocate(5), 0);
    table.items[0] = &value;
    ASSERT_EQ(table.allocate(3), 0);
    EXPECT_EQ(table.count, 3u);
    // The old pointer in slot 0 must not be carried over, even though the new table is smaller.
    for (std::uint32_t i = 0; i < table.count; ++i) EXPECT_EQ(table.items[i], nullptr);
    table.release();
    EXPECT_EQ(table.count, 0u);
    EXPECT_EQ(table.items, nullptr);
}
