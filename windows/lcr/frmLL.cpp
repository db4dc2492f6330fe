/*
 * Finds the reactance of two coils, without mutual inductance, joined in series and in parallel at
 * one frequency. The constructor lays out the drawing, the inputs in µH and MHz, the results and
 * the buttons; the calculate button runs calculate, which checks the fields and writes each
 * result.
 */
#include "windows/lcr/frmLL.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

frmLL::frmLL()
    : SeriesParallelWindow(Kind::OnDemand, tr("IMPEDENZA di :  INDUTTANZA  +  INDUTTANZA"), {6690, 4080})
{
    QLayout *drawings = configurations({NetworkPart::Coil, QStringLiteral("L1"), NetworkPart::Coil,
                                        QStringLiteral("L2")});
    QLabel *Label1 = label("Label1", tr("uH prima induttanza "));
    txtl1 = field("txtl1");
    input(txtl1, Label1, Unit("µH"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("uH seconda induttanza "));
    txtl2 = field("txtl2");
    input(txtl2, Label2, Unit("µH"), {0, HUGE_VAL});
    QLabel *Label3 = label("Label3", tr("frequenza in MHz "));
    txtf = field("txtf");
    input(txtf, Label3, Unit("MHz"), {0, HUGE_VAL});
    lblimpserie = result("lblimpserie", Unit("Ω"));
    lblimpparallelo = result("lblimpparallelo", Unit("Ω"));
    lblfase = result("lblfase", Unit("°"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdchiamabobine = button("cmdchiamabobine", tr("Costruzione bobine"));
    cmdchiudi = exitPicture("cmdchiudi", Tip(tr("Chiudi")));

    setBody(column({drawings, row({grid({{Label1, txtl1}, {Label2, txtl2}, {Label3, txtf}}), nullptr}),
                    column({lblimpserie, lblimpparallelo, lblfase})}),
            {nullptr, {cmdcalcola, cmdchiamabobine, cmdchiudi}});

    results({lblimpserie, lblimpparallelo, lblfase}, {txtl1, txtl2, txtf});
    onClick(cmdcalcola, [this] { calculate(); });
    coilDesignerButton(cmdchiamabobine, QPoint(400, 300));
    exitButton(cmdchiudi);
}

void frmLL::calculate()
{
    const double L1 = read(txtl1), L2 = read(txtl2), f = read(txtf);
    if (!dataPresent({L1, L2, f}, MissingRule::Zero, txtl1))
        return;
    // L1 = -L2 leaves no parallel inductance; otherwise two negative inputs
    // make one of the two reactances negative, which no coil has.
    const double Ls = L1 + L2;
    // Inputs such as L1 = 5 and L2 = −5 µH make the sum zero, and the parallel formula below would
    // divide by it.
    if (Ls == 0) {
        message(invalidDataMessage());
        return;
    }
    const double Lp = L1 * L2 / Ls;
    // µH times MHz gives ohms directly, with 2π taken as 6.28: L1 = L2 = 10 µH at 1 MHz gives Xs =
    // 20 · 6.28 = 125.6 Ω and, with Lp = 5 µH, Xp = 31.4 Ω.
    const double Xs = nonNegative(Ls * f * 6.28), Xp = nonNegative(Lp * f * 6.28);
    const QString pattern = QStringLiteral("#,##0.#");
    put(lblimpserie, Xs, tr("IMPEDENZA SERIE ") + formatPatternDigits(Xs, pattern) + tr(" Ohm"));
    // The parallel value is rounded to a tenth by the pattern and read back before it is shown in
    // general form; the label's value stays the unrounded Xp.
    put(lblimpparallelo, Xp, tr("IMPEDENZA PARALLELO ") + formatGeneral(readBack(formatPatternDigits(Xp, pattern)))
                             + tr(" Ohm"));
    // Both connections are pure inductance, so the angle is 90° whatever the inputs.
    put(lblfase, 90, tr("ANGOLO DI FASE 90° "));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmLL)
