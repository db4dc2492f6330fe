/*
 * Computes the voltage a capacitor reaches after charging through a resistor for a given time from
 * a given supply. The constructor builds four input fields, an RC schematic, and a result line.
 * The schematic's three legends (R, C and the supply) sit in rectangles derived from the drawing's
 * corner constants. Only the CALCOLA button runs calculate, which writes the output line and
 * repeats R, C and the supply on the drawing. The four result labels are tied to the four inputs
 * with OnEdit::Restore.
 */
#include "windows/capacitors/frmesempiocostempo.h"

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

namespace sc = schematic;

// Room for values of a dozen digits beside the supply and the capacitor.
const QSize kCircuit(5800, 2300);
// Corners of the circuit in drawing units; the legend rectangles in the constructor are computed
// from them, so moving a corner moves its legend with it.
const double kLeft = 1900, kRight = 3900, kTop = 500, kBottom = 1900;

// Draws a closed loop: the supply down the left, the resistor along the top from kLeft+400 to
// kRight-500, the capacitor down the right, and the return wire along the bottom.
void paintCircuit(QPainter &p)
{
    sc::battery(p, {kLeft, kTop}, {kLeft, kBottom});
    sc::wire(p, {{kLeft, kTop}, {kLeft + 400, kTop}});
    sc::resistor(p, {kLeft + 400, kTop}, {kRight - 500, kTop});
    sc::wire(p, {{kRight - 500, kTop}, {kRight, kTop}});
    sc::capacitor(p, {kRight, kTop}, {kRight, kBottom});
    sc::wire(p, {{kLeft, kBottom}, {kRight, kBottom}});
}

const QString kR = QStringLiteral("R"), kC = QStringLiteral("C");
const char *const kAlim = QT_TRANSLATE_NOOP("frmesempiocostempo", "tens. alim.");

} // namespace

frmesempiocostempo::frmesempiocostempo()
    : CalculatorWindow(Kind::OnDemand, tr("TENSIONE AI CAPI DI UN CONDENSATORE ISTANTE PER ISTANTE"),
                       {7000, 4500})
{
    QLabel *Label1 = label("Label1", tr("CAPACITA' IN microF"));
    txtcapacita = field("txtcapacita");
    input(txtcapacita, Label1, Unit("µF"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("RESISTENZA IN OHM"));
    txtohm = field("txtohm");
    input(txtohm, Label2, Unit("Ω"), {0, HUGE_VAL});
    QLabel *Label3 = label("Label3", tr("TEMPO in microsecondi"));
    txtsecondi = field("txtsecondi");
    input(txtsecondi, Label3, Unit("µs"), {0, HUGE_VAL});
    QLabel *Label4 = label("Label4", tr("TENS. ALIM. in Volt"));
    txttensalim = field("txttensalim");
    // Either sign: the capacitor charges towards it.
    input(txttensalim, Label4, Unit("V"));

    Drawing *Picture1 = drawing("Picture1", kCircuit, paintCircuit);
    Picture1->setShows(tr("Circuito RC"));
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    lblr = result("lblr", Unit("Ω"), kR, {}, Picture1);
    // The R legend spans from 200 left of kLeft to 200 right of kRight, 480 above the top wire:
    // with kLeft 1900 and kRight 3900 that is x 1700 to 4100 and y 20 to 320.
    Picture1->place(lblr, QRect(int(kLeft) - 200, int(kTop) - 480, int(kRight - kLeft) + 400, 300));
    lblc = result("lblc", Unit("µF"), kC, {}, Picture1);
    // The C legend starts 260 right of the capacitor and stops 40 short of the edge: x 4160 to
    // 5760 on the 5800-wide drawing.
    Picture1->place(lblc, QRect(int(kRight) + 260, 1050, kCircuit.width() - int(kRight) - 300, 300), left);
    lblalim = result("lblalim", Unit("V"), tr(kAlim), {}, Picture1);
    // The supply legend ends 280 left of the battery and is right-aligned, so a longer value grows
    // away from the battery.
    Picture1->place(lblalim, QRect(0, 1050, int(kLeft) - 280, 300), right);

    QLabel *Label5 = note("Label5", tr("SI DETERMINA LA DIFFERENZA DI POTENZIALE RAGGIUNTA DA UN CONDENSATORE "
                                       "IN FUNZIONE DELLA CAPACITA, DELLA  RESISTENZA E DEL TEMPO"));
    lbloutput = result("lbloutput", Unit("V"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("ESCI"));

    setBody(column({row({grid({{Label1, txtcapacita}, {Label2, txtohm}, {Label3, txtsecondi}, {Label4, txttensalim}}),
                         Picture1}),
                    Label5, lbloutput}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lbloutput, lblr, lblc, lblalim}, {txtcapacita, txtohm, txtsecondi, txttensalim}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmesempiocostempo::calculate()
{
    // C in µF and t in µs share the factor 1e-6, so t/(C·R) is dimensionless with R in ohms.
    const double C = read(txtcapacita), R = read(txtohm), t = read(txtsecondi), E = read(txttensalim);
    if (!dataPresent({E, t, R, C}, MissingRule::Zero, txtcapacita))
        return;
    // An even number of negative inputs passes the check; a negative
    // capacitance, resistance or time does not exist (and would charge the
    // capacitor beyond its supply). The supply keeps its sign. As after
    // every other message, the earlier result stays.
    if (C < 0 || R < 0 || t < 0) {
        message(invalidDataMessage(), txtcapacita);
        return;
    }
    // For example, C 10 µF, R 1000 Ω and t 10000 µs give x = -1.
    const double x = -t / (C * R);
    // Charging curve E·(1 − 2.71^x): for x = -1 and E 12 V this gives (1 − 0.369)·12 ≈ 7.57 V.
    const double volts = (1 - std::pow(2.71, x)) * E;
    const QString V = formatFixedDigits(volts, 4);
    put(lbloutput, volts, tr("LA TENSIONE AI CAPI DEL CONDENSATORE E'  ") + V + tr("  VOLT"));
    // The drawing's legends repeat the inputs exactly as read, in general format, each followed by
    // its unit.
    put(lblr, R, formatGeneral(R) + QStringLiteral(" Ω"));
    put(lblc, C, formatGeneral(C) + QStringLiteral(" µF"));
    put(lblalim, E, formatGeneral(E) + QStringLiteral(" V"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmesempiocostempo)
