// formatGeneral of any double, single-precision value or integer: no crash, a
// fault exactly for a value that is not finite, a plain text (no grouping, at
// most 15 or 7 significant digits, no trailing zeros) that reads back in
// either regional setting as the value rounded to those digits.

#include "common.h"

#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <map>

namespace {

void checkGeneral(double x, const QString &text, int significant)
{
    // Digits, an optional fraction without trailing zeros, an optional exponent.
    static std::map<QString, QRegularExpression> shapes;
    const QString &separator = zf::regional().decimalSeparator;
    auto shape = shapes.find(separator);
    if (shape == shapes.end())
        shape = shapes.emplace(separator, QRegularExpression(QStringLiteral("^-?(0|[1-9]\\d*)(%1\\d*[1-9])?(E[+-]\\d{2,3})?$")
                                                                 .arg(QRegularExpression::escape(separator)))).first;
    FUZZ_CHECK(shape->second.match(text).hasMatch(), fuzz::show(x) + " -> " + fuzz::show(text));
    int digits = 0;
    bool leading = true;
    for (QChar c : text.left(text.indexOf('E') < 0 ? text.size() : text.indexOf('E'))) {
        if (!c.isDigit() || (leading && c == '0'))
            continue;
        leading = false;
        ++digits;
    }
    FUZZ_CHECK(digits <= significant, fuzz::show(x) + " -> " + fuzz::show(text));
    const double want = fuzz::significantDigits(x, significant);
    double back = 0;
    try {
        back = zf::readBack(text);
    } catch (const zf::ArithmeticFault &) {
        // The digits of a value next to the largest double stand for a number beyond it.
        FUZZ_CHECK(std::isinf(want), "a fault reading " + fuzz::show(text));
        return;
    }
    FUZZ_CHECK(back == want, fuzz::show(x) + " -> " + fuzz::show(text) + " -> " + fuzz::show(back) +
                                 ", expected " + fuzz::show(want));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 8)
        return 0;
    const double x = fuzz::rawDouble(data);
    float f;
    std::memcpy(&f, data, sizeof f);
    std::int32_t n;
    std::memcpy(&n, data + 4, sizeof n);

    for (void (*regional)() : {fuzz::english, fuzz::italian}) {
        regional();
        QString text;
        try {
            text = zf::formatGeneral(x);
            FUZZ_CHECK(std::isfinite(x), fuzz::show(x) + " was written");
            checkGeneral(x, text, 15);
        } catch (const zf::ArithmeticFault &) {
            FUZZ_CHECK(!std::isfinite(x), "a fault for " + fuzz::show(x));
        }
        try {
            text = zf::formatGeneral(f);
            FUZZ_CHECK(std::isfinite(f), fuzz::show(double(f)) + " was written");
            checkGeneral(double(f), text, 7);
        } catch (const zf::ArithmeticFault &) {
            FUZZ_CHECK(!std::isfinite(f), "a fault for the single " + fuzz::show(double(f)));
        }
        const QString integer = zf::formatGeneral(int(n));
        FUZZ_CHECK(integer == QString::number(n), fuzz::show(integer));
        FUZZ_CHECK(zf::readBack(integer) == double(n), fuzz::show(integer));
    }
    return 0;
}
