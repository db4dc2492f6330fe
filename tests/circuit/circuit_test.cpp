#include "calc/circuitanalysis.h"
#include "calc/circuitdesign.h"
#include "calc/evaluation.h"
#include "calc/netlist.h"
#include "calc/standardparts.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

using namespace zf;

namespace {

constexpr double kPi = 3.14159265358979323846;

CircuitPart part(CircuitPart::Kind kind, const char *name, int from, int to, double value, double delay = 0)
{
    CircuitPart p;
    p.kind = kind;
    p.name = QString::fromLatin1(name);
    p.from = from;
    p.to = to;
    p.value = value;
    p.delay = delay;
    return p;
}

// A symmetrical T pad of `dB` between `z` and `z`: series arms Z·(K − 1)/(K + 1),
// shunt 2·K·Z/(K² − 1), K the voltage ratio (the handbook formulas for a
// matched attenuator; 6 dB at 50 Ω gives 16.61 and 66.93 Ω).
Circuit tPad(double z, double dB, bool balanced = false)
{
    const double k = std::pow(10, dB / 20), series = z * (k - 1) / (k + 1), shunt = 2 * k * z / (k * k - 1);
    Circuit c;
    c.sourceImpedance = c.loadImpedance = z;
    if (!balanced) {
        // in 1, out 2, junction 3
        c.parts = {part(CircuitPart::Kind::Resistor, "R1", 1, 3, series), part(CircuitPart::Kind::Resistor, "R2", 3, 2, series),
                   part(CircuitPart::Kind::Resistor, "R3", 3, 0, shunt)};
        return c;
    }
    // Upper line 1 → 3 → 2, lower line 4 → 5 → 6, the shunt across the junctions.
    c.inputReturn = 4;
    c.outputReturn = 6;
    c.parts = {part(CircuitPart::Kind::Resistor, "R1", 1, 3, series / 2), part(CircuitPart::Kind::Resistor, "R2", 3, 2, series / 2),
               part(CircuitPart::Kind::Resistor, "R3", 3, 5, shunt), part(CircuitPart::Kind::Resistor, "R1a", 4, 5, series / 2),
               part(CircuitPart::Kind::Resistor, "R2a", 5, 6, series / 2)};
    return c;
}

} // namespace

