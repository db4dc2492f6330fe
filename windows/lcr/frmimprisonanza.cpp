/*
 * Builds a window that, on its calculate command, reads capacitance, inductance and resistance
 * through the resonance base class and shows the resonant frequency, the series and parallel
 * impedance, the series Q and the series bandwidth. The inputs and the circuit drawings come from
 * the base class's declareInputs and declareCircuits, and the constructor lays them out beside
 * five result labels. Each result is tied to txtC, txtL and txtR with OnEdit::Restore, so an edit
 * to any of the three fields brings the labels back.
 */
#include "windows/lcr/frmimprisonanza.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

frmimprisonanza::frmimprisonanza()
    : RlcResonanceWindow(Kind::OnDemand, tr("CALCOLO DELL'IMPEDENZA IN UN CIRCUITO IN RISONANZA"),
                         {8900, 5400})
{
    QLabel *Label1 = note("Label1", tr(
        "NOTA LA CAPACITA',  L' INDUTTANZA E LA RESISTENZA,  SI DETERMINA IL VALORE DELL'IMPEDENZA IN UN CIRCUITO  "
        "R-L-C  IN RISONANZA, SUPPONENDO CHE I COMPONENTI SIANO PRIVI DI PERDITE"));
    QLayout *inputs = declareInputs();
    QLayout *circuits = declareCircuits();
    lblfrequenza = result("lblfrequenza", Unit("MHz"));
    lblzserie = result("lblzserie", Unit("Ω"));
    lblzparallelo = result("lblzparallelo", Unit("Ω"));
    lblqserie = result("lblqserie", Unit());
    lbllbserie = result("lbllbserie", Unit("kHz"));
    // Room for values of up to nine digits before the point.
    reserve(lblfrequenza, {tr("FREQUENZA DI RISONANZA : 999.999.999,999 MHz")});
    reserve(lblzserie, {tr("IMPEDENZA SERIE : 999999999.99 Ohm")});
    reserve(lblzparallelo, {tr("IMPEDENZA PARALLELO : 999999999.9 Ohm")});
    reserve(lblqserie, {tr("IL Q DEL CIRCUITO SERIE E' =  999.999.999,9")});
    reserve(lbllbserie, {tr("LARGHEZZA DI BANDA SERIE = 999999999.999 KHz")});
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cdmesci = button("cdmesci", tr("E S C I"));

    setBody(column({Label1,
                    row({column({inputs, lblfrequenza, lblzserie, lblzparallelo, lblqserie, lbllbserie, nullptr}),
                         circuits})}),
            {nullptr, {cmdcalcola, cdmesci}});

    results({lblfrequenza, lblzserie, lblzparallelo, lblqserie, lbllbserie}, {txtC, txtL, txtR}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cdmesci);
}

// When readResonance yields nothing, the method returns before any put, so the labels keep
// whatever they last showed.
void frmimprisonanza::calculate()
{
    const auto r = readResonance();
    if (!r)
        return;
    // Only the frequency is printed with a fixed three decimals; the other values go through their
    // own rounding first.
    put(lblfrequenza, r->f, tr("FREQUENZA DI RISONANZA : ") + formatFixed(r->f, 3) + tr(" MHz"));
    put(lblzserie, r->Zs, tr("IMPEDENZA SERIE : ") + formatGeneral(r->Zs) + tr(" Ohm"));
    // The value handed to put is the unrounded Zp, while the text shows it rounded by roundedFixed
    // to one decimal and then printed by formatGeneral.
    put(lblzparallelo, r->Zp,
        tr("IMPEDENZA PARALLELO : ") + formatGeneral(roundedFixed(r->Zp, 1)) + tr(" Ohm"));
    // Q is unitless, so its text carries no unit word, only one decimal from formatFixedDigits.
    put(lblqserie, r->Qs, tr("IL Q DEL CIRCUITO SERIE E' =  ") + formatFixedDigits(r->Qs, 1));
    // As with Zp, the stored value is the raw bandwidth and only the text is rounded, here to
    // three decimals.
    put(lbllbserie, r->BWs,
        tr("LARGHEZZA DI BANDA SERIE = ") + formatGeneral(roundedFixed(r->BWs, 3)) + tr(" KHz"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmimprisonanza)
