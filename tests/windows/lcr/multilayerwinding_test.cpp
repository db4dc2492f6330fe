/*
 * Checks that multilayer::inductance gives each coil's microhenry value to one part in a billion,
 * and that multilayer::turnsFor recovers the turn count from that inductance.
 */
#include "windows/lcr/multilayerwinding.h"

#include <gtest/gtest.h>

namespace zf {
namespace {

struct Coil {
    double a, b, c, turns, microhenry;
};

// Mean radius, width and depth in centimetres.
const Coil kCoils[] = {
    {1.5, 2.0, 1.0, 200, 28350.0 / 37},
    {1.125, 2.0, 0.25, 200, 585.206422},
    {2.25, 2.0, 2.5, 2000, 112898.230088},
};

TEST(MultilayerWinding, WheelerAndItsInverse)
{
    for (const Coil &coil : kCoils) {
        const double L = multilayer::inductance(coil.a, coil.b, coil.c, coil.turns);
        EXPECT_NEAR(L, coil.microhenry, coil.microhenry * 1e-9);
        // The computed L, not the table value, goes back in, so this checks the inverse on its
        // own.
        EXPECT_NEAR(multilayer::turnsFor(coil.a, coil.b, coil.c, L), coil.turns, 1e-9);
    }
}

} // namespace
} // namespace zf
