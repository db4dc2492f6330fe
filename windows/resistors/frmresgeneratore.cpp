/*
 * Finds a generator's internal resistance from two voltage readings, one without load and one
 * across a known load resistor. The constructor lays out the instructions, the three inputs (the
 * load preset to 50 Ω) and a drawing of the measuring circuit. The Calculate button runs
 * calculate(), which checks the inputs and writes Ri into lblrgeneratore. Under load the output
 * falls to V2 = V1·RL/(RL + Ri), and calculate() solves this for Ri.
 */
#include "windows/resistors/frmresgeneratore.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// The generator in its dashed box, its internal resistance in series with the
// source; outside, the load and the voltmeter across the output.
const QSize kCircuit(5200, 3200);
// The source and Ri sit inside the dashed box, whose right edge kBoxRight lies left of the load at
// kLoadX; the voltmeter stands furthest right at kMeterX.
constexpr double kSourceX = 700, kBoxRight = 2100, kTop = 700, kBottom = 2500, kLoadX = 3200, kMeterX = 4500;

void paintCircuit(QPainter &p)
{
    namespace s = schematic;
    p.setPen(QPen(Qt::black, 15));
    // The source runs from the bottom wire up to 400 twips below kTop, where a wire turns along
    // the top to Ri.
    s::source(p, {kSourceX, kBottom}, {kSourceX, kTop + 400});
    s::wire(p, {{kSourceX, kTop + 400}, {kSourceX, kTop}, {900, kTop}});
    s::resistor(p, {900, kTop}, {1900, kTop});
    s::wire(p, {{1900, kTop}, {kMeterX, kTop}, {kMeterX, 1200}});
    s::wire(p, {{kSourceX, kBottom}, {kMeterX, kBottom}, {kMeterX, 2000}});
    s::resistor(p, {kLoadX, kTop}, {kLoadX, kBottom});
    s::meter(p, {kMeterX, 1200}, {kMeterX, 2000});
    // Dots mark where the load joins the top and bottom wires.
    s::dot(p, {kLoadX, kTop});
    s::dot(p, {kLoadX, kBottom});
    s::text(p, {1250, kTop - 230}, QStringLiteral("Ri"), 200);
    s::text(p, {kLoadX + 200, 1700}, QCoreApplication::translate("frmresgeneratore", "R carico"), 180);
    s::text(p, {kMeterX + 280, 1650}, QStringLiteral("V"), 200);
    p.setPen(QPen(Qt::darkGray, 15, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The box spans x 250 to kBoxRight and y 250 to 300 twips below kBottom, enclosing the source
    // and Ri but not the load or the meter.
    p.drawRect(QRectF(250, 250, kBoxRight - 250, kBottom + 300 - 250));
}

} // namespace

frmresgeneratore::frmresgeneratore()
    : CalculatorWindow(Kind::OnDemand, tr("MISURA DELLA RESISTENZA INTERNA DEL GENERATORE"), {9000, 5500})
{
    QLabel *Label1 = note("Label1", tr("LA RESISTENZA INTERNA DI UN GENERATORE NON PUO' ESSERE MISURATA "
                                                   "DIRETTAMENTE."));
    QLabel *Label2 = note("Label2", tr("1) MISURARE LA TENSIONE IN USCITA SENZA CARICO CON UN "
                                                   "OSCILLOSCOPIO O UN VOLTMETRO ELETTRONICO PER RF."));
    QLabel *Label3 = note("Label3", tr("2) APPLICARE UN CARICO NOTO NON INDUTTIVO (AD ESEMPIO 50 OHM) E "
                                                   "MISURARE DI NUOVO."));
    QLabel *Label4 = label("Label4", tr("PRIMA LETTURA VOLT SENZA CARICO"));
    txtv1 = field("txtv1");
    input(txtv1, Label4, Unit("V"), {0, HUGE_VAL});
    QLabel *Label5 = label("Label5", tr("SECONDA LETTURA VOLT CON CARICO"));
    txtv2 = field("txtv2");
    input(txtv2, Label5, Unit("V"), {0, HUGE_VAL});
    QLabel *Label6 = label("Label6", tr("RESISTENZA DI CARICO IN OHM"));
    // Preset to the 50 Ω load that the instructions give as an example.
    txtrcarico = field("txtrcarico", Text(QStringLiteral("50")));
    input(txtrcarico, Label6, Unit("Ω"), {0, HUGE_VAL});
    lblrgeneratore = result("lblrgeneratore", Unit("Ω"));
    Drawing *Picture1 = drawing("Picture1", kCircuit, paintCircuit);
    Picture1->setShows(tr("Generatore con il carico e il voltmetro"));
    QLabel *Label7 = hint("Label7", tr("USARE IL PUNTO PER SEPARARE EVENTUALI DECIMALI"));
    const Tip closes(tr("chiude l'applicazione"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"), Tip(tr("abilita il calcolo")));
    cmdesci = button("cmdesci", tr("E S C I"), closes);

    setBody(column({row({column({Label1, Label2, Label3, grid({{Label4, txtv1}, {Label5, txtv2}, {Label6, txtrcarico}}),
                                 nullptr}),
                         Picture1}),
                    lblrgeneratore}),
            {Label7, {cmdcalcola, cmdesci}});
    tabOrder({txtv1, txtv2, txtrcarico, cmdcalcola, cmdesci});

    results({lblrgeneratore}, {txtv1, txtv2, txtrcarico}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmresgeneratore::calculate()
{
    const double v1 = read(txtv1), v2 = read(txtv2), load = read(txtrcarico);
    if (!dataPresent({load, v2, v1}, MissingRule::NonPositive, txtv1))
        return;
    // A loaded reading above the unloaded one would make Ri negative, so it is rejected; equal
    // readings pass and give 0 Ω.
    if (v1 < v2) {
        message(invalidDataMessage(tr("LETTURE ERRATE")), txtv1);
        return;
    }
    // Negative readings can pass both checks and give a resistance that cannot exist.
    const double ri = nonNegative(roundedFixed((v1 / v2 - 1) * load, 1));
    put(lblrgeneratore, ri, tr("LA RESISTENZA INTERNA DEL GENERATORE E' OHM %1").arg(formatGeneral(ri)));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmresgeneratore)
