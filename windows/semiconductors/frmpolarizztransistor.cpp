/*
 * Computes the bias resistors and the operating point of a common-emitter stage with no emitter
 * capacitor, from the supply, load, gain and beta. A private painter draws the stage in twips with
 * R1 to R4 labelled. The constructor overlays the C1, C2 and Vcc legends on that drawing and
 * stacks thirteen result sentences beside it. When CALCOLA is clicked, calculate derives R3 from
 * the load, R4 from the gain, then the collector current and node voltages, R2 from beta and R1
 * from the divider helper. Inputs that leave R1, R2, R3 or R4 at zero or below are rejected before
 * any result is written.
 */
#include "windows/semiconductors/frmpolarizztransistor.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"
#include "windows/semiconductors/biasdivider.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

using namespace schematic;

// The stage, in twips: Vcc rail on top, ground at the bottom.
constexpr double kVcc = 500, kGround = 3800, kBase = 2000, kCollector = 1400, kDivider = 1800, kStage = 2800;
// The canvas is 4700 by 4000 twips; every coordinate in paintStage lies within it.
const QSize kCircuit(4700, 4000);

// Draws the R1/R2 divider at kDivider feeding the base, R3 from the rail to the collector and R4
// from the emitter to ground. Coupling capacitors sit at the base input and at the collector
// output, with the labels left of R1, R2 and R3 and right of R4.
void paintStage(QPainter &p)
{
    wire(p, {{1100, kVcc}, {kStage, kVcc}});
    terminal(p, {1100, kVcc});
    wire(p, {{kDivider - 800, kGround}, {kStage, kGround}});
    ground(p, {kDivider - 800, kGround});
    resistor(p, {kDivider, kVcc}, {kDivider, kBase});
    resistor(p, {kDivider, kBase}, {kDivider, kGround});
    resistor(p, {kStage, kVcc}, {kStage, kCollector});
    npnTransistor(p, {kStage - 100, kBase}, 300);
    wire(p, {{kDivider, kBase}, {kStage - 400, kBase}});
    wire(p, {{kStage, kBase - 300}, {kStage, kCollector}});
    resistor(p, {kStage, kBase + 300}, {kStage, kGround});
    capacitor(p, {400, kBase}, {kDivider, kBase});
    terminal(p, {400, kBase});
    capacitor(p, {kStage, kCollector}, {4400, kCollector});
    terminal(p, {4400, kCollector});
    // The dots mark the junctions where three or more wires meet.
    for (QPointF at : {QPointF(kDivider, kVcc), QPointF(kDivider, kBase), QPointF(kStage, kCollector),
                       QPointF(kDivider, kGround)})
        dot(p, at);
    text(p, {kDivider - 450, 1300}, QStringLiteral("R1"));
    text(p, {kDivider - 450, 3000}, QStringLiteral("R2"));
    text(p, {kStage - 500, 1000}, QStringLiteral("R3"));
    text(p, {kStage + 150, 3150}, QStringLiteral("R4"));
}

// This pattern is shared by R2 and R3; R1 uses a variant with a trailing space.
const QString kPattern = QStringLiteral("####,###");

} // namespace

