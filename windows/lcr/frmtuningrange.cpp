/*
 * Computes the span of a variable capacitor that tunes a known inductance between two frequencies,
 * and the tuning range it gives. calculate checks the inputs, then applies tuningPartner at each
 * bound; the lowest frequency yields the largest capacitance. It shows both capacitances and their
 * ratio. namedCircuits rebuilds the two tank circuits, one at each bound, from the same fields and
 * the smallest capacitance shown.
 */
#include "windows/lcr/frmtuningrange.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/lcr/lctuning.h"
#include "windows/lcr/resonantcircuit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// The two capacitances, each with its unit where the language puts it.
const char *const kCapacitances =
                     QT_TRANSLATE_NOOP("frmtuningrange", "LA CAPACITA' MINIMA E' pF %1      LA CAPACITA' MASSIMA E' pF %2"),
                 *const kRange = QT_TRANSLATE_NOOP("frmtuningrange", " il TUNING RANGE è ");

} // namespace

frmtuningrange::frmtuningrange()
    : CalculatorWindow(Kind::OnDemand, tr("RAPPORTO DI SINTONIZZAZIONE"), {7500, 4500})
{
    QLabel *definition = note("Label1", tr(
        "IN UN CONDENSATORE VARIABILE, IL RAPPORTO DI SINTONIZZAZIONE - TUNING RANGE - E' IL RAPPORTO TRA LA SUA "
        "CAPACITA' MASSIMA E LA SUA CAPACITA' MINIMA."));
    QLabel *purpose = note("Label2", tr(
        "NOTA L'INDUTTANZA, SI CALCOLANO IL VALORE MASSIMO E IL VALORE MINIMO CHE DEVE ASSUMERE UN CONDENSATORE "
        "VARIABILE PER SINTONIZZARE UN CIRCUITO L-C SULL'INTERVALLO DI FREQUENZE VOLUTO."));
    QLabel *minimum = label({}, tr("FREQUENZA MINIMA in MHz"));
    txtfmin = field("txtfmin");
    input(txtfmin, minimum, Unit("MHz"), {0, HUGE_VAL});
    QLabel *maximum = label({}, tr("FREQUENZA MASSIMA in MHz"));
    txtfmax = field("txtfmax");
    input(txtfmax, maximum, Unit("MHz"), {0, HUGE_VAL});
    QLabel *inductance = label({}, tr("INDUTTANZA in microHenry"));
    txtl = field("txtl");
    input(txtl, inductance, Unit("µH"), {0, HUGE_VAL});
    lblout = result("lblout", Unit("pF"));
    // Reserves the widest sentence, with placeholder numbers in place of both capacitances.
    reserve(lblout, {tr(kCapacitances).arg(QStringLiteral("9.999.999,9"), QStringLiteral("9.999.999,9"))});
    lbltr = result("lbltr", Unit());
    reserve(lbltr, {tr(kRange) + QStringLiteral("99.999,9")});
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({definition, purpose,
                    row({grid({{minimum, txtfmin}, {maximum, txtfmax}, {inductance, txtl}}), nullptr}), lblout, lbltr, nullptr}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lblout, lbltr}, {txtfmin, txtfmax, txtl});
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmtuningrange::calculate()
{
    const double fmin = read(txtfmin), fmax = read(txtfmax), L = read(txtl);
    // No frequency or inductance is negative, and swapped bounds have no range.
    const std::initializer_list<std::pair<double, QLineEdit *>> typed{{fmin, txtfmin}, {fmax, txtfmax}, {L, txtl}};
    // Negative values are reported before the missing-data check, each one pointing at its own
    // field.
    for (const auto &[value, field] : typed)
        if (value < 0) {
            message(invalidDataMessage(), field);
            return;
        }
    if (!dataPresent({L, fmax, fmin}, MissingRule::Zero, txtfmin))
        return;
    // Equal bounds pass and give a tuning range of 1.
    if (fmin > fmax) {
        message(invalidDataMessage(), txtfmin);
        return;
    }
    // C = 25300 / (L·f²). For example, L = 10 µH gives 25300 / (10 × 25) = 101.2 pF at 5 MHz and
    // 25.3 pF at 10 MHz.
    const double largest = tuningPartner(fmin, L), smallest = tuningPartner(fmax, L);
    const QString Cmax = formatFixedDigits(largest, 1), Cmin = formatFixedDigits(smallest, 1);
    // The ratio of the capacitances as shown.
    const double TR = positive(readBack(Cmax)) / positive(readBack(Cmin));
    put(lblout, smallest, tr(kCapacitances).arg(Cmin, Cmax));
    put(lbltr, TR, tr(kRange) + formatFixedDigits(TR, 1));
}

std::vector<NamedCircuit> frmtuningrange::namedCircuits() const
{
    // L and C each from the ground to the line 1.
    const std::optional<CircuitPart> L =
        partGiven(this, CircuitPart::Kind::Inductor, QStringLiteral("L"), txtl, lblout, 0, 1);
    const std::optional<CircuitPart> smallest =
        partShown(this, CircuitPart::Kind::Capacitor, QStringLiteral("Cmin"), lblout, 0, 1);
    // Either missing frequency leaves no circuits at all.
    const std::optional<double> fmin = valueGiven(this, txtfmin), fmax = valueGiven(this, txtfmax);
    if (!L || !smallest || !fmin || !fmax)
        return {};
    // The largest capacitance is shown beside the smallest, as the same calculation gives it.
    CircuitPart largest = *smallest;
    largest.name = QStringLiteral("Cmax");
    // The conversions reach tuningPartner's units and come back: the frequency from Hz to MHz, the
    // inductance from H to µH, and the result from pF to F.
    largest.value = tuningPartner(*fmin / 1e6, L->value * 1e6) * 1e-12;
    const auto tank = [&](const CircuitPart &C, double f) {
        // Each tank is given its characteristic impedance √(L/C) and its own resonant frequency.
        return resonant::looselyCoupled({*L, C}, std::sqrt(L->value / C.value),
                                        resonant::Coupling::ReactanceAtResonance, f,
                                        resonant::frequency(L->value, C.value));
    };
    // FMIN pairs the largest capacitance with the lowest frequency, and FMAX the smallest with the
    // highest.
    return {{QStringLiteral("FMIN"), tank(largest, *fmin)}, {QStringLiteral("FMAX"), tank(*smallest, *fmax)}};
}

} // namespace zf

ZF_REGISTER_WINDOW(frmtuningrange)
