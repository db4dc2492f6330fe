/*
 * Computes a two-band trap dipole from its two frequencies and one known value of the trap. The
 * option decides whether txtdato holds the capacitance in pF or the inductance in µH, and
 * calculate derives the other value from the resonance product L·C = 25300 / f1². calculate checks
 * the inputs, writes both lengths, the derived value and the reactances at f1, and shows those
 * labels. circuit reads the same field and label back to build the trap as a parallel L and C.
 * Changing the option empties txtdato and hides the results, because a typed value would otherwise
 * be read in the other unit.
 */
#include "windows/antennas/frmantmultigamma.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/circuitdesign.h"
#include "calc/windowregistry.h"
#include "windows/lcr/resonantcircuit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zf {

namespace {

// Per option: the prompt of the known value.
const char *const kKnownPrompt[2] = {QT_TRANSLATE_NOOP("frmantmultigamma", "CAPACITA' in pFARAD "),
                                     QT_TRANSLATE_NOOP("frmantmultigamma", "INDUTTANZA in microH ")};

} // namespace

frmantmultigamma::frmantmultigamma()
    : TrapDipoleWindow(Kind::OnDemand, tr("ANTENNA MULTIGAMMA TRAPPOLATA"), {9000, 7050})
{
    Frame1 = frame("Frame1", tr("Dati conosciuti"));
    Option1 = &options("Option1", {tr("E' NOTA LA CAPACITA'"), tr("E' NOTA L' INDUTTANZA")},
                       Frame1, [this](int i) { optionClick(i); });
    declareFrequencies();
    lbldato = label("lbldato");
    // Both prompts are reserved because optionClick swaps one for the other.
    reserve(lbldato, {tr(kKnownPrompt[0]), tr(kKnownPrompt[1])});
    txtdato = field("txtdato");
    // Its unit follows the option chosen.
    input(txtdato, lbldato, Unit("pF"), {0, HUGE_VAL});
    QLabel *Label6 = note("Label6", tr("OLTRE ALLE DUE FREQUENZE DI LAVORO OCCORRE CONOSCERE IL VALORE "
                                       "DELL' INDUTTANZA DELLA BOBINA OPPURE QUELLO DELLA CAPACITA' IN "
                                       "PARALLELO: ENTRAMBI DIPENDONO DALLA FREQUENZA PIU' ALTA"));
    Drawing *drwbraccio = declareArm();
    QLabel *Label1 = oneArmNote("Label1");
    declareResults(tr("PER UN RENDIMENTO OTTIMALE DELLA BOBINA LE REATTANZE DEVONO AVERE VALORI "
                      "COMPRESI TRA 200 e 300 Ohm"),
                   tr("La lunghezza reale dipende dalla costruzione (filo o tubo) e dal tipo di trappola usata "
                      "(classica, toroidale, in cavo ) in quanto differenti sono le reattanze induttive che, "
                      "sommandosi alla reattanza propria del radiatore, determinano sempre una variazione IN "
                      "MENO rispetto la lunghezza teorica"));
    lbloutput = result("lbloutput", Unit("pF"));
    // A sample at least as long as the text calculate writes for a large value is reserved, so
    // that value still fits.
    reserve(lbloutput, {tr("La capacità del condensatore è pF : 9.999.999,99")});
    declareButtons();

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1]}));
    QGridLayout *inputs = frequencyRows();
    inputs->addWidget(lbldato, 2, 0);
    inputs->addWidget(txtdato, 2, 1);
    setBody(column({row({Frame1, column({inputs, nullptr}), column({Label6, nullptr})}),
                    // The results beside the arm they measure, under the note on the other arm.
                    row({drwbraccio, column({Label1, lblA, lblB, lbloutput, lblxl, lblxc, nullptr})}), lblreattanze,
                    noteArea(), nullptr}),
            {nullptr, {cmdcalcola, cmdchiamabobine, cmdavviso, cmdesci}});
    // The lengths and the derived value stay hidden until the first calculation shows them.
    hide({lblA, lblB, lbloutput, noteArea()});

    // Editing any of the three inputs hides these results, so no result stays beside inputs it was
    // not computed from.
    results({lblA, lblB, lbloutput, lblxl, lblxc, lblreattanze, noteArea()}, {txtF1, txtF2, txtdato}, OnEdit::Hide);
    results({lblnota}, {txtF1, txtF2, txtdato});
    onClick(cmdcalcola, [this] { calculate(); });
}

