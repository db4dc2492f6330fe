// Reading a formatted text back. Any text: no crash, a finite value or a
// fault. Any formatFixed text, with any double and any number of decimals, in
// either regional setting: it reads back (as roundedFixed too) as the value
// rounded to those decimals, and is written again as itself.

#include "common.h"

#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const int decimals = in.ConsumeIntegralInRange(-1, 12);
    const int source = in.ConsumeIntegralInRange(0, 2);
    if (source == 2) {
        const QString text = QString::fromStdString(in.ConsumeRemainingBytesAsString());
        for (void (*regional)() : {fuzz::italian, fuzz::english}) {
            regional();
            try {
                const double back = zf::readBack(text);
                FUZZ_CHECK(std::isfinite(back), fuzz::show(text) + " -> " + fuzz::show(back));
            } catch (const zf::ArithmeticFault &) {
            }
        }
        return 0;
    }
    const auto value = fuzz::consumeDouble(in, source == 1);
    if (!value || !std::isfinite(*value))
        return 0;
    const double x = *value;

    const double want = fuzz::roundedDecimal(x, decimals < 0 ? 2 : decimals);  // the regional default is two
    for (void (*regional)() : {fuzz::italian, fuzz::english}) {
        regional();
        const QString text = zf::formatFixed(x, decimals);
        const std::string what = fuzz::show(x) + " with " + std::to_string(decimals) + " decimals -> " + fuzz::show(text);
        const auto readBack = fuzz::readBackAs(text, want, what);
        if (!readBack)
            continue;
        const double back = *readBack;
        FUZZ_CHECK(zf::roundedFixed(x, decimals) == want, what);
        FUZZ_CHECK(zf::formatFixed(back, decimals) == text, what + " is not written again as itself");
    }
    return 0;
}