// The analysis against responses worked out by hand.
TEST(CircuitAnalysis, ResponsesOfHandWorkedCircuits)
{
    // Series L, shunt C between 50 Ω and 50 Ω with L = √2·R/ωc and C = √2/(R·ωc):
    // the second-order Butterworth ladder (normalised g1 = g2 = √2), whose
    // |S21|² = 1 / (1 + (f/fc)⁴): −3.0103 dB at fc, −12.3045 dB at 2·fc, and
    // 1 / (1 + 1/16) = −0.2633 dB at fc/2.
    const double fc = 7.1e6, wc = 2 * kPi * fc;
    Circuit lowPass;
    lowPass.designFrequency = fc;
    lowPass.parts = {part(CircuitPart::Kind::Inductor, "L1", 1, 2, std::sqrt(2.0) * 50 / wc),
                     part(CircuitPart::Kind::Capacitor, "C1", 2, 0, std::sqrt(2.0) / (50 * wc))};

    // A quarter-wave line of √(50·100) = 70.71 Ω from 50 Ω to a 100 Ω load:
    // matched at its frequency (SWR 1, 0 dB); at twice that frequency it is a
    // half wave, the input sees 100 Ω: |Γ| = 50/150, SWR 2, |S21|² = 8/9 (−0.5115 dB).
    const double f4 = 14e6;
    Circuit quarterWave;
    quarterWave.loadImpedance = 100;
    quarterWave.parts = {part(CircuitPart::Kind::Line, "T1", 1, 2, std::sqrt(5000.0), 1 / (4 * f4))};

    const struct {
        const char *what;
        Circuit circuit;
        double frequency, s21dB, swr;
    } cases[] = {
        {"6 dB T pad, 50 Ω", tPad(50, 6), 1e6, -6, 1},
        {"6 dB T pad, balanced", tPad(50, 6, true), 1e6, -6, 1},
        {"20 dB T pad, 600 Ω", tPad(600, 20), 1e3, -20, 1},
        {"low-pass at fc", lowPass, fc, -3.0103, std::nan("")},
        {"low-pass at 2 fc", lowPass, 2 * fc, -12.3045, std::nan("")},
        {"low-pass at fc / 2", lowPass, fc / 2, -0.2633, std::nan("")},
        {"quarter-wave line", quarterWave, f4, 0, 1},
        {"half-wave line", quarterWave, 2 * f4, -0.5115, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ResponsePoint p = circuitResponse(c.circuit, {c.frequency}).front();
        EXPECT_NEAR(p.s21dB(), c.s21dB, 1e-4);
        if (!std::isnan(c.swr))
            EXPECT_NEAR(p.swr(), c.swr, 1e-6);
    }
}

// Which of a circuit's coils a coil designed in a coil window is: the nearest
// in inductance within 5 %, every coil of that same value, the nearer of two
// designed coils that claim one part.
TEST(DesignedCoils, MatchedToTheNearestCoilWithinTolerance)
{
    Circuit ladder;
    ladder.parts = {part(CircuitPart::Kind::Capacitor, "C1", 1, 0, 4.7e-6),  // a capacitor of the same number is no coil
                    part(CircuitPart::Kind::Inductor, "L1", 1, 2, 2.2e-6),
                    part(CircuitPart::Kind::Inductor, "L2", 2, 3, 4.7e-6),
                    part(CircuitPart::Kind::Inductor, "L3", 3, 4, 2.2e-6 * (1 + 1e-12)),  // L1's twin as computed
                    part(CircuitPart::Kind::Inductor, "L4", 4, 5, 4.5e-6)};
    const DesignedCoil near47{4.62e-6, 150, 7e6}, near45{4.52e-6, 120, 7e6}, alsoNear45{4.55e-6, 60, 7e6},
        near22{2.25e-6, 180, 7e6}, off{5.0e-6, 90, 7e6}, farFromAll{10e-6, 90, 7e6};
    const struct {
        const char *what;
        std::vector<DesignedCoil> coils;
        std::vector<double> qualities;  // each part's designed Q, 0 for none
    } cases[] = {
        {"none designed", {}, {0, 0, 0, 0, 0}},
        // 4.62 µH: 1.7 % from 4.7 µH, 2.6 % from 4.5 µH.
        {"nearest of two", {near47}, {0, 0, 150, 0, 0}},
        // 2.25 µH: 2.3 % from 2.2 µH, and L3 is the same coil.
        {"twin coils alike", {near22}, {0, 180, 0, 180, 0}},
        // 5.0 µH is 6.0 % from 4.7 µH: the default Q.
        {"outside the tolerance", {off}, {0, 0, 0, 0, 0}},
        {"far from every coil", {farFromAll}, {0, 0, 0, 0, 0}},
        // 4.52 µH is 0.4 % from 4.5 µH: each of two designed coils its own part.
        {"two designed coils", {near47, near45}, {0, 0, 150, 0, 120}},
        // 4.52 µH (0.4 %) and 4.55 µH (1.1 %) both nearest 4.5 µH: the nearer
        // keeps it, in either order, and the other takes no part.
        {"the nearer keeps a part", {alsoNear45, near45}, {0, 0, 0, 0, 120}},
        {"the nearer keeps it, either order", {near45, alsoNear45}, {0, 0, 0, 0, 120}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Circuit designed = withDesignedCoils(ladder, c.coils);
        for (std::size_t p = 0; p < ladder.parts.size(); ++p) {
            EXPECT_EQ(designed.parts[p].quality, c.qualities[p]) << designed.parts[p].name.toStdString();
            EXPECT_EQ(designed.parts[p].lossGrowsWithSkinEffect, c.qualities[p] > 0);
        }
    }
    // A designed coil keeps its Q where the window gives the others one.
    const Circuit both = withCoilQuality(withDesignedCoils(ladder, {near47}), 200);
    EXPECT_EQ(both.parts[2].quality, 150);
    EXPECT_EQ(both.parts[1].quality, 200);
}

// A designed coil's loss resistance grows as √f (the skin effect in a wire
// much thicker than its skin depth). 1 µH of Q 10 at 10 MHz in series with
// the capacitor that resonates it, between 50 Ω and 50 Ω: at resonance
// S21 = 100/(100 + R), R = ωL/Q = 6.2832 Ω at 10 MHz (−0.52929 dB) and twice
// that, 12.566 Ω, at 40 MHz (−1.02817 dB), worked by hand; a Q held across
// the band would give 25.13 Ω there, a resistance held 6.28 Ω.
TEST(DesignedCoils, LossGrowsAsTheRootOfFrequency)
{
    for (const double f : {10e6, 40e6}) {
        SCOPED_TRACE(f);
        Circuit series;
        series.designFrequency = f;
        series.parts = {part(CircuitPart::Kind::Inductor, "L1", 1, 3, 1e-6),
                        part(CircuitPart::Kind::Capacitor, "C1", 3, 2, 1 / (std::pow(2 * kPi * f, 2) * 1e-6))};
        const Circuit designed = withDesignedCoils(series, {{1e-6, 10, 10e6}});
        EXPECT_NEAR(circuitResponse(designed, {f}).front().s21dB(), f == 10e6 ? -0.52929 : -1.02817, 1e-5);
        // The netlist writes the resistance at the design frequency.
        const QString netlist = spiceNetlist(QStringLiteral("t"), {{QString(), designed}});
        EXPECT_TRUE(netlist.contains(f == 10e6 ? QStringLiteral("RQL1 in_L1 n3 6.283185") : QStringLiteral("RQL1 in_L1 n3 12.56637")))
            << netlist.toStdString();
    }
}

// A doubly terminated lossless network passes what it does not reflect:
// |S21|² + |S11|² = 1 at every frequency; and a low-pass's phase lags.
TEST(CircuitAnalysis, LosslessNetworkConservesPower)
{
    const double wc = 2 * kPi * 1e6;
    Circuit lowPass;
    lowPass.designFrequency = 1e6;
    lowPass.parts = {part(CircuitPart::Kind::Inductor, "L1", 1, 2, 1.4142 * 50 / wc),
                     part(CircuitPart::Kind::Capacitor, "C1", 2, 0, 1.4142 / (50 * wc))};
    for (const ResponsePoint &p : circuitResponse(lowPass, logarithmicSweep(1e5, 1e7, 21))) {
        SCOPED_TRACE(p.frequency);
        EXPECT_NEAR(std::norm(p.s21) + std::norm(p.s11), 1, 1e-12);
        EXPECT_LT(p.phaseDegrees(), 0);
    }
}

// What the arithmetic leaves of an exact value reads as that value: a
// matched 6 dB T pad reflects nothing, an infinite return loss and an SWR of
// 1, not the 300-odd dB of its rounding; an S21 off the real axis by rounding
// has a phase of 0 or 180°; one of 1 − 1e-16 is 0 dB. Just above the noise the
// values are the circuit's: |S11| = 1e-10 is 200 dB (SWR 1 + 2e-10), a
// phase of 1e-9 rad is 5.73e-8°.
TEST(CircuitAnalysis, ArithmeticNoiseReadsAsTheExactValue)
{
    const ResponsePoint matched = circuitResponse(tPad(50, 6), {1e6}).front();
    EXPECT_EQ(matched.returnLossDB(), HUGE_VAL);
    EXPECT_EQ(matched.swr(), 1);
    EXPECT_EQ(matched.phaseDegrees(), 0);
    EXPECT_NEAR(matched.s21dB(), -6, 1e-9);

    const struct {
        std::complex<double> s21, s11;
        double s21dB, phaseDegrees, returnLossDB, swr;
    } points[] = {
        {std::polar(0.5, 3.4e-19), 1.9e-16, -6.0206, 0, HUGE_VAL, 1},
        {std::polar(1 - 1e-16, kPi - 1e-14), 2e-13, 0, 180, HUGE_VAL, 1},
        {std::polar(0.5, -1e-9), 1e-10, -6.0206, -5.72958e-8, 200, 1 + 2e-10},
        {std::polar(0.1, kPi / 2), std::polar(1.0, 1.0), -20, 90, 0, HUGE_VAL},
    };
    for (const auto &p : points) {
        ResponsePoint point;
        point.s21 = p.s21;
        point.s11 = p.s11;
        SCOPED_TRACE(p.returnLossDB);
        EXPECT_NEAR(point.s21dB(), p.s21dB, 1e-4);
        EXPECT_NEAR(point.phaseDegrees(), p.phaseDegrees, 1e-5 * std::fabs(p.phaseDegrees) + 1e-13);
        if (std::isinf(p.returnLossDB))
            EXPECT_EQ(point.returnLossDB(), p.returnLossDB);
        else
            EXPECT_NEAR(point.returnLossDB(), p.returnLossDB, 1e-9);
        if (std::isinf(p.swr))
            EXPECT_EQ(point.swr(), p.swr);
        else
            EXPECT_NEAR(point.swr(), p.swr, 1e-15);
    }
}

// A 6 dB T pad at 50 Ω given 1 W: matched, the input takes the whole 1 W,
// I1² = 1/50; the load takes 1/K = 0.2512 W, I2² = 0.2512/50. Series arms
// P = I²·R: R1 0.02·16.614 = 0.3323 W, R2 0.005024·16.614 = 0.08347 W; the
// shunt the rest: 1 − 0.2512 − 0.3323 − 0.0835 = 0.3331 W.
TEST(CircuitAnalysis, TPadDissipationByHand)
{
    for (bool balanced : {false, true}) {
        SCOPED_TRACE(balanced ? "balanced" : "unbalanced");
        const std::vector<double> p = partDissipation(tPad(50, 6, balanced), 1);
        if (!balanced) {
            ASSERT_EQ(p.size(), 3u);
            EXPECT_NEAR(p[0], 0.33228, 5e-5);
            EXPECT_NEAR(p[1], 0.083466, 5e-6);
            EXPECT_NEAR(p[2], 0.33306, 5e-5);
        } else {
            // Each half of an arm takes half its power.
            ASSERT_EQ(p.size(), 5u);
            EXPECT_NEAR(p[0], 0.33228 / 2, 5e-5);
            EXPECT_NEAR(p[1], 0.083466 / 2, 5e-6);
            EXPECT_NEAR(p[2], 0.33306, 5e-5);
            EXPECT_NEAR(p[3], 0.33228 / 2, 5e-5);
        }
    }
}

// IEC 60063 values, nearest on a logarithmic scale across decades.
TEST(StandardParts, NearestValueOfASeries)
{
    const struct {
        double value;
        ESeries series;
        double expected;
    } cases[] = {
        {4700, ESeries::E12, 4700},
        {5000, ESeries::E12, 4700},     // below √(4.7·5.6) = 5.1303
        {5200, ESeries::E12, 5600},     // above it
        {9.6, ESeries::E12, 10},        // above √(8.2·10) = 9.0554: the next decade's first
        {9.0, ESeries::E12, 8.2},
        {0.95, ESeries::E6, 1.0},       // above √(0.68·1) = 0.8246
        {0.82, ESeries::E6, 0.68},
        {1.2246, ESeries::E6, 1.0},     // either side of √(1·1.5) = 1.22474
        {1.2248, ESeries::E6, 1.5},
        {1.05e-9, ESeries::E24, 1.1e-9},  // above √(1·1.1) = 1.04881
        {1.0487e-9, ESeries::E24, 1.0e-9},
        {3.3e6, ESeries::E96, 3.32e6},  // above √(3.24·3.32) = 3.27978
        {3.27e6, ESeries::E96, 3.24e6},
        {1.02, ESeries::E48, 1.00},     // E48 has no 1.02: below √(1·1.05) = 1.0247
        {1.03, ESeries::E48, 1.05},
        {1.02, ESeries::E96, 1.02},
        {16.614, ESeries::E24, 16},     // a 6 dB pad's arm; √(16·18) = 16.97
        {66.931, ESeries::E24, 68},     // and its shunt; √(62·68) = 64.93
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + seriesName(c.series).toStdString());
        const std::optional<double> v = nearestStandard(c.value, c.series);
        ASSERT_TRUE(v);
        EXPECT_NEAR(*v, c.expected, c.expected * 1e-12);
    }
    for (double impossible : {0.0, -4.7, std::nan(""), HUGE_VAL})
        EXPECT_FALSE(nearestStandard(impossible, ESeries::E12));
}

TEST(StandardParts, SeriesByKindAndByName)
{
    EXPECT_EQ(seriesFor(CircuitPart::Kind::Resistor, ESeries::E96), ESeries::E96);
    EXPECT_EQ(seriesFor(CircuitPart::Kind::Capacitor, ESeries::E96), ESeries::E24);
    EXPECT_EQ(seriesFor(CircuitPart::Kind::Inductor, ESeries::E24), ESeries::E12);
    EXPECT_EQ(seriesFor(CircuitPart::Kind::Inductor, ESeries::E6), ESeries::E6);
    EXPECT_EQ(parseSeries(QStringLiteral("e48")), ESeries::E48);
    EXPECT_FALSE(parseSeries(QStringLiteral("E192")));
    // A coil asked in E96 takes E12: 1.3 µH becomes 1.2 µH (√(1.2·1.5) = 1.342), not E96's 1.30.
    Circuit c;
    c.parts = {part(CircuitPart::Kind::Inductor, "L1", 1, 2, 1.3e-6), part(CircuitPart::Kind::Resistor, "R1", 2, 0, 1.3e3),
               part(CircuitPart::Kind::Line, "T1", 2, 3, 73.3, 1e-9)};
    const Circuit standard = withStandardValues(c, ESeries::E96);
    EXPECT_NEAR(standard.parts[0].value, 1.2e-6, 1e-18);
    EXPECT_NEAR(standard.parts[1].value, 1.3e3, 1e-9);
    EXPECT_EQ(standard.parts[2].value, 73.3);
}

// Run at half its rating at most.
TEST(StandardParts, PowerRatingWithAMarginOfTwo)
{
    const struct {
        double dissipated;
        double rating;
        const char *text;
    } cases[] = {
        {0, 0.125, "1/8"}, {0.0625, 0.125, "1/8"}, {0.07, 0.25, "1/4"}, {0.2, 0.5, "1/2"},
        {0.33, 1, "1"},    {0.5, 1, "1"},          {1.4, 3, "3"},       {2.6, 10, "10"},
        {500, 1000, "1000"}, {501, 2000, "2000"}, {2600, 10000, "10000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dissipated);
        const std::optional<double> r = powerRating(c.dissipated);
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, c.rating);
        EXPECT_EQ(ratingText(*r).toStdString(), c.text);
    }
    EXPECT_FALSE(powerRating(1e300));
    EXPECT_FALSE(powerRating(-1));
    EXPECT_FALSE(powerRating(std::nan("")));
}

TEST(Netlist, SpiceNumbers)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {4700, "4.7k"}, {1.5e-7, "150n"}, {1e6, "1meg"}, {0.001, "1m"}, {999.9999999, "1k"},
        {50, "50"},     {16.61394246, "16.61394"}, {2.2e-12, "2.2p"}, {0, "0"}, {3.3e9, "3.3g"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(spiceNumber(c.value).toStdString(), c.text) << c.value;
}

TEST(Netlist, SourceLoadPartsAndSweep)
{
    Circuit c = tPad(50, 6);
    const QStringList lines = spiceNetlist(QStringLiteral("pad"), {{QString(), c}}).split(QLatin1Char('\n'));
    const QStringList expected = {QStringLiteral("pad"),
                                  QString(),
                                  QStringLiteral("V1 src 0 AC 1"),
                                  QStringLiteral("RS src in 50"),
                                  QStringLiteral("R1 in n3 16.61394"),
                                  QStringLiteral("R2 n3 out 16.61394"),
                                  QStringLiteral("R3 n3 0 66.93104"),
                                  QStringLiteral("RL out 0 50"),
                                  QString(),
                                  QStringLiteral(".ac dec 20 1k 1g"),
                                  QStringLiteral(".end"),
                                  QString()};
    EXPECT_EQ(lines, expected);

    // A balanced source and load are two halves against the ground; two
    // networks in one netlist keep their names and nodes apart.
    const QString two = spiceNetlist(QStringLiteral("pads"), {{QStringLiteral("T"), tPad(50, 6, true)},
                                                              {QStringLiteral("PI"), tPad(50, 10, true)}});
    for (const char *line : {"V1a_T srca_T 0 AC 0.5", "V1b_T srcb_T 0 AC 0.5 180", "RSa_T srca_T in_T 25",
                             "RSb_T srcb_T inr_T 25", "R1a_PI inr_PI n5_PI 12.98735", "RLb_PI outr_PI 0 25"})
        EXPECT_TRUE(two.contains(QLatin1String(line))) << line;

    // A reactive load: its resistance and the coil with its reactance at the design frequency.
    Circuit reactive = tPad(50, 6);
    reactive.designFrequency = 1e6;
    reactive.loadImpedance = {50, 2 * kPi * 1e6 * 1e-6};  // 1 µH
    const QString withCoil = spiceNetlist(QStringLiteral("x"), {{QString(), reactive}});
    EXPECT_TRUE(withCoil.contains(QLatin1String("RL out out_L 50"))) << withCoil.toStdString();
    EXPECT_TRUE(withCoil.contains(QLatin1String("LL out_L 0 1u"))) << withCoil.toStdString();
    EXPECT_TRUE(withCoil.contains(QLatin1String(".ac dec 20 100k 10meg")));
}

// A window's circuit is that of the results on screen: none once an edit has
// emptied, restored or hidden them, though a hidden label keeps its text.
TEST(CircuitOfAWindow, GoneWithItsResults)
{
    const struct {
        const char *form;
        std::vector<std::pair<const char *, const char *>> inputs;
        const char *edited;  // a value the window refuses, typed after the first calculation
        const char *refused = "0";
    } cases[] = {
        {"frmhairpin", {{"txtfrequenza", "14.2"}, {"txtRA", "25"}, {"txtRS", "50"}, {"txtdistanza", "5"},
                        {"txtdiametro", "0.5"}}, "txtRA"},                                               // hidden
        {"frmtrasformatubi", {{"txtzant", "200"}, {"txtfrequenza", "145"}, {"txtd1", "53"}, {"txtd2", "10"}},
         "txtd1"},                                                       // the second step's, restored
        {"frmadattatori", {{"txtf", "14"}, {"txtimpantenna", "100"}}, "txtf"},                            // emptied
        {"frmfinale_antenna", {{"txtwatt", "20"}, {"txtfrequenza", "14"}, {"txtvceo", "28"}, {"txtcorrente", "2"}},
         "txtcorrente"},
        {"frmpassabasso", {{"Image1", "1"}, {"txtfrequenza", "7"}, {"txtimpedenza", "50"}}, "txtfrequenza"},  // hidden
        {"frmretiaTePgreco", {{"txtZI", "75"}, {"txtZO", "50"}, {"txtLD", "10"}}, "txtLD"},                   // restored
        {"frmpinetwork", {{"txtinput", "2000"}, {"txtout", "50"}, {"txtq", "12"}, {"txtfrequenza", "7"}}, "txtq"},
        // Parts given in fields, which keep them after a refusal: "RESISTENZA TROPPO
        // PICCOLA", frequencies too close.
        {"frmfattoreQ", {{"txtC", "100"}, {"txtL", "10"}, {"txtR", "10"}}, "txtR", "0.01"},                  // hidden
        {"frmCircuitiRLC", {{"txtR", "10"}, {"txtL", "10"}, {"txtC", "100"}, {"txtF", "7"}}, "txtC"},          // restored
        {"frmantmultigamma", {{"txtF1", "14.2"}, {"txtF2", "7.05"}, {"txtdato", "50"}}, "txtF2", "14"},       // hidden
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        Evaluator window(QString::fromLatin1(c.form));
        ASSERT_TRUE(window.error().isEmpty()) << window.error().toStdString();
        for (const auto &[name, value] : c.inputs)
            ASSERT_TRUE(window.set(QString::fromLatin1(name), QString::fromLatin1(value)).isEmpty());
        ASSERT_FALSE(window.evaluate().refused());
        EXPECT_FALSE(window.circuits().empty());
        ASSERT_TRUE(window.set(QString::fromLatin1(c.edited), QString::fromLatin1(c.refused)).isEmpty());
        EXPECT_FALSE(window.evaluate().messages.empty());
        EXPECT_TRUE(window.circuits().empty());
    }
}

// Each window's circuit does what the window designs it for, at the frequency
// it was worked out for: the handbook formula worked by hand against the
// built-in analysis.
TEST(CircuitOfAWindow, DoesWhatItIsDesignedFor)
{
    const double notChecked = std::nan("");
    const struct {
        const char *what;
        const char *form;
        std::vector<std::pair<const char *, const char *>> inputs;
        const char *circuit;  // its name among the window's circuits; empty for its only one
        double frequency;     // Hz
        double s21dB;         // within 0.001 dB, or an upper bound where `deeperThan`
        double swr;           // within 0.0005
        bool deeperThan = false;
    } cases[] = {
        // First-order RC cells at 3 kHz: C = 4.7 nF, R = 10⁶ / (6.28 · 4.7 · 3000)
        // = 11.2933 kΩ, between Rs = R/100 and RL = 100 R, so that |S21| =
        // 2·√(Rs/RL)·|Vout/E| = 0.02·|Vout/E|. Low-pass: at DC Vout/E = RL / (Rs +
        // R + RL) = 100 / 101.01, −34.0667 dB; its pole is at 1 / (2π C ((Rs + R) ∥
        // RL)), and at 3 kHz ωC·((Rs + R) ∥ RL) = (2π / 6.28)·(101 / 101.01) =
        // 1.000408: 3.0121 dB lower, −37.0788 dB. High-pass: Vout/E = Rp / (Rs + Rp
        // + 1/(jωC)), Rp = R ∥ RL = R·100/101; far above the cut-off 0.990099 /
        // 1.000099, −34.0667 dB; at 3 kHz 1/(ωC) / (Rs + Rp) = 0.999493 / 1.000099
        // = 0.999394: 3.0077 dB lower, −37.0744 dB.
        {"RC low-pass, passband", "frmfiltriBF", {{"txtfrequenza", "3000"}}, "LP", 3, -34.0667, notChecked},
        {"RC low-pass, cut-off", "frmfiltriBF", {{"txtfrequenza", "3000"}}, "LP", 3000, -37.0788, notChecked},
        {"RC high-pass, cut-off", "frmfiltriBF", {{"txtfrequenza", "3000"}}, "HP", 3000, -37.0744, notChecked},
        {"RC high-pass, passband", "frmfiltriBF", {{"txtfrequenza", "3000"}}, "HP", 3e6, -34.0667, notChecked},
        // The twin T for 1 kHz: C = 4.7 nF, R = 33.8799 kΩ, R/2 and 2C in the
        // shunt arms, between R/100 and 100 R. Far below, the two resistors in
        // series: 0.02 · 100 / (0.01 + 2 + 100), −34.1523 dB; far above, the
        // series capacitors join the input to the output and 2C grounds the
        // resistors' junction: R ∥ R ∥ R/2 ∥ 100 R = 0.249377 R across the
        // source, 0.02 · 0.249377 / 0.259377, −34.3209 dB; at f0 = 1 / (2π R C) =
        // 999.493 Hz the two paths cancel: no output at all.
        {"twin T, far below", "frmfiltronotch", {{"txtfrequenza", "1000"}}, "", 1, -34.1523, notChecked},
        {"twin T, far above", "frmfiltronotch", {{"txtfrequenza", "1000"}}, "", 1e6, -34.3209, notChecked},
        {"twin T, its notch", "frmfiltronotch", {{"txtfrequenza", "1000"}}, "", 999.493, -100, notChecked, true},
        // The valve's π tank for 2000 Ω to 50 Ω, Q 12.3, 7.05 MHz: XC1 = Rin/Q =
        // 162.60 Ω, XC2 = Rout / √((Q² + 1)·Rout/Rin − 1) = 21.962 Ω, XL = (Q +
        // Rout/XC2)·Rin/(Q² + 1) = 178.22 Ω; C = 159000 / (X·f) pF, L = XL / (6.28318·f):
        // 138.70 pF, 755.75 pF, 4.1434 µH. Closed on 50 Ω the input is
        // 1996.61 + j24.91 Ω: SWR 1.0127 on 2000 Ω, the loss of its reflection 0.0002 dB.
        {"valve π tank", "frmadattimppassabasso", {{"txtinput", "2000"}, {"txtq", "12.3"}, {"txtfrequenza", "7.05"}}, "",
         7.05e6, -0.0002, 1.0127},
        // A quarter wave of √(52·100) = 72.11 Ω from the 52 Ω downlead to a 100 Ω
        // antenna at 14 MHz, 0.66 · 75 / 14 = 3.5357 m of cable of velocity factor
        // 0.66: a delay of 3.5357 / (0.66 · c) = 17.870 ns, 90.062° at 14 MHz.
        // Zin = Z0 (ZL + j Z0 tan θ) / (Z0 + j ZL tan θ) = 52.000 + j0.038 Ω, SWR
        // 1.0007; at 28 MHz a half wave (180.12°): Zin = 100.00 − j0.14 Ω, |Γ| =
        // 48/152, SWR 1.9231, 1 − |Γ|² = 0.9003, −0.4562 dB.
        {"quarter-wave section", "frmadattatori", {{"txtf", "14"}, {"txtimpantenna", "100"}}, "", 14e6, 0, 1.0007},
        {"quarter-wave section as a half wave", "frmadattatori", {{"txtf", "14"}, {"txtimpantenna", "100"}}, "", 28e6,
         -0.4562, 1.9231},
        // Two 52 Ω sections at 145 MHz (0.3414 m): side by side a 26 Ω line to a
        // 13 Ω antenna, in series a balanced 104 Ω line to 208 Ω: 26²/13 =
        // 104²/208 = 52 Ω, SWR 1.0016 (90.06°); at 290 MHz each half wave leaves
        // the antenna: SWR 52/13 = 208/52 = 4, 1 − 0.36 = 0.64, −1.9382 dB.
        {"sections side by side", "frmesempiadattatori", {{"txtfrequenza", "145"}}, "A1", 145e6, 0, 1.0016},
        {"sections in series", "frmesempiadattatori", {{"txtfrequenza", "145"}}, "A2", 145e6, 0, 1.0016},
        {"sections side by side, half wave", "frmesempiadattatori", {{"txtfrequenza", "145"}}, "A3", 290e6, -1.9382, 4},
        {"sections in series, half wave", "frmesempiadattatori", {{"txtfrequenza", "145"}}, "A2", 290e6, -1.9382, 4},
        // Concentric tubes for a 200 Ω antenna at 145 MHz, 53 and 10 mm: Z0 =
        // 138·log10(5.3) = 99.950 Ω, an air line 7490 / 145 = 51.655 cm long,
        // 89.94°: Zin = 49.950 − j0.076 Ω on the 50 Ω line, SWR 1.0018; at 290 MHz
        // a half wave, the antenna itself: SWR 4, −1.9382 dB.
        {"concentric tubes", "frmtrasformatubi",
         {{"txtzant", "200"}, {"txtfrequenza", "145"}, {"txtd1", "53"}, {"txtd2", "10"}}, "", 145e6, 0, 1.0018},
        {"concentric tubes as a half wave", "frmtrasformatubi",
         {{"txtzant", "200"}, {"txtfrequenza", "145"}, {"txtd1", "53"}, {"txtd2", "10"}}, "", 290e6, -1.9382, 4},
        // A hairpin for a 25 Ω dipole on 50 Ω at 14.2 MHz, 5 mm apart, 0.5 mm
        // wire: XL = 50 / √(50/25 − 1) = 50 Ω, Z0 = 276·log10(20) = 359.08 Ω, θ =
        // arctan(50 / 359.08) = 7.927°, 0.97 · 7.927 / (1.2 · 14.2) = 45.125 cm of
        // line of velocity factor 0.97; the dipole 25 − j√(25·25) Ω. At 14.2 MHz
        // the feed point is 1/(1/(25 − j25) + 1/(j·359.08·tan 7.932°)) = 50.000 −
        // j0.035 Ω, SWR 1.0007; at 28.4 MHz the stub is j·359.08·tan 15.864° and
        // the dipole 25 − j12.5 Ω: 30.119 − j5.837 Ω, SWR 1.6952, −0.2990 dB.
        {"hairpin", "frmhairpin",
         {{"txtfrequenza", "14.2"}, {"txtRA", "25"}, {"txtRS", "50"}, {"txtdistanza", "5"}, {"txtdiametro", "0.5"}},
         "", 14.2e6, 0, 1.0007},
        {"hairpin at twice its frequency", "frmhairpin",
         {{"txtfrequenza", "14.2"}, {"txtRA", "25"}, {"txtRS", "50"}, {"txtdistanza", "5"}, {"txtdiametro", "0.5"}},
         "", 28.4e6, -0.2990, 1.6952},
        // A short antenna of 20 − j100 Ω on 50 Ω at 7.05 MHz: r = 50/20, Xs = 20·√1.5 =
        // 24.495 Ω, Xp = 50/√1.5 = 40.825 Ω; the coil 124.495 / (6.28 · 7.05) =
        // 2.8119 µH, the capacitor 159000 / (40.825 · 7.05) = 552.44 pF. The line
        // sees 1/(jωC + 1/(20 − j100 + jωL)) = 50.155 + j0.028 Ω, SWR 1.0031.
        {"short antenna's L network", "frmreteadattamento",
         {{"txtfrequenza", "7.05"}, {"txtresistenza", "20"}, {"txtreattanza", "-100"}}, "", 7.05e6, 0, 1.0031},
        // The L networks of a 10 W linear's input (4 Ω ∥ 550 pF) from 50 Ω and
        // of a 20 W final's collector (28 V / 2 A = 14 Ω ∥ 300 pF) to 50 Ω, at 14
        // MHz: the coil tunes out the capacitance and with the capacitor across
        // the line turns the resistance to 50 Ω exactly; Zin = 50 Ω and 14 Ω, SWR 1.
        {"linear's input network", "frmtrasm_lineare", {{"txtwatt", "10"}, {"txtfrequenza", "14"}}, "", 14e6, 0, 1},
        {"final's output network", "frmfinale_antenna",
         {{"txtwatt", "20"}, {"txtfrequenza", "14"}, {"txtvceo", "28"}, {"txtcorrente", "2"}}, "", 14e6, 0, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Evaluator window(QString::fromLatin1(c.form));
        ASSERT_TRUE(window.error().isEmpty()) << window.error().toStdString();
        for (const auto &[name, value] : c.inputs)
            ASSERT_TRUE(window.set(QString::fromLatin1(name), QString::fromLatin1(value)).isEmpty()) << name;
        ASSERT_FALSE(window.evaluate().refused());
        const std::vector<NamedCircuit> circuits = window.circuits();
        const auto named = std::find_if(circuits.begin(), circuits.end(), [&](const NamedCircuit &n) {
            return n.name == QLatin1String(c.circuit);
        });
        ASSERT_NE(named, circuits.end());
        const ResponsePoint p = circuitResponse(named->circuit, {c.frequency}).front();
        if (c.deeperThan)
            EXPECT_LT(p.s21dB(), c.s21dB);
        else
            EXPECT_NEAR(p.s21dB(), c.s21dB, 0.001);
        if (!std::isnan(c.swr))
            EXPECT_NEAR(p.swr(), c.swr, 0.0005);
    }
}
