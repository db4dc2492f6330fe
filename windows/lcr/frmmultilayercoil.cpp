/*
 * Builds a window for a multilayer circular air coil by Wheeler's formula, taking wire diameter,
 * inner radius, bobbin width and turn count. From these it finds the inductance, wire length,
 * turns per layer, layer count and DC resistance. The section drawing and its legends lblr2 and
 * lblspessore come from the base class through addSection, showLegends and resetLegends. The
 * results sit in Frame1 under the inputs and are restored after any edit, and the legends are
 * reset along with them.
 */
#include "windows/lcr/frmmultilayercoil.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/lcr/multilayerwinding.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

frmmultilayercoil::frmmultilayercoil()
    : MultilayerCoilWindow(Kind::OnDemand,
                           tr("CALCOLO  BOBINE  MULTISTRATO  CIRCOLARI  IN  ARIA      FORMULA DI WHEELER"),
                           {10200, 6600})
{
    QLabel *promptd = label({}, tr("diametro filo in mm"));
    txtdiametrofilo = field("txtdiametrofilo");
    input(txtdiametrofilo, promptd, Unit("mm"), {0, HUGE_VAL});
    QLabel *promptr = label({}, tr("raggio interno bobina in mm (r)"));
    txtraggionucleo = field("txtraggionucleo");
    input(txtraggionucleo, promptr, Unit("mm"), {0, HUGE_VAL});
    QLabel *promptb = label({}, tr("larghezza del rocchetto in mm"));
    txtlarghezza = field("txtlarghezza");
    input(txtlarghezza, promptb, Unit("mm"), {0, HUGE_VAL});
    QLabel *promptN = label({}, tr("numero delle spire"));
    txtspire = field("txtspire");
    input(txtspire, promptN, Unit(), {0, HUGE_VAL});

    // This comes before lblr2 and lblspessore are given units and before drwsezione is placed in
    // the layout.
    addSection();
    // The two computed legends are in cm, the unit calculate works in after dividing the typed
    // millimetres.
    quantity(lblr2, Unit("cm"));
    quantity(lblspessore, Unit("cm"));

    Frame1 = frame("Frame1");
    // Each result names itself before it has a value, and again after an edit:
    // the frame stands where the results come, with no empty band waiting.
    lblhenry = result("lblhenry", Unit("µH"), tr("L'INDUTTANZA E' µHenry :   "), {}, Frame1);
    lbllunghezzafilo = result("lbllunghezzafilo", Unit("m"), tr("L'AVVOLGIMENTO E' LUNGO CIRCA METRI "), {}, Frame1);
    lblnspirestrato = result("lblnspirestrato", Unit(), tr("LE SPIRE PER STRATO SONO "), {}, Frame1);
    lblnstrati = result("lblnstrati", Unit(), tr("GLI STRATI SONO  "), {}, Frame1);
    lblrdc = result("lblrdc", Unit("Ω"), tr("LA RESISTENZA ALLA CORRENTE CONTINUA E' "), {}, Frame1);
    // Room for values of twelve digits.
    reserve(lblhenry, {tr("L'INDUTTANZA E' µHenry :   999,99"),
                       tr("L'INDUTTANZA E' milli Henry :   999999,999999")});
    reserve(lbllunghezzafilo, {tr("L'AVVOLGIMENTO E' LUNGO CIRCA METRI 9999999999,99")});
    reserve(lblnspirestrato, {tr("LE SPIRE PER STRATO SONO 99.999.999.999,9")});
    reserve(lblnstrati, {tr("GLI STRATI SONO  99.999.999.999,9")});
    reserve(lblrdc, {tr("LA RESISTENZA ALLA CORRENTE CONTINUA E' 9.999.999.999,99 OHMS")});
    lbltesto = note("lbltesto", tr("LA  FORMULA DI WHEELER UTILIZZATA  E'  EMPIRICA  E  PERTANTO I RISULTATI "
                                               "SONO DA CONSIDERARSI APPROSSIMATIVI"));

    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E X I T"));
    cmdchiamaawg = button("cmdchiamaawg", tr("CONVERSIONI AWG"));

    Frame1->setLayout(column({lblhenry, lbllunghezzafilo, lblnspirestrato, lblnstrati, lblrdc}));
    // The results go under the inputs, beside the section: no band waits for them.
    setBody(row({column({row({grid({{promptd, txtdiametrofilo},
                                    {promptr, txtraggionucleo},
                                    {promptb, txtlarghezza},
                                    {promptN, txtspire}}),
                              nullptr}),
                         Frame1, nullptr}),
                 column({drwsezione, lbltesto, nullptr})}),
            {nullptr, {cmdcalcola, cmdchiamaawg, cmdesci}});

    results({lblhenry, lbllunghezzafilo, lblnspirestrato, lblnstrati, lblrdc},
            {txtdiametrofilo, txtraggionucleo, txtlarghezza, txtspire}, OnEdit::Restore);
    // The legends go back to their names with the results.
    for (QLineEdit *input : {txtdiametrofilo, txtraggionucleo, txtlarghezza, txtspire})
        onChange(input, [this] { resetLegends(); });
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
    wireTableButton(cmdchiamaawg);
}

