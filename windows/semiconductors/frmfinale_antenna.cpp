#include "windows/semiconductors/frmfinale_antenna.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/semiconductors/powerclasses.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zf {

frmfinale_antenna::frmfinale_antenna()
    : CouplingStageWindow(Kind::OnDemand,
                          QStringLiteral("COLLEGAMENTO DI UNO STADIO FINALE DA OLTRE 3 WATT AD UN CAVO COASSIALE"),
                          {10920, 7365})
{
    QLabel *power = label({}, QStringLiteral("POTENZA MAX DEL TRANSISTOR in WATT"));
    txtwatt = field("txtwatt");
    QLabel *frequency = label({}, QStringLiteral("FREQUENZA IN MHz"));
    txtfrequenza = field("txtfrequenza");
    QLabel *vceo = label({}, QStringLiteral("VCEO TENS.MAX COLLETTORE-EMETTITORE"));
    txtvceo = field("txtvceo");
    QLabel *current = label({}, QStringLiteral("MAX CORRENTE CONTINUA DI COLLETTORE"));
    txtcorrente = field("txtcorrente");
    Legends legends;
    Drawing *circuit = stageDrawing(
        StageSide::TransistorOutput, StageSide::Coax, {QStringLiteral("+ Vcc")}, {QStringLiteral("coax 50 ohm")},
        {QStringLiteral("bobina"), QStringLiteral("C 1"), QStringLiteral("C 2"), QStringLiteral("JAF")}, legends);
    lblbobina = legends.coil;
    lblc1 = legends.c1;
    lblc2 = legends.c2;
    lbljaf = legends.jaf;
    QLabel *impedance = note({}, QStringLiteral("L'IMPEDENZA DEL COLLETTORE DEL TRANSISTOR FINALE DEVE ESSERE INFERIORE A 50 OHM"));
    cmdcalcola = button("cmdcalcola", QStringLiteral("CALCOLA"));
    cmdesci = button("cmdesci", QStringLiteral("E X I T"));
    cmdchiamabobine = coilDesignerButton();

    setBody(column({row({grid({{power, txtwatt}, {frequency, txtfrequenza}, {vceo, txtvceo}, {current, txtcorrente}}),
                         nullptr}),
                    circuit, impedance, nullptr}),
            {nullptr, {cmdcalcola, cmdchiamabobine, cmdesci}});

    results({lblbobina, lblc1, lblc2, lbljaf}, {txtwatt, txtfrequenza, txtvceo, txtcorrente}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmfinale_antenna::calculate()
{
    const double W = read(txtwatt), V = read(txtvceo), I = read(txtcorrente);
    double F = read(txtfrequenza);
    if (F < 1.6)
        F = 1.6;
    double Cx;
    if (W > 100) {
        message(invalidDataMessage(QStringLiteral("massima potenza 100 W")), txtwatt);
        Cx = 900;
        txtwatt->setText(QStringLiteral("100"));
    } else if (W < 3) {
        message(invalidDataMessage(QStringLiteral("minima potenza 3 WATT")), txtwatt);
        Cx = 80;
        txtwatt->setText(QStringLiteral("3"));
    } else {
        Cx = powerClassOf(finalClasses(), W).value().Cx;
    }
    // Without a current the collector has no resistance to match.
    if (I == 0) {
        message(invalidDataMessage(QStringLiteral("VALORE NON VALIDO")), txtcorrente);
        return;
    }
    CouplingNetwork net = seriesEquivalent(V / I, Cx, F);
    if (!(60 * net.Rs >= 53)) {
        message(invalidDataMessage(QStringLiteral("VALORE NON VALIDO")), txtwatt);
        return;
    }
    addCoil(net, 10, F);
    addCapacitors(net, 60 * net.Rs, 52, 60 * net.Rs, F);
    put(lblbobina, formatFixed(net.L, 3) + QStringLiteral(" uH"));
    put(lblc1, picofarad(net.C1));
    put(lblc2, picofarad(net.C2));
    put(lbljaf, QStringLiteral("VK 200"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmfinale_antenna)
