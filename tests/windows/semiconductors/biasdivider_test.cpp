#include "windows/semiconductors/biasdivider.h"

#include <gtest/gtest.h>

namespace zf {
namespace {

// Kirchhoff's current law at the base node, worked by hand: R1 carries the
// divider current Vb / R2 and the base current, with Vcc − Vb across it.
TEST(BiasDivider, UpperResistorCarriesTheDividerAndTheBaseCurrent)
{
    struct Case {
        const char *what;
        double Vcc, Vbase, R2, Ib, R1;
    };
    const Case cases[] = {
        // An unloaded divider: 8 V over 0,1 mA.
        {"no base current", 9, 1, 10000, 0, 80000},
        // The base current adds a tenth: 8 V over 0,11 mA.
        {"base current a tenth of the divider's", 9, 1, 10000, 1e-5, 72727.27},
        // The common-emitter example (12 V, 47 kΩ load, gain 10, β 100):
        // Ic = 6 / 10 340 A, Ve = 0,54545 V, Vb = Ve + 0,7 = 1,24545 V,
        // Ib = 5,8027 µA, R2 = 9 400 Ω: 10,75455 / 138,298 µA = 77 764 Ω.
        {"the common-emitter example", 12, 6.0 / 10340 * 940 + biasdivider::kBaseEmitterVoltage, 9400,
         6.0 / 10340 / 100, 77763.6},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(biasdivider::upperResistor(c.Vcc, c.Vbase, c.R2, c.Ib), c.R1, 0.5) << c.what;
}

} // namespace
} // namespace zf
