#include "windows/lcr/coilformulas.h"

#include "calc/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zf {
namespace {

// Nagaoka's published table, by diameter over length.
TEST(CoilFormulas, NagaokaCoefficientMatchesItsTable)
{
    const struct {
        double diameter, coefficient;
    } table[] = {{0.5, 0.8181}, {1, 0.6884}, {2, 0.5255}, {4, 0.3654}};
    for (const auto &row : table)
        EXPECT_NEAR(coil::nagaokaCoefficient(row.diameter, 1), row.coefficient, 1e-4) << row.diameter;
    // The long solenoid has no end effects.
    EXPECT_NEAR(coil::nagaokaCoefficient(1, 1e4), 1, 1e-4);
}

// Rosa's table of the mutual-inductance correction; one turn has none.
TEST(CoilFormulas, RosaCorrectionMatchesItsTable)
{
    const struct {
        double turns, correction;
    } table[] = {{1, 0}, {2, 0.1137}, {4, 0.1973}, {10, 0.2664}, {0.5, 0}};
    for (const auto &row : table)
        EXPECT_NEAR(coil::rosaMutualCorrection(row.turns), row.correction, 1e-4) << row.turns;
}

// 8 turns of 1 mm wire, 1 mm apart, on a 6 mm former (7 mm at the wire
// centres): 157.94 nH; the sum of the mutual inductances of the turns with
// the wire's own inductance at low frequency gives 156.7 nH, and 22.87 turns
// for 0.5 µH.
TEST(CoilFormulas, SingleLayerCoilAndItsTurns)
{
    EXPECT_NEAR(coil::singleLayerInductance(8, 7, 2, 1), 0.157936, 1e-6);
    EXPECT_NEAR(coil::singleLayerInductance(8, 7, 2, 1), 0.1567, 0.01 * 0.1567);
    const double turns = coil::singleLayerTurnsFor(0.5, 7, 2, 1);
    EXPECT_NEAR(turns, 22.776, 1e-3);
    EXPECT_NEAR(turns, 22.87, 0.01 * 22.87);
    EXPECT_NEAR(coil::singleLayerInductance(turns, 7, 2, 1), 0.5, 1e-9);
    // Under one turn there is no other turn to couple with, and still a coil.
    EXPECT_NEAR(coil::singleLayerInductance(coil::singleLayerTurnsFor(0.002, 7, 2, 1), 7, 2, 1), 0.002, 1e-12);
}

TEST(CoilFormulas, NoSingleLayerCoilOfNegativeSizes)
{
    EXPECT_THROW(coil::singleLayerInductance(8, 7, 2, -1), ArithmeticFault);
    EXPECT_THROW(coil::singleLayerInductance(8, 7, -2, 1), ArithmeticFault);
    EXPECT_THROW(coil::singleLayerInductance(8, -7, 2, 1), ArithmeticFault);
    EXPECT_THROW(coil::singleLayerInductance(0, 7, 2, 1), ArithmeticFault);
    EXPECT_THROW(coil::singleLayerTurnsFor(0, 7, 2, 1), ArithmeticFault);
    EXPECT_THROW(coil::singleLayerTurnsFor(-0.5, 7, 2, 1), ArithmeticFault);
}

// The current-sheet square spiral of Mohan, del Mar Hershenson, Boyd and Lee
// (IEEE J. Solid-State Circuits, 1999); a sum of the partial inductances of
// the spiral's straight segments gives 0.552 and 2.327 µH.
TEST(CoilFormulas, SquareSpiral)
{
    EXPECT_NEAR(coil::squareSpiralInductance(5, 9, 27), 0.5541, 1e-4);
    EXPECT_NEAR(coil::squareSpiralInductance(10, 9.5, 28.5), 2.3397, 1e-4);
}

// A straight round wire over a ground plane (Terman; Grover): its partial
// self-inductance less the mutual inductance with its image, the current on
// the wire's surface as at VHF and UHF.
TEST(CoilFormulas, WireOverGroundPlane)
{
    // By hand, Grover's mutual inductance of parallel filaments
    // 0.2 (l ln((l + sqrt(l² + d²)) / d) - sqrt(l² + d²) + d), taken one radius
    // apart for the wire and 2h apart for the image: 6.8137 - 0.4903.
    EXPECT_NEAR(coil::wireOverGroundInductance(10, 0.25, 10), 6.3235, 1e-4);
    // A long wire tends to the line over ground with its current on the
    // surface, 0.2 ln(2h/r) nH/mm, without the 0.05 nH/mm inside the wire.
    EXPECT_NEAR(coil::wireOverGroundInductance(1e5, 0.5, 5) / 1e5, 0.2 * std::log(20.0), 1e-4);
    // With the plane far away, Grover's high-frequency inductance of a straight
    // wire, 0.2 l (ln(2l/r) - 1) nH, 1458.8 nH for 1 m of 1 mm wire (the DC
    // value, with -3/4 instead of -1, is 50 nH higher).
    EXPECT_NEAR(coil::wireOverGroundInductance(1000, 0.5, 1e9), 0.2 * 1000 * (std::log(4000.0) - 1), 0.2);
}

// The mean turn of a winding b deep on a d × y core runs along the sides and
// round the corners at b/2: d y + (d + y) b + π b²/4.
TEST(CoilFormulas, MeanTurnEqualAreaRadius)
{
    EXPECT_NEAR(coil::meanTurnEqualAreaRadius(20, 20, 10), 16.7227, 1e-4);
    // On a core of no size the mean turn is the circle of radius b/2.
    EXPECT_NEAR(coil::meanTurnEqualAreaRadius(0, 0, 10), 5, 1e-12);
}

} // namespace
} // namespace zf

