/*
 * Computes the capacitance of a cylindrical capacitor from the inner and outer radii, the length
 * and the relative permittivity er chosen in the inherited dielectric frame. The constructor
 * builds the three input fields, the drawing, the result label and the buttons. It links the
 * result to the inputs and to the dielectric choice, and wires the calculate button to
 * calculate(). calculate() reads the fields and rejects missing, inverted, equal or negative
 * dimensions. It then converts centimetres to metres and writes the capacitance in picofarads
 * behind the translated prefix kPrefix.
 */
#include "windows/capacitors/frmcapcondcilindrico.h"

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

#include <algorithm>
#include <cmath>

namespace zf {

namespace {

namespace sc = schematic;

// The outer cylinder seen through, the inner one standing on the same axis
// and jutting out above it; the radii r1 and r2 and the length l.
constexpr double kAxis = 1400, kOuter = 800, kInner = 260, kTop = 800, kBottom = 2600, kJut = 300;

// Draws at fixed coordinates. The outer cylinder spans x 600 to 2200 and y 800 to 2600. The inner
// one spans x 1140 to 1660 and y 500 to 2540, so it stands 300 above the outer top and stops 60
// short of its bottom.
void paintCylinders(QPainter &p)
{
    p.setPen(QPen(Qt::black, 15));
    // The save and restore confine the 45% opacity to the outer cylinder, so the inner one is
    // painted opaque over it.
    p.save();
    p.setOpacity(0.45);
    sc::cylinder(p, QRectF(kAxis - kOuter, kTop, 2 * kOuter, kBottom - kTop));
    p.restore();
    sc::cylinder(p, QRectF(kAxis - kInner, kTop - kJut, 2 * kInner, kBottom - kTop + kJut - 60));
    // The rim of the outer cylinder in front of the inner one.
    p.save();
    p.setBrush(Qt::NoBrush);
    // The rim's height is the smaller of 18% of the outer diameter and a quarter of the length:
    // min(288, 450) = 288.
    const double rim = std::min(2 * kOuter * 0.18, (kBottom - kTop) / 4);
    // Angles are in sixteenths of a degree: starting at 180° and sweeping 180° counter-clockwise
    // traces the lower half of the ellipse, the edge that passes in front of the inner cylinder.
    p.drawArc(QRectF(kAxis - kOuter, kTop - rim / 2, 2 * kOuter, rim), 180 * 16, 180 * 16);
    p.restore();

    p.setPen(QPen(Qt::darkBlue, 15));
    const double innerTop = kTop - kJut;
    // The dimension lines come first: r1 across the inner top from the axis, r2 350 below the
    // bottom from the axis, and l 300 to the right over the whole outer length. The dotted lines
    // after them extend the measured edges out to these dimensions.
    sc::dimension(p, {kAxis, innerTop}, {kAxis + kInner, innerTop});
    sc::dimension(p, {kAxis, kBottom + 350}, {kAxis + kOuter, kBottom + 350});
    sc::dimension(p, {kAxis + kOuter + 300, kTop}, {kAxis + kOuter + 300, kBottom});
    p.setPen(QPen(Qt::darkBlue, 8, Qt::DotLine));
    p.drawLine(QPointF(kAxis, innerTop), QPointF(kAxis, kBottom + 450));
    p.drawLine(QPointF(kAxis + kOuter, kBottom), QPointF(kAxis + kOuter, kBottom + 450));
    p.drawLine(QPointF(kAxis + kOuter + 30, kTop), QPointF(kAxis + kOuter + 400, kTop));
    p.drawLine(QPointF(kAxis + kOuter + 30, kBottom), QPointF(kAxis + kOuter + 400, kBottom));
    p.setPen(Qt::darkBlue);
    sc::text(p, {kAxis + 20, innerTop - 120}, QStringLiteral("r1"), 200);
    sc::text(p, {kAxis + kOuter / 2 - 100, kBottom + 280}, QStringLiteral("r2"), 200);
    sc::text(p, {kAxis + kOuter + 400, (kTop + kBottom) / 2 + 70}, QStringLiteral("l"), 220);
}

// Only marked for translation here; tr(kPrefix) translates it where the text is built, so the
// reserved width and the shown result carry the same prefix.
const char *const kPrefix = QT_TRANSLATE_NOOP("frmcapcondcilindrico", "LA CAPACITA' DEL CONDENSATORE E' CIRCA : ");

} // namespace

frmcapcondcilindrico::frmcapcondcilindrico()
    : DielectricWindow(tr("CALCOLO DELLA CAPACITA'  DI UN CONDENSATORE CILINDRICO"), {9500, 6500})
{
    QLabel *Label1 = label("Label1", tr("RAGGIO DEL CILINDRO INTERNO IN cm"));
    txtr1 = field("txtr1", {}, Tip(tr("in centimetri")));
    input(txtr1, Label1, Unit("cm"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("RAGGIO DEL CILINDRO ESTERNO IN cm"));
    txtr2 = field("txtr2", {}, Tip(tr("in centimetri")));
    input(txtr2, Label2, Unit("cm"), {0, HUGE_VAL});
    QLabel *Label3 = label("Label3", tr("LUNGHEZZA DEL CILINDRO IN cm "));
    txtl = field("txtl");
    input(txtl, Label3, Unit("cm"), {0, HUGE_VAL});
    QLabel *Label4 = note("Label4", tr("SEMPRE >> DEL DIAMETRO DEL CILINDRO ESTERNO"));
    Drawing *Picture1 = drawing("Picture1", QSize(2900, 3200), paintCylinders);
    Picture1->setShows(tr("Condensatore cilindrico"));
    lblcapacita = result(Id(QStringLiteral("lblcapacità")), Unit("pF"));
    // The reserved text is the prefix with a nine-digit value and one decimal, the widest
    // capacitance text this window expects to write.
    reserve(lblcapacita, {tr(kPrefix) + QStringLiteral("999.999.999,9  pF")});
    QPushButton *cmdcalcola = calculateCommand("cmdcalcola", tr("C A L C O L A"));
    QPushButton *cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({row({column({grid({{Label1, txtr1}, {Label2, txtr2}, {Label3, txtl}, {nullptr, Label4}}),
                                 row({Frame1, nullptr}), nullptr}),
                         Picture1}),
                    row({Frame2, nullptr}), lblcapacita}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lblcapacita}, {txtr1, txtr2, txtl});
    clearedByDielectric(lblcapacita);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmcapcondcilindrico::calculate()
{
    double r1 = read(txtr1), r2 = read(txtr2), l = read(txtl);
    // The check runs on l, r2 and r1, and the focus goes back to txtr1 when it fails.
    if (!dataPresent({l, r2, r1}, MissingRule::NonPositive, txtr1))
        return;
    if (r1 > r2) {
        message({tr("IL CILINDRO INTERNO DEVE ESSERE MINORE"), errorTitle()}, txtr1);
        return;
    }
    // Equal radii would give log(1) = 0 and a division by zero, so the calculation stops here
    // without a message.
    if (r1 == r2)
        return;
    // Two negative values pass the checks, but a radius or a length is never negative.
    if (r1 < 0 || r2 < 0 || l < 0) {
        message(invalidDataMessage(), txtr1);
        return;
    }
    // Only l needs metres, since 55.63 is per metre; the radii enter only as the ratio r2/r1,
    // which this conversion leaves unchanged.
    r1 /= 100;
    r2 /= 100;
    l /= 100;
    // 2π·ε0 = 55.63 pF/m: the capacitance per metre of a coaxial pair in air
    // whose radii are in the ratio e.
    const double C = positive(55.63 * er * l / std::log(r2 / r1));
    put(lblcapacita, C, tr(kPrefix) + formatFixedDigits(C, 1) + QStringLiteral("  pF"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmcapcondcilindrico)
