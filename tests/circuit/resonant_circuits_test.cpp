// The circuits of the windows that compute a circuit with no source or load
// of its own: a series circuit between 50 Ω and 50 Ω, a tank across a source
// and a load a hundred times its impedance at resonance (a hundred times
// √(L/C) for a lossless one). Each is checked through the window, as
// the command line runs it, against the response worked by hand:
//   in series, S21 = 100 / (100 + Z);
//   a tank Z across a source and a load of K each, S21 = 2·Z / (2·Z + K);
// with X_L = 2π·f·L, X_C = 1 / (2π·f·C) and f0 = 1 / (2π·√(L·C)).

#include "calc/circuitanalysis.h"
#include "calc/evaluation.h"
#include "calc/netlist.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

using namespace zf;

namespace {

struct Input {
    const char *name, *value;
};

// The window's circuits after a calculation with `inputs`; a failure where it refuses them.
std::vector<NamedCircuit> circuitsAfter(Evaluator &window, const std::vector<Input> &inputs)
{
    EXPECT_TRUE(window.error().isEmpty()) << window.error().toStdString();
    for (const Input &i : inputs)
        EXPECT_TRUE(window.set(QString::fromUtf8(i.name), QString::fromUtf8(i.value)).isEmpty()) << i.name;
    EXPECT_FALSE(window.evaluate().refused());
    return window.circuits();
}

const Circuit *named(const std::vector<NamedCircuit> &circuits, const char *name)
{
    for (const NamedCircuit &c : circuits)
        if (c.name == QLatin1String(name))
            return &c.circuit;
    ADD_FAILURE() << "no circuit " << name;
    return nullptr;
}

double s21dB(const Circuit &c, double frequency) { return circuitResponse(c, {frequency}).front().s21dB(); }

// The width between the two frequencies where |S21| is 3.01 dB below its
// peak, the peak sought within 20 % of `near`.
double halfPowerWidth(const Circuit &c, double near)
{
    std::vector<double> sweep;
    for (int k = 0; k <= 4000; ++k)
        sweep.push_back(near * (0.8 + 0.4 * k / 4000));
    const std::vector<ResponsePoint> r = circuitResponse(c, sweep);
    std::size_t peak = 0;
    for (std::size_t k = 1; k < r.size(); ++k)
        if (r[k].s21dB() > r[peak].s21dB())
            peak = k;
    const double level = r[peak].s21dB() - 10 * std::log10(2.0);
    const auto crossing = [&](double inside, double outside) {
        for (int step = 0; step < 60; ++step) {
            const double middle = (inside + outside) / 2;
            (s21dB(c, middle) > level ? inside : outside) = middle;
        }
        return (inside + outside) / 2;
    };
    return crossing(sweep[peak], sweep.back()) - crossing(sweep[peak], sweep.front());
}

// A result's value in the SI unit.
std::optional<double> resultValue(const Evaluation &e, const char *name)
{
    for (const EvaluatedResult &r : e.results)
        if (r.name == QLatin1String(name) && r.value)
            return *r.value * r.unit.siFactor();
    return std::nullopt;
}

} // namespace

