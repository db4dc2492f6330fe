/*
 * Designs the coil and capacitor pair that couples an oscillator coil into an RF preamplifier
 * transistor, from the transistor's maximum power and the frequency. When CALCOLA is clicked,
 * calculate checks that both values are given and clamps out-of-range ones after a message,
 * writing the clamped value back into its field. It then takes the transistor's resistance R and
 * capacitance Cx from the oscillator power classes. Finally it runs them through seriesEquivalent,
 * addCoil and addCapacitors in that order, each step building on the same CouplingNetwork.
 */
#include "windows/semiconductors/frmoscill_preampl.h"

#include "calc/drawing.h"
#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/semiconductors/powerclasses.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zf {

frmoscill_preampl::frmoscill_preampl()
    : CouplingStageWindow(Kind::OnDemand,
                          tr("COLLEGAMENTO DI UNO STADIO OSCILLATORE AD UNO STADIO PREAMPLIFICATORE AF"),
                          {10365, 6180})
{
    QLabel *power = label({}, tr("POTENZA MAX DEL TRANSISTOR in WATT"));
    txtwatt = field("txtwatt");
    input(txtwatt, power, Unit("W"), {0.4, 3});
    // The range texts pass through inRegionalFormat with '.' as the written separator, like the
    // messages below.
    QLabel *powerRange = label({}, inRegionalFormat(tr("da 0.4 a 3 Watt"), QLatin1Char('.')));
    QLabel *frequency = label({}, tr("FREQUENZA IN MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, frequency, Unit("MHz"), {1.6, 500});
    QLabel *frequencyRange = label({}, inRegionalFormat(tr("da 1.6 a 500 MHz"), QLatin1Char('.')));
    Legends legends;
    Drawing *circuit = stageDrawing(StageSide::OscillatorCoil, StageSide::TransistorInput,
                                    {tr("bobina oscillatore")},
                                    {QStringLiteral("+ Vcc"), tr("JAF"), tr("Transistor preamplificatore")},
                                    {}, legends);
    circuit->setShows(tr("Accoppiamento fra la bobina dell'oscillatore e il transistor preamplificatore"));
    lblbobina = legends.coil;
    lblc1 = legends.c1;
    lblc2 = legends.c2;
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E X I T"));
    cmdchiamabobine = coilDesignerButton();

    setBody(column({row({grid({{power, txtwatt, powerRange}, {frequency, txtfrequenza, frequencyRange}}), nullptr}),
                    circuit, nullptr}),
            {nullptr, {cmdcalcola, cmdchiamabobine, cmdesci}});

    results({lblbobina, lblc1, lblc2}, {txtwatt, txtfrequenza}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmoscill_preampl::calculate()
{
    double W = read(txtwatt), F = read(txtfrequenza);
    // When dataPresent fails under MissingRule::NonPositive, nothing is computed or changed.
    if (!dataPresent({F, W}, MissingRule::NonPositive, txtwatt))
        return;
    // Out-of-range values are corrected after the message and the work goes on.
    if (F < 1.6) {
        message(invalidDataMessage(inRegionalFormat(tr("minima frequenza 1.6 MHz"), QLatin1Char('.'))), txtfrequenza);
        F = 1.6;
        // Writing the clamped value back makes the field match the frequency the results use.
        write(txtfrequenza, QStringLiteral("1.6"));
    } else if (F > 500) {
        message(invalidDataMessage(tr("massima frequenza 500 MHz")), txtfrequenza);
        F = 500;
        write(txtfrequenza, QStringLiteral("500"));
    }
    double R, Cx;
    // Outside the table, fixed pairs stand in: R = 50 and Cx = 60 below 0.4 W, and R = 20 and Cx =
    // 200 above 3 W.
    if (W < 0.4) {
        message(invalidDataMessage(inRegionalFormat(tr("VALORE MINIMO 0.4 WATT"), QLatin1Char('.'))), txtwatt);
        R = 50;
        Cx = 60;
        // The field shows the power the results are worked out for, as above the range.
        write(txtwatt, QStringLiteral("0.4"));
    } else if (W > 3) {
        message(invalidDataMessage(tr("MASSIMA POTENZA 3 W")), txtwatt);
        R = 20;
        Cx = 200;
        write(txtwatt, QStringLiteral("3"));
    } else {
        // value() relies on the oscillator classes covering every power from 0.4 to 3 W.
        const PowerClass c = powerClassOf(oscillatorClasses(), W).value();
        R = c.R;
        Cx = c.Cx;
    }
    // The order is required: addCoil and addCapacitors work on the network that seriesEquivalent
    // fills, including the net.Xs read below.
    CouplingNetwork net = seriesEquivalent(R, Cx, F);
    addCoil(net, 3, F);
    // Matched from the series reactance, not the resistance.
    addCapacitors(net, 26 * net.Xs, 35, 910, F);
    // The coil is shown through formatFixedDigits with 4, and both capacitors through picofarad.
    put(lblbobina, net.L, formatFixedDigits(net.L, 4) + tr(" µH"));
    put(lblc1, net.C1, picofarad(net.C1));
    put(lblc2, net.C2, picofarad(net.C2));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmoscill_preampl)
