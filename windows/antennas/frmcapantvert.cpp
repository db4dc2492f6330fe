/*
 * Computes, in picofarads, the capacitance between a vertical antenna and the ground, for an
 * antenna standing on the ground or raised on a mast. The constructor builds the form: a position
 * option, three fields in metres and millimetres, a drawing and one result label. Choosing a
 * position clears the result, shows the height field only for the raised antenna and repaints the
 * drawing, whose painter reads the option each time. calculate() turns the inputs into a
 * length-to-diameter ratio and passes it, with the length, to radiator::verticalCapacitance.
 */
#include "windows/antennas/frmcapantvert.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/radiator.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"
#include "windows/antennas/shortvertical.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zf {

namespace {

// In twips: the antenna stands on the ground, or on a mast with its base `kRaise` higher.
constexpr double kX = 1700, kLength = 2600, kGround = 4000, kRaise = 1100, kLengthX = 2500, kHeightX = 900;
const QSize kPicture(3400, 4400);

// The top is always `kLength` above the base. A raised antenna has its base at 2900 twips instead
// of 3920, so its top moves from 1320 to 300, and the mast, the insulator and the height `h` are
// drawn below it.
void paintAntenna(QPainter &p, bool raised)
{
    namespace s = schematic;
    const double base = raised ? kGround - kRaise : kGround - 80;
    const double top = base - kLength;
    s::earth(p, {200, kGround}, {kPicture.width() - 200.0, kGround});
    if (raised) {
        p.save();
        p.setPen(QPen(QColor(150, 150, 150), 60, Qt::SolidLine, Qt::FlatCap));
        // The mast starts 160 twips below the base, under the insulator, and reaches the ground
        // line.
        p.drawLine(QPointF(kX, base + 160), QPointF(kX, kGround));
        p.restore();
        s::baseInsulator(p, {kX, base - 60}, 200);
        shortvertical::paintHeight(p, kHeightX, base, kGround, kX - 120);
        s::text(p, {kHeightX - 330, (base + kGround) / 2 + 70}, QStringLiteral("h"));
    }
    s::antennaConductor(p, {kX, top}, {kX, base});
    shortvertical::paintHeight(p, kLengthX, top, base, kX + 60);
    s::text(p, {kLengthX + 120, (top + base) / 2 + 70}, QStringLiteral("L"));
    // The capacitance is between the antenna and the ground under it.
    p.save();
    p.setPen(QPen(Qt::darkGray, 12, Qt::DashLine));
    // The two dashed lines start 30% and 65% down the antenna and meet at one ground point, 700
    // twips left of the antenna.
    for (double y : {top + kLength * 0.3, top + kLength * 0.65})
        p.drawLine(QPointF(kX - 60, y), QPointF(kX - 700, kGround));
    p.restore();
}

} // namespace

frmcapantvert::frmcapantvert()
    : CalculatorWindow(Kind::OnDemand, tr("CAPACITA'  RIFERITA ALLA TERRA DI UN' ANTENNA VERTICALE"),
                       {8000, 5000})
{
    QGroupBox *Frame1 = frame("Frame1", tr("POSIZIONE DELL'ANTENNA "));
    Option1 = &options("Option1",
                       {tr("SISTEMATA A TERRA"), tr("SISTEMATA IN POSIZIONE ELEVATA")}, Frame1,
                       [this](int i) { optionClick(i); });
    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1]}));
    QLabel *Label1 = label("Label1", tr("LUNGHEZZA DELL'ANTENNA in mt."));
    txtlunghezza = field("txtlunghezza");
    input(txtlunghezza, Label1, Unit("m"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("DIAMETRO MEDIO DELL'ANTENNA in mm."));
    txtdiametro = field("txtdiametro");
    input(txtdiametro, Label2, Unit("mm"), {0, HUGE_VAL});
    lbldistanza = label("lbldistanza", tr("DISTANZA DALLA TERRA in mt."));
    txtdistanza = field("txtdistanza");
    input(txtdistanza, lbldistanza, Unit("m"), {0, HUGE_VAL});
    // Hidden until the raised position is chosen; optionClick shows and hides them from then on.
    hide({lbldistanza, txtdistanza});

    // The painter reads the option at every paint, so optionClick only has to call update() for
    // the drawing to follow the choice.
    drwantenna = drawing("drwantenna", kPicture, [this](QPainter &p) { paintAntenna(p, Option1->isSelected(1)); });
    drwantenna->setShows(tr("Antenna verticale sopra la terra"));
    lblcapacita = result("lblcapacita", Unit("pF"));
    reserve(lblcapacita, {tr("LA CAPACITA'  DELL'ANTENNA E'  99.999,9 pF")});
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(row({column({Frame1,
                         grid({{Label1, txtlunghezza}, {Label2, txtdiametro}, {lbldistanza, txtdistanza}}),
                         nullptr, lblcapacita}),
                 drwantenna}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lblcapacita}, {txtlunghezza, txtdiametro, txtdistanza});
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmcapantvert::optionClick(int index)
{
    // A capacitance on show was computed for the other position, so it is cleared before the form
    // changes.
    clear({lblcapacita});
    if (index == 0)
        hide({lbldistanza, txtdistanza});
    else
        show({lbldistanza, txtdistanza});
    drwantenna->update();
}

void frmcapantvert::calculate()
{
    const double L = read(txtlunghezza), d = read(txtdiametro), h = read(txtdistanza);
    // The height is left out of this check because only a raised antenna uses it, and there
    // nonNegative lets it be zero.
    if (!dataPresent({d, L}, MissingRule::Zero, txtlunghezza))
        return;
    // Two negative inputs pass the check, but no length, diameter or height is negative.
    positive(L);
    positive(d);
    // The length goes to millimetres so that it and the height are in the same unit as the
    // diameter, which is typed in millimetres.
    const double Lm = 1000 * L, hm = 1000 * h;
    double ratio = 0;
    if (Option1->isSelected(0)) {
        // 1.732051 is √3. For L = 10 m and d = 20 mm the ratio is 20000 / (1.732051 × 20) ≈ 577.4.
        ratio = 2 * Lm / (1.732051 * d);
    } else {
        nonNegative(h);
        // At h = 0 the root is √(1/3), so this equals the grounded ratio. As h grows the root
        // tends to 1 and the ratio to 2Lm/d. With the same antenna raised by 10 m: √(50000/70000)
        // × 1000 ≈ 845.2.
        ratio = std::sqrt((Lm + 4 * hm) / (3 * Lm + 4 * hm)) * 2 * Lm / d;
    }
    // An antenna no longer than its diameter allows has no capacitance by this rule.
    positive(std::log10(ratio));
    // Rounded to one decimal before it is both stored and printed, so the label's value matches
    // its text.
    const double C = roundedFixed(radiator::verticalCapacitance(L, ratio), 1);
    put(lblcapacita, C, tr("LA CAPACITA'  DELL'ANTENNA E'  ") + formatGeneral(C) + tr(" pF"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmcapantvert)