// |S21| at chosen frequencies, L = 10 µH and C = 100 pF throughout:
// f0 = 5,032921 MHz, √(L/C) = 316,2278 Ω; at 7 MHz X_L = 439,8230 Ω,
// X_C = 227,3642 Ω, X = X_L − X_C = 212,4588 Ω.
TEST(ResonantCircuits, ResponseWorkedByHand)
{
    const double f0 = 5.032921210e6;
    const struct {
        const char *form;
        std::vector<Input> inputs;
        const char *circuit;  // "" for a window's only one
        double frequency;     // Hz
        double dB;
    } cases[] = {
        // L and C in series at resonance: no reactance left, all passes.
        {"frmLC", {{"txtC", "100"}, {"txtl", "10"}, {"txtf", "7"}}, "SERIE", f0, 0},
        // 100 / |100 + j·212,4588| = 0,425876.
        {"frmLC", {{"txtC", "100"}, {"txtl", "10"}, {"txtf", "7"}}, "SERIE", 7e6, -7.414567},
        // The lossless tank is open at resonance: all passes, whatever K.
        {"frmLC", {{"txtC", "100"}, {"txtl", "10"}, {"txtf", "7"}}, "PARALLELO", f0, 0},
        // Z = −j·X_L·X_C / X = −j·470,6743 Ω, K = 31 622,78 Ω: |2Z / (2Z + K)| = 0,029769.
        {"frmLC", {{"txtC", "100"}, {"txtl", "10"}, {"txtf", "7"}}, "PARALLELO", 7e6, -30.528740},
        // R = 10 Ω: 100 / |110 + j·212,4588| = 0,417922.
        {"frmRLCserie", {{"txtr", "10"}, {"txtl", "10"}, {"txtC", "100"}, {"txtf", "7"}}, "", 7e6, -7.576900},
        // At resonance only R is left: 100 / 110.
        {"frmRLCserie", {{"txtr", "10"}, {"txtl", "10"}, {"txtC", "100"}, {"txtf", "7"}}, "", f0, -0.827854},
        // R = 1 kΩ across, K = 100 kΩ; at 5 MHz Z = 999,14 Ω at 2,377°: 0,019592.
        {"frmRLCparallelo", {{"txtr", "1000"}, {"txtl", "10"}, {"txtC", "100"}, {"txtf", "5"}}, "", 5e6, -34.158589},
        // At resonance Z = R: 2 / 102.
        {"frmRLCparallelo", {{"txtr", "1000"}, {"txtl", "10"}, {"txtC", "100"}, {"txtf", "5"}}, "", f0, -34.151404},
        {"frmCircuitiRLC", {{"txtR", "10"}, {"txtL", "10"}, {"txtC", "100"}, {"txtF", "7"}}, "SERIE", 7e6, -7.576900},
        // L and C in series beside R: Z = R·jX / (R + jX) = 9,9889 Ω at 2,69°: 0,909253.
        {"frmCircuitiRLC", {{"txtR", "10"}, {"txtL", "10"}, {"txtC", "100"}, {"txtF", "7"}}, "PARALLELO", 7e6,
         -0.826187},
        // At resonance L and C short R out.
        {"frmCircuitiRLC", {{"txtR", "10"}, {"txtL", "10"}, {"txtC", "100"}, {"txtF", "7"}}, "PARALLELO", f0, 0},
        {"frmimprisonanza", {{"txtC", "100"}, {"txtL", "10"}, {"txtR", "10"}}, "SERIE", f0, -0.827854},
        // The tank, R in series with L, at f0: Y = j·ω0·C + 1 / (R + j·ω0·L),
        // Z = 9 999,0 Ω at 1,8°, K = 100·L / (R·C) = 1 MΩ: 0,0196073.
        {"frmimprisonanza", {{"txtC", "100"}, {"txtL", "10"}, {"txtR", "10"}}, "PARALLELO", f0, -34.147065},
        {"frmfattoreQ", {{"txtC", "100"}, {"txtL", "10"}, {"txtR", "10"}}, "PARALLELO", f0, -34.147065},
        // The same tank at 5 MHz: Z = 9 240,70 Ω at 20,72°, 0,0181670.
        {"frmRLC", {{"txtr", "10"}, {"txtl", "10"}, {"txtC", "100"}, {"txtf", "5"}}, "", 5e6, -34.814345},
        {"frmRLC", {{"txtr", "10"}, {"txtl", "10"}, {"txtC", "100"}, {"txtf", "5"}}, "", f0, -34.147065},
        // The lossless tank open at resonance.
        {"frmrisonanza", {{"txtinduttanza", "10"}, {"txtcapacità", "100"}}, "", f0, 0},
        // The traps, lossless tanks meant to resonate at the higher frequency,
        // 14,2 MHz. The window's own constants put the resonance a little
        // above it: L = 250 / (14,2·6,28) = 2,80344 µH and C = 159 000 /
        // (14,2·250) = 44,7887 pF resonate at 14,2033 MHz; with K = 100·√(L/C),
        // a Q of 50, the trap passes 0,999728 at 14,2 MHz.
        {"frmmultigammaott", {{"txtF1", "14.2"}, {"txtF2", "7.05"}}, "", 14.2e6, -0.002366},
        // C = 50 pF given, L = 25 300 / (50·14,2²) = 2,50942 µH: 14,2085 MHz, 0,998214.
        {"frmantmultigamma", {{"Option1", "0"}, {"txtF1", "14.2"}, {"txtF2", "7.05"}, {"txtdato", "50"}}, "", 14.2e6,
         -0.015522},
        // L = 2,5 µH given, C = 25 300 / (2,5·14,2²) = 50,1885 pF: the same resonance.
        {"frmantmultigamma", {{"Option1", "1"}, {"txtF1", "14.2"}, {"txtF2", "7.05"}, {"txtdato", "2.5"}}, "", 14.2e6,
         -0.015522},
        // The tuning windows' constant is 25 300 too: at 7 MHz and 10 µH,
        // C = 25 300 / (10·7²) = 51,6327 pF, resonating at 7,00419 MHz, and so
        // each tank below, its Q of 50 passing 0,998214 at the frequency asked.
        {"frmvalinduttanza", {{"Option1", "1"}, {"txtinput1", "7"}, {"txtinput2", "10"}}, "", 7e6, -0.015522},
        // At 7 MHz and 100 pF, L = 25 300 / (100·7²) = 5,16327 µH.
        {"frmsintoniatoro", {{"Option1", "2"}, {"cmbnucleo", "T-50/ 2"}, {"txtinput1", "7"}, {"txtinput2", "100"}}, "",
         7e6, -0.015522},
        // L and C given: the tank open at its own resonance, whatever the frequency shown.
        {"frmvalinduttanza", {{"Option1", "0"}, {"txtinput1", "10"}, {"txtinput2", "100"}}, "", f0, 0},
        // 3,5 to 7,5 MHz with 10 µH: 206,531 pF at 3,5 MHz and 44,9778 pF at 7,5 MHz.
        {"frmtuningrange", {{"txtfmin", "3.5"}, {"txtfmax", "7.5"}, {"txtl", "10"}}, "FMIN", 3.5e6, -0.015522},
        {"frmtuningrange", {{"txtfmin", "3.5"}, {"txtfmax", "7.5"}, {"txtl", "10"}}, "FMAX", 7.5e6, -0.015522},
        // The pairs with a resistor, at 5 MHz with R = 100 Ω: X_C = 318,3099 Ω
        // for 100 pF, X_L = 314,1593 Ω for 10 µH. In series 100 / |200 − j·318,31|;
        // in parallel Z = R·(−jX_C) / (R − jX_C) = 95,40 Ω at −17,44°.
        {"frmRC", {{"txtr", "100"}, {"txtC", "100"}, {"txtf", "5"}}, "SERIE", 5e6, -11.502073},
        {"frmRC", {{"txtr", "100"}, {"txtC", "100"}, {"txtf", "5"}}, "PARALLELO", 5e6, -5.717682},
        {"frmRL", {{"txtr", "100"}, {"txtl", "10"}, {"txtf", "5"}}, "SERIE", 5e6, -11.420641},
        {"frmRL", {{"txtr", "100"}, {"txtl", "10"}, {"txtf", "5"}}, "PARALLELO", 5e6, -5.710098},
        // R1 = 10 Ω and 10 µH beside R2 = 1 kΩ at 7 MHz: Z = 399,36 Ω at 65,17°.
        {"frmRLR", {{"txtr1", "10"}, {"txtl", "10"}, {"txtR2", "1000"}, {"txtf", "7"}}, "", 7e6, -13.075649},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.circuit);
        Evaluator window(QString::fromLatin1(c.form));
        const std::vector<NamedCircuit> circuits = circuitsAfter(window, c.inputs);
        ASSERT_FALSE(circuits.empty());
        const Circuit *circuit = *c.circuit ? named(circuits, c.circuit) : &circuits.front().circuit;
        ASSERT_TRUE(circuit);
        EXPECT_NEAR(s21dB(*circuit, c.frequency), c.dB, 1e-4) << c.frequency << " Hz";
    }
}

