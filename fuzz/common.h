// Shared by the fuzz targets: the two regional settings, a check that stops
// the fuzzer with a readable finding, and the expected values worked out
// independently of calc/numbers.cpp.
#pragma once

#include "calc/numbers.h"

#include <QLocale>

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace fuzz {

inline void italian() { zf::setRegional(QLocale(QLocale::Italian, QLocale::Italy)); }
inline void english() { zf::setRegional(QLocale(QLocale::English, QLocale::UnitedStates)); }

[[noreturn]] inline void finding(const char *what, const std::string &detail)
{
    std::fprintf(stderr, "\nFINDING: %s\n  %s\n", what, detail.c_str());
    std::abort();
}

#define FUZZ_CHECK(condition, detail)                                                                      \
    do {                                                                                                   \
        if (!(condition))                                                                                  \
            ::fuzz::finding(#condition, (detail));                                                         \
    } while (0)

inline std::string show(double x)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", x);
    return buf;
}

inline std::string show(const QString &s) { return '"' + s.toStdString() + '"'; }

// Checks both ways that a double is the same value (a NaN never is).
inline bool same(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

// x with `significant` significant digits, as the C library rounds its binary value.
inline double significantDigits(double x, int significant)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, x);
    return std::strtod(buf, nullptr);
}

// x rounded to `decimals` places after the point, an exact half away from
// zero, starting from its 15-digit decimal text: what formatFixed shows.
inline double roundedDecimal(double x, int decimals)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
    // d.dddddddddddddde±x -> digits and the place of the point after the first digit.
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 14);
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    // Pad with zeros so that the kept digits and the one after them all exist.
    int point = exponent + 1;  // digits before the point
    if (point < 0) {
        digits.insert(0, std::size_t(-point), '0');
        point = 0;
    }
    const int keep = point + decimals;
    if (keep < 0)
        return 0;
    if (std::size_t(keep) >= digits.size())
        return std::strtod(buf, nullptr) * (x < 0 ? -1 : 1);
    const bool up = digits[std::size_t(keep)] >= '5';
    digits.resize(std::size_t(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0 && digits[std::size_t(i)] == '9'; --i)
            digits[std::size_t(i)] = '0';
        if (i >= 0) {
            ++digits[std::size_t(i)];
        } else {
            digits.insert(0, 1, '1');
            ++point;
        }
    }
    std::string text = "0." + (digits.empty() ? std::string("0") : digits) + "e" + std::to_string(point);
    const double value = std::strtod(text.c_str(), nullptr);
    return x < 0 && value != 0 ? -value : value;
}

// A raw double from eight bytes of the input.
inline double rawDouble(const unsigned char *data)
{
    double x;
    std::memcpy(&x, data, sizeof x);
    return x;
}

// What `text` reads back as, checked to be `want`; nothing when it cannot be
// read back because rounding a value next to the largest double passed it.
inline std::optional<double> readBackAs(const QString &text, double want, const std::string &what)
{
    double back = 0;
    try {
        back = zf::readBack(text);
    } catch (const zf::ArithmeticFault &) {
        FUZZ_CHECK(std::isinf(want), what + " cannot be read back");
        return std::nullopt;
    }
    FUZZ_CHECK(back == want, what + " -> " + show(back) + ", expected " + show(want));
    return back;
}

// A double from the input: any bit pattern, or (`decimal`) a decimal with few
// digits, where exact halves are. Nothing when the input is too short for it.
inline std::optional<double> consumeDouble(FuzzedDataProvider &in, bool decimal)
{
    if (decimal)
        return double(in.ConsumeIntegral<std::int64_t>()) / std::pow(10.0, in.ConsumeIntegralInRange(0, 18));
    const auto bytes = in.ConsumeBytes<std::uint8_t>(8);
    if (bytes.size() < 8)
        return std::nullopt;
    return rawDouble(bytes.data());
}

} // namespace fuzz
