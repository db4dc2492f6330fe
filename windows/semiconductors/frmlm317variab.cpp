/*
 * Sizes the divider of an LM317 or LM337 whose output a trimmer sweeps between a minimum and a
 * maximum voltage, with R1 fixed at 220 ohm. The constructor lays out the two voltage fields, the
 * circuit drawing carrying the R1, R2, trimmer and voltage legends, a hidden input-voltage
 * sentence and notes. When CALCOLA is clicked, calculate validates the pair, fills the legends and
 * then reveals the sentence. The drawing legends are bound with OnEdit::Restore, while the
 * sentence uses OnEdit::Hide, so any edit hides it again.
 */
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
    // The field accepts 1.25 V, but calculate also rejects a maximum equal to 1.25 V.
    input(txtvumax, Label1, Unit("V"), {1.25, 100});
    QLabel *Label13 = label("Label13", tr("MINIMA TENSIONE IN USCITA"));
    txtvumin = field("txtvumin");
    input(txtvumin, Label13, Unit("V"), {1.25, 100});
    Drawing *circuit = drawing("Picture1", regulatorDrawingTwips(),
                               [](QPainter &p) { paintRegulatorCircuit(p, RegulatorCircuit::AdjustableRange); });
    circuit->setShows(tr("Circuito del regolatore"));
    lblr1 = result("lblr1", Unit("Ω"), QStringLiteral("R1"), {}, circuit);
    lblr2 = result("lblr2", Unit("Ω"), QStringLiteral("R2"), {}, circuit);
    lbltrimmer = result("lbltrimmer", Unit("Ω"), tr("TRIMMER"), {}, circuit);
    lblvin = result("lblvin", Unit("V"), QStringLiteral("V. In"), {}, circuit);
    lblvout = result("lblvout", Unit("V"), QStringLiteral("V. Out"), {}, circuit);
    // The first legend slot is left empty for this layout.
    placeRegulatorLegends(circuit, RegulatorCircuit::AdjustableRange,
                          {nullptr, lblr1, lblr2, lbltrimmer, lblvin, lblvout});
    lblvmax = result("lblvmax", Unit("V"));
    reserve(lblvmax, {tr("LA TENSIONE OTTIMALE IN ENTRATA E' 999,999 VOLT   -  LA MASSIMA APPLICABILE E' 999,999 VOLT")});
    // The sentence stays hidden until the first successful calculation shows it.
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
    // The maximum must be above 1.25 V and at most 100 V, and the minimum at least 1.25 V and not
    // above the maximum. Equal values pass and give a zero trimmer.
    if (Vmax > 100 || Vmax <= 1.25 || Vmax < Vmin || Vmin < 1.25) {
        message(invalidDataMessage(tr("DATO NON CONGRUO")), txtvumax);
        return;
    }
    // From Vout = 1.25 × (1 + R/220): a maximum of 12.5 V gives 220 × 9 = 1980 ohm, and a minimum
    // of 5 V gives 660 ohm.
    const double Rmax = shownIntPart(220 * (Vmax / 1.25 - 1));
    const double Rmin = shownIntPart(220 * (Vmin / 1.25 - 1));
    // The trimmer spans the gap, so R2 plus the whole trimmer reaches Rmax. In the example this is
    // 1980 − 660 = 1320 ohm.
    const double T = shownIntPart(Rmax - Rmin);
    put(lblr1, 220, QStringLiteral("220") + tr(" Ohm"));
    put(lblr2, Rmin, formatGeneral(Rmin) + tr(" Ohm"));
    put(lbltrimmer, T, formatGeneral(T) + tr(" Ohm"));
    put(lblvout, Vmin, formatGeneral(Vmin) + QStringLiteral("/") + formatGeneral(Vmax) + tr(" Volt Out"));
    // The suggested input is 1.2 times the maximum output, for example 15 V for 12.5 V.
    put(lblvin, 1.2 * Vmax, formatGeneral(1.2 * Vmax) + tr(" Volt Input"));
    // The sentence reports the maximum applicable input as the minimum output plus 30 V.
    put(lblvmax, 1.2 * Vmax, tr("LA TENSIONE OTTIMALE IN ENTRATA E' ") + formatGeneral(1.2 * Vmax)
                     + tr(" VOLT   -  LA MASSIMA APPLICABILE E' ") + formatGeneral(Vmin + 30)
                     + tr(" VOLT"));
    show({lblvmax});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmlm317variab)