void frmmultilayercoil::calculate()
{
    // Each size is turned from mm into cm, so a 0.5 mm wire becomes dw = 0.05.
    const double dw = read(txtdiametrofilo) / 10, r = read(txtraggionucleo) / 10, b = read(txtlarghezza) / 10;
    const double N = read(txtspire);
    if (!dataPresent({N, b, r, dw}, MissingRule::NonPositive, txtdiametrofilo))
        return;

    // Every value is made before any is shown, so that one that cannot exist
    // (a pair of negative inputs passes the check) leaves the results hidden.
    const double perLayer = positive(b / dw), layers = positive(N / perLayer);
    // Continuing the example, c = 5 × 0.05 = 0.25 cm, and with r 1 cm this gives R = 1.25 and a
    // mean radius a = 1.125 cm.
    const double c = positive(layers * dw), R = c + r, a = positive((R + r) / 2);
    // Each turn is taken at the mean radius, 6.28·a cm long, and the total is divided by 100 to
    // give metres: 200 × 1.125 × 6.28 / 100 = 14.13 m.
    const double length = roundedFixed(N * a * 6.28 / 100);
    const double exact = positive(multilayer::inductance(a, b, c, N));
    const double L = roundedFixed(exact, decimalsForDigits(exact, 2));
    // The section is in cm², and the division by 100 turns it into mm² beside a length in metres:
    // 0.05 cm wire gives 0.19635 mm², and 0.018 × 14.13 / 0.19635 is about 1.30 Ω.
    const double resistance = 0.018 / (3.14159 * (dw / 2) * (dw / 2)) * length / 100;

    // Up to 1000 µH the value stays in µH; above that it is shown in mH, so 1500 µH reads 1.5 mH.
    if (L <= 1000)
        put(lblhenry, {L, Unit("µH")}, tr("L'INDUTTANZA E' µHenry :   ") + formatFixedDigits(L, 2));
    else
        put(lblhenry, {L / 1000, Unit("mH")}, tr("L'INDUTTANZA E' milli Henry :   ") + formatGeneral(L / 1000));
    put(lbllunghezzafilo, length, tr("L'AVVOLGIMENTO E' LUNGO CIRCA METRI ") + formatGeneral(length));
    put(lblnspirestrato, perLayer, tr("LE SPIRE PER STRATO SONO ") + formatFixedDigits(perLayer, 1));
    put(lblnstrati, layers, tr("GLI STRATI SONO  ") + formatFixedDigits(layers, 1));
    put(lblrdc, resistance, tr("LA RESISTENZA ALLA CORRENTE CONTINUA E' ") + formatFixedDigits(resistance, 2)
                    + tr(" OHMS"));
    // Typed values use formatGeneral, while the computed outer radius and depth are fixed to one
    // and two decimals.
    showLegends(formatGeneral(r), formatFixedDigits(R, 1), formatGeneral(b), formatFixedDigits(c, 2));
    // The outer radius and the depth are computed, not typed: their legends are results.
    put(lblr2, R, lblr2->text());
    put(lblspessore, c, lblspessore->text());
}

} // namespace zf

ZF_REGISTER_WINDOW(frmmultilayercoil)
