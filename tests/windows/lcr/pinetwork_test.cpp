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

// The parts at 7 MHz: C = 159000 / (X f) in pF and L = X / (6.28318 f) in µH,
// from the reactances above (an exact 1 / 2π would give 113.68 pF, 561.55 pF
// and 5.0582 µH).
TEST(PiNetwork, PartsOfAValveTankAt7MHz)
{
    const pinetwork::Network n = pinetwork::design(2000, 50, 10, 7);
    EXPECT_NEAR(n.C1, 113.5714, 1e-4);
    EXPECT_NEAR(n.C2, 561.0015, 1e-4);
    EXPECT_NEAR(n.L, 5.05825, 1e-5);
    EXPECT_EQ(n.Rin, 2000);
    EXPECT_EQ(n.f, 7);
}

// Two negative resistances pass the windows' own checks but match nothing.
TEST(PiNetwork, NoMinimumQWithoutAMatch)
{
    EXPECT_THROW(pinetwork::minimumQ(-50, -2000), ArithmeticFault);
}
