#pragma once

#include <QString>

class QLocale;

namespace zf {

// Raised by the conversions when a value cannot be shown or stored (not finite,
// out of range, a quantity that cannot exist). Calculator windows catch it
// around every handler and turn it into an orderly outcome.
struct ArithmeticFault {};

// The number format chosen in the operating system, or set for tests.
struct RegionalSettings {
    QString decimalSeparator;
    QString groupSeparator;
    QString negativeSign;
    int defaultDecimals = 2;  // the platform has no such setting: two decimals
};
const RegionalSettings &regional();
void setRegional(const QLocale &locale);
void setRegionalFromSystem();

// Text of an input field to a number: the longest leading decimal number, the
// point being the only separator; blanks anywhere are skipped; 0 when none.
// A number too large for a double is a fault.
double parseLeadingNumber(const QString &text);
// Whether that reading takes all of the text: nothing but blanks is left after
// the number read, or the text holds nothing but blanks.
bool readsWhole(const QString &text);

// Number to text with the regional settings. An exact half is rounded away from
// zero; d = -1 means the regional default number of decimals.
QString formatFixed(double x, int decimals = -1);
QString formatPattern(double x, const QString &pattern);
QString formatGeneral(double x);  // up to 15 significant digits
QString formatGeneral(float x);   // up to 7 significant digits
QString formatGeneral(int x);

// The decimals that show at least `significant` significant digits of x, and
// never fewer than `decimals` (-1: the regional default): 0,0312 needs four.
int decimalsForDigits(double x, int decimals = -1, int significant = 3);
// formatFixed and formatPattern, with more decimals where x needs them to
// show three significant digits ("#0.##" shows 0,0312 as "0,0312").
QString formatFixedDigits(double x, int decimals = -1);
QString formatPatternDigits(double x, const QString &pattern);

// A text written with the regional settings back to a number (grouping and a
// bare trailing separator accepted).
double readBack(const QString &text);
// x rounded as formatFixed shows it, read back as later steps use it.
double roundedFixed(double x, int decimals = -1);
// x rounded as formatPattern shows it, read back as later steps use it.
double roundedPattern(double x, const QString &pattern);

float toSingle(double x);          // single precision, fault when out of range
qint16 toInt16(double x);          // halves to even, fault outside -32768..32767
qint32 toInt32(double x);          // halves to even, fault outside the 32-bit range
double roundHalfEven(double x, int decimals);
double intPart(double x);          // rounding down
// Rounding down a value that is whole on paper but comes out of the arithmetic
// a hair below it: within 12 significant digits of a whole number, it is that number.
double intPartOfNearlyWhole(double x);

// Guards for values that later steps would otherwise show or use.
double checkFinite(double x);            // fault when not finite
double nonNegative(double x);       // fault when negative or not finite
double positive(double x);          // fault when not greater than zero or not finite

} // namespace zf
