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
class QWidget;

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

// A coil a coil window has designed: its inductance (H) and its Q at the
// working frequency (Hz) the user gave there.
struct DesignedCoil {
    double inductance = 0;
    double quality = 0;
    double frequency = 0;
};

// Mixed into a window that designs a coil for the window that opened it.
class DesignsACoil
{
public:
    virtual ~DesignsACoil() = default;
    // None while the window shows no Q (an edit hides it) or is closed.
    virtual std::optional<DesignedCoil> designedCoil() const = 0;
    // The window that opened it last, if still open.
    virtual const CalculatorWindow *designedFor() const = 0;
};

// The coil windows `window` opened last, open now.
std::vector<QWidget *> coilWindowsOf(const CalculatorWindow *window);
// The coils designed now in them.
std::vector<DesignedCoil> coilsDesignedFor(const CalculatorWindow *window);

// How near a circuit's coil must be to a designed coil to be taken for it: 5 %,
// about what a turn more or less changes in a coil of twenty.
constexpr double kDesignedCoilTolerance = 0.05;

// Which designed coil each part of `circuit` is (none for most): a designed
// coil is the coil part whose inductance is nearest its own, within the
// tolerance, and every coil part of that same value (a symmetric filter's
// twin coils are wound alike); a part two designed coils claim is the
// nearer's, and the other takes none.
std::vector<std::optional<DesignedCoil>> designedCoilParts(const Circuit &circuit,
                                                           const std::vector<DesignedCoil> &coils);

// The circuit whose coils that were designed carry their designed loss: the
// Q at its working frequency, the resistance growing as √f away from it.
Circuit withDesignedCoils(Circuit circuit, const std::vector<DesignedCoil> &coils);

} // namespace zf
