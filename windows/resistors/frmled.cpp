/*
 * Works out the series resistor for a LED from the supply voltage and the LED's colour,
 * recomputing as the supply is typed. Choosing a colour in optionClick stores that LED's voltage
 * in m_ledVolts, empties the supply field and shows the colour's two voltage texts. Each edit of
 * the field runs recompute(), which places the supply and the resistor value as legends on the
 * drawn circuit, or hides them when there is nothing valid to show. The resistor passes 10 mA, so
 * R = (Vsupply − VLED) / 0.01.
 */
#include "windows/resistors/frmled.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace zf {

namespace {

// One row per LED colour: the option caption, the voltage used in the calculation, and the texts
// shown in lblled and lblvoltled; the strings are only marked for translation here and translated
// with tr() where they are used.
struct Led {
    const char *caption;
    double volts;
    const char *voltage, *minimum;
};
// Order matches the option buttons, so option index i selects kLeds[i].
const Led kLeds[6] = {
    {QT_TRANSLATE_NOOP("frmled", "LED ROSSO"), 1.8,
     QT_TRANSLATE_NOOP("frmled", "LA TENSIONE DA APPLICARE AI DIODI ROSSI E' 1,8 VOLT."),
     QT_TRANSLATE_NOOP("frmled", "ALIMENTAZIONE MINIMA 1,8 VOLT ")},
    {QT_TRANSLATE_NOOP("frmled", "LED VERDE"), 2, QT_TRANSLATE_NOOP("frmled", "LA TENSIONE DA APPLICARE AI DIODI VERDI E' 2 VOLT."),
     QT_TRANSLATE_NOOP("frmled", "ALIMENTAZIONE MINIMA 2 VOLT ")},
    {QT_TRANSLATE_NOOP("frmled", "LED GIALLO"), 1.9,
     QT_TRANSLATE_NOOP("frmled", "LA TENSIONE DA APPLICARE AI DIODI GIALLI E' 1,9 VOLT."),
     QT_TRANSLATE_NOOP("frmled", "ALIMENTAZIONE MINIMA 1,9 VOLT ")},
    {QT_TRANSLATE_NOOP("frmled", "LED ARANCIO"), 2,
     QT_TRANSLATE_NOOP("frmled", "LA TENSIONE DA APPLICARE AI DIODI ARANCIO E' 2 VOLT."),
     QT_TRANSLATE_NOOP("frmled", "ALIMENTAZIONE MINIMA 2 VOLT ")},
    {QT_TRANSLATE_NOOP("frmled", "LED BLU"), 3, QT_TRANSLATE_NOOP("frmled", "LA TENSIONE DA APPLICARE AI DIODI BLU E' 3 VOLT."),
     QT_TRANSLATE_NOOP("frmled", "ALIMENTAZIONE MINIMA 3 VOLT ")},
    {QT_TRANSLATE_NOOP("frmled", "LED BIANCO"), 3,
     QT_TRANSLATE_NOOP("frmled", "LA TENSIONE DA APPLICARE AI DIODI BIANCHI E' 3 VOLT."),
     QT_TRANSLATE_NOOP("frmled", "ALIMENTAZIONE MINIMA 3 VOLT ")},
};

// The circuit, in twips: the supply on the left, the resistor along the top,
// the LED down to the common return on the right.
const QSize kCircuit(4600, 3000);
// Battery and LED both span y 1100–2000, so they stand level, and the bottom wire at kBottom
// closes the loop between them.
constexpr double kSupplyX = 1300, kLedX = 3600, kTop = 500, kBottom = 2600;

void paintCircuit(QPainter &p)
{
    namespace s = schematic;
    p.setPen(QPen(Qt::black, 15));
    s::wire(p, {{kSupplyX, 1100}, {kSupplyX, kTop}, {1700, kTop}});
    s::resistor(p, {1700, kTop}, {3000, kTop});
    s::wire(p, {{3000, kTop}, {kLedX, kTop}, {kLedX, 1100}});
    s::battery(p, {kSupplyX, 1100}, {kSupplyX, 2000});
    s::lightEmittingDiode(p, {kLedX, 1100}, {kLedX, 2000});
    s::wire(p, {{kSupplyX, 2000}, {kSupplyX, kBottom}, {kLedX, kBottom}, {kLedX, 2000}});
}

} // namespace

