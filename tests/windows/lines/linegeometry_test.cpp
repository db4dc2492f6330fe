#include "windows/lines/linegeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zf {
namespace {

// A single-precision value stands for the decimal it shows, so that an exact
// half in that decimal is still a half when rounded.
TEST(LineGeometry, SingleAsTheDecimalItShows)
{
    const struct {
        float single;
        double decimal;
    } cases[] = {{1.885f, 1.885}, {0.754f, 0.754}, {18.85f, 18.85}, {16800.2f, 16800.2}, {0.1f, 0.1}, {-2.5f, -2.5}};
    for (const auto &c : cases)
        EXPECT_EQ(singleAsShown(c.single), c.decimal) << c.decimal;
    // The float itself lies below the half.
    EXPECT_LT(double(1.885f), 1.885);
}

// 24.2 / log10(4h / d) pF and (9.21 log10(ratio) + 1) / 10 µH per metre.
TEST(LineGeometry, OverheadLinePerMetre)
{
    const struct {
        double h, d, picofarad;
    } toEarth[] = {{10000, 2, 5.626559225}, {500, 1, 7.331045168}, {1, 3.99, 22261.1508}};
    for (const auto &c : toEarth)
        EXPECT_NEAR(overhead::capacitanceToEarth(c.h, c.d), c.picofarad, 1e-4) << c.h << " " << c.d;
    EXPECT_NEAR(overhead::inductance(std::log10(20000.0)), 4.061248626, 1e-9);
    EXPECT_NEAR(overhead::inductance(std::log10(50.0)), 1.664751374, 1e-9);
    EXPECT_DOUBLE_EQ(overhead::inductance(0), 0.1);
    EXPECT_EQ(overhead::microhenryPerMetre(), QStringLiteral(" ") + QChar(0xB5) + QStringLiteral("H PER METRO"));
}

} // namespace
} // namespace zf
