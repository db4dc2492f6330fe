// Sweeps: the values of a range, the range as the command line writes it, and
// real windows swept point by point against the closed forms of their physics.
#include "calc/sweep.h"

#include "calc/numbers.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

using namespace zf;

namespace {

struct Sweeps : ::testing::Test {
    void SetUp() override { setRegional(QLocale(QLocale::Italian, QLocale::Italy)); }
    void TearDown() override { setRegional(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

std::size_t column(const SweepTable &table, const char *name)
{
    for (std::size_t i = 0; i < table.results.size(); ++i)
        if (table.results[i].name == QLatin1String(name))
            return i;
    ADD_FAILURE() << "no column " << name;
    return 0;
}

// Every point of `result` against `expected(x)`, within a relative tolerance.
template <typename Expected>
void expectCurve(const SweepTable &table, const char *result, Expected expected, double tolerance)
{
    const std::size_t c = column(table, result);
    for (const SweepRow &row : table.rows) {
        SCOPED_TRACE(row.x);
        ASSERT_TRUE(row.values[c].has_value()) << row.reason.toStdString();
        const double want = expected(row.x);
        EXPECT_NEAR(*row.values[c], want, std::fabs(want) * tolerance);
    }
}

} // namespace

TEST(SweepRange, ItsValuesAreEvenlySpacedOrEvenlyInTheirLogarithm)
{
    const struct {
        double from, to;
        int points;
        bool log;
        std::vector<double> values;
    } cases[] = {
        {0, 10, 6, false, {0, 2, 4, 6, 8, 10}},
        {10, 0, 3, false, {10, 5, 0}},  // downwards
        {-1, 1, 5, false, {-1, -0.5, 0, 0.5, 1}},
        {1, 1000, 4, true, {1, 10, 100, 1000}},
        {-1, -100, 3, true, {-1, -10, -100}},  // a log scale of negative values
        {3.5, 7.25, 2, true, {3.5, 7.25}},      // the ends exactly as given
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        const std::vector<double> values = sweepValues({QStringLiteral("x"), c.from, c.to, c.points, c.log});
        ASSERT_EQ(values.size(), c.values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.values[i], 1e-12 * std::max(1.0, std::fabs(c.values[i])));
        EXPECT_EQ(values.front(), c.from);
        EXPECT_EQ(values.back(), c.to);
    }
}

TEST(SweepRange, WhatCannotBeSweptIsSaid)
{
    const struct {
        double from, to;
        int points;
        bool log;
    } wrong[] = {
        {0, 1, 1, false},      // one point is no curve
        {1, 100, 0, true},
        {0, 100, 11, true},    // a log scale from zero
        {-1, 100, 11, true},   // a log scale across zero
        {1, INFINITY, 11, false},
        {NAN, 1, 11, false},
    };
    for (const auto &w : wrong) {
        SCOPED_TRACE(testing::Message() << w.from << " to " << w.to << ", " << w.points);
        const SweepRange range{QStringLiteral("x"), w.from, w.to, w.points, w.log};
        EXPECT_FALSE(sweepProblem(range).isEmpty());
        EXPECT_TRUE(sweepValues(range).empty());
    }
    EXPECT_TRUE(sweepProblem({QStringLiteral("x"), 0, 1, 2, false}).isEmpty());
}

TEST(SweepRange, TheCommandLineWritesIt)
{
    QString error;
    const auto lin = parseSweep(QStringLiteral("txtros=1:3.5:6"), &error);
    ASSERT_TRUE(lin) << error.toStdString();
    EXPECT_EQ(lin->input, QStringLiteral("txtros"));
    EXPECT_EQ(lin->from, 1);
    EXPECT_EQ(lin->to, 3.5);
    EXPECT_EQ(lin->points, 6);
    EXPECT_FALSE(lin->logarithmic);
    const auto log = parseSweep(QStringLiteral("txtcapacita=10:1000:3:log"), &error);
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->logarithmic);

    for (const char *text : {"txtros", "=1:2:3", "txtros=1:2", "txtros=a:2:3", "txtros=1:2:3:cubic",
                             "txtros=0:10:5:log", "txtros=1:2:1", "txtros=1,5:2:3"}) {
        SCOPED_TRACE(text);
        error.clear();
        EXPECT_FALSE(parseSweep(QString::fromLatin1(text), &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(SweepRange, ANumberIsWrittenAsAFieldReadsIt)
{
    const struct {
        double x;
        const char *text;
    } cases[] = {
        {1e-7, "0.0000001"},  // a field reads no exponent
        {123456.789, "123456.789"},
        {0.1 + 0.2, "0.3"},  // fifteen significant digits: no binary tail
        {-2.5, "-2.5"},
        {1e20, "100000000000000000000"},
        {0, "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(asTypedNumber(c.x), QString::fromLatin1(c.text)) << c.x;
}

// Ohm's law, I = 2 A: R = V/I and P = V·I are straight lines through the origin.
TEST_F(Sweeps, OhmsLawIsAStraightLine)
{
    Evaluator ohm(QStringLiteral("frmleggediohm"));
    ohm.set(QStringLiteral("Option1"), QStringLiteral("0"));
    ohm.set(QStringLiteral("txtinput2"), QStringLiteral("2"));
    const SweepTable t = sweep(ohm, {QStringLiteral("txtinput1"), 1, 24, 24, false});
    ASSERT_EQ(t.rows.size(), 24u);
    EXPECT_EQ(t.input.unit.symbol(), QStringLiteral("V"));
    expectCurve(t, "lblinput(4)", [](double v) { return v / 2; }, 1e-12);
    expectCurve(t, "lblinput(5)", [](double v) { return v * 2; }, 1e-12);
    EXPECT_EQ(t.results[column(t, "lblinput(4)")].unit.symbol(), QStringLiteral("Ω"));
}

// Thomson's formula with L = 10 µH: f = 1/(2π√(LC)) = 10⁶/(2π√(10·C)) kHz for
// C in pF; at 100 pF, 5032,9 kHz. The window's 2π is 6,283184 (2·10⁻⁷ off).
TEST_F(Sweeps, TheResonanceFollowsOneOverTheRootOfC)
{
    Evaluator lc(QStringLiteral("frmrisonanza"));
    lc.set(QStringLiteral("txtinduttanza"), QStringLiteral("10"));
    const SweepTable t = sweep(lc, {QStringLiteral("txtcapacità"), 10, 1000, 41, true});
    expectCurve(t, "lbloutputfrequenza", [](double c) { return 1e6 / (2 * M_PI * std::sqrt(10 * c)); }, 1e-6);
    EXPECT_NEAR(*t.rows[20].values[column(t, "lbloutputfrequenza")], 5032.9, 0.05);  // C = 100 pF
    EXPECT_EQ(t.results[column(t, "lbloutputfrequenza")].unit.symbol(), QStringLiteral("kHz"));
}

// The return loss of an SWR s: |Γ| = (s−1)/(s+1), RL = −20·log₁₀|Γ|; s = 1,5
// gives 13,979 dB, s = 3 gives 6,021 dB.
TEST_F(Sweeps, TheReturnLossFollowsTheSwr)
{
    Evaluator swr(QStringLiteral("frmros"));
    const SweepTable t = sweep(swr, {QStringLiteral("txtros"), 1.1, 3, 20, false});
    expectCurve(t, "lblreturnloss", [](double s) { return -20 * std::log10((s - 1) / (s + 1)); }, 1e-12);
    EXPECT_NEAR(*t.rows.back().values[column(t, "lblreturnloss")], 6.0206, 1e-4);
}

// Wheeler's single-layer coil, L = d²N²/(18d + 40l) µH in inches, gives the
// turns N = √(L(18d + 40l))/d: N grows as √L. The window writes it in
// millimetres as N = √((0,45 + l/d)·1000·L/d) and rounds N to a tenth; for
// d = l = 20 mm and 10 µH that is √725 = 26,9 turns, where the inch form
// gives 27,1 (0,8 % more).
TEST_F(Sweeps, ACoilsTurnsGrowAsTheRootOfItsInductance)
{
    Evaluator coil(QStringLiteral("frmbobine"));
    coil.set(QStringLiteral("Option1"), QStringLiteral("0"));
    coil.set(QStringLiteral("txtdiametro"), QStringLiteral("20"));
    coil.set(QStringLiteral("txtlunghezza"), QStringLiteral("20"));
    const SweepTable t = sweep(coil, {QStringLiteral("txtinput"), 1, 100, 21, true});
    const std::size_t turns = column(t, "lbloutput");
    for (const SweepRow &row : t.rows) {
        SCOPED_TRACE(row.x);
        ASSERT_TRUE(row.values[turns]);
        EXPECT_NEAR(*row.values[turns], std::sqrt(725.0 * row.x / 10), 0.05 + 1e-9);  // rounded to a tenth
        const double inchWheeler = std::sqrt(row.x * (18 + 40) * (20 / 25.4)) / (20 / 25.4);
        EXPECT_NEAR(*row.values[turns] / inchWheeler, 1, 0.015);
    }
    EXPECT_NEAR(*t.rows[10].values[turns], 26.9, 1e-9);  // 10 µH
}

// A half-wave dipole is 142,6/f m long (the handbook's 468/f feet), each arm
// half of it: 71,3/f m; at 7,05 MHz an arm is 10,11 m.
TEST_F(Sweeps, ADipolesArmShortensAsOneOverTheFrequency)
{
    Evaluator dipole(QStringLiteral("frmdipoli"));
    const SweepTable t = sweep(dipole, {QStringLiteral("txtfrequenza"), 1.8, 30, 50, true});
    expectCurve(t, "lblbraccio", [](double f) { return 71.3 / f; }, 1e-6);
    EXPECT_EQ(t.input.unit.symbol(), QStringLiteral("MHz"));
}

// Across a range the window refuses in part, the refused points are gaps
// that say why: with L = 10 µH, C = 0 pF is missing data (its message), a
// negative C gives no result and no message.
TEST_F(Sweeps, ARefusedPointIsAGapWithItsReason)
{
    Evaluator lc(QStringLiteral("frmrisonanza"));
    lc.set(QStringLiteral("txtinduttanza"), QStringLiteral("10"));
    const SweepTable t = sweep(lc, {QStringLiteral("txtcapacità"), -100, 100, 5, false});
    ASSERT_EQ(t.rows.size(), 5u);
    const std::size_t f = column(t, "lbloutputfrequenza");
    const struct {
        double c;
        bool value;
        const char *reason;
    } expected[] = {{-100, false, "la finestra non mostra questo risultato qui"},
                    {-50, false, "la finestra non mostra questo risultato qui"},
                    {0, false, "MANCANO DATI"},
                    {50, true, ""},
                    {100, true, ""}};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].c);
        EXPECT_EQ(t.rows[i].x, expected[i].c);
        EXPECT_EQ(t.rows[i].values[f].has_value(), expected[i].value);
        EXPECT_EQ(t.rows[i].reason, QString::fromUtf8(expected[i].reason));
    }
    // 1/(2π√(10 µH · 50 pF)) = 7117,6 kHz
    EXPECT_NEAR(*t.rows[3].values[f], 7117.6, 0.1);
}

// The table's text: a header of names and units, every digit of each value
// (one unit in the last place above 7117,625 reads back only from its sixteen
// digits, as Python's repr writes it: 7117.625000000001),
// an empty cell for a gap and the reason in the last column; as CSV with the
// decimal comma the fields part at a semicolon, and a field holding the
// separator is quoted.
TEST(SweepTable, ItsTextHasAHeaderOfNamesAndUnits)
{
    SweepTable t;
    t.input = {QStringLiteral("txtc"), QStringLiteral("Capacità"), Unit("pF")};
    t.results = {{QStringLiteral("lblf"), QStringLiteral("Frequenza"), Unit("kHz")},
                 {QStringLiteral("lbln"), QStringLiteral("Spire"), Unit()}};
    t.rows = {{0.5, {7117.6250000000009, 2.5}, {}}, {0, {std::nullopt, std::nullopt}, QStringLiteral("MANCANO DATI; DATI")}};
    EXPECT_EQ(tableAsText(t).toStdString(),
              "Capacità [pF]\tFrequenza [kHz]\tSpire\tNota\n"
              "0.5\t7117.625000000001\t2.5\t\n"
              "0\t\t\tMANCANO DATI; DATI\n");
    EXPECT_EQ(tableAsText(t, QLatin1Char(','), QLatin1Char(';')).toStdString(),
              "Capacità [pF];Frequenza [kHz];Spire;Nota\n"
              "0,5;7117,625000000001;2,5;\n"
              "0;;;\"MANCANO DATI; DATI\"\n");
}
