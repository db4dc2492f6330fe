#include "windows/antennas/signalstrength.h"

#include <gtest/gtest.h>

namespace zf {
namespace {

// The magnetic field of the received plane wave is E / η0, η0 = µ0 c = 376.730 Ω
// (CODATA), whatever the gains and the path: worked by hand from the electric
// field each case shows, 1000 · E / 376.730 µA/m for E in mV/m. A field taken
// as 3.14 · 100 · E / 120 would be 1.4 % lower.
TEST(ReceivedSignal, MagneticFieldIsTheElectricOverTheFreeSpaceImpedance)
{
    const struct {
        double watts, km, mhz, txGain, rxGain, milliVPerM, microAPerM;
    } cases[] = {
        {100, 10, 145, 1.64, 1.64, 7.01427, 18.6188},   // two dipoles on 2 m
        {50, 20, 432, 25, 10, 9.68246, 25.7013},        // two Yagis on 70 cm
        {1000, 1, 14.2, 10, 5, 547.723, 1453.885},      // a strong field on 20 m
    };
    for (const auto &c : cases) {
        const ReceivedSignal s = receivedSignal(c.watts, c.km, c.mhz, c.txGain, c.rxGain);
        EXPECT_NEAR(s.fieldMilliVPerM / c.milliVPerM, 1, 1e-5) << c.watts << " W at " << c.km << " km";
        EXPECT_NEAR(s.magneticMicroAPerM / c.microAPerM, 1, 2e-6) << c.watts << " W at " << c.km << " km";
    }
}

} // namespace
} // namespace zf
