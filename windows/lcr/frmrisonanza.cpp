/*
 * Resonance calculator: inductance in µH and capacitance in pF give the resonant frequency in kHz,
 * the wavelength in metres and the reactance XL = XC. An explanatory note shares one grid cell
 * with the three result labels until the first calculation hides it. circuit() builds a loosely
 * coupled tank from the typed part values at the computed resonance.
 */
#include "windows/lcr/frmrisonanza.h"

#include "calc/checked.h"
#include "calc/circuitdesign.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/lcr/resonantcircuit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// The same prefixes are used by reserve and by calculate, so the reserved widths match the texts
// actually shown.
const char *const kFrequency = QT_TRANSLATE_NOOP("frmrisonanza", "Frequenza in Khz  :  "),
                 *const kWavelength = QT_TRANSLATE_NOOP("frmrisonanza", "Lunghezza d'onda in mt. : "),
                 *const kReactance = QT_TRANSLATE_NOOP("frmrisonanza", "Reattanza XL=XC = "),
                 *const kOhm = QT_TRANSLATE_NOOP("frmrisonanza", " Ohm ");

} // namespace

frmrisonanza::frmrisonanza() : CalculatorWindow(Kind::OnDemand, tr("RISONANZA"), {6600, 4200})
{
    QLabel *inductance = label({}, tr("Induttanza in microHenry"));
    txtinduttanza = field("txtinduttanza");
    input(txtinduttanza, inductance, Unit("µH"), {0, HUGE_VAL});
    QLabel *capacitance = label({}, tr("capacità in picoFarad"));
    txtcapacita = field(Id(QStringLiteral("txtcapacità")));
    input(txtcapacita, capacitance, Unit("pF"), {0, HUGE_VAL});
    lbloutputfrequenza = result("lbloutputfrequenza", Unit("kHz"));
    lbloutputmetri = result("lbloutputmetri", Unit("m"));
    lbloutputreattanza = result("lbloutputreattanza", Unit("Ω"));
    reserve(lbloutputfrequenza, {tr(kFrequency) + QStringLiteral("999.999.999,999")});
    reserve(lbloutputmetri, {tr(kWavelength) + QStringLiteral("999.999,999")});
    reserve(lbloutputreattanza, {tr(kReactance) + QStringLiteral("99.999.999,99") + tr(kOhm)});
    lblfantasma = note("lblfantasma", tr("COME RISULTATO DEL CALCOLO AVREMO LA FREQUENZA IN KHz , LA "
                                                     "LUNGHEZZA D'ONDA IN METRI E LA REATTANZA XL = XC IN Ohm"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdchiamabobine = button("cmdchiamabobine", tr("DATI COSTRUZIONE BOBINE"));
    cdmesci = button("cdmesci", tr("ESCI"));

    // The explanation stands where the results will be, until the first of them.
    QGridLayout *output = grid({{lbloutputfrequenza}, {lbloutputmetri}, {lbloutputreattanza}});
    // The note spans rows 0 to 2 of column 0, the cell the three results occupy, so it lies over
    // them until hidden.
    output->addWidget(lblfantasma, 0, 0, 3, 1);
    setBody(column({row({grid({{inductance, txtinduttanza}, {capacitance, txtcapacita}}), nullptr}), output, nullptr}),
            {nullptr, {cmdcalcola, cmdchiamabobine, cdmesci}});

    results({lbloutputfrequenza, lbloutputmetri, lbloutputreattanza}, {txtinduttanza, txtcapacita});
    // The explanation gives way for good at the first calculation, whatever is typed after it.
    keepOnPurpose({lblfantasma});
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdchiamabobine, [this] {
        openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless, QPoint(180, 180), QPoint(4100, 2800));
    });
    exitButton(cdmesci);
}

void frmrisonanza::calculate()
{
    const double L = read(txtinduttanza), C = read(txtcapacita);
    // A zero, or an empty field, in either input stops the calculation with the focus on
    // txtinduttanza.
    if (!dataPresent({C, L}, MissingRule::Zero, txtinduttanza))
        return;
    // Two negative inputs pass the check, but neither component can be negative.
    positive(L);
    // Worked example: L = 10 and C = 100 give root = 31.623. Then f = 1e6 / (31.623 × 6.283184) ≈
    // 5032.9 kHz, and the wavelength is 31.623 × 1.885 ≈ 59.61 m, which matches 300 / 5.0329 MHz.
    const double root = std::sqrt(C * L);
    const double f = 1e6 / (root * 6.283184);  // kHz
    const double wavelength = root * 1.885;
    // XL at the resonant frequency in kHz, which equals XC there. For 10 µH at 5032.9 kHz this is
    // 10 × 5032.9 × 0.00628318 ≈ 316.2 Ω, the same as the square root of 10 µH / 100 pF.
    const Single X = L * f * 0.00628318;
    put(lbloutputfrequenza, f, tr(kFrequency) + formatFixed(f, 3));
    put(lbloutputmetri, wavelength, tr(kWavelength) + formatFixed(wavelength, 3));
    put(lbloutputreattanza, X, tr(kReactance) + formatFixed(X) + tr(kOhm));
    // Once gone, the explanation stays away until the window opens again.
    hide({lblfantasma});
}

std::optional<Circuit> frmrisonanza::circuit() const
{
    // L and C each from the ground to the line 1.
    const std::optional<CircuitPart> L =
        partGiven(this, CircuitPart::Kind::Inductor, QStringLiteral("L"), txtinduttanza, lbloutputfrequenza, 0, 1);
    // Both parts come from the typed fields, tied to the frequency result. Each part runs between
    // node 0 and node 1.
    const std::optional<CircuitPart> C =
        partGiven(this, CircuitPart::Kind::Capacitor, QStringLiteral("C"), txtcapacita, lbloutputfrequenza, 0, 1);
    // If either part is missing there is no tank to describe.
    if (!L || !C)
        return std::nullopt;
    // The same f0 is passed as both frequencies, so the circuit is described at its resonance
    // alone. The square root of L over C is passed as the tank's reactance at resonance.
    const double f0 = resonant::frequency(L->value, C->value);
    return resonant::looselyCoupled({*L, *C}, std::sqrt(L->value / C->value),
                                    resonant::Coupling::ReactanceAtResonance, f0, f0);
}

} // namespace zf

// Registers the window so it can be opened by name.
ZF_REGISTER_WINDOW(frmrisonanza)
