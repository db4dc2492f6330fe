/*
 * Works out the coil and the two capacitors that couple a small final stage's tapped tank to a
 * 50-ohm coax. The values are recomputed on every change of the frequency field rather than on a
 * button. stageDrawing draws the network and fills the Legends struct it is handed; the
 * constructor keeps those legend pointers and binds them to the field with OnEdit::Recompute.
 * recompute hides the legends for a negative frequency and otherwise writes the three values.
 */
#include "windows/semiconductors/frmminifinale_antenna.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

frmminifinale_antenna::frmminifinale_antenna()
    : CouplingStageWindow(Kind::Live,
                          tr("COLLEGAMENTO DI UNO STADIO FINALE DI POTENZA INFERIORE A 1,5  WATT AD UN CAVO COASSIALE"),
                          {11295, 7350})
{
    QLabel *frequency = label({}, tr("FREQUENZA IN MHz :"));
    txtfrequenza = field("txtfrequenza");
    // HUGE_VAL as the upper bound leaves the frequency with no upper limit.
    input(txtfrequenza, frequency, Unit("MHz"), {0, HUGE_VAL});
    Legends legends;
    Drawing *circuit = stageDrawing(
        StageSide::TappedTank, StageSide::Coax,
        {QStringLiteral("+ Vcc"), tr("stesso nr.spire bobina oscill."),
         tr("presa 1/3 spire lato freddo")},
        {tr("coax 50 ohm")},
        {tr("bobina"), tr("C 1"), tr("C 2"), std::nullopt}, legends);
    circuit->setShows(tr("Rete d'accoppiamento fra il circuito accordato e il cavo coassiale"));
    // These pointers are valid only after stageDrawing has filled legends.
    lblbobina = legends.coil;
    lblc1 = legends.c1;
    lblc2 = legends.c2;
    QLabel *Label3 = note("Label3", tr("IN UN TRANSISTOR DI PICCOLA POTENZA L'IMPEDENZA DEL COLLETTORE E' NORMALMENTE SUPERIORE A 50 OHM"));
    QLabel *Label2 = note("Label2", tr("I CALCOLI SI BASANO SULLE CARATTERISTICHE MEDIE DI TRANSISTORS DI PICCOLA POTENZA,  PERTANTO LE RISULTANZE SONO NECESSARIAMENTE INDICATIVE. SI ADOTTERANNO COMPENSATORI CON CAPACITA' MAX SUPERIORE DI ALMENO IL 40 %"));
    cmdesci = button("cmdesci", tr("E S C I"));
    cmdchiamabobine = coilDesignerButton(QPoint(400, 300));

    setBody(column({row({frequency, txtfrequenza, nullptr}), circuit, Label3, Label2, nullptr}),
            {nullptr, {cmdchiamabobine, cmdesci}});

    results({lblbobina, lblc1, lblc2}, {txtfrequenza}, OnEdit::Recompute);
    onChange(txtfrequenza, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmminifinale_antenna::recompute()
{
    const double F = read(txtfrequenza);
    // No stage works at a negative frequency: nothing is shown for it, and
    // nothing interrupts the typing of a number that starts with a sign.
    if (F < 0) {
        hide({lblbobina, lblc1, lblc2});
        return;
    }
    // The legends are shown again here because an earlier negative entry may have left them
    // hidden.
    show({lblbobina, lblc1, lblc2});
    double C1 = 0, C2 = 0, L = 0;
    // A frequency of zero skips the divisions, so all three legends show zero.
    if (F != 0) {
        // For example, F = 10 gives C1 = 1000000 / 11932 ≈ 83.81, C2 ≈ 167.62 and L = 80 / 62.8 ≈
        // 1.274 uH.
        C1 = 1000000 / (F * 1193.2);
        C2 = 2 * C1;
        L = 80 / (F * 6.28);
    }
    // The coil is shown with three decimals, and the capacitors go through picofarad.
    put(lblbobina, L, formatFixed(L, 3) + tr(" uH"));
    put(lblc1, C1, picofarad(C1));
    put(lblc2, C2, picofarad(C2));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmminifinale_antenna)
