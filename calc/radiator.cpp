#include "calc/radiator.h"

#include "calc/numbers.h"

#include <cmath>

namespace zf::radiator {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kLightMetresPerMicrosecond = 299.792458;
} // namespace

double verticalCapacitance(double metres, double logArgument) { return 24.2 * metres / std::log10(logArgument); }

double loadedMonopoleRadiationResistance(double heightMetres, double coilMetres, double mhz)
{
    if (!(heightMetres > 0) || !(coilMetres >= 0) || coilMetres > heightMetres || !(mhz > 0))
        throw ArithmeticFault{};
    const double effectiveHeight = (heightMetres + coilMetres) / 2;
    const double wavelength = kLightMetresPerMicrosecond / mhz;
    return checkFinite(160 * kPi * kPi * std::pow(effectiveHeight / wavelength, 2));
}

double monopoleRadiationResistance(double heightMetres, double mhz)
{
    const double wavelengths = heightMetres * mhz / kLightMetresPerMicrosecond;
    // Beyond that the sum below would take too long; no window's antenna is that long.
    if (!(wavelengths > 0) || wavelengths > 1000)
        throw ArithmeticFault{};
    const double kh = 2 * kPi * wavelengths;
    // The power radiated over the upper half-space, 30 ∫ (cos(kh cos θ) − cos kh)² / sin θ dθ
    // over 0..π, referred to the base current I0 / sin kh. The difference of the
    // cosines is written as a product, so that a very short radiator keeps its digits.
    auto integrand = [kh](double theta) {
        const double s = std::sin(theta);
        if (s <= 0)
            return 0.0;
        const double half = theta / 2;
        const double c2 = std::cos(half) * std::cos(half), s2 = std::sin(half) * std::sin(half);
        const double difference = 2 * std::sin(kh * c2) * std::sin(kh * s2);
        return difference * difference / s;
    };
    // Simpson's rule, with enough steps for every lobe of the pattern.
    const int steps = 2 * (32 + 16 * int(std::ceil(kh)));
    const double step = kPi / steps;
    double sum = integrand(0) + integrand(kPi);
    for (int i = 1; i < steps; ++i)
        sum += (i % 2 ? 4 : 2) * integrand(i * step);
    const double integral = sum * step / 3;
    const double atBase = std::sin(kh);
    return 30 * integral / (atBase * atBase);
}

double dipoleRadiationResistance(double lengthMetres, double mhz)
{
    return 2 * monopoleRadiationResistance(lengthMetres / 2, mhz);
}

} // namespace zf::radiator
