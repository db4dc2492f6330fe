#include "windows/lcr/audiorcfilter.h"

#include <gtest/gtest.h>

namespace zf {
namespace {

struct Band {
    double hertz, picofarad;
};

// Each band of the ladder at its lower edge and just below it.
const Band kLadder[] = {
    {100000, 660},                    {50000, 660},
    {49999.99, 800},  {10000, 800},   {9999.99, 1500}, {5000, 1500},
    {4999.99, 4700},  {1000, 4700},   {999.99, 15000}, {500, 15000},
    {499.99, 56000},  {100, 56000},   {99.99, 220000}, {10, 220000},
};

TEST(AudioRcLadder, CapacitorByBand)
{
    for (const Band &b : kLadder)
        EXPECT_EQ(audiorc::ladderPicofarad(b.hertz), b.picofarad) << b.hertz << " Hz";
}

TEST(AudioRcLadder, ResistanceMatchesTheReactance)
{
    // 1 / (2π f C) with 2π as 6.28, C in nF, R in kΩ.
    EXPECT_NEAR(audiorc::resistanceKiloohm(4.7, 1000), 33.87992953, 1e-8);
    EXPECT_NEAR(audiorc::resistanceKiloohm(220, 10), 72.37984945, 1e-8);
}

} // namespace
} // namespace zf
