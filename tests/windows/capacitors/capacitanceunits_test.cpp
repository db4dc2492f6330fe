#include "windows/capacitors/capacitanceunits.h"

#include <gtest/gtest.h>

namespace zf {
namespace {

struct UnitCase {
    double picofarad;
    bool withMicro;
    double value;
    const char *unit;
    const char *symbol;  // the unit as a quantity
};

// The steps sit at 1001 and 1000001 pF, not at the round numbers.
const UnitCase kCases[] = {
    {0.5, true, 0.5, "picoF", "pF"},
    {1000, true, 1000, "picoF", "pF"},
    {1000.99, true, 1000.99, "picoF", "pF"},
    {1001, true, 1.001, "nanoF", "nF"},
    {1000000, true, 1000, "nanoF", "nF"},
    {1000000.5, true, 1000.0005, "nanoF", "nF"},
    {1000001, true, 1.000001, "microF", "µF"},
    {4000000, true, 4, "microF", "µF"},
    // Without the micro step everything from 1001 pF up stays in nanofarad.
    {1000, false, 1000, "picoF", "pF"},
    {1001, false, 1.001, "nanoF", "nF"},
    {4000000, false, 4000, "nanoF", "nF"},
};

TEST(CapacitanceUnits, StepsAtTheirLimits)
{
    for (const UnitCase &c : kCases) {
        const ShownCapacitance shown = showCapacitance(c.picofarad, c.withMicro);
        EXPECT_DOUBLE_EQ(shown.value, c.value) << c.picofarad;
        EXPECT_EQ(shown.unit.toStdString(), c.unit) << c.picofarad;
    }
}

// The value written with its unit must name the same capacitance that was
// typed in picofarad: the symbol's SI scale brings it back to farad.
TEST(CapacitanceUnits, QuantityNamesTheSameCapacitance)
{
    for (const UnitCase &c : kCases) {
        const ShownCapacitance shown = showCapacitance(c.picofarad, c.withMicro);
        const Unit unit = shown.quantityUnit();
        EXPECT_EQ(unit.symbol().toStdString(), c.symbol) << c.picofarad;
        EXPECT_EQ(unit.siSymbol().toStdString(), "F") << c.picofarad;
        EXPECT_NEAR(shown.value * unit.siFactor(), c.picofarad * 1e-12, c.picofarad * 1e-24) << c.picofarad;
    }
}

} // namespace
} // namespace zf
