/*
 * Helpers shared by the tuning windows: the tuning-constant formula, the rebuilding of the tuned
 * circuit from a window's fields, and the captions, names and units of the three-row grid. kOrder
 * maps each option to the quantity shown in each row. showTuningPrompts and tunedCircuit both
 * follow this order, so an option index means the same in both and must be 0, 1 or 2.
 */
#include "windows/lcr/lctuning.h"

#include "calc/circuitdesign.h"
#include "windows/lcr/resonantcircuit.h"

#include <QCoreApplication>
#include <QLabel>

#include <cmath>

namespace zf {

double tuningPartner(double frequencyMHz, double known)
{
    // The same expression gives C from L or L from C. For example, 10 MHz with 10 µH gives 25300 /
    // (10 × 100) = 25.3 pF. A zero in either argument divides by zero.
    return 25300 / (known * frequencyMHz * frequencyMHz);
}

std::optional<Circuit> tunedCircuit(const CalculatorWindow *window, int option, const QLineEdit *first,
                                    const QLineEdit *second, const QLabel *computed)
{
    using Kind = CircuitPart::Kind;
    // L and C each from the ground to the line 1: given, or the one computed.
    const auto given = [&](Kind kind, const QLineEdit *field) {
        return partGiven(window, kind, kind == Kind::Inductor ? QStringLiteral("L") : QStringLiteral("C"), field,
                         computed, 0, 1);
    };
    const auto shown = [&](Kind kind) {
        return partShown(window, kind, kind == Kind::Inductor ? QStringLiteral("L") : QStringLiteral("C"), computed,
                         0, 1);
    };
    std::optional<CircuitPart> L, C;
    std::optional<double> f;
    switch (option) {
    case 0:  // L and C given, f computed
        L = given(Kind::Inductor, first);
        C = given(Kind::Capacitor, second);
        // The computed frequency is shown in MHz; the unit's SI factor turns it into Hz.
        if (const std::optional<double> megahertz = window->quantities().valueShown(computed))
            f = *megahertz * window->quantities().result(computed)->unit.siFactor();
        break;
    case 1:  // f and L given, C computed
        f = valueGiven(window, first);
        L = given(Kind::Inductor, second);
        C = shown(Kind::Capacitor);
        break;
    case 2:  // f and C given, L computed
        f = valueGiven(window, first);
        C = given(Kind::Capacitor, second);
        L = shown(Kind::Inductor);
        break;
    default:
        return std::nullopt;
    }
    // Written as !(x > 0), so that NaN is rejected along with zero and negative values.
    if (!L || !C || !f || !(*f > 0) || !(L->value > 0) || !(C->value > 0))
        return std::nullopt;
    return resonant::looselyCoupled({*L, *C}, std::sqrt(L->value / C->value),
                                    resonant::Coupling::ReactanceAtResonance, *f,
                                    resonant::frequency(L->value, C->value));
}

namespace {

using T = Tuned;
// Each row is an option, and each column a grid row; the third column is the computed quantity.
const Tuned kOrder[3][3] = {
    {T::Inductance, T::Capacitance, T::Frequency},
    {T::Frequency, T::Inductance, T::Capacitance},
    {T::Frequency, T::Capacitance, T::Inductance},
};

} // namespace

QStringList tuningOptionCaptions()
{
    return {QCoreApplication::translate("lctuning", "INDUTTANZA e CAPACITA'"),
            QCoreApplication::translate("lctuning", "FREQUENZA e INDUTTANZA"),
            QCoreApplication::translate("lctuning", "FREQUENZA e CAPACITA'")};
}

QStringList tuningNames()
{
    return {QCoreApplication::translate("lctuning", "INDUTTANZA :"),
            QCoreApplication::translate("lctuning", "CAPACITA' :"),
            QCoreApplication::translate("lctuning", "FREQUENZA :")};
}

// Indexes the list by the enum's value, so Tuned must keep the order of tuningNames.
QString tuningName(Tuned quantity) { return tuningNames()[int(quantity)]; }

QStringList tuningUnits()
{
    return {QCoreApplication::translate("lctuning", " microH"), QCoreApplication::translate("lctuning", " pF"),
            QCoreApplication::translate("lctuning", " MHz")};
}

void showTuningPrompts(int option, QLabel *const names[3], QLabel *const units[3])
{
    const QStringList name = tuningNames(), unit = tuningUnits();
    for (int i = 0; i < 3; ++i) {
        // The entries at index 2 label the computed row, the one under the result.
        names[i]->setText(name[int(kOrder[option][i])]);
        units[i]->setText(unit[int(kOrder[option][i])]);
    }
}

} // namespace zf
