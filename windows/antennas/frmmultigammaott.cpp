/*
 * Sizes a trapped multiband dipole arm from two frequencies, choosing the trap's inductance and
 * capacitance itself instead of taking them typed. The frequency fields, arm drawing, length and
 * reactance results, notes and buttons come from TrapDipoleWindow helpers; this class adds the
 * capacitance and inductance labels. calculate fills every result, and circuit passes the trap as
 * shown, with F1, on as a resonant circuit.
 */
#include "windows/antennas/frmmultigammaott.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/circuitdesign.h"
#include "calc/windowregistry.h"
#include "windows/lcr/resonantcircuit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

frmmultigammaott::frmmultigammaott()
    : TrapDipoleWindow(Kind::OnDemand,
                       tr("ANTENNA MULTIGAMMA TRAPPOLATA   -   CALCOLO AUTOMATICO DI INDUTTANZA E CAPACITA'"),
                       {9000, 7050})
{
    declareFrequencies();
    QLabel *Label6 = note("Label6", tr("CON IL SEMPLICE INSERIMENTO DELLE FREQUENZE IL PROGRAMMA CALCOLA I "
                                       "VALORI OTTIMALI DI CAPACITA'  E INDUTTANZA"));
    lblavviso = note("lblavviso", tr("QUESTA SCELTA DEL MENU CALCOLA AUTOMATICAMENTE I VALORI OTTIMIZZATI DI "
                                     "INDUTTANZA E CAPACITA'; PER CALCOLARE CON VALORI ARBITRARI "
                                     "UTILIZZARE L'OPZIONE \"DIPOLO MULTIGAMMA\""));
    Drawing *drwbraccio = declareArm();
    QLabel *Label1 = oneArmNote("Label1");
    declareResults(tr("PER UN RENDIMENTO OTTIMALE DELLA TRAPPOLA LE REATTANZE CAPACITIVE E INDUTTIVE "
                      "DEVONO AVERE VALORI COMPRESI TRA 200 e 300 Ohm"),
                   tr("La lunghezza reale dipende dal tipo di costruzione (filo o tubo) e dal tipo di trappola "
                      "usata (classica, toroidale, in cavo ) in quanto differenti sono le reattanze induttive "
                      "che, sommandosi alla reattanza propria del radiatore, determinano sempre una variazone IN "
                      "MENO rispetto la lunghezza teorica"));
    lblcapacita = result("lblcapacita", Unit("pF"));
    reserve(lblcapacita, {tr("LA CAPACITA'  E'  pF  %1").arg(QStringLiteral("99.999,9"))});
    lblinduttanza = result("lblinduttanza", Unit("µH"));
    reserve(lblinduttanza, {tr("L' INDUTTANZA  E'  µH %1").arg(QStringLiteral("99.999,9"))});
    declareButtons();

    // The introductory note stands where the results go until the first calculation.
    QGridLayout *resultPlace =
        grid({{column({grid({{lblA, lblxl}, {lblB, lblxc}, {lblcapacita, lblinduttanza}}), lblreattanze})}});
    // lblavviso shares the grid's single cell with the results column, aligned to its top, so it
    // stands in their place while they are hidden.
    resultPlace->addWidget(lblavviso, 0, 0, Qt::AlignTop);
    setBody(column({row({column({row({frequencyRows(), nullptr}), nullptr}), column({Label6, nullptr})}),
                    row({drwbraccio, column({Label1, nullptr})}), resultPlace, noteArea(), nullptr}),
            {nullptr, {cmdcalcola, cmdchiamabobine, cmdavviso, cmdesci}});
    hide({lblxl, lblxc, lblreattanze, noteArea()});

    results({lblA, lblB, lblcapacita, lblinduttanza, lblnota}, {txtF1, txtF2});
    // Unlike the first set, the reactance lines and the note area are registered with
    // OnEdit::Hide, so they go away when either frequency is edited.
    results({lblxl, lblxc, lblreattanze, noteArea()}, {txtF1, txtF2}, OnEdit::Hide);
    // The introductory note goes at the first calculation and does not come back.
    keepOnPurpose({lblavviso});
    onClick(cmdcalcola, [this] { calculate(); });
}

void frmmultigammaott::calculate()
{
    // This runs before the checks, so even a calculation refused for missing data removes the
    // introductory note for good.
    hide({lblavviso});
    const double f1 = read(txtF1), f2 = read(txtF2);
    if (!dataPresent({f2, f1}, MissingRule::Zero, txtF1))
        return;
    if (!bandsApart(f1, f2, txtF1))
        return;
    // Two negative frequencies pass the checks, but give no length.
    for (double x : {f1, f2})
        positive(x);
    // f1 sets the section up to the trap, and f2 the whole arm, cut to 0.87 of its free length. At
    // 14 and 7 MHz these are 71.3/14 = 5.09 m and 0.87 × 71.15/7 = 8.84 m.
    const double toTrap = 71.3 / f1, wholeArm = 0.87 * 71.15 / f2;
    const QString A = formatFixedDigits(toTrap, 2), B = formatFixedDigits(wholeArm, 2);
    // A trap of 250 Ohm at the higher frequency.
    const double capacitance = 159000 / (f1 * 250), inductance = 250 / (f1 * 6.28);
    const QString C = formatFixedDigits(capacitance, 1), L = formatFixedDigits(inductance, 1);
    // The reactances are taken from L and C as printed, read back after rounding, so the Ohms
    // shown agree with the values shown rather than the unrounded ones.
    const Reactances x = reactances(readBack(L), readBack(C), f1);

    showLengths(toTrap, A, wholeArm, B);
    show({lblreattanze});
    put(lblcapacita, capacitance, tr("LA CAPACITA'  E'  pF  %1").arg(C));
    put(lblinduttanza, inductance, tr("L' INDUTTANZA  E'  µH %1").arg(L));
    showReactances(x);
    showNote();
}

// Gives no circuit until both the L and C results are shown and F1 holds a value.
std::optional<Circuit> frmmultigammaott::circuit() const
{
    // L and C in parallel, each from the ground to the line 1.
    const std::optional<std::vector<CircuitPart>> trap =
        partsShown(this, {{"L", lblinduttanza, 0, 1}, {"C", lblcapacita, 0, 1}});
    const std::optional<double> f1 = valueGiven(this, txtF1);
    if (!trap || !f1)
        return std::nullopt;
    const double L = (*trap)[0].value, C = (*trap)[1].value;
    // sqrt(L/C) is the reactance each part has at resonance: with ω = 1/sqrt(LC), ωL = 1/(ωC) =
    // sqrt(L/C). The resonance of the shown L and C is passed alongside F1.
    return resonant::looselyCoupled(*trap, std::sqrt(L / C), resonant::Coupling::ReactanceAtResonance, *f1,
                                    resonant::frequency(L, C));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmmultigammaott)
