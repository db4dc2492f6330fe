/*
 * Builds the circuits that a calculator window's results describe, and matches coils designed in
 * other windows to those circuits' parts. The helpers read values from a window's result labels or
 * input fields and scale them to SI through the declared unit's factor. They return none while any
 * needed value is missing, so a caller assembles a circuit only from complete results. For losses,
 * coilWindowsOf finds the visible coil windows opened for a window, and coilsDesignedFor collects
 * their coils. designedCoilParts then pairs those coils with inductor parts, and withDesignedCoils
 * writes their Q into the paired parts.
 */
#include "calc/circuitdesign.h"

#include "calc/calculatorwindow.h"
#include "calc/numbers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace zf {

QString circuitTitle(const CalculatorWindow *window)
{
    QStringList inputs;
    for (const InputDeclaration &input : window->quantities().inputs()) {
        const QString value = input.field->text().trimmed();
        // Empty fields are left out, so the title lists only what the user entered.
        if (value.isEmpty())
            continue;
        // simplified() collapses line breaks and runs of spaces, which keeps each input on the
        // title's single line.
        QString given = input.promptShown().simplified() + QStringLiteral(" = ") + value;
        if (!input.unit.symbol().isEmpty())
            given += QLatin1Char(' ') + input.unit.symbol();
        inputs << given;
    }
    QString title = window->objectName() + QStringLiteral(" - ") + window->windowTitle().simplified();
    if (!inputs.isEmpty())
        title += QStringLiteral(": ") + inputs.join(QStringLiteral("; "));
    return title;
}

std::vector<NamedCircuit> circuitsOf(const CalculatorWindow *window)
{
    if (!window)
        return {};
    // This is checked first, so that a window with several circuits lists all of them rather than
    // only the first one its circuit() gives.
    if (const auto *several = dynamic_cast<const DesignsSeveralCircuits *>(window))
        return several->namedCircuits();
    if (std::optional<Circuit> one = window->circuit())
        return {NamedCircuit{QString(), *one}};
    return {};
}

std::vector<QWidget *> coilWindowsOf(const CalculatorWindow *window)
{
    std::vector<QWidget *> windows;
    if (!window)
        return windows;
    // Every top-level widget is scanned; a coil window counts only if it names this window and is
    // visible.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (const auto *designer = dynamic_cast<const DesignsACoil *>(w))
            if (designer->designedFor() == window && w->isVisible())
                windows.push_back(w);
    return windows;
}

std::vector<DesignedCoil> coilsDesignedFor(const CalculatorWindow *window)
{
    std::vector<DesignedCoil> coils;
    for (const QWidget *w : coilWindowsOf(window))
        if (const std::optional<DesignedCoil> coil = dynamic_cast<const DesignsACoil *>(w)->designedCoil())
            coils.push_back(*coil);
    return coils;
}

std::vector<std::optional<DesignedCoil>> designedCoilParts(const Circuit &circuit,
                                                           const std::vector<DesignedCoil> &coils)
{
    std::vector<std::optional<DesignedCoil>> taken(circuit.parts.size());
    // Holds the distance of the coil each part has so far, so that a later coil takes a part only
    // if it is nearer.
    std::vector<double> takenDistance(circuit.parts.size(), INFINITY);
    const auto distance = [](const CircuitPart &part, const DesignedCoil &coil) {
        // A relative distance: a 1.02 µH part and a 1.00 µH coil are 0.02 apart, within the 0.05
        // tolerance. Parts that are not coils, and coils without an inductance, are infinitely
        // far.
        return part.kind == CircuitPart::Kind::Inductor && coil.inductance > 0
                   ? std::fabs(part.value - coil.inductance) / coil.inductance : INFINITY;
    };
    for (const DesignedCoil &coil : coils) {
        double nearest = INFINITY;
        for (const CircuitPart &part : circuit.parts)
            nearest = std::min(nearest, distance(part, coil));
        // The negated test also skips a coil when no inductor exists and nearest stays infinite.
        if (!(nearest <= kDesignedCoilTolerance))
            continue;
        for (std::size_t p = 0; p < circuit.parts.size(); ++p) {
            const double d = distance(circuit.parts[p], coil);
            // Parts of one value, as a window computes them, differ in the last digits at most.
            if (d <= nearest + 1e-9 && d < takenDistance[p]) {
                taken[p] = coil;
                takenDistance[p] = d;
            }
        }
    }
    return taken;
}