// The width of the response where a window gives the Q or the bandwidth:
// in series between 50 Ω, ω_hi − ω_lo = (R + 100) / L exactly, (R + 100) / R
// times the circuit's own bandwidth R / (2π·L); a tank of shunt conductance
// R·C / L with K each side, (R·C / L + 2 / K) / C, 1,02 times its own, as K is
// 100 times its impedance L / (R·C). The window's own bandwidth, as shown,
// uses 6,28 for 2π: 0,05 % off.
TEST(ResonantCircuits, WidthOfTheResponseFromTheQ)
{
    const struct {
        const char *form;
        const char *R;
        const char *circuit;
        const char *bandwidthShown;
        double handWorkedHz;
        double timesTheOwn;
    } cases[] = {
        // R = 10 Ω, L = 10 µH: 110 / (2π·10 µH) = 1 750,704 kHz, 11 × 159,155 kHz.
        {"frmimprisonanza", "10", "SERIE", "lbllbserie", 1750704.4, 11},
        {"frmfattoreQ", "10", "SERIE", "lbllbserie", 1750704.4, 11},
        // R·C / L = 1e-4 S, K = 1 MΩ: (1e-4 + 2e-6) / (2π·100 pF) = 162,338 kHz.
        {"frmfattoreQ", "10", "PARALLELO", "lbllbparallelo", 162338.04, 1.02},
        // R = 1 Ω: a Q of 316, Zp = 100 kΩ: (1e-5 + 2e-7) / (2π·100 pF) = 16,2338 kHz.
        {"frmfattoreQ", "1", "PARALLELO", "lbllbparallelo", 16233.804, 1.02},
    };
    const double f0 = 5.032921210e6;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " R = " + c.R + " " + c.circuit);
        Evaluator window(QString::fromLatin1(c.form));
        for (const Input &i : {Input{"txtC", "100"}, Input{"txtL", "10"}, Input{"txtR", c.R}})
            ASSERT_TRUE(window.set(QString::fromUtf8(i.name), QString::fromUtf8(i.value)).isEmpty());
        const Evaluation shown = window.evaluate();
        ASSERT_FALSE(shown.refused());
        const std::vector<NamedCircuit> circuits = window.circuits();
        const Circuit *circuit = named(circuits, c.circuit);
        ASSERT_TRUE(circuit);
        const double width = halfPowerWidth(*circuit, f0);
        // The series circuit's width is exact; the tank's within its Q's 1/Q².
        EXPECT_NEAR(width, c.handWorkedHz, c.handWorkedHz * 1e-3);
        const std::optional<double> bandwidth = resultValue(shown, c.bandwidthShown);
        ASSERT_TRUE(bandwidth);
        EXPECT_NEAR(width, *bandwidth * c.timesTheOwn, width * 2e-3);
    }
}

