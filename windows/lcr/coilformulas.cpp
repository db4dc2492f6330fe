#include "windows/lcr/coilformulas.h"

#include "calc/numbers.h"

#include <cmath>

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
    const double n = turns;
    return std::log(2 * kPi) - 1.5 - std::log(n) / (6 * n) - 0.33084236 / n - 1 / (120 * std::pow(n, 3))
           + 1 / (504 * std::pow(n, 5)) - 0.0011923 / std::pow(n, 7) + 0.0005068 / std::pow(n, 9);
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

// Pierce's sheath-helix relation, (γa)² I0K0 / (I1K1) = (k a cot ψ)², solved
// for γa: its left side grows with γa from zero.
double radialDecay(double rightSide)
{
    auto left = [](double x) {
        return x * x * std::cyl_bessel_i(0, x) * std::cyl_bessel_k(0, x)
               / (std::cyl_bessel_i(1, x) * std::cyl_bessel_k(1, x));
    };
    double low = 0, high = 1;
    while (left(high) < rightSide && high < 1e6)
        high *= 2;
    for (int i = 0; i < 100; ++i) {
        const double mid = 0.5 * (low + high);
        (left(mid) < rightSide ? low : high) = mid;
    }
    return 0.5 * (low + high);
}

} // namespace

double selfResonantFrequency(double turns, double meanDiameter, double length)
{
    const double c = 299792458e3;  // mm/s
    const double a = meanDiameter / 2, pitch = length / turns, cotPsi = kPi * meanDiameter / pitch;
    // The electrical length of the line less half a wavelength, growing with frequency.
    auto excess = [&](double f) {
        const double k = 2 * kPi * f / c;
        const double gamma = radialDecay(std::pow(k * a * cotPsi, 2)) / a;
        const double beta = std::sqrt(gamma * gamma + k * k);
        return beta * (length + 0.65 / gamma + 0.2 * a) - kPi;
    };
    double low = 1e3, high = 1e13;  // Hz
    for (int i = 0; i < 200; ++i) {
        const double mid = std::sqrt(low * high);
        (excess(mid) < 0 ? low : high) = mid;
    }
    return std::sqrt(low * high) / 1e6;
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

} // namespace zf::coil
