#pragma once

// The circuits of the windows that compute a resonant circuit on its own,
// with no source or load of its own: each is given the source and load a
// user would measure it with, which the netlist's title states.

#include "calc/circuit.h"

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace zf {

class CalculatorWindow;

namespace resonant {

// 1 / (2π·√(L·C)), in Hz from henry and farad.
double frequency(double inductance, double capacitance);

// R, L and C as their fields give them, in series from the input 1 through
// 3 and 4 to the output 2, while `shown` shows a value; none else.
std::optional<std::vector<CircuitPart>> seriesRlcGiven(const CalculatorWindow *window, QLineEdit *r, QLineEdit *l,
                                                       QLineEdit *c, const QLabel *shown);

// Parts in series from the input 1 to the output 2, between a 50 Ω source
// and a 50 Ω load, looked at around `designFrequency` and `resonance` (Hz;
// 0 for a circuit that has none).
Circuit inSeries(std::vector<CircuitPart> parts, double designFrequency,
                 double resonance);

// How a tank across the line is coupled, and what its source and load are a
// hundred times.
enum class Coupling {
    ImpedanceAtResonance,  // a lossy tank: they lower its Q by 2 %
    ReactanceAtResonance,  // a lossless tank, √(L/C): they give it a Q of 50
};
// A tank across the source and the load (its parts between the ground and
// node 1, input and output at once; inner nodes from 2 on, none left
// unused), both a hundred times `impedance` (Ω):
// loosely coupled, as a generator and a probe of high impedance see it.
Circuit looselyCoupled(std::vector<CircuitPart> tank, double impedance,
                       Coupling coupling, double designFrequency, double resonance);

} // namespace resonant

} // namespace zf
