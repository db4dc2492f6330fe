#include "windows/lcr/pinetwork.h"

#include "calc/numbers.h"

#include <gtest/gtest.h>

using namespace zf;

TEST(PiNetwork, MatchesAValveDownToTheLine)
{
    EXPECT_NEAR(pinetwork::minimumQ(2000, 50), 6.2450, 1e-4);
    const pinetwork::Reactances x = pinetwork::reactances(2000, 50, 10);
    EXPECT_NEAR(x.input, 200.0, 1e-9);
    EXPECT_NEAR(x.output, 40.4888, 1e-4);
    EXPECT_NEAR(x.coil, 222.4734, 1e-4);
}

// Two negative resistances pass the windows' own checks but match nothing.
TEST(PiNetwork, NoMinimumQWithoutAMatch)
{
    EXPECT_THROW(pinetwork::minimumQ(-50, -2000), ArithmeticFault);
}
