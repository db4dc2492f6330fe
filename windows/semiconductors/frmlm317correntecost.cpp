/*
 * Sizes the resistor R1 that makes an LM317 hold a chosen constant current. The constructor builds
 * the current field, the circuit drawing with its R1, LM 317 and load legends, and a result
 * sentence below. When CALCOLA is clicked, calculate reads the current, rejects values outside its
 * range and writes R1 both into the drawing and into the sentence. Both results are tied to the
 * field with OnEdit::Restore.
 */
#include "windows/semiconductors/frmlm317correntecost.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/semiconductors/regulatorcircuit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace zf {

frmlm317correntecost::frmlm317correntecost()
    : CalculatorWindow(Kind::OnDemand, tr(" LM 317  COME GENERATORE DI CORRENTE COSTANTE"), {11145, 7845})
{
    QLabel *Label1 = label("Label1", tr("CORRENTE STABILIZZATA CHE SI DESIDERA PRELEVARE       in  mA :"));
    txtcorrente = field("txtcorrente");
    // The field's range is 0 to 1000 mA; calculate applies the same upper bound and also turns
    // away exactly 0.
    input(txtcorrente, Label1, Unit("mA"), {0, 1000});
    Drawing *circuit = drawing("Picture1", regulatorDrawingTwips(),
                               [](QPainter &p) { paintRegulatorCircuit(p, RegulatorCircuit::CurrentSource); });
    circuit->setShows(tr("Circuito del generatore di corrente"));
    lblr1 = result("lblr1", Unit("Ω"), QStringLiteral("R1"), {}, circuit);
    QLabel *Label11 = label("Label11", QStringLiteral("LM 317"), {}, circuit);
    QLabel *Label10 = label("Label10", tr("carico"), {}, circuit);
    RegulatorLegends legends;
    legends.part = Label11;
    legends.r1 = lblr1;
    legends.load = Label10;
    // The shared helper places the three legends on the drawing in the CurrentSource layout.
    placeRegulatorLegends(circuit, RegulatorCircuit::CurrentSource, legends);
    // It names the current asked for before the resistance that gives it.
    lblrisultato = result("lblrisultato", Unit("mA"));
    // Reserving the widest possible sentence keeps the label from resizing the window as results
    // change.
    reserve(lblrisultato, {tr("PER OTTENERE 0,00000000000001 mA LA RESISTENZA DEVE ESSERE  99.999.999.999,9 OHM")});
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = exitPicture("cmdesci", Tip(tr("Esci")));

    setBody(column({row({Label1, txtcorrente, nullptr}), circuit, lblrisultato, nullptr}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lblr1, lblrisultato}, {txtcorrente}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmlm317correntecost::calculate()
{
    const double I = read(txtcorrente);
    // Zero is rejected here because the division below would have no finite result for it.
    if (I <= 0 || I > 1000) {
        message(invalidDataMessage(tr("DATO NON CONGRUO")), txtcorrente);
        return;
    }
    // 1.25 V reference across R1; the current in mA gives ohm from 1250.
    const double ohm = 1250 / I;
    // The one text R1 feeds both labels, so the legend and the sentence always show the same
    // figure. For example, 10 mA gives 1250 / 10 = 125 ohm.
    const QString R1 = formatFixedDigits(ohm, 1);
    put(lblr1, ohm, R1 + tr(" Ohm"));
    put(lblrisultato, I, tr("PER OTTENERE ") + formatGeneral(I) + tr(" mA LA RESISTENZA DEVE ESSERE  ")
                          + R1 + tr(" OHM"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmlm317correntecost)
