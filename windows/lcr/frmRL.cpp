#include "windows/lcr/frmRL.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

frmRL::frmRL()
    : SeriesParallelWindow(Kind::OnDemand, QStringLiteral("IMPEDENZA di :  RESISTENZA  +  INDUTTANZA"), {6690, 4350})
{
    QLayout *drawings = configurations({NetworkPart::Resistor, QStringLiteral("R"), NetworkPart::Coil,
                                        QStringLiteral("L")});
    QLabel *Label1 = label("Label1", QStringLiteral("RESISTENZA  in Ohm"));
    txtr = field("txtr");
    QLabel *Label2 = label("Label2", QStringLiteral("INDUTTANZA in uH"));
    txtl = field("txtl");
    QLabel *Label3 = label("Label3", QStringLiteral("FREQUENZA  in MHz "));
    txtf = field("txtf");
    lblimpserie = result("lblimpserie");
    lblimpparallelo = result("lblimpparallelo");
    lblfases = result("lblfases");
    lblfasep = result("lblfasep");
    cmdcalcola = button("cmdcalcola", QStringLiteral("CALCOLA"));
    cmdchiamabobine = button("cmdchiamabobine", QStringLiteral("Costruzione bobine"));
    cmdchiudi = button("cmdchiudi", QStringLiteral("C H I U D I"));

    setBody(column({drawings, row({grid({{Label1, txtr}, {Label2, txtl}, {Label3, txtf}}), nullptr}),
                    column({lblimpserie, lblimpparallelo, lblfases, lblfasep})}),
            {nullptr, {cmdcalcola, cmdchiamabobine, cmdchiudi}});

    results({lblimpserie, lblimpparallelo, lblfases, lblfasep}, {txtr, txtl, txtf});
    onClick(cmdcalcola, [this] { calculate(); });
    coilDesignerButton(cmdchiamabobine, QPoint(400, 300));
    exitButton(cmdchiudi);
}

void frmRL::calculate()
{
    const double R = read(txtr), L = read(txtl), f = read(txtf);
    if (!dataPresent({R, L, f}, MissingRule::Zero, txtr))
        return;
    const double Xl = L * f * 6.283;
    const double modulus = std::sqrt(Xl * Xl + R * R);
    auto degrees = [](double radians) { return radians * 180 / 3.1415; };
    const QString pattern = QStringLiteral("#,##0.#");
    const double Zp = readBack(formatPattern(R * Xl / modulus, pattern));
    put(lblimpserie, QStringLiteral("IMPEDENZA SERIE ") + formatPattern(modulus, pattern) + QStringLiteral(" Ohm"));
    put(lblimpparallelo, QStringLiteral("IMPEDENZA PARALLELO ") + formatGeneral(Zp) + QStringLiteral(" Ohm"));
    put(lblfases, QStringLiteral("ANGOLO DI FASE SERIE  ") + formatPattern(degrees(std::atan(Xl / R)), pattern)
                      + QStringLiteral("  GRADI"));
    put(lblfasep, QStringLiteral("ANGOLO DI FASE PARALLELO ") + formatPattern(degrees(std::atan(R / Xl)), pattern)
                      + QStringLiteral("  GRADI"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmRL)
