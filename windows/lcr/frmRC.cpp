#include "windows/lcr/frmRC.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

frmRC::frmRC()
    : SeriesParallelWindow(Kind::OnDemand, QStringLiteral("IMPEDENZA di :  RESISTENZA  +  CAPACITA'"), {6690, 4350})
{
    QLayout *drawings = configurations({NetworkPart::Resistor, QStringLiteral("R"), NetworkPart::Capacitor,
                                        QStringLiteral("C")});
    QLabel *Label1 = label("Label1", QStringLiteral("RESISTENZA  in Ohm"));
    txtr = field("txtr");
    QLabel *Label2 = label("Label2", QStringLiteral("CAPACITA '   in pF"));
    txtC = field("txtC");
    QLabel *Label3 = label("Label3", QStringLiteral("FREQUENZA  in MHz "));
    txtf = field("txtf");
    lblimpserie = result("lblimpserie");
    lblimpparallelo = result("lblimpparallelo");
    lblfases = result("lblfases");
    lblfasep = result("lblfasep");
    cmdcalcola = button("cmdcalcola", QStringLiteral("CALCOLA"));
    cmdchiudi = button("cmdchiudi", QStringLiteral("C H I U D I"));

    setBody(column({drawings, row({grid({{Label1, txtr}, {Label2, txtC}, {Label3, txtf}}), nullptr}),
                    column({lblimpserie, lblimpparallelo, lblfases, lblfasep})}),
            {nullptr, {cmdcalcola, cmdchiudi}});

    results({lblimpserie, lblimpparallelo, lblfases, lblfasep}, {txtr, txtC, txtf});
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdchiudi);
}

void frmRC::calculate()
{
    const double R = read(txtr), C = read(txtC), f = read(txtf);
    if (!dataPresent({R, C, f}, MissingRule::Zero, txtr))
        return;
    const double Xc = 159000 / (C * f);
    const double modulus = std::sqrt(Xc * Xc + R * R);
    const double Zs = modulus, Zp = Xc * R / modulus;
    auto degrees = [](double radians) { return radians * 180 / 3.1415; };
    const QString pattern = QStringLiteral("#,##0.#");
    // The angles are shown as they are rounded, the current leading.
    const double phaseSeries = readBack(formatPattern(degrees(std::atan(Xc / R)), pattern));
    const double phaseParallel = readBack(formatPattern(degrees(std::atan(R / Xc)), pattern));
    put(lblimpserie, QStringLiteral("IMPEDENZA SERIE ") + formatPattern(Zs, pattern) + QStringLiteral(" Ohm"));
    put(lblimpparallelo, QStringLiteral("IMPEDENZA PARALLELO ") + formatPattern(Zp, pattern) + QStringLiteral(" Ohm"));
    put(lblfases, QStringLiteral("ANGOLO DI FASE SERIE  ") + formatGeneral(-phaseSeries) + QStringLiteral("  GRADI"));
    put(lblfasep, QStringLiteral("ANGOLO DI FASE PARALLELO ") + formatGeneral(-phaseParallel)
                      + QStringLiteral("  GRADI"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmRC)
