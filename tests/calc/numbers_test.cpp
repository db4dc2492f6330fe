/*
 * Tests the number conversions of the calculator: reading a leading number from text, writing
 * values as fixed, pattern, digit-widened and general text, reading that text back, rounding to
 * integers and to single precision, and rewriting fixed data text. Most tests are tables of cases,
 * each run once under Italian and once under US English regional settings. The regional setting is
 * global state, so each case scopes an Italian guard in an inner block and creates the English
 * guard only after that block closes. The guards hand the settings back to the system when they go
 * out of scope.
 */
#include "calc/numbers.h"
#include "calc/grouping.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zf;

namespace {

// Scoped guard: sets the global regional settings to Italy for its lifetime, and its destructor
// restores the system settings even when an ASSERT leaves the test early.
struct Italian {
    Italian() { setRegional(QLocale(QLocale::Italian, QLocale::Italy)); }
    ~Italian() { setRegionalFromSystem(); }
};
struct English {
    English() { setRegional(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~English() { setRegionalFromSystem(); }
};

} // namespace

TEST(ParseLeadingNumber, ReadsTheLongestLeadingNumber)
{
    // Blanks inside the digits are skipped ("12 5" gives 125), and both E and D mark an exponent.
    // An exponent with no digits ("2e", "2e+") is left unread. The comma is never a decimal
    // separator here, and underflow ("1D-400") or a zero mantissa with a huge exponent gives 0
    // rather than a fault.
    const struct { const char *text; double value; } cases[] = {
        {"", 0}, {"abc", 0}, {"3,5", 3}, {" 2.5 ", 2.5}, {".5", 0.5}, {"1e-3", 0.001},
        {"12 5", 125}, {"\t1\n2", 12}, {"12abc", 12}, {"-4.25", -4.25}, {"+7", 7},
        {"1E3", 1000}, {"1D3", 1000}, {"1d-2", 0.01}, {"2e", 2}, {"2e+", 2}, {"-", 0}, {".", 0},
        {",5", 0}, {"-0", 0}, {"1.2.3", 1.2}, {"1 E 3", 1000}, {"1D-400", 0}, {"0.0e999999", 0},
        {"12345678901234567890", 12345678901234567890.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(parseLeadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
    // "-0" must read as a positive zero: a negative zero could later print with a sign.
    EXPECT_FALSE(std::signbit(parseLeadingNumber("-0")));
    // A NUL character ends the number like any other.
    EXPECT_DOUBLE_EQ(parseLeadingNumber(QString::fromUtf8("4.9\0" "3249", 8)), 4.9);
}

// Whether the reading takes the whole text: what a field marks when it does not.
TEST(ParseLeadingNumber, TellsWhetherTheWholeTextIsRead)
{
    // Text made only of blanks counts as whole, and so does "5.", but a lone "." or "-" does not,
    // because nothing numeric was read.
    const struct { const char *text; bool whole; } cases[] = {
        {"", true},      {"  ", true},     {"12", true},     {" 2.5 ", true},  {"12 5", true},
        {"1 E 3", true}, {"-4.25", true},  {".5", true},     {"5.", true},     {"1d-2", true},
        {"12abc", false}, {"3,5", false},  {"abc", false},   {"-", false},     {".", false},
        {"2e", false},   {"2e+", false},   {"1.2.3", false}, {",5", false},    {"1e3x", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readsWhole(QString::fromUtf8(c.text)), c.whole) << c.text;
}

TEST(ParseLeadingNumber, ANumberBeyondADoubleIsAFault)
{
    // Each of these overflows a double, whichever exponent letter or sign it uses.
    for (const char *text : {"1E999", "-1D400", "1e309", "99999e99999999999"})
        EXPECT_THROW(parseLeadingNumber(text), ArithmeticFault) << text;
    // A hundred nines are about 1e100, well inside a double, so long text alone is no fault.
    EXPECT_NO_THROW(parseLeadingNumber(QString(100, '9')));
}

TEST(FormatFixed, FollowsTheRegionalSettings)
{
    // The value -1 for the decimal count asks for the regional default of two. 2.675 is stored in
    // binary just below 2.675, yet it must round to 2.68, as its decimal text reads. -0.001 at two
    // decimals rounds to zero and loses its sign.
    const struct { double x; int d; const char *it; const char *en; } cases[] = {
        {1234.5, 2, "1.234,50", "1,234.50"},
        {1.25, 1, "1,3", "1.3"},          // an exact half goes away from zero
        {-1.25, 1, "-1,3", "-1.3"},
        {2.675, 2, "2,68", "2.68"},       // as the decimal text reads, not its binary neighbour
        {0.5, 0, "1", "1"},
        {0.25, -1, "0,25", "0.25"},       // the regional default is two decimals
        {1.23456, -1, "1,23", "1.23"},
        {-0.001, 2, "0,00", "0.00"},      // no sign on a zero
        {999.996, 2, "1.000,00", "1,000.00"},
        {1234567.891, 0, "1.234.568", "1,234,568"},
        {0.0001234, 6, "0,000123", "0.000123"},
        {1e20, 1, "100.000.000.000.000.000.000,0", "100,000,000,000,000,000,000.0"},
    };
    // The inner block ends the Italian guard before the English one is made, so the two guards
    // never overlap within a case.
    for (const auto &c : cases) {
        {
            Italian it;
            EXPECT_EQ(formatFixed(c.x, c.d), QString::fromUtf8(c.it)) << c.x;
        }
        English en;
        EXPECT_EQ(formatFixed(c.x, c.d), QString::fromUtf8(c.en)) << c.x;
    }
}

TEST(FormatPattern, ShapesEveryPatternInUse)
{
    // In these patterns "#" is an optional digit and "0" a required one. The decimal separator is
    // dropped when no decimal remains, and a value that rounds to nothing under an all-"#" pattern
    // gives empty text.
    const struct { double x; const char *pattern; const char *it; const char *en; } cases[] = {
        {2, "#,##0.##", "2", "2"},               // a whole value shows without its separator
        {529, "#,##0.###", "529", "529"},
        {10, "#0.##", "10", "10"},
        {6, "0.0#", "6,0", "6.0"},               // a decimal the pattern requires stays
        {0.434782608, "#,##0.###", "0,435", "0.435"},
        {1.25, "#0.#", "1,3", "1.3"},
        {12345.678, "#,##0.#", "12.345,7", "12,345.7"},
        {12345.678, "##,##0.##", "12.345,68", "12,345.68"},
        {12345.6, "##,##0.###", "12.345,6", "12,345.6"},
        {1.000001, "##,##0.#####", "1", "1"},
        {3.14159, "#,##0.####", "3,1416", "3.1416"},
        {3.14159, "#,##0.#####", "3,14159", "3.14159"},
        {0.5, "#0.##", "0,5", "0.5"},
        {0.1234, "#0.###", "0,123", "0.123"},
        {0.12345, "#0.####", "0,1235", "0.1235"},
        {7.06, "##0.#", "7,1", "7.1"},
        {7.005, "##0.##", "7,01", "7.01"},
        {-7.0005, "##0.###", "-7,001", "-7.001"},
        {1234567, "###,###", "1.234.567", "1,234,567"},
        {1234.5, "####,###", "1.235", "1,235"},
        {1234.4, "####,### ", "1.234 ", "1,234 "},  // the trailing blank is printed
        {0.4, "###,###", "", ""},                    // no significant digit to show
        {-0.0001, "#,##0.##", "0", "0"},
        // A pattern without "," groups all the same: one rule, the regional
        // one, for every value of a window ("13.944,6" never beside "13922,25").
        {13922.25, "#0.##", "13.922,25", "13,922.25"},
        {1234.5, "##0.#", "1.234,5", "1,234.5"},
        {999.96, "#0.#", "1.000", "1,000"},
    };
    for (const auto &c : cases) {
        {
            Italian it;
            EXPECT_EQ(formatPattern(c.x, c.pattern), QString::fromUtf8(c.it)) << c.x << " " << c.pattern;
        }
        English en;
        EXPECT_EQ(formatPattern(c.x, c.pattern), QString::fromUtf8(c.en)) << c.x << " " << c.pattern;
    }
}

// Three significant digits at least, worked by hand: 0,0312 has its first
// digit in the second decimal place, so its third is in the fourth.
TEST(FormatDigits, ShowsAtLeastThreeSignificantDigits)
{
    // Worked example: 0.00047 has its first significant digit in the fourth decimal place, so its
    // third is in the sixth, giving 6. 0.09996 at three decimals rounds to 0.100, whose three
    // digits already fit, so 3. 0.001 with the default of two needs 5.
    const struct { double x; int decimals; int needed; const char *fixed; } fixedCases[] = {
        {0.0312, 2, 4, "0,0312"},
        {0.00047, 2, 6, "0,000470"},    // 470 pF x 1 Mohm, in seconds
        {0.09996, 2, 3, "0,100"},       // rounded first: the digits move up a decade
        {0.43, 2, 3, "0,430"},          // two decimals show only two digits here
        {12.345, 2, 2, "12,35"},        // more than three is kept
        {1234.5, 0, 0, "1.235"},
        {-0.0312, 1, 4, "-0,0312"},
        {0, 2, 2, "0,00"},
        {0.001, -1, 5, "0,00100"},      // the regional default of two, widened
    };
    {
        // The fixed cases are checked only under the Italian settings, so their expected text
        // carries the decimal comma.
        Italian it;
        for (const auto &c : fixedCases) {
            EXPECT_EQ(decimalsForDigits(c.x, c.decimals), c.needed) << c.x;
            EXPECT_EQ(formatFixedDigits(c.x, c.decimals), QString::fromUtf8(c.fixed)) << c.x;
        }
    }
    const struct { double x; const char *pattern; const char *it; const char *en; } patterns[] = {
        {0.0312, "#0.##", "0,0312", "0.0312"},
        {0.05, "#0.##", "0,05", "0.05"},          // exact: nothing more to show
        {0.0253, "#0.###", "0,0253", "0.0253"},
        {0.43, "###,###", "0,43", "0.43"},        // a pattern with no decimals gets them, and its zero
        {1.5, "#,##0.##", "1,5", "1.5"},          // enough already
        {123.4, "##0", "123", "123"},
        {0.0004, "0.00 mA", "0,0004 mA", "0.0004 mA"},  // literal text stays after the number
    };
    // The pattern cases show that literal text after the number, like " mA", is kept when decimals
    // are added.
    for (const auto &c : patterns) {
        {
            Italian it;
            EXPECT_EQ(formatPatternDigits(c.x, c.pattern), QString::fromUtf8(c.it)) << c.x << " " << c.pattern;
        }
        English en;
        EXPECT_EQ(formatPatternDigits(c.x, c.pattern), QString::fromUtf8(c.en)) << c.x << " " << c.pattern;
    }
}

TEST(FormatGeneral, FifteenDigitsForADoubleSevenForASingle)
{
    Italian it;
    // Fifteen significant digits hide the binary error of 0.1 + 0.2. A sixteenth digit (1e15) or a
    // value below 0.0001 switches to an exponent, written with a sign and at least two digits.
    const struct { double x; const char *text; } doubles[] = {
        {0, "0"}, {-0.0, "0"}, {1.5, "1,5"}, {-2.25, "-2,25"}, {100, "100"}, {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"}, {123456789012345, "123.456.789.012.345"},
        {1e15, "1E+15"}, {1.5e20, "1,5E+20"}, {0.0001, "0,0001"}, {0.00001, "1E-05"}, {-2.5e-7, "-2,5E-07"},
        {1234567.5, "1.234.567,5"},  // grouped as the regional settings group
        {999.5, "999,5"}, {1000, "1.000"},
    };
    for (const auto &c : doubles)
        EXPECT_EQ(formatGeneral(c.x), QString::fromUtf8(c.text)) << c.x;

    // The float overload keeps seven significant digits, so 12345678 (eight digits) goes to an
    // exponent.
    EXPECT_EQ(formatGeneral(1.0f / 3), "0,3333333");
    EXPECT_EQ(formatGeneral(toSingle(0.1)), "0,1");
    EXPECT_EQ(formatGeneral(12345678.0f), "1,234568E+07");
    // An integer argument is grouped like any whole part.
    EXPECT_EQ(formatGeneral(-32768), "-32.768");
    EXPECT_EQ(formatGeneral(999), "999");
    English en;
    EXPECT_EQ(formatGeneral(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(formatGeneral(13944.6), "13,944.6");
    EXPECT_EQ(formatGeneral(-32768), "-32,768");
}

// Settings that do not group (a user's choice) leave every whole part as it
// is, whichever conversion writes it.
TEST(FormatGrouping, SettingsWithoutGroupingGroupNothing)
{
    // Built by hand rather than with a guard, so the system settings are restored by the explicit
    // call at the end.
    QLocale ungrouped(QLocale::Italian, QLocale::Italy);
    ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
    setRegional(ungrouped);
    EXPECT_EQ(formatFixed(1234567.891, 1), "1234567,9");
    EXPECT_EQ(formatPattern(12345.678, "#,##0.#"), "12345,7");
    EXPECT_EQ(formatGeneral(1234567.5), "1234567,5");
    EXPECT_EQ(formatGeneral(-32768), "-32768");
    setRegionalFromSystem();
}

TEST(Formatting, NoTextForAValueThatIsNotFinite)
{
    // Both infinities and NaN are covered, and every conversion must refuse them rather than write
    // text or a value.
    const double bad[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
    for (double x : bad) {
        EXPECT_THROW(formatFixed(x, 2), ArithmeticFault);
        EXPECT_THROW(formatPattern(x, "#,##0.##"), ArithmeticFault);
        EXPECT_THROW(formatGeneral(x), ArithmeticFault);
        EXPECT_THROW(toInt16(x), ArithmeticFault);
        EXPECT_THROW(toSingle(x), ArithmeticFault);
    }
}

// readBack accepts a trailing decimal separator ("1.000,") and an exponent. roundedFixed and
// roundedPattern return the value the formatted text shows: 31.224 at one decimal gives 31.2.
TEST(ReadBack, ReadsTheRegionalTextItWrote)
{
    {
        Italian it;
        EXPECT_DOUBLE_EQ(readBack("1.000,"), 1000);
        EXPECT_DOUBLE_EQ(readBack("1.234,56"), 1234.56);
        EXPECT_DOUBLE_EQ(readBack("-0,5"), -0.5);
        EXPECT_DOUBLE_EQ(readBack("1,5E+20"), 1.5e20);
        EXPECT_DOUBLE_EQ(roundedFixed(1.23456, 2), 1.23);
        EXPECT_DOUBLE_EQ(roundedFixed(31.224, 1), 31.2);
        EXPECT_DOUBLE_EQ(roundedPattern(1234.567, QStringLiteral("#,##0.##")), 1234.57);
        EXPECT_DOUBLE_EQ(roundedPattern(2, QStringLiteral("#,##0.##")), 2);
        EXPECT_DOUBLE_EQ(readBack("2,"), 2);  // a text written so before still reads
        EXPECT_DOUBLE_EQ(roundedPattern(-314.159, QStringLiteral("##0.#")), -314.2);
    }
    English en;
    EXPECT_DOUBLE_EQ(roundedPattern(1234.567, QStringLiteral("#,##0.##")), 1234.57);
    EXPECT_DOUBLE_EQ(readBack("1,000."), 1000);
    EXPECT_DOUBLE_EQ(readBack("1,234.56"), 1234.56);
    EXPECT_DOUBLE_EQ(roundedFixed(1.23456, -1), 1.23);
}

TEST(ReadBack, EveryFixedTextReadsBackAsItsRoundedValue)
{
    // The values include halves at the rounding edge (0.005, 1.005), a tiny value and one near
    // 1e13, where the absolute tolerance alone would be too tight.
    const double values[] = {0, 0.004999, 0.005, 1.005, 12.345, -999.9949, 123456.789, 1e-9, 7.77e12};
    // The Italian guard lives through the whole iteration, and the English one replaces its
    // settings for the second reading. Both readings must agree, and each must lie within half a
    // unit of the last shown decimal.
    for (int d = 0; d <= 6; ++d)
        for (double x : values) {
            Italian it;
            const double italian = readBack(formatFixed(x, d));
            English en;
            const double english = readBack(formatFixed(x, d));
            EXPECT_DOUBLE_EQ(italian, english) << x << " " << d;
            EXPECT_NEAR(italian, x, 0.5 * std::pow(10.0, -d) + 1e-12 * std::fabs(x)) << x << " " << d;
        }
}

TEST(IntegerConversions, HalvesToEvenInSixteenBits)
{
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -32768.5 gives -32768, which
    // stays in range.
    const struct { double x; int n; } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2},
                                                 {2.4999, 2}, {32767.4, 32767}, {-32768.5, -32768}};
    for (const auto &c : cases)
        EXPECT_EQ(toInt16(c.x), c.n) << c.x;
    // 32767.5 rounds to 32768, one past the 16-bit maximum, so it faults like the plainly larger
    // values.
    for (double x : {32767.5, 32768.0, -32769.0, 1e10})
        EXPECT_THROW(toInt16(x), ArithmeticFault) << x;
    EXPECT_EQ(toInt32(40000.5), 40000);
    EXPECT_THROW(toInt32(3e9), ArithmeticFault);
    // intPart floors, so -2.5 gives -3, not -2.
    EXPECT_DOUBLE_EQ(intPart(-2.5), -3);
    EXPECT_DOUBLE_EQ(intPart(195.9), 195);
    // Whole on paper, a hair below in binary: 900 at 7 MHz, 350 ohm at R = 49.
    EXPECT_DOUBLE_EQ(intPartOfNearlyWhole(0.84 * (7500 / 7.0)), 900);
    EXPECT_DOUBLE_EQ(intPartOfNearlyWhole(349.99999999999983), 350);
    EXPECT_DOUBLE_EQ(intPartOfNearlyWhole(349.9999), 349);
    // A true .5 fraction is no near-whole value and is truncated.
    EXPECT_DOUBLE_EQ(intPartOfNearlyWhole(123456789012.5), 123456789012);
    // 2.125 and 2.135 at two decimals show both directions of the tie rule: 2.12 and 2.14.
    EXPECT_DOUBLE_EQ(roundHalfEven(2.125, 2), 2.12);
    EXPECT_DOUBLE_EQ(roundHalfEven(2.135, 2), 2.14);
    EXPECT_DOUBLE_EQ(roundHalfEven(2.5, 0), 2);
}

TEST(SinglePrecision, RoundsWhenStored)
{
    // The stored float equals 0.1f, and widening it back does not return 0.1. 1e39 is beyond the
    // float range and faults.
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_NE(double(toSingle(0.1)), 0.1);
    EXPECT_THROW(toSingle(1e39), ArithmeticFault);
}

TEST(Guards, RejectImpossibleQuantities)
{
    // Zero passes nonNegative but fails positive, and even -1e-9 is rejected.
    EXPECT_DOUBLE_EQ(nonNegative(0), 0);
    EXPECT_THROW(nonNegative(-1e-9), ArithmeticFault);
    EXPECT_THROW(positive(0), ArithmeticFault);
    EXPECT_THROW(checkFinite(std::nan("")), ArithmeticFault);
}

// Fixed data written with the decimal comma, shown in the regional format.
TEST(FormatGrouping, FixedDataTakesTheRegionalSeparators)
{
    // A decimal comma between digits takes the regional separator, and whole parts of four or more
    // digits are grouped. A comma followed by a blank, and words or codes without such numbers,
    // pass through unchanged.
    const struct { const char *text; const char *it; const char *en; } cases[] = {
        {"5,7", "5,7", "5.7"},
        {"0,70 ?", "0,70 ?", "0.70 ?"},   // the digits written stay
        {"1600", "1.600", "1,600"},
        {"6800", "6.800", "6,800"},
        {"7,2x17", "7,2x17", "7.2x17"},
        {"-121,5 dBm", "-121,5 dBm", "-121.5 dBm"},
        {"12345,25", "12.345,25", "12,345.25"},
        {"ignota", "ignota", "ignota"},
        {"RG 58 / E12 / T-200 / RG8", "RG 58 / E12 / T-200 / RG8", "RG 58 / E12 / T-200 / RG8"},
        {"10, 20", "10, 20", "10, 20"},  // a comma followed by a blank lists
    };
    for (const auto &c : cases) {
        {
            Italian it;
            EXPECT_EQ(inRegionalFormat(QString::fromUtf8(c.text)), QString::fromUtf8(c.it)) << c.text;
        }
        English en;
        EXPECT_EQ(inRegionalFormat(QString::fromUtf8(c.text)), QString::fromUtf8(c.en)) << c.text;
    }
    // A text written with the decimal point.
    Italian it;
    // The second argument names the separator the source text uses. The dot inside "fatt.vel."
    // sits between letters and is left alone.
    EXPECT_EQ(inRegionalFormat(QStringLiteral("da 0.4 a 3 Watt, fatt.vel. 0.66"), QLatin1Char('.')),
              QStringLiteral("da 0,4 a 3 Watt, fatt.vel. 0,66"));
    EXPECT_EQ(inRegionalFormat(QStringLiteral("MERCURIO = 13.60"), QLatin1Char('.')), QStringLiteral("MERCURIO = 13,60"));
}
