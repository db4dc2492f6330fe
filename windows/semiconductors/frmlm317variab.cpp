#include "windows/semiconductors/frmlm317variab.h"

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

frmlm317variab::frmlm317variab()
    : CalculatorWindow(Kind::OnDemand, tr("LM 317   LM 337 STABILIZZATO TENSIONE VARIABILE"), {12090, 10500})
{
    QLabel *Label1 = label("Label1", tr("MASSIMA TENSIONE IN USCITA :"));
    txtvumax = field("txtvumax");
    QLabel *Label13 = label("Label13", tr("MINIMA TENSIONE IN USCITA"));
    txtvumin = field("txtvumin");
    Drawing *circuit = drawing("Picture1", regulatorDrawingTwips(),
                               [](QPainter &p) { paintRegulatorCircuit(p, RegulatorCircuit::AdjustableRange); });
    lblr1 = result("lblr1", QStringLiteral("R1"), {}, circuit);
    lblr2 = result("lblr2", QStringLiteral("R2"), {}, circuit);
    lbltrimmer = result("lbltrimmer", tr("TRIMMER"), {}, circuit);
    lblvin = result("lblvin", QStringLiteral("V. In"), {}, circuit);
    lblvout = result("lblvout", QStringLiteral("V. Out"), {}, circuit);
    placeRegulatorLegends(circuit, RegulatorCircuit::AdjustableRange,
                          {nullptr, lblr1, lblr2, lbltrimmer, lblvin, lblvout});
    lblvmax = result("lblvmax");
    reserve(lblvmax, {tr("LA TENSIONE OTTIMALE IN ENTRATA E' 999,999 VOLT   -  LA MASSIMA APPLICABILE E' 999,999 VOLT")});
    hide({lblvmax});
    QLabel *Label14 = note("Label14", tr("E' POSSIBILE OTTENERE UNA TENSIONE STABILIZZATA IN UN INTERVALLO DI VALORI"));
    QLabel *Label2 = note("Label2", lm317Ratings());
    QLabel *Label12 = note("Label12", lm337Polarity());
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({row({grid({{Label1, txtvumax}, {Label13, txtvumin}}), nullptr}), Label14, circuit, lblvmax, Label2,
                    Label12, nullptr}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lblr1, lblr2, lbltrimmer, lblvin, lblvout}, {txtvumax, txtvumin}, OnEdit::Restore);
    results({lblvmax}, {txtvumax, txtvumin}, OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmlm317variab::calculate()
{
    const double Vmax = read(txtvumax), Vmin = read(txtvumin);
    if (Vmax > 100 || Vmax <= 1.25 || Vmax < Vmin || Vmin < 1.25) {
        message(invalidDataMessage(tr("DATO NON CONGRUO")), txtvumax);
        return;
    }
    const double Rmax = shownIntPart(220 * (Vmax / 1.25 - 1));
    const double Rmin = shownIntPart(220 * (Vmin / 1.25 - 1));
    const double T = shownIntPart(Rmax - Rmin);
    put(lblr1, QStringLiteral("220") + tr(" Ohm"));
    put(lblr2, formatGeneral(Rmin) + tr(" Ohm"));
    put(lbltrimmer, formatGeneral(T) + tr(" Ohm"));
    put(lblvout, formatGeneral(Vmin) + QStringLiteral("/") + formatGeneral(Vmax) + tr(" Volt Out"));
    put(lblvin, formatGeneral(1.2 * Vmax) + tr(" Volt Input"));
    put(lblvmax, tr("LA TENSIONE OTTIMALE IN ENTRATA E' ") + formatGeneral(1.2 * Vmax)
                     + tr(" VOLT   -  LA MASSIMA APPLICABILE E' ") + formatGeneral(Vmin + 30)
                     + tr(" VOLT"));
    show({lblvmax});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmlm317variab)
