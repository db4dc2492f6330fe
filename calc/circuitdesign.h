#pragma once

// The circuits a window has designed. Most design one, which
// `CalculatorWindow::circuit()` gives; a window that offers one network in
// two forms (a T and a π pad) lists them all, each under a short name.

#include "calc/circuit.h"

#include <QString>

#include <initializer_list>
#include <optional>

#include <vector>

class QLabel;
class QLineEdit;

namespace zf {

class CalculatorWindow;

struct NamedCircuit {
    QString name;  // letters and digits: "T", "PI"; empty for a window's only circuit
    Circuit circuit;
};

// Mixed into a window that designs more than one circuit.
class DesignsSeveralCircuits
{
public:
    virtual ~DesignsSeveralCircuits() = default;
    // Empty while the window shows no results.
    virtual std::vector<NamedCircuit> namedCircuits() const = 0;
    // The first of them, the window's `circuit()`.
    std::optional<Circuit> firstCircuit() const
    {
        const std::vector<NamedCircuit> all = namedCircuits();
        return all.empty() ? std::nullopt : std::optional<Circuit>(all.front().circuit);
    }
};

// The first line of a netlist: the window's form and caption, and each input
// with its prompt, as the user gave it, and its unit.
QString circuitTitle(const CalculatorWindow *window);

// A part of `kind` whose value is the result `label` shows now, in its
// declared unit taken to the SI unit; none while the label shows no value.
std::optional<CircuitPart> partShown(const CalculatorWindow *window, CircuitPart::Kind kind, const QString &name,
                                     const QLabel *label, int from, int to);

// The positive number `field` holds, in its declared unit taken to the SI
// unit; none for anything else.
std::optional<double> valueGiven(const CalculatorWindow *window, const QLineEdit *field);

// A part whose value is the one `field` was given, in its declared unit taken
// to the SI unit, for a window whose parts are its inputs; none while `shown`,
// a result calculated from it, shows no value or is hidden (an edit empties
// or hides it), or where the value is not a positive number.
std::optional<CircuitPart> partGiven(const CalculatorWindow *window, CircuitPart::Kind kind, const QString &name,
                                     const QLineEdit *field, const QLabel *shown, int from, int to);

// A network between the source and load resistances two results show now,
// designed at `megahertz`, its parts still to add; none while either shows no
// value or the frequency is not positive.
std::optional<Circuit> matchingCircuit(const CalculatorWindow *window, const QLabel *source, const QLabel *load,
                                       double megahertz);

// A part as the window's drawing names it, its first letter giving its kind
// ("R" a resistor, "L" a coil, "C" a capacitor), between two nodes.
struct ShownPart {
    const char *name;
    const QLabel *label;
    int from, to;
};
// Each part from the result it shows now; none while any shows no value.
std::optional<std::vector<CircuitPart>> partsShown(const CalculatorWindow *window,
                                                   std::initializer_list<ShownPart> parts);

// Every circuit `window` has designed from its current results: its several
// ones, or its one circuit, or none.
std::vector<NamedCircuit> circuitsOf(const CalculatorWindow *window);

} // namespace zf