frmled::frmled() : CalculatorWindow(Kind::Live, tr("ALIMENTAZIONE DIODI LED"), {8000, 5500})
{
    Frame1 = frame("Frame1", tr(" Seleziona il tipo di led "));
    QStringList captions;
    for (const Led &led : kLeds)
        captions << tr(led.caption);
    Option1 = &options("Option1", captions, Frame1, [this](int i) { optionClick(i); });
    const OptionGroup &o = *Option1;
    // Three rows of two put options 0–2 down the left column and 3–5 down the right.
    Frame1->setLayout(grid({{o[0], o[3]}, {o[1], o[4]}, {o[2], o[5]}}));
    QLabel *Label1 = label("Label1", tr("TENSIONE DI ALIMENTAZIONE"));
    txttensione = field("txttensione");
    // The least supply is the red LED's; above the most the window calculates with the most.
    input(txttensione, Label1, Unit("V"), {1.8, 100000});
    lblled = result("lblled", Unit("V"));
    lblvoltled = result("lblvoltled", Unit("V"));
    QStringList voltages, minima;
    for (const Led &led : kLeds) {
        voltages << tr(led.voltage);
        minima << tr(led.minimum);
    }
    reserve(lblled, voltages);
    reserve(lblvoltled, minima);
    QLabel *Label2 = note("Label2", tr("CALCOLO  DEL VALORE DELLA RESISTENZA LIMITATRICE DA PORRE  IN  "
                                                   "SERIE ALLA TENSIONE DI ALIMENTAZIONE   -   UTILIZZARE IL VALORE "
                                                   "STANDARD PIU' PROSSIMO"));
    QLabel *Label3 = note("Label3", tr("LA TENSIONE DI ALIMENTAZIONE NORMALMENTE SI AGGIRA SUI 12 - 15 "
                                                   "Volt  MA SE VOLETE ESAGERARE IL PROGRAMMA ACCETTA FINO A  100.000 "
                                                   " Volt  ! ! ! !"));

    Drawing *Picture1 = drawing("Picture1", kCircuit, paintCircuit);
    Picture1->setShows(tr("LED con la resistenza in serie"));
    lbltensione = result("lbltensione", Unit("V"), {}, {}, Picture1);
    // Right-aligned in a box that ends 280 twips left of the battery, at the height of its middle.
    Picture1->place(lbltensione, {0, 1550, int(kSupplyX) - 280, 300}, Qt::AlignRight | Qt::AlignVCenter);
    lblohm = result("lblohm", Unit("Ω"), QStringLiteral("?"), {}, Picture1);
    // Sits just below the resistor, which runs from x 1700 to 3000 along kTop.
    Picture1->place(lblohm, {1450, int(kTop) + 180, 1800, 300});
    hide({lbltensione, lblohm});
    partName(lbltensione, QStringLiteral("Vcc"));
    partName(lblohm, QStringLiteral("R"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({row({column({Frame1, row({Label1, txttensione, nullptr}), nullptr}), Picture1}), lblled,
                    lblvoltled, Label2, Label3}),
            {nullptr, {cmdesci}});
    tabOrder({(*Option1)[0], txttensione, cmdesci});

    // The two legends are registered as results of txttensione with OnEdit::Recompute, matching
    // the onChange handler that calls recompute().
    results({lbltensione, lblohm}, {txttensione}, OnEdit::Recompute);
    onChange(txttensione, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmled::optionClick(int index)
{
    m_ledVolts = kLeds[index].volts;
    if (write(txttensione, {}))
        recompute();  // the emptied field shows what it shows when typed empty
    // The LED's voltage is also the least supply that lights it.
    put(lblled, m_ledVolts, tr(kLeds[index].voltage));
    put(lblvoltled, m_ledVolts, tr(kLeds[index].minimum));
}

void frmled::recompute()
{
    // An empty field is not read as a number; both legends are hidden instead.
    if (txttensione->text().isEmpty()) {
        hide({lblohm, lbltensione});
        return;
    }
    double v = read(txttensione);
    if (v > 100000)
        v = 100000;
    // A supply below the LED's voltage cannot light it: nothing to show, as for an empty field.
    if (v < m_ledVolts) {
        hide({lblohm, lbltensione});
        return;
    }
    put(lbltensione, v, formatGeneral(v) + tr(" V."));
    // 10 mA through the LED.
    const Single r = roundedPattern((v - m_ledVolts) / 0.01, QStringLiteral("#0.##"));
    // The stored number is r.value(), while the text is formatted from the float value of r.
    put(lblohm, r.value(), tr("ohm %1").arg(formatGeneral(float(r))));
    show({lblohm, lbltensione});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmled)
