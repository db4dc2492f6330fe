/*
 * Converts between doubles and the texts of the calculator windows under one set of regional
 * settings, held in two function-local statics that setRegional overwrites. Every formatter first
 * turns the value into a Decimal of rounded significant digits (decimalOf), rounds it to the
 * wanted places (roundDecimal), splits it into whole and fraction digits and groups the whole part
 * through grouped, so all shown numbers agree. Reading goes the other way: readBack turns regional
 * text into point notation for parseLeadingNumber, whose scan readsWhole shares. The guards throw
 * ArithmeticFault instead of passing on values that cannot be shown or stored.
 */
#include "calc/numbers.h"
#include "calc/grouping.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zf {

namespace {

// Only the three signs come from the locale; defaultDecimals keeps the 2 of a new
// RegionalSettings.
RegionalSettings settingsOf(const QLocale &locale)
{
    RegionalSettings s;
    s.decimalSeparator = locale.decimalPoint();
    s.groupSeparator = locale.groupSeparator();
    s.negativeSign = locale.negativeSign();
    return s;
}

// Where the settings start grouping: some group a thousand, others only ten
// thousand, and a user may have turned grouping off.
int groupingOf(const QLocale &locale)
{
    const QString group = locale.groupSeparator();
    // The largest int is a threshold no digit string reaches, so grouped never inserts a
    // separator.
    if (locale.numberOptions() & QLocale::OmitGroupSeparator)
        return std::numeric_limits<int>::max();
    // A 4 means four-digit whole parts are already grouped (1000 shows as "1.000"); a 5 leaves
    // 1000 plain and groups only from 10000.
    if (locale.toString(1000).contains(group))
        return 4;
    if (locale.toString(10000).contains(group))
        return 5;
    return std::numeric_limits<int>::max();
}

// Read from the system locale on first use, then replaced only by setRegional, which also sets the
// grouping threshold so the two always come from the same locale.
RegionalSettings &current()
{
    static RegionalSettings settings = settingsOf(QLocale::system());
    return settings;
}

int &currentGrouping()
{
    static int from = groupingOf(QLocale::system());
    return from;
}

// A finite double as decimal digits: value = 0.digits x 10^point, with the
// digits rounded to `significant` places and no leading zeros.
struct Decimal {
    bool negative = false;
    std::string digits;  // empty for zero
    int point = 0;
};

Decimal decimalOf(double x, int significant)
{
    if (!std::isfinite(x))
        throw ArithmeticFault{};
    Decimal d;
    d.negative = std::signbit(x);
    if (x == 0)
        return d;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific,
                             significant - 1);
    std::string text(buf, res.ptr);
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            d.digits += text[i];
    d.point = std::stoi(text.substr(e + 1)) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Rounds to `decimals` places after the point, an exact half away from zero
// or, when asked, to the even neighbour.
void roundDecimal(Decimal &d, int decimals, bool halfToEven = false)
{
    // keep is how many digits stay: digits "12345", point 4, decimals 0 give keep 4 and next '5';
    // nothing follows it, so it is an exact half, rounded to 1235, or to 1234 with halfToEven
    // since 4 is even.
    const long keep = long(d.point) + decimals;
    if (keep >= long(d.digits.size()))
        return;
    // The value is below a tenth of the last kept place, e.g. 0.0004 to two decimals (digits "4",
    // point -3, keep -1), so it becomes zero.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const char next = d.digits[std::size_t(keep)];
    const bool exactHalf = next == '5' && long(d.digits.size()) == keep + 1;
    // With keep 0 no digit lies below, so the kept part counts as zero, which is even.
    const bool evenBelow = keep == 0 || (d.digits[std::size_t(keep - 1)] - '0') % 2 == 0;
    const bool up = next > '5' || (next == '5' && !(halfToEven && exactHalf && evenBelow));
    d.digits.resize(std::size_t(keep));
    if (up) {
        // Carries through nines: digits "995", point 1 (9.95) to one decimal become "00", then a
        // new leading 1 with point 2, that is 10.
        long i = keep - 1;
        for (; i >= 0 && d.digits[std::size_t(i)] == '9'; --i)
            d.digits[std::size_t(i)] = '0';
        if (i >= 0) {
            ++d.digits[std::size_t(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    // Restores the form without trailing zeros, so that the fraction length general derives from
    // the digit count stays exact.
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// Digits before the point, padded with zeros past the stored ones: digits "12", point 5 give
// "12000"; empty for a value below 1, which callers show as "0".
std::string integerDigits(const Decimal &d)
{
    if (d.digits.empty() || d.point <= 0)
        return {};
    std::string s = d.digits.substr(0, std::size_t(std::min<long>(d.point, long(d.digits.size()))));
    s.append(std::size_t(std::max<long>(0, long(d.point) - long(d.digits.size()))), '0');
    return s;
}

// Exactly `decimals` digits after the point, zeros where none is stored: digits "31", point -1
// (0.031) with four decimals give "0310".
std::string fractionDigits(const Decimal &d, int decimals)
{
    std::string s;
    for (int i = 0; i < decimals; ++i) {
        const long at = long(d.point) + i;
        s += (at >= 0 && at < long(d.digits.size())) ? d.digits[std::size_t(at)] : '0';
    }
    return s;
}

// The whole part of every number shown, whatever conversion wrote it, follows
// one rule, the regional one: a window never shows "13.944,6" beside "13922,25".
QString grouped(const std::string &digits)
{
    QString out;
    const int n = int(digits.size());
    // With grouping from 4 digits, "1234567" becomes "1.234.567" (a separator wherever the digits
    // left are a multiple of three) and "123" stays as it is.
    const bool group = n >= currentGrouping();
    for (int i = 0; i < n; ++i) {
        if (group && i > 0 && (n - i) % 3 == 0)
            out += current().groupSeparator;
        out += QChar(digits[std::size_t(i)]);
    }
    return out;
}

QString withSign(bool negative, const QString &text)
{
    return negative ? current().negativeSign + text : text;
}

// Scientific form once the exponent reaches `significant` or drops below -4: 1.5e20 gives
// "1,5E+20" and 0.00001 gives "1E-05", while 0.0001 stays "0,0001". Zero returns before withSign,
// so negative zero shows as "0".
QString general(double x, int significant)
{
    Decimal d = decimalOf(x, significant);
    if (d.digits.empty())
        return QStringLiteral("0");
    const int exponent = d.point - 1;
    QString text;
    if (exponent >= significant || exponent < -4) {
        text = QChar(d.digits[0]);
        if (d.digits.size() > 1)
            text += current().decimalSeparator + QString::fromStdString(d.digits.substr(1));
        // Built by hand: a sweep writes thousands of small values this way.
        const int magnitude = std::abs(exponent);
        text += QLatin1Char('E');
        text += QLatin1Char(exponent < 0 ? '-' : '+');
        if (magnitude < 10)
            text += QLatin1Char('0');
        text += QString::number(magnitude);
    } else {
        const std::string whole = integerDigits(d);
        // Every stored digit past the point is shown, and since none is a trailing zero the text
        // ends in a significant digit.
        const int fraction = std::max(0, int(d.digits.size()) - d.point);
        text = whole.empty() ? QStringLiteral("0") : grouped(whole);
        if (fraction > 0)
            text += current().decimalSeparator + QString::fromStdString(fractionDigits(d, fraction));
    }
    return withSign(d.negative, text);
}

// Only these four characters count as blanks for the reading rule.
bool isBlank(QChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

} // namespace

const RegionalSettings &regional() { return current(); }

void setRegional(const QLocale &locale)
{
    current() = settingsOf(locale);
    currentGrouping() = groupingOf(locale);
}

void setRegionalFromSystem() { setRegional(QLocale::system()); }

int groupedFromDigits() { return currentGrouping(); }

// Rewrites the numbers in a text written with `writtenDecimal` into the regional format and leaves
// every other character alone: "12345.6 m" with '.' gives "12.345,6 m" under Italian settings.
// Only ASCII digits count as digits.
QString inRegionalFormat(const QString &fixedText, QChar writtenDecimal)
{
    QString out;
    int i = 0;
    const int n = int(fixedText.size());
    auto digitAt = [&](int at) { return at < n && fixedText[at].isDigit() && fixedText[at].unicode() < 128; };
    while (i < n) {
        if (!digitAt(i)) {
            out += fixedText[i++];
            continue;
        }
        // Digits right after a letter, or after a letter and '-', belong to a name such as "M10"
        // or "X-2" and are copied ungrouped.
        const bool inName = i > 0 && (fixedText[i - 1].isLetter()
                                      || (i > 1 && fixedText[i - 1] == QLatin1Char('-') && fixedText[i - 2].isLetter()));
        if (inName) {
            while (digitAt(i))
                out += fixedText[i++];
            continue;
        }
        std::string whole;
        while (digitAt(i))
            whole += char(fixedText[i++].unicode());
        out += grouped(whole);
        // The written decimal becomes the regional one only between digits; anywhere else it is
        // copied as any other character.
        if (i + 1 < n && fixedText[i] == writtenDecimal && digitAt(i + 1)) {
            out += current().decimalSeparator;
            ++i;
            while (digitAt(i))
                out += fixedText[i++];
        }
    }
    return out;
}

namespace {

// The reading rule applied to a text without its blanks: the pieces of the
// number it takes, and where it stops.
struct LeadingNumber {
    std::string number;  // sign, digits, point and exponent, ready for from_chars
    std::string whole, fraction;
    long exponent = 0;
    std::size_t end = 0;  // first character not read
    bool found = false;
};

// Each non-ASCII character becomes 0x7f, which is no digit, sign, point or marker, so the scan
// stops there while each kept character still takes one position.
std::string withoutBlanks(const QString &text)
{
    std::string s;
    for (QChar c : text)
        if (!isBlank(c))
            s += c.unicode() < 128 ? char(c.unicode()) : '\x7f';
    return s;
}

// Reads a sign, digits, an optional point and digits, and an exponent only when its marker is
// followed by digits: "12e" stops at the e, "1.5D3" reads as 1.5e3. Without a digit on either side
// of the point nothing is found and end stays 0.
LeadingNumber scanLeadingNumber(const std::string &s)
{
    LeadingNumber n;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        n.number += s[i++] == '-' ? "-" : "";
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        n.whole += s[i++];
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            n.fraction += s[i++];
    }
    if (n.whole.empty() && n.fraction.empty())
        return n;
    n.found = true;
    std::string exponentText;
    // Not strchr: it would take a NUL character for the marker too.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string sign;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            sign = s[j++];
        std::string digits;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
            digits += s[j++];
        if (!digits.empty()) {
            exponentText = "e" + sign + digits;
            for (char c : digits)
                n.exponent = std::min(n.exponent * 10 + (c - '0'), 1000000L);
            if (sign == "-")
                n.exponent = -n.exponent;
            i = j;
        }
    }
    // A missing whole part becomes 0: ".5" is passed on as "0.5".
    n.number += (n.whole.empty() ? "0" : n.whole) + "." + n.fraction + exponentText;
    n.end = i;
    return n;
}

} // namespace

// True for "12", for " 1 2 " (blanks go first) and for blank text; false for "12abc" and for
// "abc", whose scan ends at 0.
bool readsWhole(const QString &text)
{
    const std::string s = withoutBlanks(text);
    return s.empty() || scanLeadingNumber(s).end == s.size();
}

double parseLeadingNumber(const QString &text)
{
    const LeadingNumber n = scanLeadingNumber(withoutBlanks(text));
    if (!n.found)
        return 0;
    const std::string &number = n.number, &whole = n.whole, &fraction = n.fraction;
    const long exponent = n.exponent;

    double value = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    // The place of the first nonzero digit decides: "5e400" has magnitude 0 + 400 and faults,
    // "0.001e-400" has -3 - 400 and reads as 0.
    if (res.ec == std::errc::result_out_of_range) {
        // Too small reads as zero; too large cannot be held in a double.
        const auto firstWhole = whole.find_first_not_of('0');
        long magnitude;
        if (firstWhole != std::string::npos) {
            magnitude = long(whole.size() - firstWhole) - 1 + exponent;
        } else {
            const auto firstFraction = fraction.find_first_not_of('0');
            if (firstFraction == std::string::npos)
                return 0;
            magnitude = -long(firstFraction) - 1 + exponent;
        }
        if (magnitude > 0)
            throw ArithmeticFault{};
        return 0;
    }
    if (!std::isfinite(value))
        throw ArithmeticFault{};
    return value == 0 ? 0.0 : value;  // no negative zero
}

// Rounds the 15-digit decimal form rather than the binary value: 2.675, stored just below it,
// still has the 15 significant digits "2675" and shows as "2,68" with two decimals.
QString formatFixed(double x, int decimals)
{
    if (decimals < 0)
        decimals = current().defaultDecimals;
    Decimal d = decimalOf(x, 15);
    roundDecimal(d, decimals);
    const std::string whole = integerDigits(d);
    QString text = whole.empty() ? QStringLiteral("0") : grouped(whole);
    if (decimals > 0)
        text += current().decimalSeparator + QString::fromStdString(fractionDigits(d, decimals));
    // A value rounded to zero loses its sign: -0.001 with two decimals shows "0,00".
    return withSign(d.negative && !d.digits.empty(), text);
}

// Only '0' and '#' are counted: after the point their sum gives the decimals and the '0's the
// decimals always shown; before it the '0's give the fewest whole digits. A ',' has no effect,
// since grouped applies the regional rule. "#0.0#" shows 2.5 as "2,5" and 3.14159 as "3,14";
// "#.##" shows 0.04 as ",04".
QString formatPattern(double x, const QString &pattern)
{
    // Literal characters (the trailing blank of "####,### ") stand where they are.
    int first = 0, last = int(pattern.size());
    auto isPicture = [](QChar c) { return c == '#' || c == '0' || c == '.' || c == ','; };
    while (first < last && !isPicture(pattern[first]))
        ++first;
    while (last > first && !isPicture(pattern[last - 1]))
        --last;
    const QString picture = pattern.mid(first, last - first);
    const int dot = picture.indexOf('.');
    const QString integerPart = dot < 0 ? picture : picture.left(dot);
    const QString fractionPart = dot < 0 ? QString() : picture.mid(dot + 1);

    const int decimals = int(fractionPart.count('#') + fractionPart.count('0'));
    const int minDecimals = int(fractionPart.count('0'));
    const int minWhole = int(integerPart.count('0'));

    Decimal d = decimalOf(x, 15);
    roundDecimal(d, decimals);
    std::string whole = integerDigits(d);
    if (int(whole.size()) < minWhole)
        whole.insert(0, std::size_t(minWhole) - whole.size(), '0');
    std::string fraction = fractionDigits(d, decimals);
    while (int(fraction.size()) > minDecimals && fraction.back() == '0')
        fraction.pop_back();

    QString text = grouped(whole);
    // A whole value shows without its separator: "10", never "10,".
    if (!fraction.empty())
        text += current().decimalSeparator + QString::fromStdString(fraction);
    return pattern.left(first) + withSign(d.negative && !d.digits.empty(), text) + pattern.mid(last);
}

// significant - point counts the places up to the last significant digit wanted: 0.0312 has digits
// "312", point -1, so 3 + 1 = 4; 1234.5 has point 4 and keeps the default.
int decimalsForDigits(double x, int decimals, int significant)
{
    if (decimals < 0)
        decimals = current().defaultDecimals;
    if (!std::isfinite(x) || x == 0)
        return decimals;
    // Rounded first: 0,09996 shows as "0,100", with three decimals, not four.
    const Decimal d = decimalOf(x, significant);
    return std::max(decimals, significant - d.point);
}

QString formatFixedDigits(double x, int decimals) { return formatFixed(x, decimalsForDigits(x, decimals)); }

// has counts every character between the point and the end of the picture. When more decimals are
// needed, a new pattern keeps the literal text around the picture and appends '#'s: "#0.##" for
// 0.0312 needs 4 and becomes "#0.####", giving "0,0312". needed is never below has, since
// decimalsForDigits takes the larger.
QString formatPatternDigits(double x, const QString &pattern)
{
    int last = int(pattern.size());
    auto isPicture = [](QChar c) { return c == '#' || c == '0' || c == '.' || c == ','; };
    while (last > 0 && !isPicture(pattern[last - 1]))
        --last;
    int first = 0;
    while (first < last && !isPicture(pattern[first]))
        ++first;
    const int dot = int(pattern.indexOf('.', first));
    const int has = dot < 0 || dot >= last ? 0 : last - dot - 1;
    const int needed = decimalsForDigits(x, has);
    if (needed == has)
        return formatPattern(x, pattern);
    QString integerPart = pattern.mid(first, (dot < 0 || dot >= last ? last : dot) - first);
    // A value below 1 keeps its leading zero: "0,04", not ",04".
    if (!integerPart.contains('0')) {
        const int hash = int(integerPart.lastIndexOf('#'));
        if (hash >= 0)
            integerPart[hash] = '0';
        else
            integerPart += '0';
    }
    const QString fractionPart = has > 0 ? pattern.mid(dot + 1, has) : QString();
    return formatPattern(x, pattern.left(first) + integerPart + '.' + fractionPart
                                + QString(needed - has, '#') + pattern.mid(last));
}

QString formatGeneral(double x) { return general(x, 15); }

QString formatGeneral(float x) { return general(double(x), 7); }

QString formatGeneral(int x)
{
    // Widened to qint64 so the absolute value of the smallest int does not overflow.
    const std::string digits = std::to_string(std::abs(qint64(x)));
    return withSign(x < 0, grouped(digits));
}

// Group separators are removed before the decimal one is replaced: under Italian settings
// "1.234,5" becomes "1234.5", while the other order would remove the point just made from the
// comma. A trailing "10," becomes "10." and reads as 10.
double readBack(const QString &text)
{
    QString plain = text;
    plain.remove(current().groupSeparator);
    plain.replace(current().decimalSeparator, QStringLiteral("."));
    plain.replace(current().negativeSign, QStringLiteral("-"));
    return parseLeadingNumber(plain);
}

// The value as shown: roundedFixed(2.675, 2) is 2.68, so later steps compute with what the user
// sees.
double roundedFixed(double x, int decimals) { return readBack(formatFixed(x, decimals)); }

double roundedPattern(double x, const QString &pattern) { return readBack(formatPattern(x, pattern)); }

float toSingle(double x)
{
    // The range check keeps finite doubles too large for a float from becoming infinity.
    if (!std::isfinite(x) || std::fabs(x) > double(std::numeric_limits<float>::max()))
        throw ArithmeticFault{};
    return float(x);
}

qint16 toInt16(double x)
{
    const double r = std::nearbyint(x);  // the default rounding mode takes halves to even
    // A negated range test, so that NaN, for which every comparison is false, also faults.
    if (!(r >= -32768 && r <= 32767))
        throw ArithmeticFault{};
    return qint16(r);
}

qint32 toInt32(double x)
{
    const double r = std::nearbyint(x);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw ArithmeticFault{};
    return qint32(r);
}

// Rounds in decimal form and rebuilds the double from "0.<digits>e<point>": 2.5 to no decimals
// keeps "2", the even digit below an exact half, and gives 2; 3.5 gives 4.
double roundHalfEven(double x, int decimals)
{
    Decimal d = decimalOf(x, 15);
    roundDecimal(d, decimals, true);
    std::string text = d.digits.empty() ? "0" : "0." + d.digits + "e" + std::to_string(d.point);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return d.negative ? -value : value;
}

double intPart(double x) { return std::floor(checkFinite(x)); }

// 2.9999999999999996 lies about 4e-16 from 3, within 1e-12 × 3, so it gives 3; 2.9 lies 0.1 away
// and gives 2.
double intPartOfNearlyWhole(double x)
{
    const double nearest = std::round(checkFinite(x));
    return std::fabs(x - nearest) <= 1e-12 * std::fabs(x) ? nearest : std::floor(x);
}

double checkFinite(double x)
{
    if (!std::isfinite(x))
        throw ArithmeticFault{};
    return x;
}

double nonNegative(double x)
{
    // -0.0 passes, since it compares equal to 0.
    if (!(checkFinite(x) >= 0))
        throw ArithmeticFault{};
    return x;
}

double positive(double x)
{
    if (!(checkFinite(x) > 0))
        throw ArithmeticFault{};
    return x;
}

} // namespace zf
