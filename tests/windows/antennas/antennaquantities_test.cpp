#include "tests/quantitycases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace zf {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kLightCmPerMicrosecond = 29979.2458;

// One result of an antenna window, run without its display, against a value
// worked out by hand from the textbook relation the window stands on.
using Case = testwindows::QuantityCase;

// The free-space path loss 20 log(4π d / λ); the helix of Kraus, whose gain is
// 15 N C² S (C, S in wavelengths) and whose beam is 52° / (C √(N S)) wide; the
// can feed's TE11 guide wavelength λ / √(1 − (λ / 1.706 D)²), the probe a quarter
// of it from the back; the radiated power P · 10^((G − losses) / 10); the
// quarter-wave arm of a dipole; the folded dipole's step-up (1 + ln(2S/d1) / ln(2S/d2))²;
// the matched L section from 50 to 2368 Ω (ARRL Handbook, L network), whose
// series arm X = 50 √(2368/50 − 1) carries the line's current √(P / 50) and
// whose shunt arm stands at the antenna's √(P · 2368).
std::vector<Case> cases()
{
    const double lambda145 = 300 / 145.0;  // m
    const double helixC = kPi * 0.319, helixS = 0.2, helixTurns = 12;
    const double canLambda = kLightCmPerMicrosecond / 2400, canDiameter = 0.7 * 28800 / 2400;
    const double guide = canLambda / std::sqrt(1 - std::pow(canLambda / (1.706 * canDiameter), 2));
    const double lineLossDb = 20 * 8.86 / 100 + 2 * 0.2;  // RG 8 at 145 MHz, two connectors
    const double eirp = 50 * std::pow(10, (5 - lineLossDb) / 10);
    const double cableOnlyDb = 20 * 8.86 / 100;  // the same line without connectors
    const double lineCurrent = std::sqrt(100 / 50.0);
    const double foldedRatio = std::pow(1 + std::log(100 / 2.0) / std::log(100 / 4.0), 2);
    return {
        {"frmattenuazionetratta", {{"txtfrequenza", "145"}, {"txtdistanza", "50"}}, "lblattenuazione", "dB",
         20 * std::log10(4 * kPi * 50000 / lambda145), 0.01},
        {"frmantelicoidale", {{"txtfrequenza", "1296"}, {"txtspire", "12"}}, "lblguadagno", "dBi",
         10 * std::log10(15 * helixTurns * helixC * helixC * helixS), 0.01},
        {"frmantelicoidale", {{"txtfrequenza", "1296"}, {"txtspire", "12"}}, "lbllobo", "°",
         52 / (helixC * std::sqrt(helixTurns * helixS)), 0.01},
        {"frmbarattolo", {{"txtfrequenza", "2400"}}, "lbls", "cm", guide / 4, 0.01},
        {"frmbarattolo", {{"txtfrequenza", "2400"}}, "lblprofondita", "cm", 0.75 * guide, 0.01},
        {"frmERP", {{"Option1", "1"}, {"txtfrequenza", "145"}, {"txtW", "50"}, {"txtlunghezza", "20"},
                    {"txtnr", "2"}, {"txtguadagno", "5"}},
         "lbleirp", "W", eirp, 0.01},
        {"frmERP", {{"Option1", "1"}, {"txtfrequenza", "145"}, {"txtW", "50"}, {"txtlunghezza", "20"},
                    {"txtnr", "2"}, {"txtguadagno", "5"}},
         "lblerp", "W", eirp / std::pow(10, 0.214), 0.01},
        // 0 dBi and no connectors are values, not missing data.
        {"frmERP", {{"Option1", "1"}, {"txtfrequenza", "145"}, {"txtW", "50"}, {"txtlunghezza", "20"},
                    {"txtnr", "0"}, {"txtguadagno", "0"}},
         "lbleirp", "W", 50 * std::pow(10, -cableOnlyDb / 10), 0.01},
        {"frmEH", {{"txtfrequenza", "7.05"}, {"txtdiametro", "5"}, {"txtlbobina", "5"}}, "lblcorrente", "A",
         lineCurrent, 0.001},
        {"frmEH", {{"txtfrequenza", "7.05"}, {"txtdiametro", "5"}, {"txtlbobina", "5"}}, "lbltensione1", "V",
         50 * std::sqrt(2368 / 50.0 - 1) * lineCurrent, 0.01},
        {"frmdipoli", {{"txtfrequenza", "7.05"}}, "lblbraccio", "m", 468 * 0.3048 / 7.05 / 2, 0.01},
        // The ratio is rounded to a tenth before the impedance is made from it.
        {"frmdipoloripiegato", {{"txtd1", "2"}, {"txtd2", "4"}, {"txts", "50"}}, "lblrapporto", "", foldedRatio, 0.05},
        {"frmdipoloripiegato", {{"txtd1", "2"}, {"txtd2", "4"}, {"txts", "50"}}, "lbloutputimpedenza", "Ω",
         75 * foldedRatio, 75 * 0.05},
    };
}

TEST(AntennaQuantities, ValuesAndUnitsAgreeWithTheTextbook)
{
    testwindows::expectQuantities(cases());
}

// The cable sheet's figures are numbers in their units: one printed with a
// doubt is the number without it, one unknown has no value at all.
TEST(AntennaQuantities, TheCableSheetsFiguresAsNumbers)
{
    Evaluator window(QStringLiteral("frmcaviRG"));
    ASSERT_TRUE(window.set(QStringLiteral("Combo1"), QStringLiteral("RG 84")).isEmpty());
    const Evaluation evaluation = window.evaluate();
    auto find = [&evaluation](const char *name) -> const EvaluatedResult * {
        for (const EvaluatedResult &r : evaluation.results)
            if (r.name == QLatin1String(name))
                return &r;
        return nullptr;
    };
    const EvaluatedResult *impedance = find("lbl1"), *power = find("lbl7"), *velocity = find("lbl8");
    ASSERT_TRUE(impedance && power && velocity);
    EXPECT_EQ(impedance->unit.symbol(), QStringLiteral("Ω"));
    ASSERT_TRUE(impedance->value.has_value());
    EXPECT_DOUBLE_EQ(*impedance->value, 75);
    EXPECT_TRUE(!power->value.has_value() || std::isnan(*power->value));
    ASSERT_TRUE(velocity->value.has_value());
    EXPECT_DOUBLE_EQ(*velocity->value, 0.66);
}

} // namespace
} // namespace zf
