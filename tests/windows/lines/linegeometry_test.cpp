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
    EXPECT_NEAR(overhead::inductance(std::log10(20000.0)), 4.061248626, 1e-9);
    EXPECT_NEAR(overhead::inductance(std::log10(50.0)), 1.664751374, 1e-9);
    EXPECT_DOUBLE_EQ(overhead::inductance(0), 0.1);
    EXPECT_EQ(overhead::microhenryPerMetre(), QStringLiteral(" ") + QChar(0xB5) + QStringLiteral("H PER METRO"));
}

} // namespace
} // namespace zf
