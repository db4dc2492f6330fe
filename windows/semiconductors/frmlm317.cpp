/*
 * Sizes the resistors of an LM317 / LM337 adjustable regulator from the wanted output voltage,
 * with R1 fixed at 220 Ω. It shows the results on the regulator drawing, together with a suggested
 * input voltage and the maximum input, in a line that stays hidden until a calculation succeeds.
 */
#include "windows/semiconductors/frmlm317.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/semiconductors/lm317notes.h"
#include "windows/semiconductors/regulatorcircuit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace zf {

frmlm317::frmlm317()
    : CalculatorWindow(Kind::OnDemand, tr("INTEGRATI PER TENSIONI VARIABILI DELLA SERIE LM 317   LM 337"),
                       {11565, 7845})
{
    QLabel *Label1 = label("Label1", tr("TENSIONE DESIDERATA IN USCITA :"));
    txtvu = field("txtvu");
    input(txtvu, Label1, Unit("V"), {1.25, 100});
    Drawing *circuit = drawing("Picture1", regulatorDrawingTwips(),
                               [](QPainter &p) { paintRegulatorCircuit(p, RegulatorCircuit::Adjustable); });
    circuit->setShows(tr("Circuito del regolatore"));
    lblr1 = result("lblr1", Unit("Ω"), QStringLiteral("R1"), {}, circuit);
    lblr2 = result("lblr2", Unit("Ω"), QStringLiteral("R2"), {}, circuit);
    lblvin = result("lblvin", Unit("V"), QStringLiteral("V. In"), {}, circuit);
    lblvout = result("lblvout", Unit("V"), QStringLiteral("V. Out"), {}, circuit);
    // The legends go into fixed slots; the nullptr slots leave those places on the drawing without
    // a label.
    placeRegulatorLegends(circuit, RegulatorCircuit::Adjustable, {nullptr, lblr1, lblr2, nullptr, lblvin, lblvout});
    lblvmax = result("lblvmax", Unit("V"));
    reserve(lblvmax, {tr("LA TENSIONE OTTIMALE IN ENTRATA E' 999,999 VOLT   -  LA MASSIMA APPLICABILE E' 999,999 VOLT")});
    hide({lblvmax});
    QLabel *Label2 = note("Label2", lm317Ratings());
    QLabel *Label12 = note("Label12", lm337Polarity());
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({row({Label1, txtvu, nullptr}), circuit, lblvmax, Label2, Label12, nullptr}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lblr1, lblr2, lblvin, lblvout}, {txtvu}, OnEdit::Restore);
    // Hidden until a calculation shows it, as when the window opens.
    results({lblvmax}, {txtvu}, OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmlm317::calculate()
{
    const double Vu = read(txtvu);
    // Only 1.25 to 100 V, excluding 1.25, is accepted; exactly 1.25 V would make R2 zero.
    if (Vu > 100 || Vu <= 1.25) {
        message(invalidDataMessage(tr("DATO NON CONGRUO")), txtvu);
        return;
    }
    // R1 fixed at 220 ohm: 1.25 V across it sets the divider current.
    const double R2 = shownIntPart((Vu / 1.25 - 1) * 220);
    put(lblr1, 220, QStringLiteral("220") + tr(" Ohm"));
    put(lblr2, R2, formatGeneral(R2) + tr(" Ohm"));
    put(lblvout, Vu, formatGeneral(Vu) + tr(" Volt Out"));
    // The suggested input is 1.3 times the output (15.6 V for 12 V), and the maximum is the output
    // plus 30 V (42 V).
    put(lblvin, Vu * 1.3, formatGeneral(Vu * 1.3) + tr(" Volt Input"));
    put(lblvmax, Vu * 1.3, tr("LA TENSIONE OTTIMALE IN ENTRATA E' ") + formatGeneral(Vu * 1.3)
                     + tr(" VOLT   -  LA MASSIMA APPLICABILE E' ") + formatGeneral(Vu + 30)
                     + tr(" VOLT"));
    // Shown only after every value is written, and hidden again by any edit of the voltage.
    show({lblvmax});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmlm317)
