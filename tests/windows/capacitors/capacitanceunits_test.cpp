#include "windows/capacitors/capacitanceunits.h"

#include <gtest/gtest.h>

namespace zf {
namespace {

struct UnitCase {
    double picofarad;
    bool withMicro;
    double value;
    const char *unit;
};

// The steps sit at 1001 and 1000001 pF, not at the round numbers.
const UnitCase kCases[] = {
    {0.5, true, 0.5, "picoF"},
    {1000, true, 1000, "picoF"},
    {1000.99, true, 1000.99, "picoF"},
    {1001, true, 1.001, "nanoF"},
    {1000000, true, 1000, "nanoF"},
    {1000000.5, true, 1000.0005, "nanoF"},
    {1000001, true, 1.000001, "microF"},
    {4000000, true, 4, "microF"},
    // Without the micro step everything from 1001 pF up stays in nanofarad.
    {1000, false, 1000, "picoF"},
    {1001, false, 1.001, "nanoF"},
    {4000000, false, 4000, "nanoF"},
};

TEST(CapacitanceUnits, StepsAtTheirLimits)
{
    for (const UnitCase &c : kCases) {
        const ShownCapacitance shown = showCapacitance(c.picofarad, c.withMicro);
        EXPECT_DOUBLE_EQ(shown.value, c.value) << c.picofarad;
        EXPECT_EQ(shown.unit.toStdString(), c.unit) << c.picofarad;
    }
}

} // namespace
} // namespace zf
