/*
 * Calculates the dropping resistor of a Zener regulator and its dissipation from the supply
 * voltage, the Zener voltage, the load current and the Zener's power rating. The option group sets
 * m_zenerMilliamps from kZenerMilliamps, and calculate adds that current to the load's. calculate
 * writes the resistor and watts as text results and also fills three legends placed on the drawn
 * regulator.
 */
#include "windows/resistors/frmreszener.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zf {

namespace {

// Zener current in mA for each option, in the order of the three power ratings: 20 for 1/2 W, 30
// for 1 W, 40 for 2 W.
const double kZenerMilliamps[3] = {20, 30, 40};

// The regulator, in twips: + Vcc at the top left, the dropping resistor
// along the top to the Vz node, the Zener from there down to ground.
const QSize kRegulator(4800, 3400);
// Twip coordinates shared by paintRegulator and the legend rectangles below.
constexpr double kVccX = 500, kNodeX = 3300, kTop = 700, kZenerTop = 1400, kZenerBottom = 2400, kGround = 2700;

void paintRegulator(QPainter &p)
{
    namespace s = schematic;
    p.setPen(QPen(Qt::black, 15));
    s::terminal(p, {kVccX, kTop});
    // The resistor starts 45 twips right of the input terminal's position, as the output terminal
    // is placed 45 past the wire's end at 4345.
    s::resistor(p, {kVccX + 45, kTop}, {kNodeX, kTop});
    s::wire(p, {{kNodeX, kTop}, {4300, kTop}});
    s::terminal(p, {4345, kTop});
    s::dot(p, {kNodeX, kTop});
    s::wire(p, {{kNodeX, kTop}, {kNodeX, kZenerTop}});
    // The Zener conducts backwards: its cathode on the positive side.
    s::zenerDiode(p, {kNodeX, kZenerBottom}, {kNodeX, kZenerTop});
    s::wire(p, {{kNodeX, kZenerBottom}, {kNodeX, kGround}});
    s::ground(p, {kNodeX, kGround});
    s::text(p, {kVccX - 250, kTop - 200}, QStringLiteral("+ Vcc"), 200);
    s::text(p, {4150, kTop - 200}, QStringLiteral("Vz"), 200);
}

} // namespace

frmreszener::frmreszener()
    : CalculatorWindow(Kind::OnDemand, tr("CALCOLO DELLA RESISTENZA DI CADUTA"), {8500, 5000})
{
    Frame1 = frame("Frame1", tr("Zener utilizzato"), Tip(tr("selezionare la potenza del diodo zener")));
    Option1 = &options("Option1",
                       {tr("Zener da 1/2 watt"), tr("Zener da 1 watt"),
                        tr("Zener da 2 watt")},
                       Frame1, [this](int i) { m_zenerMilliamps = kZenerMilliamps[i]; });
    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1], (*Option1)[2]}));
    QLabel *Label1 = label("Label1", tr("Tensione di alimentazione"));
    txtvcc = field("txtvcc", {}, Tip(tr("input tensione non stabilizzata")));
    // Zeners are made from 2.4 V to 200 V; the supply a little above.
    input(txtvcc, Label1, Unit("V"), {2.4, 250});
    QLabel *Label2 = label("Label2", tr("Tensione diodo zener"));
    txtvz = field("txtvz", {}, Tip(tr("Tens. stabilizzata")));
    input(txtvz, Label2, Unit("V"), {2.4, 200});
    QLabel *Label3 = label("Label3", tr("Assorbimento in milliAmpere"));
    txtma = field("txtma", {}, Tip(tr("corrente assorbita dal circuito")));
    input(txtma, Label3, Unit("mA"), {0, HUGE_VAL});
    lblohmlunga = result("lblohmlunga", Unit("Ω"));
    lblwatt = result("lblwatt", Unit("W"));

    Drawing *Picture1 = drawing("Picture1", kRegulator, paintRegulator);
    Picture1->setShows(tr("Stabilizzatore a zener con la resistenza di caduta"));
    const Legends legend(this, Picture1, &frmreszener::result);
    // Legend rectangles are set from kTop: the supply value below the left end of the rail, the
    // resistor above it, the Zener voltage below the right end.
    lblvcc = legend("lblvcc", {}, QRect(0, int(kTop) + 120, 1400, 300));
    lblohm = legend("lblohm", {}, QRect(1100, int(kTop) - 450, 1900, 300));
    lblvz = legend("lblvz", {}, QRect(3500, int(kTop) + 120, 1300, 300));
    quantity(lblvcc, Unit("V"));
    quantity(lblohm, Unit("Ω"));
    quantity(lblvz, Unit("V"));
    partName(lblvcc, QStringLiteral("Vcc"));
    partName(lblohm, QStringLiteral("R"));
    partName(lblvz, QStringLiteral("Vz"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(row({column({Frame1, grid({{Label1, txtvcc}, {Label2, txtvz}, {Label3, txtma}}), lblohmlunga, lblwatt,
                         nullptr}),
                 Picture1}),
            {nullptr, {cmdcalcola, cmdesci}});
    tabOrder({(*Option1)[0], txtvcc, txtvz, txtma, cmdcalcola, cmdesci});

    // Editing any of the three inputs acts on all five results, the legends included.
    results({lblvcc, lblohm, lblvz, lblohmlunga, lblwatt}, {txtvcc, txtvz, txtma}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmreszener::calculate()
{
    const double vcc = read(txtvcc), vz = read(txtvz), ma = read(txtma);
    // A zener above its supply, of either polarity, never conducts.
    if (vz > vcc || std::abs(vz) > std::abs(vcc)) {
        message(invalidDataMessage(tr("VALORI DI TENSIONE ERRATI")), txtvcc);
        return;
    }
    // Tested only after the voltage check, so a wrong voltage pair is reported first; this window
    // uses the Zero rule, not NonPositive.
    if (!dataPresent({ma, vz, vcc}, MissingRule::Zero, txtvcc))
        return;
    // With vcc 12, vz 5.1, a 50 mA load and the 1 W option, total is 80 mA, and r is 1000 · 6.9 /
    // 80 = 86.25 before the conversion to Int16.
    const double total = ma + m_zenerMilliamps;
    // A resistor beyond the 16-bit range, or a negative one from a negative
    // current, is refused as invalid data.
    const Int16 r = nonNegative(1000 * (vcc - vz) / total);
    // Milliamps times volts over 1000 gives watts: 80 · 6.9 / 1000 = 0.552 W in the example.
    const Single watt = total * (vcc - vz) / 1000;
    // The same integer text serves the legend and the result line.
    const QString ohm = formatGeneral(int(r.value()));
    put(lblvcc, vcc, formatGeneral(vcc) + tr(" V"));
    put(lblohm, r.value(), ohm + tr(" ohm"));
    put(lblvz, vz, formatGeneral(vz) + tr(" V"));
    put(lblohmlunga, r.value(), tr("Valore della resistenza = Ohm %1").arg(ohm));
    put(lblwatt, watt.value(), tr("Dissipazione in Watt = ") + formatGeneral(float(watt)));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmreszener)