void frmantmultigamma::optionClick(int index)
{
    // Index 0 is the capacitance option and 1 the inductance, the same order as the options and
    // kKnownPrompt.
    lbldato->setText(tr(kKnownPrompt[index]));
    setUnit(txtdato, Unit(index == 0 ? "pF" : "µH"));
    // A value typed in the old unit would be read in the new one, so the field is emptied.
    write(txtdato, {});
    hide({lblA, lblB, lblreattanze, lbloutput, lblxc, lblxl});
}

void frmantmultigamma::calculate()
{
    const double f1 = read(txtF1), f2 = read(txtF2), v = read(txtdato);
    // A zero in any of the three ends the calculation; a zero v would otherwise divide by zero
    // below.
    if (!dataPresent({v, f2, f1}, MissingRule::Zero, txtF1))
        return;
    if (!bandsApart(f1, f2, txtF1))
        return;
    // Two negative inputs pass the checks, but no length, coil or capacitor is negative.
    for (double x : {f1, f2, v})
        positive(x);
    // A comes from f1 and B from f2 with the factor 0.87. For example, with f1 = 14 and f2 = 7
    // MHz, A = 71.3 / 14 = 5.093 and B = 62.64 / 7 = 8.949.
    const QString A = formatFixed(71.3 / f1, 3), B = formatFixed(0.87 * 72 / f2, 3);
    // The same expression gives µH from a known pF, or pF from a known µH. For example, 50 pF at
    // f1 = 14 MHz gives 25300 / (50 · 196) ≈ 2.58 µH.
    const double other = 25300 / (v * f1 * f1);
    const QString w = formatFixed(other, 2);
    const bool capacitanceKnown = Option1->isSelected(0);
    // The derived value is rounded to the two decimals shown, so the reactances agree with the
    // printed value; the known value is used as typed.
    const double L = capacitanceKnown ? roundedFixed(other, 2) : v;
    const double C = capacitanceKnown ? v : roundedFixed(other, 2);
    const Reactances x = reactances(L, C, f1);

    show({lblA, lblB, lbloutput, lblreattanze});
    showLengths(A, B);
    // The label's unit is that of the derived value, the opposite of the known one.
    put(lbloutput, {other, Unit(capacitanceKnown ? "µH" : "pF")}, capacitanceKnown ? tr("L'induttanza della bobina è microH : ") + w
                                    : tr("La capacità del condensatore è pF : ") + w);
    showReactances(x);
    showNote();
}

std::optional<Circuit> frmantmultigamma::circuit() const
{
    // L and C in parallel, each from the ground to the line 1: the one given and the other shown.
    using Kind = CircuitPart::Kind;
    const bool capacitanceKnown = Option1->isSelected(0);
    const Kind givenKind = capacitanceKnown ? Kind::Capacitor : Kind::Inductor;
    const Kind shownKind = capacitanceKnown ? Kind::Inductor : Kind::Capacitor;
    const auto name = [](Kind kind) { return kind == Kind::Capacitor ? QStringLiteral("C") : QStringLiteral("L"); };
    const std::optional<CircuitPart> given = partGiven(this, givenKind, name(givenKind), txtdato, lbloutput, 0, 1);
    const std::optional<CircuitPart> shown = partShown(this, shownKind, name(shownKind), lbloutput, 0, 1);
    const std::optional<double> f1 = valueGiven(this, txtF1);
    if (!given || !shown || !f1)
        return std::nullopt;
    // L and C are picked by the option exactly as in calculate, so the given part is never taken
    // for the other.
    const double L = capacitanceKnown ? shown->value : given->value, C = capacitanceKnown ? given->value : shown->value;
    return resonant::looselyCoupled({*shown, *given}, std::sqrt(L / C), resonant::Coupling::ReactanceAtResonance,
                                    *f1, resonant::frequency(L, C));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmantmultigamma)
