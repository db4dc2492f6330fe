#include "windows/lcr/frmLL.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zf {

frmLL::frmLL()
    : SeriesParallelWindow(Kind::OnDemand, tr("IMPEDENZA di :  INDUTTANZA  +  INDUTTANZA"), {6690, 4080})
{
    QLayout *drawings = configurations({NetworkPart::Coil, QStringLiteral("L1"), NetworkPart::Coil,
                                        QStringLiteral("L2")});
    QLabel *Label1 = label("Label1", tr("uH prima induttanza "));
    txtl1 = field("txtl1");
    QLabel *Label2 = label("Label2", tr("uH seconda induttanza "));
    txtl2 = field("txtl2");
    QLabel *Label3 = label("Label3", tr("frequenza in MHz "));
    txtf = field("txtf");
    lblimpserie = result("lblimpserie");
    lblimpparallelo = result("lblimpparallelo");
    lblfase = result("lblfase");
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
    if (Ls == 0) {
        message(invalidDataMessage());
        return;
    }
    const double Lp = L1 * L2 / Ls;
    const double Xs = nonNegative(Ls * f * 6.28), Xp = nonNegative(Lp * f * 6.28);
    const QString pattern = QStringLiteral("#,##0.#");
    put(lblimpserie, tr("IMPEDENZA SERIE ") + formatPattern(Xs, pattern) + tr(" Ohm"));
    put(lblimpparallelo, tr("IMPEDENZA PARALLELO ") + formatGeneral(readBack(formatPattern(Xp, pattern)))
                             + tr(" Ohm"));
    put(lblfase, tr("ANGOLO DI FASE 90° "));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmLL)
