/*
 * Shows the resonant frequency, the series and parallel impedance, the Q and the 3 dB bandwidth of
 * an R-L-C circuit. RlcResonanceWindow supplies the C, L and R inputs, the circuit pictures and
 * the calculation itself. The constructor puts seven result labels in a borderless frame that
 * starts hidden. calculate fills the labels from readResonance and reveals the frame, and any edit
 * of C, L or R hides it again.
 */
#include "windows/lcr/frmfattoreQ.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

frmfattoreQ::frmfattoreQ()
    : RlcResonanceWindow(Kind::OnDemand,
                         tr("CALCOLO DEL  FATTORE DI MERITO E DELLA LARGHEZZA DI BANDA"), {8900, 6000})
{
    QLabel *Label1 = note("Label1", tr(
        "SI DETERMINA IL FATTORE DI MERITO E LA LARGHEZZA DI BANDA  A 3 dB  IN UN CIRCUITO  R-L-C  IN RISONANZA, "
        "SUPPONENDO CHE I COMPONENTI SIANO PRIVI DI PERDITE"));
    // The base class builds the input fields and the circuit pictures, and both layouts must exist
    // before the frame and the body are assembled around them.
    QLayout *inputs = declareInputs(QStringLiteral("0.2"));
    QLayout *circuits = declareCircuits();
    Frame1 = frame("Frame1");
    lblfrequenza = result("lblfrequenza", Unit("MHz"), {}, {}, Frame1);
    lblzserie = result("lblzserie", Unit("Ω"), {}, {}, Frame1);
    lblzparallelo = result("lblzparallelo", Unit("Ω"), {}, {}, Frame1);
    lblqserie = result("lblqserie", Unit(), {}, {}, Frame1);
    lbllbserie = result("lbllbserie", Unit("kHz"), {}, {}, Frame1);
    lblqparallelo = result("lblqparallelo", Unit(), {}, {}, Frame1);
    lbllbparallelo = result("lbllbparallelo", Unit("kHz"), {}, {}, Frame1);
    // Room for values of up to nine digits before the point.
    reserve(lblfrequenza, {tr("FREQUENZA DI RISONANZA : 999.999.999,999 MHz")});
    reserve(lblzserie, {tr("IMPEDENZA SERIE : 999.999.999,99 Ohm")});
    reserve(lblzparallelo, {tr("IMPEDENZA PARALLELO : 999999999,99 Ohm")});
    reserve(lblqserie, {tr("IL Q DEL CIRCUITO SERIE E' =  999.999.999,99")});
    reserve(lbllbserie, {tr("LARGHEZZA DI BANDA SERIE = 999.999.999,99 KHz")});
    reserve(lblqparallelo, {tr("IL Q DEL CIRCUITO PARALLELO E' =  999.999.999,99")});
    reserve(lbllbparallelo, {tr("LARGHEZZA DI BANDA PARALLELO = 999.999.999,99 KHz")});
    // The frame stays hidden until a calculation succeeds, so empty labels are not on view.
    hide({Frame1});
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cdmesci = button("cdmesci", tr("E S C I"));

    Frame1->setLayout(column({lblfrequenza, lblzserie, lblzparallelo, lblqserie, lbllbserie, lblqparallelo,
                              lbllbparallelo}));
    // The results read as those of the impedance window: a plain column under the inputs.
    Frame1->setFlat(true);
    Frame1->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"));
    // Zero margins, together with the style sheet, keep the labels flush with the inputs above.
    Frame1->layout()->setContentsMargins(0, 0, 0, 0);
    setBody(column({Label1, row({column({inputs, Frame1, nullptr}), circuits})}), {nullptr, {cmdcalcola, cdmesci}});

    results({Frame1}, {txtC, txtL, txtR}, OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cdmesci);
}

void frmfattoreQ::calculate()
{
    const auto r = readResonance();
    // With no result the frame is left as it is. Since every edit of the inputs hides it, a failed
    // attempt after an edit shows nothing.
    if (!r)
        return;
    put(lblfrequenza, r->f, tr("FREQUENZA DI RISONANZA : ") + formatFixed(r->f, 3) + tr(" MHz"));
    put(lblzserie, r->Zs, tr("IMPEDENZA SERIE : ") + formatFixed(r->Zs) + tr(" Ohm"));
    put(lblzparallelo, r->Zp,
        tr("IMPEDENZA PARALLELO : ") + formatFixedDigits(r->Zp) + tr(" Ohm"));
    put(lblqserie, r->Qs, tr("IL Q DEL CIRCUITO SERIE E' =  ") + formatFixedDigits(r->Qs));
    put(lbllbserie, r->BWs, tr("LARGHEZZA DI BANDA SERIE = ") + formatFixed(r->BWs) + tr(" KHz"));
    put(lblqparallelo, r->Qp, tr("IL Q DEL CIRCUITO PARALLELO E' =  ") + formatFixedDigits(r->Qp));
    put(lbllbparallelo, r->BWp,
        tr("LARGHEZZA DI BANDA PARALLELO = ") + formatFixed(r->BWp) + tr(" KHz"));
    // The frame is shown only after all seven labels hold fresh values.
    show({Frame1});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmfattoreQ)