Circuit withDesignedCoils(Circuit circuit, const std::vector<DesignedCoil> &coils)
{
    const std::vector<std::optional<DesignedCoil>> taken = designedCoilParts(circuit, coils);
    for (std::size_t p = 0; p < circuit.parts.size(); ++p)
        if (taken[p]) {
            circuit.parts[p].quality = taken[p]->quality;
            circuit.parts[p].qualityFrequency = taken[p]->frequency;
            // Makes the loss resistance scale as √f away from the designed coil's working
            // frequency.
            circuit.parts[p].lossGrowsWithSkinEffect = true;
        }
    return circuit;
}

std::optional<CircuitPart> partShown(const CalculatorWindow *window, CircuitPart::Kind kind, const QString &name,
                                     const QLabel *label, int from, int to)
{
    const std::optional<double> value = window->quantities().valueShown(label);
    if (!value)
        return std::nullopt;
    // The shown number times the unit's SI factor: 4.7 with a factor of 1e-9 gives 4.7e-9. The
    // label's object name records the result the part came from, and quality 0 leaves the part
    // lossless.
    return CircuitPart{kind, name, from, to, *value * window->quantities().result(label)->unit.siFactor(), 0, label->objectName()};
}

std::optional<double> valueGiven(const CalculatorWindow *window, const QLineEdit *field)
{
    const InputDeclaration *input = window->quantities().input(field);
    const double value = parseLeadingNumber(field->text());
    // A field that is not a declared input gives none, and so does a value that is zero, negative,
    // NaN or infinite.
    if (!input || !(value > 0) || !std::isfinite(value))
        return std::nullopt;
    return value * input->unit.siFactor();
}

std::optional<CircuitPart> partGiven(const CalculatorWindow *window, CircuitPart::Kind kind, const QString &name,
                                     const QLineEdit *field, const QLabel *shown, int from, int to)
{
    const std::optional<double> value = valueGiven(window, field);
    // An edit hides some windows' results without emptying them.
    if (!value || !window->quantities().valueShown(shown) || !shown->isVisibleTo(window))
        return std::nullopt;
    // The result name stays empty because the value comes from an input, not from a result.
    return CircuitPart{kind, name, from, to, *value, 0, QString()};
}

std::optional<std::vector<CircuitPart>> partsShown(const CalculatorWindow *window,
                                                   std::initializer_list<ShownPart> parts)
{
    std::vector<CircuitPart> shown;
    for (const ShownPart &p : parts) {
        // Any first letter other than L or C gives a resistor; the name must have at least one
        // character.
        const CircuitPart::Kind kind = p.name[0] == 'L'   ? CircuitPart::Kind::Inductor
                                       : p.name[0] == 'C' ? CircuitPart::Kind::Capacitor
                                                          : CircuitPart::Kind::Resistor;
        const std::optional<CircuitPart> part = partShown(window, kind, QString::fromLatin1(p.name), p.label, p.from, p.to);
        // One missing value makes the whole list none, so no partial circuit is built.
        if (!part)
            return std::nullopt;
        shown.push_back(*part);
    }
    return shown;
}

std::optional<Circuit> matchingCircuit(const CalculatorWindow *window, const QLabel *source, const QLabel *load,
                                       double megahertz)
{
    const std::optional<double> rin = window->quantities().valueShown(source);
    const std::optional<double> rout = window->quantities().valueShown(load);
    if (!rin || !rout || !(megahertz > 0))
        return std::nullopt;
    Circuit c;
    // The resistances become purely real impedances; the parts list stays empty for the caller to
    // fill.
    c.sourceImpedance = *rin;
    c.loadImpedance = *rout;
    // Converts MHz to Hz, the unit of designFrequency.
    c.designFrequency = megahertz * 1e6;
    return c;
}

} // namespace zf
