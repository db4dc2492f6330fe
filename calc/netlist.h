#pragma once

// A circuit (circuit.h) as a SPICE netlist, for a simulator to run: a title
// line, a source with its internal resistance (two halves against the ground
// for a balanced source), the parts in SPICE units, the load, an `.ac dec`
// sweep over the response's band and `.end`.

#include "calc/circuitdesign.h"

#include <QString>

#include <vector>

namespace zf {

// A value in SPICE's engineering notation: "4.7k", "150n", "1.5meg" (SPICE
// reads "m" as milli), seven significant digits: a narrow band-pass moves
// by a few hundredths of a dB with its values cut to six, and a value kept
// in single precision shows its noise beyond seven.
QString spiceNumber(double value);

// The node of a circuit as the netlist names it: "0" for the ground, "in"
// and "out" for the source's and load's, "n3" for an inner one; `suffix`
// tells apart the networks of one netlist.
QString spiceNode(const Circuit &circuit, int node, const QString &suffix = {});

// One netlist with every circuit a window designed, each with its own source
// and load; where there are several, their names and nodes end with "_"
// and the circuit's name. `title` is the first line, followed by the source
// and load each circuit assumes where it has none of its own; `pointsPerDecade` the
// sweep's, raised to give a band narrower than two decades forty points or so.
QString spiceNetlist(const QString &title, const std::vector<NamedCircuit> &circuits, int pointsPerDecade = 20);

class CalculatorWindow;

namespace netlist {
// The netlist of the circuits the window shows, on the clipboard.
void copy(const CalculatorWindow *window);
// The same, saved as a `.cir` file the user chooses; a message where it cannot be written.
void save(CalculatorWindow *window);
} // namespace netlist

} // namespace zf
