#include "windows/semiconductors/powerclasses.h"
#include "windows/semiconductors/transistormatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace zf {
namespace {

using Complex = std::complex<double>;

struct Designed {
    const char *what;
    double R, Cx, F;
    double L, Cline, Q;
};

// Worked by hand with the L-network formulas of the ARRL Handbook (RF power
// amplifiers, output networks): R ‖ Cx turned into Rs + jXs, Q = √(50 / Rs − 1),
// the capacitor across the line 50 / Q, the coil Q · Rs − Xs.
TEST(TransistorMatch, DesignsTheLNetwork)
{
    const Designed cases[] = {
        // The exciter-to-linear example: 2 Ω ‖ 700 pF, 25 W at 14 MHz. Rs = 1,9701,
        // Xs = −0,2426, Q = 4,9375: 1122,6 pF across the cable and 0,11334 µH.
        {"25 W input at 14 MHz", 2, 700, 14, 0.11334, 1122.6, 4.9375},
        // The final-stage example: 25 V / 6 A = 4,167 Ω ‖ 280 pF at 27 MHz. X = 21,05 Ω,
        // Rs = 4,0096, Xs = −0,7936, Q = 3,3867: 399,27 pF and 0,08472 µH.
        {"16 W final at 27 MHz", 25.0 / 6, 280, 27, 0.084724, 399.27, 3.3867},
        // 20 Ω ‖ 200 pF at 1,6 MHz: X = 497,4 Ω, Rs = 19,968, Q = 1,2264; 2439,8 pF, 2,5158 µH.
        {"lowest class, lowest frequency", 20, 200, 1.6, 2.5158, 2439.8, 1.2264},
        // 1,3 Ω ‖ 1000 pF at 80 MHz: X = 1,989 Ω, Rs = 0,9110, Q = 7,3406; 292,07 pF, 0,014488 µH.
        {"top class, top frequency", 1.3, 1000, 80, 0.014488, 292.07, 7.3406},
        // No capacitance: a plain L from 12,5 Ω, Q = √3; X across the line 28,87 Ω,
        // coil 21,65 Ω at 7 MHz: 787,6 pF, 0,4923 µH.
        {"resistance alone", 12.5, 0, 7, 0.49224, 787.60, 1.7321},
    };
    for (const Designed &c : cases) {
        SCOPED_TRACE(c.what);
        const auto m = transistormatch::design(c.R, c.Cx, c.F);
        ASSERT_TRUE(m.has_value());
        EXPECT_NEAR(m->L, c.L, c.L * 2e-4);
        EXPECT_NEAR(m->Cline, c.Cline, c.Cline * 2e-4);
        EXPECT_NEAR(m->Q, c.Q, 1e-4);
    }
}

TEST(TransistorMatch, NoNetworkWithoutAResistanceBelowTheLine)
{
    // 60 Ω alone is above 50 Ω; 0 and negative resistances cannot be matched.
    for (double R : {60.0, 50.0, 0.0, -4.0})
        EXPECT_FALSE(transistormatch::design(R, 0, 14).has_value()) << R;
    // 60 Ω ‖ 280 pF at 27 MHz is 6,56 Ω in series: a network exists.
    EXPECT_TRUE(transistormatch::design(60, 280, 27).has_value());
}

double swr(Complex Z, double Z0 = 50)
{
    const double gamma = std::abs((Z - Z0) / (Z + Z0));
    return (1 + gamma) / (1 - gamma);
}

// The match itself, in the windows' own transistor model, across their power
// classes and bands: the cable, looking through the network into R ‖ Cx, sees
// 50 Ω, and the transistor, looking through it into the cable, sees R once its
// own capacitance is taken with it.
TEST(TransistorMatch, TheCableAndTheTransistorSeeTheirLoads)
{
    struct Model {
        const char *what;
        double W, R;
        const std::vector<PowerClass> &table;
    };
    const Model models[] = {
        {"25 W input", 25, 0, linearClasses()},
        {"2,5 W input", 2.5, 0, linearClasses()},
        {"65 W input", 65, 0, linearClasses()},
        {"16 W final, 25 V / 6 A", 16, 25.0 / 6, finalClasses()},
        {"100 W final, 50 V / 10 A", 100, 5, finalClasses()},
        {"3 W final, 12 V / 0,5 A", 3, 24, finalClasses()},
    };
    for (const Model &model : models) {
        const PowerClass c = powerClassOf(model.table, model.W).value();
        const double R = model.R > 0 ? model.R : c.R;
        for (double F : {1.6, 3.6, 7.05, 14.0, 21.0, 27.0, 28.5, 50.0, 80.0}) {
            SCOPED_TRACE(std::string(model.what) + " at " + std::to_string(F) + " MHz");
            const auto m = transistormatch::design(R, c.Cx, F);
            ASSERT_TRUE(m.has_value());
            const double omega = 2 * M_PI * F * 1e6;
            const Complex coil(0, omega * m->L * 1e-6);
            const Complex lineCapacitor(0, -1 / (omega * m->Cline * 1e-12));
            const Complex transistorCapacitance(0, -1 / (omega * c.Cx * 1e-12));
            auto parallel = [](Complex a, Complex b) { return a * b / (a + b); };

            const Complex transistor = parallel(R, transistorCapacitance);
            const Complex seenByTheCable = parallel(lineCapacitor, coil + transistor);
            EXPECT_LE(swr(seenByTheCable), 1.1);
            EXPECT_NEAR(seenByTheCable.real(), 50, 0.05);
            EXPECT_NEAR(seenByTheCable.imag(), 0, 0.05);

            const Complex network = coil + parallel(lineCapacitor, Complex(50));
            const Complex seenByTheCollector = parallel(network, transistorCapacitance);
            EXPECT_NEAR(seenByTheCollector.real(), R, R * 1e-3);
            EXPECT_NEAR(seenByTheCollector.imag(), 0, R * 1e-3);
        }
    }
}

} // namespace
} // namespace zf
