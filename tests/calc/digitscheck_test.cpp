#include "calc/calculatorwindow.h"
#include "calc/digitscheck.h"
#include "calc/layout.h"
#include "calc/numbers.h"

#include <QLabel>
#include <QLocale>

#include <gtest/gtest.h>

namespace zf {
namespace {

struct Regional {
    explicit Regional(QLocale::Language language, QLocale::Territory territory)
    {
        setRegional(QLocale(language, territory));
    }
    ~Regional() { setRegionalFromSystem(); }
};

// Each text judged against the value it carries, by hand: three significant
// digits agree where the text lies within half a unit of the third digit.
TEST(DigitsCheck, FindsTooFewDigitsAndZeroForAValue)
{
    enum Verdict { Fine, TooFew, Zero };
    const struct { const char *it; const char *en; double value; Verdict verdict; } cases[] = {
        {"0,03", "0.03", 0.0312, TooFew},          // 4 % off: one digit
        {"0", "0", 0.0004, Zero},
        {"0,00", "0.00", 0.001, Zero},             // a millivolt shown in volts
        {"Ohm 0", "Ohm 0", 0.43, Zero},
        {"0,0312", "0.0312", 0.0312, Fine},
        {"0,031", "0.031", 0.0312, TooFew},        // two digits
        {"µH 0,0312", "0.0312 µH", 0.03124, Fine},
        {"0,002", "0.002", 0.00253, TooFew},       // 26 % off
        {"100", "100", 99.96, Fine},               // rounds up into the next decade
        {"1.234,57", "1,234.57", 1234.567, Fine},  // grouped
        {"13922,25", "13922.25", 13922.25, Fine},  // not grouped
        {"1.235", "1,235", 1234.5, Fine},          // four digits, the whole value
        {"-4,70", "-4.70", -4.7, Fine},
        {"4,70", "4.70", -4.7, TooFew},            // the sign is lost
        {"1,5E+20", "1.5E+20", 1.5e20, Fine},      // the general format's exponent
        {"0,00", "0.00", 0, Fine},
        {"R1 = 4,7 ‖ 0,22 = 0,21", "R1 = 4.7 ‖ 0.22 = 0.21", 0.2102, Fine},  // any number of the text
        {"4,7 ‖ 0,22 = 0,2", "4.7 ‖ 0.22 = 0.2", 0.2102, TooFew},
        {"nessun numero", "no number", 3, Fine},   // a text without a number is not judged
        // 44 + 31/60 + 14/3600 = 44,5206 degrees; -(9 + 27/60 + 30/3600) = -9,4583
        {"LAT = 44°  31'  14\"", "LAT = 44°  31'  14\"", 44.5208, Fine},
        {"LONG = -9°  27'  30\"", "LONG = -9°  27'  30\"", -9.45833, Fine},
        {"LONG = 9°  27'  30\"", "LONG = 9°  27'  30\"", -9.45833, TooFew},
        // A standard rating written as a fraction: 1/8 = 0,125 exactly.
        {"1/8 W", "1/8 W", 0.125, Fine},
        {"1/8 W", "1/8 W", 0.25, TooFew},
    };
    for (const auto &c : cases) {
        const QString expected = c.verdict == Fine     ? QString()
                                 : c.verdict == TooFew ? QStringLiteral("fewer than three significant digits shown")
                                                       : QStringLiteral("a value that is not zero shown as zero");
        {
            Regional it(QLocale::Italian, QLocale::Italy);
            EXPECT_EQ(digitsFault(QString::fromUtf8(c.it), c.value), expected) << c.it;
        }
        Regional en(QLocale::English, QLocale::UnitedStates);
        EXPECT_EQ(digitsFault(QString::fromUtf8(c.en), c.value), expected) << c.en;
    }
}

TEST(DigitsCheck, FindsANumberEndingOnItsSeparator)
{
    const struct { const char *text; const char *hanging; } italian[] = {
        {"10,", "0,"}, {"15, SPIRE", "5,"}, {"0, mA", "0,"}, {"10,5", ""}, {"10", ""}, {"SPIRE, 15", ""},
    };
    {
        Regional it(QLocale::Italian, QLocale::Italy);
        for (const auto &c : italian)
            EXPECT_EQ(hangingSeparatorIn(QString::fromUtf8(c.text)), QString::fromUtf8(c.hanging)) << c.text;
    }
    Regional en(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(hangingSeparatorIn(QStringLiteral("6.")), QStringLiteral("6."));
    EXPECT_EQ(hangingSeparatorIn(QStringLiteral("1,000 ohm")), QString());
}

// A window whose results carry their values, written as a faulty window
// would write them.
struct TwoResults : CalculatorWindow {
    TwoResults() : CalculatorWindow(Kind::OnDemand, QStringLiteral("T"), {1000, 1000})
    {
        current = result("lblcurrent", Unit("A"));
        turns = result("lblturns", Unit::count());
        setBody(column({current, turns}));
    }
    void show(double ampere, const QString &text, double turnCount, const QString &turnText)
    {
        put(current, ampere, text);
        put(turns, turnCount, turnText);
    }
    QLabel *current, *turns;
};

TEST(DigitsCheck, NamesTheResultOfAWindowAndLeavesCountsAlone)
{
    Regional it(QLocale::Italian, QLocale::Italy);
    TwoResults w;
    w.show(0.0312, QStringLiteral("0,03"), 15.4, QStringLiteral("15"));
    EXPECT_EQ(resultWithTooFewDigits(&w),
              QStringLiteral("lblcurrent \"0,03\" carries 0.0312 A: fewer than three significant digits shown"));
    w.show(0.0004, QStringLiteral("0"), 15.4, QStringLiteral("15"));
    EXPECT_EQ(resultWithTooFewDigits(&w),
              QStringLiteral("lblcurrent \"0\" carries 0.0004 A: a value that is not zero shown as zero"));
    w.show(0.0312, QStringLiteral("0,0312"), 15.4, QStringLiteral("15"));
    EXPECT_EQ(resultWithTooFewDigits(&w), QString());
    w.show(2, QStringLiteral("2,"), 15, QStringLiteral("15"));
    EXPECT_EQ(resultWithHangingSeparator(&w),
              QStringLiteral("lblcurrent \"2,\": a number ends on its decimal separator (\"2,\")"));
}

} // namespace
} // namespace zf