namespace zf {
namespace {

// Free-standing coils (turns, former and wire diameters, pitch, in mm) and
// their first resonance by NEC-2 runs of the free helix, converged within
// 1.5 %: the helical line meets them within 8 %, where a lumped L with
// Medhurst's self-capacitance falls 29–39 % low.
TEST(CoilFormulas, SelfResonanceOfFreeHelices)
{
    const struct {
        double turns, former, wire, pitch, necMegahertz;
    } coils[] = {
        {10, 20, 1.5, 3, 211.9}, {20, 12, 0.8, 1.6, 217.5}, {5, 6, 1, 2, 1344},
        {4, 40, 2, 4, 188.2},    {8, 6, 1, 2, 982.1},
    };
    for (const auto &c : coils) {
        const double f = coil::selfResonantFrequency(c.turns, c.former + c.wire, c.turns * c.pitch);
        EXPECT_NEAR(f / c.necMegahertz, 1, 0.08) << c.turns << " turns on " << c.former << " mm: " << f << " MHz";
    }
}

// The left side of the sheath-helix relation, x² I0K0 / (I1K1), from the
// modified Bessel functions of Abramowitz & Stegun's table 9.8 (at x = 1:
// 1.2660659 × 0.4210244 / (0.5651591 × 0.6019072) = 1.566980); its slope
// d ln/d ln x against the value's own central difference.
TEST(CoilFormulas, SheathHelixLeftSideAndSlope)
{
    const struct {
        double x, left;
    } table[] = {{0.1, 0.04932291206}, {1, 1.566979522}, {2, 4.668027132}, {5, 25.53764538}};
    for (const auto &row : table) {
        const coil::SheathHelixSide side = coil::sheathHelixLeftSide(row.x);
        EXPECT_NEAR(side.value / row.left, 1, 1e-9) << row.x;
        const double h = 1e-4;
        const double difference = (std::log(coil::sheathHelixLeftSide(row.x * std::exp(h)).value)
                                   - std::log(coil::sheathHelixLeftSide(row.x * std::exp(-h)).value))
                                  / (2 * h);
        EXPECT_NEAR(side.slope, difference, 1e-7) << row.x;
    }
}

// The radial decay solves the relation, evaluated here with the Bessel
// functions themselves, from far below the first guess's small-argument form
// (x = 1e-9) to far out where the left side is x² + 1/2.
TEST(CoilFormulas, SheathHelixRadialDecaySolvesTheRelation)
{
    for (double x : {1e-9, 1e-4, 0.05, 0.5, 1.0, 3.0, 15.0, 80.0, 300.0}) {
        const double right = x * x * std::cyl_bessel_i(0, x) * std::cyl_bessel_k(0, x)
                             / (std::cyl_bessel_i(1, x) * std::cyl_bessel_k(1, x));
        EXPECT_NEAR(coil::sheathHelixRadialDecay(right) / x, 1, 1e-12) << x;
    }
    EXPECT_THROW(coil::sheathHelixRadialDecay(0), ArithmeticFault);
}

// At the self-resonance the helical line, with its ends' extension, is half a
// wavelength long: β (l + 0.65/γ + 0.2a) = π, worked here from the frequency
// found through the relation. Close and spaced turns, a long coil, a short
// one of huge diameter, a single turn.
TEST(CoilFormulas, SelfResonanceIsWhereTheLineIsHalfAWavelength)
{
    const struct {
        double turns, meanDiameter, length;
    } coils[] = {{20, 20, 30}, {5, 9, 10}, {1000, 2, 2000}, {3, 500, 2000}, {5, 10000, 5}, {1, 2, 2}, {1.5, 40, 4}};
    for (const auto &c : coils) {
        const double megahertz = coil::selfResonantFrequency(c.turns, c.meanDiameter, c.length);
        const double k = 2 * M_PI * megahertz * 1e6 / 299792458e3;  // per mm
        const double a = c.meanDiameter / 2, cotPsi = M_PI * c.meanDiameter * c.turns / c.length;
        const double gamma = coil::sheathHelixRadialDecay(std::pow(k * a * cotPsi, 2)) / a;
        const double beta = std::sqrt(gamma * gamma + k * k);
        EXPECT_NEAR(beta * (c.length + 0.65 / gamma + 0.2 * a), M_PI, 1e-10)
            << c.turns << " turns on " << c.meanDiameter << " mm: " << megahertz << " MHz";
    }
}

// A 1 m wire of 2 mm: 0.2 (ln 2000 − 3/4) = 1.3702 µH with the current spread
// through it, 0.2 (ln 2000 − 1) = 1.3202 µH on its surface; the surface
// regime from 436.7 kHz (skin depth 0.1 mm in copper, ρ = 1.724e-8 Ω m).
TEST(CoilFormulas, StraightWireInBothRegimes)
{
    EXPECT_NEAR(coil::straightWireInductance(1000, 2), 1.37018, 1e-4);
    EXPECT_NEAR(coil::straightWireInductanceAtRadioFrequency(1000, 2), 1.32018, 1e-4);
    EXPECT_NEAR(coil::copperSurfaceCurrentFrequency(2), 436.7e3, 1e3);
}

} // namespace
} // namespace zf

