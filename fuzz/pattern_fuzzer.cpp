// formatPattern with every pattern in use, for any double: no crash, a fault
// exactly for a value that is not finite, the shape that the pattern asks for
// (grouping, decimals shown, the literal trailing blank), and a text that
// reads back in either regional setting as the value rounded to the pattern's
// decimals, and is written again as itself.

#include "common.h"

#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <map>

namespace {

const char *const kPatterns[] = {
    "#,##0.#", "#,##0.##", "#,##0.###", "#,##0.####", "#,##0.#####", "##,##0.##", "##,##0.###",
    "##,##0.#####", "#0.#", "#0.##", "#0.###", "#0.####", "##0.#", "##0.##", "##0.###",
    "###,###", "####,###", "####,### ",
};

// The picture of a pattern as a regular expression of its text.
QRegularExpression makeShape(const QString &pattern)
{
    const auto &r = zf::regional();
    const QString picture = pattern.trimmed();
    const int dot = picture.indexOf('.');
    const QString whole = dot < 0 ? picture : picture.left(dot);
    const QString fraction = dot < 0 ? QString() : picture.mid(dot + 1);
    // A 0 in the whole part makes at least one integer digit obligatory; "###,###" has none, so
    // its integer may be empty.
    const int minWhole = int(whole.count('0'));
    const QString group = QRegularExpression::escape(r.groupSeparator);
    QString integer;
    // Groups of three joined by this regional setting's separator, the first group one to three
    // digits long.
    if (whole.contains(','))
        integer = minWhole ? QStringLiteral("\\d{1,3}(%1\\d{3})*").arg(group)
                           : QStringLiteral("(\\d{1,3}(%1\\d{3})*)?").arg(group);
    else
        integer = minWhole ? QStringLiteral("\\d+") : QStringLiteral("\\d*");
    QString text = QStringLiteral("^-?") + integer;
    if (dot >= 0)
        text += QRegularExpression::escape(r.decimalSeparator) +
                QStringLiteral("\\d{%1,%2}").arg(fraction.count('0')).arg(fraction.size());
    // Whatever follows the trimmed picture is literal text that must close the result, such as the
    // blank of "####,### ".
    text += QRegularExpression::escape(pattern.mid(pattern.indexOf(picture) + picture.size())) + '$';
    return QRegularExpression(text);
}

const QRegularExpression &shapeOf(const QString &pattern)
{
    static std::map<QString, QRegularExpression> shapes;
    // The decimal separator in the key tells the two regional settings apart, since each shape
    // embeds its separators.
    const QString key = pattern + zf::regional().decimalSeparator;
    auto it = shapes.find(key);
    if (it == shapes.end())
        it = shapes.emplace(key, makeShape(pattern)).first;
    return it->second;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const QString pattern = QString::fromLatin1(in.PickValueInArray(kPatterns));
    // The places the pattern shows after its point; trimming keeps a trailing blank out of the
    // count, so "#,##0.##" (8 characters, point at 5) gives 8 - 5 - 1 = 2.
    const int fractionDigits = pattern.contains('.') ? int(pattern.trimmed().size() - pattern.indexOf('.') - 1) : 0;
    double x = 0;
    // Source 0 takes any bit pattern, 1 a short decimal where exact halves occur, and 2 the number
    // that leads the remaining text; a short input or a number too large for a double ends the run
    // unchecked.
    if (const int source = in.ConsumeIntegralInRange(0, 2); source < 2) {
        const auto value = fuzz::consumeDouble(in, source == 1);
        if (!value)
            return 0;
        x = *value;
    } else {
        try {
            x = zf::parseLeadingNumber(QString::fromStdString(in.ConsumeRemainingBytesAsString()));
        } catch (const zf::ArithmeticFault &) {
            return 0;
        }
    }

    double first = 0;
    bool written = false;
    // first and written carry the value read back under the Italian setting, so the English pass
    // can be compared with it.
    for (void (*regional)() : {fuzz::italian, fuzz::english}) {
        regional();
        QString text;
        try {
            text = zf::formatPattern(x, pattern);
        } catch (const zf::ArithmeticFault &) {
            FUZZ_CHECK(!std::isfinite(x), "a fault for " + fuzz::show(x));
            continue;
        }
        FUZZ_CHECK(std::isfinite(x), fuzz::show(x) + " was written");
        const std::string what = fuzz::show(x) + " with " + fuzz::show(pattern) + " -> " + fuzz::show(text);
        FUZZ_CHECK(shapeOf(pattern).match(text).hasMatch(), what);
        const double want = fuzz::roundedDecimal(x, fractionDigits);
        const auto readBack = fuzz::readBackAs(text, want, what);
        // The rounded value passed the largest double, so there is nothing to compare.
        if (!readBack)
            continue;
        const double back = *readBack;
        // Writing the read-back value again must give the identical text, and both settings must
        // read the same value.
        FUZZ_CHECK(zf::formatPattern(back, pattern) == text, what + " is not written again as itself");
        FUZZ_CHECK(!written || back == first, what + " reads differently in the two settings");
        first = back;
        written = true;
    }
    return 0;
}
