/*
 * Pulls the numbers out of a shown text (regional numbers, fractions and angles in degrees,
 * minutes and seconds) and checks whether any of them matches the value a label carries to three
 * significant digits. The window scans take their labels from the window's Quantities, or from
 * every visible label that shows a value. Each scan returns the first fault it finds, described
 * with the label's object name, its text and its value.
 */
#include "calc/digitscheck.h"

#include "calc/declarations.h"
#include "calc/numbers.h"
#include "calc/quantities.h"

#include <QLabel>
#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace zf {

namespace {

// The numbers written in `text` with the regional separators: digits grouped
// or not, a decimal part, a sign, an exponent as the general format writes it.
std::vector<double> numbersIn(const QString &text)
{
    // The patterns are built on each call because both separators come from the regional settings;
    // only the fraction pattern, which has no separator in it, is static.
    const RegionalSettings &r = regional();
    const QString group = QRegularExpression::escape(r.groupSeparator);
    const QString decimal = QRegularExpression::escape(r.decimalSeparator);
    // The lookarounds stop a match from starting or ending inside a run of digits. Capture 1 is
    // the sign (ASCII minus or U+2212), 2 the integer part with optional groups of three digits, 3
    // the decimals and 4 the exponent.
    const QRegularExpression number(
        QStringLiteral("(?<![0-9])([-\u2212]?)([0-9]+(?:%1[0-9]{3})*)(?:%2([0-9]+))?(?:E([+-][0-9]+))?(?![0-9])")
            .arg(group, decimal));
    std::vector<double> numbers;
    for (auto it = number.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString plain = m.captured(2).remove(r.groupSeparator);
        if (!m.captured(3).isEmpty())
            plain += QLatin1Char('.') + m.captured(3);
        if (!m.captured(4).isEmpty())
            plain += QLatin1Char('e') + m.captured(4);
        bool ok = false;
        const double x = plain.toDouble(&ok);
        if (ok)
            numbers.push_back(m.captured(1).isEmpty() ? x : -x);
    }
    // A fraction, as a standard rating is written ("1/8 W"), is one number too.
    static const QRegularExpression fraction(QStringLiteral("(?<![0-9/])([0-9]+)/([1-9][0-9]*)(?![0-9/])"));
    // The digits of a fraction were already matched by the first loop, so "1/8" yields 1, 8 and
    // 0,125; extra numbers can only help, since one agreeing number clears the text.
    for (auto it = fraction.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The denominator pattern starts at 1-9, so it is never zero.
        numbers.push_back(m.captured(1).toDouble() / m.captured(2).toDouble());
    }
    // An angle in degrees, minutes and seconds (44° 31' 14") is one number.
    const QRegularExpression sexagesimal(
        QStringLiteral("([-\u2212]?)([0-9]+)°\\s*([0-9]+)'\\s*([0-9]+(?:%1[0-9]+)?)\"").arg(decimal));
    for (auto it = sexagesimal.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // For 44° 31' 14" this gives 44 + 31/60 + 14/3600 ≈ 44,5206.
        const double x = m.captured(2).toDouble() + m.captured(3).toDouble() / 60
                         + QString(m.captured(4)).replace(r.decimalSeparator, QStringLiteral(".")).toDouble() / 3600;
        numbers.push_back(m.captured(1).isEmpty() ? x : -x);
    }
    return numbers;
}

// The shown number agrees with the value to three significant digits: it lies
// within half a unit of the third digit of the larger of the two ("100" for
// 99,96 agrees, "0,031" for 0,0312 does not).
bool agreesToThreeDigits(double shown, double value)
{
    // The unit comes from the larger magnitude. For shown 100 and value 99,96, log10 gives 2 and
    // halfUnit is 0,5, so the difference 0,04 passes. For 0,031 against 0,0312, halfUnit is
    // 0,00005 and 0,0002 fails.
    const double larger = std::max(std::fabs(shown), std::fabs(value));
    if (larger == 0)
        return true;
    const double halfUnit = 0.5 * std::pow(10.0, std::floor(std::log10(larger)) - 2);
    // The tiny relative slack keeps a difference of exactly half a unit from failing through
    // binary rounding.
    return std::fabs(shown - value) <= halfUnit * (1 + 1e-9);
}

QString described(const QLabel *label, const QString &text, double value, const Unit &unit, const QString &fault)
{
    // Nine significant digits show the carried value more precisely than the label does.
    QString v = QString::number(value, 'g', 9);
    if (!unit.symbol().isEmpty())
        v += QLatin1Char(' ') + unit.symbol();
    return QStringLiteral("%1 \"%2\" carries %3: %4").arg(label->objectName(), text, v, fault);
}

// The labels that show a value: declared results, results and values on drawings.
bool showsAValue(const QLabel *label, const Quantities *quantities)
{
    return (quantities && quantities->result(label)) || controls::isResult(label)
           || label->property("zfDrawingValue").toBool();
}

} // namespace

QString digitsFault(const QString &text, double value)
{
    const std::vector<double> numbers = numbersIn(text);
    if (numbers.empty())
        return {};
    // A zero value never reports "shown as zero"; for a non-zero value, the flag survives only if
    // every number found is exactly 0.
    bool allZero = value != 0;
    for (double shown : numbers) {
        if (agreesToThreeDigits(shown, value))
            return {};
        allZero = allZero && shown == 0;
    }
    return allZero ? QStringLiteral("a value that is not zero shown as zero")
                   : QStringLiteral("fewer than three significant digits shown");
}

QString resultWithTooFewDigits(const QWidget *window)
{
    const Quantities *quantities = quantitiesOf(window);
    if (!quantities)
        return {};
    for (const ResultQuantity &r : quantities->results()) {
        // Hidden results and counts are skipped, as are results with no carried value.
        if (!r.label->isVisibleTo(window) || r.unit.isCount())
            continue;
        const std::optional<double> value = quantities->valueShown(r.label);
        if (!value)
            continue;
        const QString text = r.label->text();
        if (const QString fault = digitsFault(text, *value); !fault.isEmpty())
            return described(r.label, text, *value, r.unit, fault);
    }
    return {};
}

QString hangingSeparatorIn(const QString &text)
{
    // A separator followed by a non-digit or by the end of the text: "10," matches "0," while
    // "1,5" does not.
    const QRegularExpression hanging(
        QStringLiteral("[0-9]%1(?![0-9])").arg(QRegularExpression::escape(regional().decimalSeparator)));
    const QRegularExpressionMatch m = hanging.match(text);
    return m.hasMatch() ? m.captured(0) : QString();
}

QString resultWithHangingSeparator(const QWidget *window)
{
    const Quantities *quantities = quantitiesOf(window);
    // Every label of the window is scanned, including drawing values; a window without Quantities
    // still has its declared results and drawing values checked.
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || !showsAValue(label, quantities))
            continue;
        if (const QString at = hangingSeparatorIn(label->text()); !at.isEmpty())
            return QStringLiteral("%1 \"%2\": a number ends on its decimal separator (\"%3\")")
                .arg(label->objectName(), label->text(), at);
    }
    return {};
}

} // namespace zf
