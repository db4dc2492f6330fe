/*
 * Builds the Circuit descriptions for the resonant-circuit windows. around sets the design
 * frequency and a viewing band, and seriesRlcGiven collects R, L and C from their fields. inSeries
 * and looselyCoupled add the parts, the source and load impedances and the translated note of what
 * was assumed.
 */
#include "windows/lcr/resonantcircuit.h"

#include "calc/circuitdesign.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace zf::resonant {

namespace {

constexpr double kPi = 3.14159265358979323846;
// A source and load this many times the tank's impedance load it by 1/50 of
// its own shunt resistance: the width of its response is its own within 2 %.
constexpr double kLooseCoupling = 100;

// A decade each side of the window's frequency and of the resonance, where
// the two differ.
Circuit around(double designFrequency, double resonance)
{
    Circuit c;
    c.designFrequency = designFrequency;
    // A resonance of 0, a negative one or an infinite one leaves the band as Circuit has it.
    // Example: 1 MHz and a 2 MHz resonance give a band from 100 kHz to 20 MHz.
    if (resonance > 0 && std::isfinite(resonance)) {
        c.bandFrom = std::min(designFrequency, resonance) / 10;
        c.bandTo = std::max(designFrequency, resonance) * 10;
    }
    return c;
}

} // namespace

double frequency(double inductance, double capacitance)
{
    // Example: 1 µH and 100 pF give √(1e-16) = 1e-8 and about 15.9 MHz. A zero L or C divides by
    // zero and gives an infinite frequency, which around then ignores.
    return 1 / (2 * kPi * std::sqrt(inductance * capacitance));
}

std::optional<std::vector<CircuitPart>> seriesRlcGiven(const CalculatorWindow *window, QLineEdit *r, QLineEdit *l,
                                                       QLineEdit *c, const QLabel *shown)
{
    using Kind = CircuitPart::Kind;
    // All three parts are looked up before the check: R from node 1 to 3, L from 3 to 4 and C from
    // 4 to 2.
    const auto R = partGiven(window, Kind::Resistor, QStringLiteral("R"), r, shown, 1, 3),
               L = partGiven(window, Kind::Inductor, QStringLiteral("L"), l, shown, 3, 4),
               C = partGiven(window, Kind::Capacitor, QStringLiteral("C"), c, shown, 4, 2);
    if (!R || !L || !C)
        return std::nullopt;
    return std::vector<CircuitPart>{*R, *L, *C};
}

Circuit inSeries(std::vector<CircuitPart> parts, double designFrequency,
                 double resonance)
{
    Circuit c = around(designFrequency, resonance);
    c.parts = std::move(parts);
    c.sourceImpedance = c.loadImpedance = 50;
    c.assumed = QCoreApplication::translate("resonantcircuit", "in serie tra una sorgente e un carico di 50 Ω");
    return c;
}

Circuit looselyCoupled(std::vector<CircuitPart> tank, double impedance,
                       Coupling coupling, double designFrequency, double resonance)
{
    Circuit c = around(designFrequency, resonance);
    c.parts = std::move(tank);
    // Input and output share node 1, so the tank is shunted across the line. With an impedance of
    // 5 kΩ, the source and the load are 500 kΩ each.
    c.input = c.output = 1;
    c.sourceImpedance = c.loadImpedance = kLooseCoupling * impedance;
    c.assumed = coupling == Coupling::ImpedanceAtResonance
                    ? QCoreApplication::translate("resonantcircuit",
                                                  "ai capi di una sorgente e di un carico di cento volte la sua "
                                                  "impedenza in risonanza, che ne abbassano il Q del 2 %")
                    : QCoreApplication::translate("resonantcircuit",
                                                  "ai capi di una sorgente e di un carico di cento volte √(L/C), "
                                                  "che gli danno un Q di 50");
    return c;
}

} // namespace zf::resonant
