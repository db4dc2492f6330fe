#include "windows/lines/linegeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zf {
namespace {

// 24.2 / log10(4h / d) pF and (9.21 log10(ratio) + 1) / 10 µH per metre.
TEST(LineGeometry, OverheadLinePerMetre)
{
    const struct {
        double h, d, picofarad;
    } toEarth[] = {{10000, 2, 5.626559225}, {500, 1, 7.331045168}, {1, 3.99, 22261.1508}};
    for (const auto &c : toEarth)
        EXPECT_NEAR(overhead::capacitanceToEarth(c.h, c.d), c.picofarad, 1e-4) << c.h << " " << c.d;
    EXPECT_NEAR(overhead::loopInductance(std::log10(20000.0)), 4.061248626, 1e-9);
    EXPECT_NEAR(overhead::loopInductance(std::log10(50.0)), 1.664751374, 1e-9);
    EXPECT_DOUBLE_EQ(overhead::loopInductance(0), 0.1);
    EXPECT_EQ(overhead::microhenryPerMetre(), QStringLiteral(" ") + QChar(0xB5) + QStringLiteral("H PER METRO"));
}

// A single wire with the earth as return: L = 0.4605 log10(4h / d) + 0.05 µH per
// metre (the handbook's wire over a perfect ground, half the loop of the wire and
// its image). It must agree with the wire's own capacitance: 1 / (c² C) plus
// the wire's internal 0.05 µH.
TEST(LineGeometry, WireOverEarthInductance)
{
    const struct {
        double h, d, microhenry;
    } cases[] = {{10000, 2, 2.0306243}, {500, 1, 1.5701243}, {1, 3.99, 0.0505006}};
    for (const auto &c : cases)
        EXPECT_NEAR(overhead::inductanceOverEarth(c.h, c.d), c.microhenry, 1e-6) << c.h << " " << c.d;
    const double c0 = 299792458, C = overhead::capacitanceToEarth(10000, 2) * 1e-12;
    EXPECT_NEAR(overhead::inductanceOverEarth(10000, 2), 1e6 / (c0 * c0 * C) + 0.05, 0.01);
}

// Two wires above the earth, by their images: C = π ε0 / ln[(2D / d) / √(1 + (D / 2h)²)].
// d 2 mm, D 50 mm, h 10 m: 7.11 pF per metre; high above the earth the line's
// own π ε0 / ln(2D / d); low enough that the argument falls below 1, no line.
TEST(LineGeometry, PairCapacitanceAboveEarth)
{
    const struct {
        double D, h, d, picofarad;
    } cases[] = {{50, 10000, 2, 7.1104576}, {3, 1000, 1, 15.5245552}, {50, 3, 2, 15.5867325}, {0.501, 1000, 1, 13922.2478}};
    for (const auto &c : cases)
        EXPECT_NEAR(overhead::pairCapacitanceAboveEarth(c.D, c.h, c.d), c.picofarad, 1e-4 * c.picofarad)
            << c.D << " " << c.h << " " << c.d;
    EXPECT_NEAR(overhead::pairCapacitanceAboveEarth(50, 1e12, 2), 3.14159265358979 * 8.8541878128 / std::log(50.0), 1e-9);
    EXPECT_LT(overhead::pairCapacitanceAboveEarth(0.6, 0.3, 1), 0);
}

} // namespace
} // namespace zf