// The peak is at the resonance the window shows, within its three decimals.
TEST(ResonantCircuits, PeakAtTheResonanceShown)
{
    const struct {
        const char *form;
        std::vector<Input> inputs;
        const char *resonance;
    } cases[] = {
        {"frmLC", {{"txtC", "47"}, {"txtl", "2.2"}, {"txtf", "14"}}, "lblrisonanza"},
        {"frmimprisonanza", {{"txtC", "47"}, {"txtL", "2.2"}, {"txtR", "1"}}, "lblfrequenza"},
        {"frmfattoreQ", {{"txtC", "47"}, {"txtL", "2.2"}, {"txtR", "1"}}, "lblfrequenza"},
        {"frmrisonanza", {{"txtinduttanza", "2.2"}, {"txtcapacità", "47"}}, "lbloutputfrequenza"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        Evaluator window(QString::fromLatin1(c.form));
        for (const Input &i : c.inputs)
            ASSERT_TRUE(window.set(QString::fromUtf8(i.name), QString::fromUtf8(i.value)).isEmpty());
        const Evaluation shown = window.evaluate();
        const std::optional<double> resonance = resultValue(shown, c.resonance);
        ASSERT_TRUE(resonance);
        // 1 / (2π·√(2,2 µH · 47 pF)) = 15,65164 MHz.
        EXPECT_NEAR(*resonance, 15.65164e6, 10);
        const std::vector<NamedCircuit> circuits = window.circuits();
        EXPECT_FALSE(circuits.empty());
        for (const NamedCircuit &named : circuits) {
            SCOPED_TRACE(named.name.toStdString());
            const double at = s21dB(named.circuit, *resonance);
            for (double off : {0.999, 1.001})
                EXPECT_GT(at, s21dB(named.circuit, *resonance * off)) << off;
        }
    }
}

// The netlist's title says the source and load a window chose, for each of its circuits.
TEST(ResonantCircuits, NetlistTitleStatesTheSourceAndLoad)
{
    Evaluator window(QStringLiteral("frmRLCparallelo"));
    const std::vector<NamedCircuit> one =
        circuitsAfter(window, {{"txtr", "1000"}, {"txtl", "10"}, {"txtC", "100"}, {"txtf", "5"}});
    ASSERT_EQ(one.size(), 1u);
    const QStringList lines = spiceNetlist(window.circuitTitle(), one).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.front(), window.circuitTitle() + QStringLiteral(" - ") + one.front().circuit.assumed);
    // A source and a load of 100 kΩ, the tank across them.
    EXPECT_TRUE(lines.contains(QStringLiteral("RS src in 100k")));
    EXPECT_TRUE(lines.contains(QStringLiteral("RL in 0 100k")));
    EXPECT_TRUE(lines.contains(QStringLiteral("R 0 in 1k")));

    Evaluator two(QStringLiteral("frmLC"));
    const std::vector<NamedCircuit> both = circuitsAfter(two, {{"txtC", "100"}, {"txtl", "10"}, {"txtf", "7"}});
    ASSERT_EQ(both.size(), 2u);
    const QString title = spiceNetlist(two.circuitTitle(), both).section(QLatin1Char('\n'), 0, 0);
    EXPECT_EQ(title, two.circuitTitle() + QStringLiteral(" - SERIE: ") + both[0].circuit.assumed
                         + QStringLiteral("; PARALLELO: ") + both[1].circuit.assumed);
    EXPECT_NE(both[0].circuit.assumed, both[1].circuit.assumed);
}