frmpolarizztransistor::frmpolarizztransistor()
    : CalculatorWindow(Kind::OnDemand, tr("CALCOLO DELLE RESISTENZE DI POLARIZZAZIONE"), {7680, 6195})
{
    QLabel *vcc = label({}, tr("TENSIONE DI ALIMENTAZIONE Volt"));
    // The supply, load and gain start at 12 V, 47000 ohm and 10, while beta starts empty and must
    // be typed in.
    txtVcc = field("txtVcc", Text(QStringLiteral("12")));
    input(txtVcc, vcc, Unit("V"), {0, HUGE_VAL});
    QLabel *load = label({}, tr("RESISTENZA DI CARICO in Ohm"));
    txtZC = field("txtZC", Text(QStringLiteral("47000")));
    input(txtZC, load, Unit("Ω"), {0, HUGE_VAL});
    QLabel *gain = label({}, tr("GUADAGNO PREVISTO"));
    txtguadagno = field("txtguadagno", Text(QStringLiteral("10")));
    input(txtguadagno, gain, Unit(), {0, HUGE_VAL});
    QLabel *beta = label({}, tr("BETA MEDIO DEL TRANSISTOR"));
    txtbeta = field("txtbeta");
    input(txtbeta, beta, Unit(), {0, HUGE_VAL});

    Drawing *circuit = drawing("Picture1", kCircuit, paintStage);
    circuit->setShows(tr("Stadio a transistor con le resistenze di polarizzazione"));
    Label6 = result("Label6", Unit("µF"), QStringLiteral("C1"), {}, circuit);
    Label7 = result("Label7", Unit("µF"), QStringLiteral("C2"), {}, circuit);
    Label8 = result("Label8", Unit("V"), QStringLiteral("Vcc"), {}, circuit);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The rectangles put C1 above the input capacitor and C2 above the output one, and right-align
    // Vcc just left of the rail terminal.
    circuit->place(Label6, QRect(500, int(kBase) - 600, 1200, 320));
    circuit->place(Label7, QRect(int(kStage) + 300, int(kCollector) - 600, 1300, 320));
    circuit->place(Label8, QRect(0, int(kVcc) - 160, 1000, 320), right);

    // Each sentence result is created and given its widest text at once, so the column keeps its
    // width as values change.
    auto value = [this](Id name, Unit unit, const QString &widest) {
        QLabel *l = result(std::move(name), std::move(unit));
        reserve(l, {widest});
        return l;
    };
    lblR1 = value("lblR1", Unit("Ω"), tr("IL VALORE DI R1 E' 99.999.999  OHM"));
    lblR2 = value("lblR2", Unit("Ω"), tr("IL VALORE DI R2 E' 99.999.999 OHM"));
    lblR3 = value("lblR3", Unit("Ω"), tr("IL VALORE DI R3 E' 99.999.999 OHM"));
    lblR4 = value("lblR4", Unit("Ω"), tr("IL VALORE DI R4 E' -32768 OHM"));
    lblIc = value("lblIc", Unit("mA"), tr("Corrente di collettore 9999,999 mA"));
    lblVc = value("lblVc", Unit("V"), tr("Tensione collettore 99999,99 Volt"));
    lblVe = value("lblVe", Unit("V"), tr("Tensione emettitore 99999,99 Volt"));
    lblVb = value("lblVb", Unit("V"), tr("Tensione di base 99999,99 Volt"));
    lblIb = value("lblIb", Unit("mA"), tr("Corrente di base 9999,9999 mA"));
    lblIp = value("lblIp", Unit("mA"), tr("Corrente di polarizzazione 9999,99 mA"));
    lblVbase = value("lblVbase", Unit("V"), tr("max segnale applicabile 99999,99 Volt"));
    lblZI = value("lblZI", Unit("Ω"), tr("Impedenza di ingresso 99.999.999 Ohm"));
    lblstabilita = value("lblstabilita", Unit::text(), tr("GUADAGNO ECCESSIVO"));
    QLabel *Label1 = note("Label1", tr("CALCOLO DELLE RESISTENZE DI POLARIZZAZIONE DI UNO STADIO PREAMPLIFICATORE CON EMETTITORE COMUNE E SENZA CONDENSATORE IN PARALLELO A R4.  Appllicando in parallelo alla resistenza di emettitore un condensatore elettrolitico, il guadagno cresce di circa 10 volte."));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    CMDESCI = button("CMDESCI", tr("E S C I"));

    setBody(column({row({grid({{vcc, txtVcc}, {load, txtZC}, {gain, txtguadagno}, {beta, txtbeta}}), nullptr}),
                    row({circuit, column({lblR1, lblR2, lblR3, lblR4, lblIc, lblVc, lblVe, lblVb, lblIb, lblIp, lblVbase,
                                          lblZI, lblstabilita, nullptr})}),
                    Label1, nullptr}),
            {nullptr, {cmdcalcola, CMDESCI}});

    // The capacitor and supply legends name their parts again until the next calculation.
    results({lblR1, lblR2, lblR3, lblR4, lblIc, lblVc, lblVe, lblVb, lblIb, lblIp, lblVbase, lblZI, lblstabilita, Label6,
             Label7, Label8},
            {txtVcc, txtZC, txtguadagno, txtbeta}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(CMDESCI);
}

void frmpolarizztransistor::calculate()
{
    const double Vcc = read(txtVcc), RL = read(txtZC), G = read(txtguadagno), beta = read(txtbeta);
    if (!dataPresent({beta, G, RL, Vcc}, MissingRule::NonPositive, txtVcc))
        return;
    // Negative pairs pass the check but give negative resistors; a resistor
    // that rounds to nothing (a load of a few ohm, a gain too high for the
    // load, a beta below 5) would short the emitter, the base or the supply.
    auto impossible = [this] { message(invalidDataMessage(), txtVcc); };
    // R3 is a fifth of the load and is read back from its displayed text, so later steps use the
    // rounded figure the user sees. A 47000-ohm load gives 9400.
    const double R3computed = RL / 5;
    const QString R3text = formatPattern(R3computed, kPattern);
    const double R3 = readBack(R3text);
    // R4 is R3 divided by the gain, taken through Int16; for example, 9400 / 10 = 940.
    const double R4 = Int16(R3 / G).value();
    if (R3 <= 0 || R4 <= 0)
        return impossible();
    // Half the supply across R3 plus R4 sets Ic in amperes. In the example, 6 / 10340 ≈ 0.00058 A.
    const double Ic = Single((Vcc / 2) / (R3 + R4)).value();
    // The collector sits below the supply by the drop across its resistor.
    const double Vc = Vcc - Ic * R3, Ve = Ic * R4, Vb = Ve + biasdivider::kBaseEmitterVoltage;
    // Ic is in amperes, so multiplying by 1000 gives the base current in mA; beta 100 gives about
    // 0.0058 mA.
    const double Ib = Ic * 1000 / beta;
    // The divider current is set to ten times the base current.
    const double Ip = Single(10 * Ib).value();
    // R2 = R4 × beta / 10; in the example, 940 × 100 / 10 = 9400.
    const double R2computed = R4 * beta / 10;
    const QString R2text = formatPattern(R2computed, kPattern);
    const double R2 = readBack(R2text);
    // Ib / 1000 hands the helper the base current in amperes again.
    const double R1computed = biasdivider::upperResistor(Vcc, Vb, R2, Ib / 1000);
    const QString R1text = formatPatternDigits(R1computed, QStringLiteral("####,### "));
    // R1 is checked through its displayed text, the same way R2 and R3 are read back.
    if (R2 <= 0 || readBack(R1text) <= 0)
        return impossible();
    // The warning appears only for a gain above 20; otherwise the label is emptied.
    put(lblstabilita, G > 20 ? tr("GUADAGNO ECCESSIVO") : QString());
    // The largest input signal is 0.8 × Vcc / G; for example, 12 V and gain 10 give 0.96 V.
    const double Vs = 0.8 * Vcc / G;
    // The input impedance is taken as 0.7 × R2, or 6580 ohm in the example.
    const double inputOhm = 0.7 * R2;
    const QString Zin = formatPattern(inputOhm, QStringLiteral("###,###"));

    // Each label keeps the unrounded value as its number while showing the rounded text.
    put(lblR1, R1computed, tr("IL VALORE DI R1 E' %1 OHM").arg(R1text));
    put(lblR2, R2computed, tr("IL VALORE DI R2 E' %1 OHM").arg(R2text));
    put(lblR3, R3computed, tr("IL VALORE DI R3 E' %1 OHM").arg(R3text));
    put(lblR4, R4, tr("IL VALORE DI R4 E' %1 OHM").arg(formatGeneral(int(R4))));
    put(Label8, Vcc, formatGeneral(Vcc) + QStringLiteral(" V"));
    put(lblIc, Ic * 1000, tr("Corrente di collettore %1 mA").arg(formatPatternDigits(Ic * 1000, QStringLiteral("#0.###"))));
    put(lblVc, Vc, tr("Tensione collettore %1 Volt").arg(formatPatternDigits(Vc, QStringLiteral("#0.##"))));
    put(lblVe, Ve, tr("Tensione emettitore %1 Volt").arg(formatPatternDigits(Ve, QStringLiteral("#0.##"))));
    put(lblVb, Vb, tr("Tensione di base %1 Volt").arg(formatPatternDigits(Vb, QStringLiteral("#0.##"))));
    put(lblIb, Ib, tr("Corrente di base %1 mA").arg(formatPatternDigits(Ib, QStringLiteral("#0.####"))));
    put(lblIp, Ip, tr("Corrente di polarizzazione %1 mA").arg(formatPatternDigits(Ip, QStringLiteral("#0.##"))));
    put(lblVbase, Vs, tr("max segnale applicabile %1 Volt").arg(formatPatternDigits(Vs, QStringLiteral("#0.##"))));
    put(lblZI, inputOhm, tr("Impedenza di ingresso %1 Ohm").arg(Zin));
    // The two coupling capacitors are fixed at 1 uF whatever the inputs.
    put(Label6, 1, tr("1 uF"));
    put(Label7, 1, tr("1 uF"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmpolarizztransistor)
