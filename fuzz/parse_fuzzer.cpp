// parseLeadingNumber on any text: no crash, the same value as the C library
// gives for the leading number once blanks are dropped and D is read as E, a
// fault exactly when that value is too large for a double, and stable: the
// text of the value, written and parsed again, is the value rounded to the
// digits written.

#include "common.h"

#include <QString>

#include <cerrno>
#include <cstdint>

namespace {

// The leading number in the C library's reading: blanks dropped, D as E, cut
// at the first character that cannot be part of a decimal number (so that
// hexadecimal, inf and nan never start).
double expected(const QString &text, bool &tooLarge)
{
    std::string s;
    for (QChar c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        const char16_t u = c.unicode();
        if (u == 0 || u >= 128 || !std::strchr("0123456789+-.eEdD", char(u)))
            break;
        s += (u == 'd' || u == 'D') ? 'e' : char(u);
    }
    errno = 0;
    const double value = std::strtod(s.c_str(), nullptr);
    tooLarge = errno == ERANGE && std::isinf(value);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    bool tooLarge = false;
    const double want = expected(text, tooLarge);
    double x = 0;
    try {
        x = zf::parseLeadingNumber(text);
    } catch (const zf::ArithmeticFault &) {
        FUZZ_CHECK(tooLarge, "a fault for " + fuzz::show(text) + ", which reads as " + fuzz::show(want));
        return 0;
    }
    FUZZ_CHECK(!tooLarge, "no fault for " + fuzz::show(text) + ", read as " + fuzz::show(x));
    FUZZ_CHECK(std::isfinite(x) && !(x == 0 && std::signbit(x)), fuzz::show(text) + " -> " + fuzz::show(x));
    FUZZ_CHECK(x == want, fuzz::show(text) + " -> " + fuzz::show(x) + ", expected " + fuzz::show(want));

    // Stable in both regional settings. The 15 digits of a value next to the
    // largest double stand for a number beyond it: reading them is a fault.
    const double rounded = fuzz::significantDigits(x, 15);
    for (void (*regional)() : {fuzz::english, fuzz::italian}) {
        regional();
        const QString written = zf::formatGeneral(x);
        double back = 0;
        try {
            back = zf::readBack(written);
        } catch (const zf::ArithmeticFault &) {
            FUZZ_CHECK(std::isinf(rounded), "a fault reading " + fuzz::show(written));
            return 0;
        }
        FUZZ_CHECK(back == rounded, fuzz::show(x) + " -> " + fuzz::show(written) + " -> " + fuzz::show(back) +
                                        ", expected " + fuzz::show(rounded));
        FUZZ_CHECK(zf::formatGeneral(back) == written, fuzz::show(written) + " is not written again as itself");
    }
    fuzz::english();
    FUZZ_CHECK(zf::parseLeadingNumber(zf::formatGeneral(x)) == rounded, fuzz::show(zf::formatGeneral(x)));
    return 0;
}
