/*
 * Checks that Int16 and Single throw ArithmeticFault on overflow, division by zero or an
 * out-of-range value, instead of wrapping or giving infinity.
 */
#include "calc/checked.h"

#include <gtest/gtest.h>

using namespace zf;

TEST(Checked, SixteenBitArithmeticFaultsInsteadOfWrapping)
{
    EXPECT_EQ(Int16(2.5).value(), 2);  // halves to even when stored
    EXPECT_EQ((Int16(30000) + Int16(2767)).value(), 32767);
    // Division truncates toward zero: -3.5 gives -3, not -4.
    EXPECT_EQ((Int16(-7) / Int16(2)).value(), -3);
    EXPECT_THROW(Int16(30000) + Int16(2768), ArithmeticFault);
    EXPECT_THROW(Int16(-30000) - Int16(2769), ArithmeticFault);
    EXPECT_THROW(Int16(200) * Int16(200), ArithmeticFault);
    // The quotient, 32768, is one past the largest 16-bit value.
    EXPECT_THROW(Int16(-32768) / Int16(-1), ArithmeticFault);
    EXPECT_THROW(Int16(1) / Int16(0.4), ArithmeticFault);  // 0.4 is stored as 0
    // 32767.5 rounds half to even, to 32768, which is out of range.
    EXPECT_THROW(Int16(32767.5), ArithmeticFault);
}

TEST(Checked, SinglePrecisionFaultsInsteadOfInfinity)
{
    EXPECT_EQ(Single(0.1).value(), 0.1f);
    EXPECT_THROW(Single(3e38) * Single(10), ArithmeticFault);
    EXPECT_THROW(Single(3e38) + Single(3e38), ArithmeticFault);
    EXPECT_THROW(Single(1) / Single(0), ArithmeticFault);
    EXPECT_THROW(Single(1e39), ArithmeticFault);
}
