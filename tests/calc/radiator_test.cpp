#include "calc/radiator.h"

#include "calc/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zf {
namespace {

// 2πε0 per decade: a 5 m vertical of 20 mm on the ground (2L / (√3 d) = 288.675)
// has 49.18 pF, the 2 mm wire 10 m long 64.34 pF.
TEST(Radiator, VerticalCapacitance)
{
    EXPECT_NEAR(radiator::verticalCapacitance(5, 2 * 5000 / (1.732051 * 20)), 49.1788, 1e-4);
    EXPECT_NEAR(radiator::verticalCapacitance(10, 2 * 10000 / (1.732051 * 2)), 64.3371, 1e-4);
}

// The thin monopole with a sinusoidal current, referred to its base current.
// References: the closed form in sine and cosine integrals for the dipole
// (R = 60 {γ + ln kl − Ci kl + ½ sin kl [Si 2kl − 2 Si kl]
//  + ½ cos kl [γ + ln(kl/2) + Ci 2kl − 2 Ci kl]} at the current maximum),
// divided by sin² kh to refer it to the base and halved for the monopole,
// evaluated with 15 digits; and, for the very short one, its limit 40π² (h/λ)².
TEST(Radiator, MonopoleRadiationResistance)
{
    const double quarterWave = 299.792458 / 7.05 / 4;
    const struct {
        double metres, mhz, ohm;
    } cases[] = {
        {5, 7.05, 5.885708},            // the 5 m whip on 40 m: not (24 h/λ)² = 7.95
        {1, 7.05, 0.2189589},           // a 1 m whip: not 0.32
        {quarterWave, 7.05, 36.56480},  // the quarter wave
        {0.3 * 299.792458 / 14, 14, 66.23387},
        {0.75 * 299.792458 / 14, 14, 52.74712},   // past the half-wave node
        {1.3 * 299.792458 / 14, 14, 92.10581},    // several lobes
        {0.01, 1, 40 * M_PI * M_PI * std::pow(0.01 / 299.792458, 2)},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(radiator::monopoleRadiationResistance(c.metres, c.mhz) / c.ohm, 1, 2e-7)
            << c.metres << " m at " << c.mhz << " MHz";
}

// The short monopole loaded by a coil, against a moment-method solution of the
// 2.5 m whip at 7.05 MHz over a perfect ground (Balanis, Antenna Theory, §8.3:
// Pocklington's equation with the coil as a lumped reactance that resonates
// the whip): 1.71, 2.88 and 4.24 Ohm with the coil 0.25, 1.0 and 1.75 m up.
// The formula's assumed current (uniform below the coil, linear above it,
// Terman, Radio Engineers' Handbook, the loaded antenna) stays within 8 % of it,
// where a formula blind to the coil's height, 1.99 Ohm, misses by up to 53 %.
TEST(Radiator, LoadedMonopoleAgainstMomentMethod)
{
    const struct {
        double coilMetres, ohm;
    } cases[] = {{0.25, 1.71}, {1.0, 2.88}, {1.75, 4.24}};
    for (const auto &c : cases)
        EXPECT_NEAR(radiator::loadedMonopoleRadiationResistance(2.5, c.coilMetres, 7.05) / c.ohm, 1, 0.08)
            << "coil at " << c.coilMetres << " m";
}

// Its two ends are the short monopole's textbook limits (Kraus, Antennas, the
// short monopole): coil at the base, triangular current, 40 π² (h / λ)²; coil at
// the top, uniform current, 160 π² (h / λ)². A 1 m whip at 14 MHz, h / λ = 0.046699:
// 0.86094 and 3.44377 Ohm, worked by hand.
TEST(Radiator, LoadedMonopoleLimits)
{
    EXPECT_NEAR(radiator::loadedMonopoleRadiationResistance(1, 0, 14), 0.86094, 1e-4);
    EXPECT_NEAR(radiator::loadedMonopoleRadiationResistance(1, 1, 14), 3.44377, 1e-4);
    for (double coil : {-0.1, 1.1, std::nan("")})
        EXPECT_THROW(radiator::loadedMonopoleRadiationResistance(1, coil, 14), ArithmeticFault) << coil;
    EXPECT_THROW(radiator::loadedMonopoleRadiationResistance(0, 0, 14), ArithmeticFault);
}

// A dipole is twice the monopole of half its length: 10 m on 40 m, 11.77 Ohm.
TEST(Radiator, DipoleRadiationResistance)
{
    EXPECT_NEAR(radiator::dipoleRadiationResistance(10, 7.05), 11.77142, 1e-4);
}

TEST(Radiator, NoMonopoleWithoutHeightOrBeyondAThousandWavelengths)
{
    for (double metres : {0.0, -1.0, 1001 * 299.792458, std::nan("")})
        EXPECT_THROW(radiator::monopoleRadiationResistance(metres, 1), ArithmeticFault) << metres;
    EXPECT_NO_THROW(radiator::monopoleRadiationResistance(999.25 * 299.792458, 1));
}

} // namespace
} // namespace zf