namespace zf {
namespace {

// Copper's skin depth √(ρ / (π f µ0)) with ρ = 1.7241e-8 Ω m: 66.09 µm at
// 1 MHz, falling as 1/√f (20.90 µm at 10 MHz); and a wire's resistance to
// direct current, ρ l / (π d²/4): 1 m of 1 mm wire is 21.95 mΩ.
TEST(CoilLoss, SkinDepthAndDirectCurrentResistanceOfCopper)
{
    EXPECT_NEAR(coil::copperSkinDepth(1e6), 0.066085, 1e-5);
    EXPECT_NEAR(coil::copperSkinDepth(10e6), 0.020898, 1e-5);
    EXPECT_NEAR(coil::copperDcResistance(1000, 1), 0.021952, 1e-5);
    EXPECT_THROW(coil::copperSkinDepth(0), ArithmeticFault);
    EXPECT_THROW(coil::copperDcResistance(1000, 0), ArithmeticFault);
}

// The ratio of a round wire's resistance to its resistance to direct current,
// against Terman's table of the exact (Bessel function) solution (F. E.
// Terman, Radio Engineers' Handbook, 1943, skin effect in round wires), by
// his x = √2 r / δ; and the limits by hand: 1 + x⁴/192 at low frequencies,
// r/2δ + 1/4 + 3δ/32r where the skin is thin (r = 20 δ: 10.2547).
TEST(CoilLoss, RoundWireResistanceRatioFromDirectCurrentToThinSkin)
{
    const double depth = coil::copperSkinDepth(1e6);
    const struct {
        double x, ratio, tolerance;
    } table[] = {
        {0.5, 1 + 0.0625 / 192, 1e-5}, {1, 1.005, 5e-4},   {2, 1.078, 5e-4},
        {3, 1.318, 5e-4},              {5, 2.043, 5e-4},   {10, 3.799, 5e-4},
        {20 * std::sqrt(2.0), 10.2547, 1e-4},
    };
    for (const auto &row : table) {
        const double diameter = 2 * row.x / std::sqrt(2.0) * depth;
        EXPECT_NEAR(coil::roundWireResistanceRatio(diameter, 1e6), row.ratio, row.tolerance) << "x = " << row.x;
    }
    // No jump where the thin-skin expansion takes over, twelve skin depths.
    const double seam = 24 * depth;
    EXPECT_NEAR(coil::roundWireResistanceRatio(seam * 0.9999, 1e6), coil::roundWireResistanceRatio(seam, 1e6), 1e-3);
}

// Medhurst's table of the coil's resistance over its wire's, straightened,
// by pitch over wire diameter and length over diameter (R. G. Medhurst,
// "H.F. resistance and self-capacitance of single-layer solenoids", Wireless
// Engineer, 1947): its corners and a cell in the middle, and between them
// halfway in each direction: close turns at l/D 1,5 are (5,55 + 4,10)/2; a
// pitch of 1,05 wire diameters lies 0,5238 of the way from 1 to 1,1 in wire
// over pitch, 5,55 − 0,5238 × 1,45 = 4,790 at l/D 1. Beyond ten diameters the
// longest column holds; turns far apart are straight wire.
TEST(CoilLoss, MedhurstProximityFactorFromHisTable)
{
    const struct {
        double lengthOverDiameter, pitchOverWire, factor;
    } table[] = {
        {0, 1, 5.31},   {10, 1, 3.14},    {0, 5, 1.02},    {10, 5, 1.04},  {1, 2, 1.34},
        {1.5, 1, 4.825}, {1, 1.05, 4.7905}, {40, 1, 3.14},  {1, 1e6, 1.0},  {0.5, 1.4, 2.04},
    };
    for (const auto &row : table)
        EXPECT_NEAR(coil::medhurstProximityFactor(row.lengthOverDiameter, row.pitchOverWire), row.factor, 1e-3)
            << "l/D " << row.lengthOverDiameter << ", p/d " << row.pitchOverWire;
    // A wire thicker than its pitch is no winding.
    EXPECT_THROW(coil::medhurstProximityFactor(1, 0.9), ArithmeticFault);
    EXPECT_THROW(coil::medhurstProximityFactor(-1, 2), ArithmeticFault);
}

// 20 close turns of 1,5 mm wire, 20 mm across at the wire centres, at 7 MHz,
// worked by hand: δ = 66,085 µm / √7 = 24,978 µm, r/δ = 30,027, skin ratio
// 15,2666; the helix 20 × √((20π)² + 1,5²) = 1257,0 mm, 12,264 mΩ to direct
// current; Medhurst's factor at l/D 1,5, close turns, 4,825: 0,9034 Ω. The
// same coil of 1 mm wire at 1,5 mm pitch, at 14 MHz: δ = 17,662 µm, r/δ =
// 28,31, ratio 14,408; 27,593 mΩ; the winding 19 × 1,5 + 1 = 29,5 mm long from
// the outside of the first turn to the outside of the last, Medhurst's
// length; factor at p/d 1,5, l/D 1,475, 1,8963 (between rows 1,4 and 1,6,
// 2,1293 and 1,6925, 0,5333 of the way in wire over pitch): 0,7539 Ω (turns ×
// pitch, 30 mm, would give 0,7526 Ω). 5 turns of 1 mm wire at 2 mm pitch, 9 mm
// across at the wire centres, at 145 MHz: the winding 9 mm, l/D 1, factor
// 1,34 at p/d 2; the helix 141,72 mm, 3,1107 mΩ, ratio 45,805: 0,19096 Ω.
TEST(CoilLoss, SingleLayerLossResistanceWorkedByHand)
{
    EXPECT_NEAR(coil::singleLayerLossResistance(20, 20, 1.5, 1.5, 7e6), 0.9034, 0.001);
    EXPECT_NEAR(coil::singleLayerLossResistance(20, 20, 1.5, 1.0, 14e6), 0.7539, 0.0003);
    EXPECT_NEAR(coil::singleLayerLossResistance(5, 9, 2, 1, 145e6), 0.19096, 0.0001);
    EXPECT_THROW(coil::singleLayerLossResistance(20, 20, 1.5, 2, 7e6), ArithmeticFault);
    EXPECT_THROW(coil::singleLayerLossResistance(20, 20, 1.5, 1.5, 0), ArithmeticFault);
}

} // namespace
} // namespace zf
