#include "windows/lcr/coilformulas.h"

#include "calc/numbers.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <iterator>
#include <utility>

namespace zf::coil {

namespace {

const double kPi = 3.14159265358979;
const double kMu0 = 4e-4 * kPi;  // µH/mm

} // namespace

double nagaokaCoefficient(double diameter, double length)
{
    const double k2 = diameter * diameter / (diameter * diameter + length * length);
    const double k = std::sqrt(k2), kc2 = 1 - k2, kc = std::sqrt(kc2);
    const double K = std::comp_ellint_1(k), E = std::comp_ellint_2(k);
    return 4 / (3 * kPi * kc) * (kc2 / k2 * (K - E) + E - k);
}

double rosaMutualCorrection(double turns)
{
    if (turns <= 1)
        return 0;
    // Knight's series for Rosa's tabulated values, 0.1137 at two turns and
    // ln(2π) − 3/2 for many.
    const double n = turns, n2 = n * n, n3 = n2 * n, n5 = n3 * n2, n7 = n5 * n2, n9 = n7 * n2;
    return std::log(2 * kPi) - 1.5 - std::log(n) / (6 * n) - 0.33084236 / n - 1 / (120 * n3)
           + 1 / (504 * n5) - 0.0011923 / n7 + 0.0005068 / n9;
}

double singleLayerInductance(double turns, double meanDiameter, double pitch, double wire)
{
    // No size of a coil is negative, and no wire is without thickness.
    for (double size : {turns, meanDiameter, pitch, wire})
        positive(size);
    const double a = meanDiameter / 2, length = turns * pitch;
    const double sheet = kMu0 * kPi * a * a * turns * turns / length * nagaokaCoefficient(meanDiameter, length);
    const double G = 1.25 - std::log(2 * pitch / wire);
    return checkFinite(sheet - kMu0 * a * turns * (G + rosaMutualCorrection(turns)));
}

double singleLayerTurnsFor(double microhenry, double meanDiameter, double pitch, double wire)
{
    positive(microhenry);
    // The inductance grows with the turns from none at no turns: bracket the
    // wanted one, then halve the bracket.
    double low = 0, high = 1;
    while (singleLayerInductance(high, meanDiameter, pitch, wire) < microhenry) {
        low = high;
        high *= 2;
        if (high > 1e9)
            throw ArithmeticFault();
    }
    for (int i = 0; i < 200 && high - low > 1e-12 * high; ++i) {
        const double middle = (low + high) / 2;
        (singleLayerInductance(middle, meanDiameter, pitch, wire) < microhenry ? low : high) = middle;
    }
    return (low + high) / 2;
}

double squareSpiralInductance(double turns, double innerSide, double outerSide)
{
    const double mean = (outerSide + innerSide) / 2;
    const double fill = (outerSide - innerSide) / (outerSide + innerSide);
    return checkFinite(kMu0 * turns * turns * mean * 1.27 / 2
                       * (std::log(2.07 / fill) + 0.18 * fill + 0.13 * fill * fill));
}

double wireOverGroundInductance(double length, double radius, double height)
{
    const double l = length, r = radius, D = 2 * height;  // the image lies 2h away
    const double ownRoot = std::sqrt(l * l + r * r), imageRoot = std::sqrt(l * l + D * D);
    return checkFinite(0.2 * l * std::log(D * (l + ownRoot) / (r * (l + imageRoot)))
                       + 0.2 * (imageRoot - ownRoot - D + r));
}

double meanTurnEqualAreaRadius(double side1, double side2, double thickness)
{
    const double area = side1 * side2 + (side1 + side2) * thickness + kPi * thickness * thickness / 4;
    return std::sqrt(area / kPi);
}

namespace {

// The root of an increasing f of u between `low`, where f < 0, and `high`,
// where f > 0 (either may be infinite), by Newton's steps from `u`, where f
// is `at`: f returns its value and its derivative. A step that would leave
// the bracket, or find no slope, halves it instead (or moves two units
// toward an infinite side), so the search never leaves a sign change it
// holds; toward an infinite side no step goes further than two units.
// Stops where Newton's step falls below 1e-14 of u (or of 1).
template <typename F>
double newtonInBracket(F f, double low, double high, double u, std::pair<double, double> at)
{
    for (int i = 0; i < 100; ++i) {
        const auto [value, slope] = at;
        if (value == 0)
            return u;
        if (!std::isfinite(value))
            throw ArithmeticFault();
        (value < 0 ? low : high) = u;
        double next = u - value / slope;
        if (!(next > low && next < high))
            next = std::isinf(low) ? u - 2 : std::isinf(high) ? u + 2 : 0.5 * (low + high);
        else if (std::isinf(low) || std::isinf(high))
            next = std::clamp(next, u - 2, u + 2);
        if (std::fabs(next - u) <= 1e-14 * std::max(1.0, std::fabs(u)))
            return next;
        u = next;
        at = f(u);
    }
    return u;
}

} // namespace

SheathHelixSide sheathHelixLeftSide(double x)
{
    const double i0 = std::cyl_bessel_i(0, x), i1 = std::cyl_bessel_i(1, x);
    const double k0 = std::cyl_bessel_k(0, x), k1 = std::cyl_bessel_k(1, x);
    // d ln/d ln x from I0' = I1, K0' = −K1, I1' = I0 − I1/x, K1' = −K0 − K1/x.
    return {x * x * i0 * k0 / (i1 * k1), 4 + x * (i1 / i0 - i0 / i1 + k0 / k1 - k1 / k0)};
}

double sheathHelixRadialDecay(double rightSide)
{
    positive(rightSide);
    // The first guess from the left side's forms near zero, 2x²(−ln(x/2) −
    // 0.5772), and far out, x²; then Newton's steps on the logarithms, over
    // which the left side is nearly straight (slope 2 at both ends): three or
    // four.
    double guess = std::sqrt(rightSide);
    const double smallArgument = -std::log(guess / 2) - 0.5772156649015329;
    if (rightSide < 0.1 && smallArgument > 1)
        guess = std::sqrt(rightSide / (2 * smallArgument));
    auto logExcess = [rightSide](double u) {
        const SheathHelixSide side = sheathHelixLeftSide(std::exp(u));
        return std::pair(std::log(side.value / rightSide), side.slope);
    };
    const double u = std::log(guess);
    return std::exp(newtonInBracket(logExcess, -HUGE_VAL, HUGE_VAL, u, logExcess(u)));
}

double selfResonantFrequency(double turns, double meanDiameter, double length)
{
    const double c = 299792458e3;  // mm/s
    const double a = meanDiameter / 2, pitch = length / turns, cotPsi = kPi * meanDiameter / pitch;
    // The line is searched over x = γa rather than over frequency: the
    // sheath-helix relation gives k from x directly, (k a cot ψ)² being its
    // left side, where from k it must be solved for x. The wavenumber and
    // the frequency at x:
    auto wavenumber = [&](const SheathHelixSide &side) { return std::sqrt(side.value) / (a * cotPsi); };
    auto frequencyOf = [&](double x) { return wavenumber(sheathHelixLeftSide(x)) * c / (2 * kPi); };
    // The logarithm of the line's electrical length over half a wavelength,
    // over ln x, and its derivative (dk/k = slope·dx/2x).
    auto logExcess = [&](double u) {
        const double x = std::exp(u), gamma = x / a;
        const SheathHelixSide side = sheathHelixLeftSide(x);
        const double k = wavenumber(side), beta = std::sqrt(gamma * gamma + k * k);
        const double line = length + 0.65 / gamma + 0.2 * a;
        return std::pair(std::log(beta * line / kPi),
                         (gamma * gamma + k * k * side.slope / 2) / (beta * beta) - 0.65 / gamma / line);
    };
    // Past x = 16 the line is longer than half a wavelength whatever the
    // coil: β ≥ γ and the ends alone add 0.2a, so β·line > 0.2·x > π. The
    // root lies below, at moderate arguments of the Bessel functions.
    const double lowest = 1e3, highest = 1e13;  // Hz: a coil resonating outside gets the range's end
    const double frequencyAt16 = frequencyOf(16);
    if (!(frequencyAt16 > lowest))
        return lowest / 1e6;
    const double uLow = std::log(sheathHelixRadialDecay(std::pow(2 * kPi * lowest / c * a * cotPsi, 2)));
    if (!(logExcess(uLow).first < 0))
        return lowest / 1e6;
    double uHigh = std::log(16.0);
    auto atHigh = logExcess(uHigh);
    if (frequencyAt16 > highest) {
        uHigh = std::log(sheathHelixRadialDecay(std::pow(2 * kPi * highest / c * a * cotPsi, 2)));
        atHigh = logExcess(uHigh);
        if (!(atHigh.first > 0))
            return highest / 1e6;
    }
    const double u = newtonInBracket(logExcess, uLow, uHigh, uHigh, atHigh);
    return frequencyOf(std::exp(u)) / 1e6;
}

double straightWireInductance(double length, double diameter)
{
    return 2e-4 * length * (std::log(4 * length / diameter) - 0.75);
}

double straightWireInductanceAtRadioFrequency(double length, double diameter)
{
    return 2e-4 * length * (std::log(4 * length / diameter) - 1);
}

double copperSurfaceCurrentFrequency(double diameter)
{
    const double resistivity = 1.724e-8;  // Ω m, annealed copper at 20 °C
    const double depth = diameter / 2 / 10 / 1000;  // m
    return resistivity / (kPi * 4e-7 * kPi * depth * depth);
}

namespace {

const double kCopperResistivity = 1.7241e-8;  // Ω m, annealed copper at 20 °C

// Medhurst's ratios (Wireless Engineer, 1947), a row for each pitch over
// wire, from close turns to turns far apart, a column for each length over
// diameter; the rows are placed by wire over pitch, which runs from 1 to 0.
const double kMedhurstLengths[] = {0, 0.2, 0.4, 0.6, 0.8, 1, 2, 4, 6, 8, 10};
const struct {
    double wireOverPitch;
    double factor[std::size(kMedhurstLengths)];
} kMedhurstRows[] = {
    {1 / 1.0, {5.31, 5.45, 5.65, 5.80, 5.80, 5.55, 4.10, 3.54, 3.31, 3.20, 3.14}},
    {1 / 1.1, {3.73, 3.84, 3.99, 4.11, 4.17, 4.10, 3.36, 3.05, 2.92, 2.90, 2.87}},
    {1 / 1.2, {2.74, 2.83, 2.97, 3.10, 3.20, 3.17, 2.74, 2.60, 2.60, 2.62, 2.62}},
    {1 / 1.4, {1.74, 1.81, 1.99, 2.09, 2.18, 2.21, 2.04, 1.98, 1.95, 1.93, 1.92}},
    {1 / 1.6, {1.44, 1.46, 1.55, 1.64, 1.72, 1.74, 1.64, 1.62, 1.61, 1.60, 1.60}},
    {1 / 2.0, {1.16, 1.18, 1.21, 1.26, 1.31, 1.34, 1.31, 1.32, 1.32, 1.32, 1.33}},
    {1 / 3.0, {1.07, 1.08, 1.08, 1.10, 1.12, 1.13, 1.12, 1.12, 1.12, 1.12, 1.12}},
    {1 / 4.0, {1.03, 1.03, 1.04, 1.05, 1.06, 1.07, 1.07, 1.07, 1.07, 1.07, 1.07}},
    {1 / 5.0, {1.02, 1.02, 1.03, 1.03, 1.04, 1.04, 1.04, 1.04, 1.04, 1.04, 1.04}},
    // Turns far apart are straight wire to each other.
    {0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
};

// The factor of one row at a length over diameter within the table.
double medhurstRowAt(const double (&factor)[std::size(kMedhurstLengths)], double lengthOverDiameter)
{
    const auto upper = std::upper_bound(std::begin(kMedhurstLengths), std::end(kMedhurstLengths) - 1,
                                        lengthOverDiameter);
    const std::size_t i = std::size_t(upper - std::begin(kMedhurstLengths)) - 1;
    const double share = (lengthOverDiameter - kMedhurstLengths[i]) / (kMedhurstLengths[i + 1] - kMedhurstLengths[i]);
    return factor[i] + share * (factor[i + 1] - factor[i]);
}

} // namespace

double copperSkinDepth(double hertz)
{
    return std::sqrt(kCopperResistivity / (kPi * positive(hertz) * 4e-7 * kPi)) * 1000;
}

double copperDcResistance(double length, double diameter)
{
    const double area = kPi * positive(diameter) * diameter / 4;
    return kCopperResistivity * 1000 * nonNegative(length) / area;
}

double roundWireResistanceRatio(double diameter, double hertz)
{
    const double x = positive(diameter) / 2 / copperSkinDepth(hertz);
    // Well beyond a few skin depths the series below loses its digits to
    // cancellation, and the asymptotic expansion is exact to a few parts in a
    // million.
    if (x >= 12)
        return x / 2 + 0.25 + 3 / (32 * x);
    // The wire's internal impedance over its resistance to direct current is
    // (ka/2) J0(ka) / J1(ka), with k = (1 − j)/δ; J0 and J1 by their series.
    const std::complex<double> z(x, -x), q = -z * z / 4.0;
    std::complex<double> j0 = 0, j1 = 0, term = 1;
    for (int k = 0; k < 200; ++k) {
        j0 += term;
        j1 += term / double(k + 1);
        term *= q / double((k + 1) * (k + 1));
        if (std::abs(term) < 1e-17 * std::abs(j0) && k > 2)
            break;
    }
    j1 *= z / 2.0;
    return (z / 2.0 * j0 / j1).real();
}

double medhurstProximityFactor(double lengthOverDiameter, double pitchOverWire)
{
    if (!(pitchOverWire >= 1) || !(lengthOverDiameter >= 0) || !std::isfinite(pitchOverWire))
        throw ArithmeticFault{};
    const double across = std::min(lengthOverDiameter, kMedhurstLengths[std::size(kMedhurstLengths) - 1]);
    const double wireOverPitch = 1 / pitchOverWire;
    std::size_t row = 0;
    while (kMedhurstRows[row + 1].wireOverPitch > wireOverPitch)
        ++row;
    const auto &closer = kMedhurstRows[row], &apart = kMedhurstRows[row + 1];
    const double share = (closer.wireOverPitch - wireOverPitch) / (closer.wireOverPitch - apart.wireOverPitch);
    const double a = medhurstRowAt(closer.factor, across), b = medhurstRowAt(apart.factor, across);
    return a + share * (b - a);
}

double singleLayerLossResistance(double turns, double meanDiameter, double pitch, double wire, double hertz)
{
    const double helix = positive(turns) * std::hypot(kPi * positive(meanDiameter), positive(pitch));
    // Medhurst's coil length is the winding's as measured, from the outside of
    // the first turn to the outside of the last: a pitch shorter than turns ×
    // pitch by the space between turns (the same for close turns).
    const double winding = std::max(turns - 1, 0.0) * pitch + wire;
    const double proximity = medhurstProximityFactor(winding / meanDiameter, pitch / positive(wire));
    return copperDcResistance(helix, wire) * roundWireResistanceRatio(wire, hertz) * proximity;
}

} // namespace zf::coil
