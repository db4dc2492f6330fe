#include "windows/antennas/frmfuoco.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// In twips: the dish seen from the side, opening to the right, its rim at
// kRimX and its vertex at kVertexX; the focus on the axis in front of it. The
// diameter is measured on the left of the dish, clear of the feed's arms.
constexpr double kAxisY = 1900, kHalfDiameter = 1500, kVertexX = 1000, kRimX = 2000, kFocusX = 3250;
constexpr double kDiameterX = 450;
const QSize kPicture(5200, 3900);

void paintDish(QPainter &p)
{
    namespace s = schematic;
    // x = vertex + depth * (y / half diameter)^2: a parabola through the rim.
    QPainterPath dish;
    for (int i = -30; i <= 30; ++i) {
        const double t = i / 30.0;
        const QPointF at(kVertexX + (kRimX - kVertexX) * t * t, kAxisY + kHalfDiameter * t);
        if (i == -30)
            dish.moveTo(at);
        else
            dish.lineTo(at);
    }
    p.save();
    p.setPen(QPen(Qt::darkGray, 60, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(dish);
    // The feed's arm from the rim to the focus.
    p.setPen(QPen(Qt::gray, 25));
    p.drawLine(QPointF(kRimX, kAxisY - kHalfDiameter), QPointF(kFocusX, kAxisY));
    p.drawLine(QPointF(kRimX, kAxisY + kHalfDiameter), QPointF(kFocusX, kAxisY));
    // The axis.
    p.setPen(QPen(Qt::gray, 10, Qt::DashLine));
    p.drawLine(QPointF(kVertexX - 200, kAxisY), QPointF(kFocusX + 900, kAxisY));
    p.setPen(QPen(Qt::red, 20));
    p.setBrush(Qt::red);
    p.drawEllipse(QPointF(kFocusX, kAxisY), 60, 60);
    p.restore();

    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    // Diameter between the rim's edges, depth from the rim's plane to the
    // vertex, each with the extension lines from the points it measures;
    // the focal distance on the axis itself, from the vertex to the focus.
    const double top = kAxisY - kHalfDiameter, bottom = kAxisY + kHalfDiameter;
    s::dimension(p, {kDiameterX, top}, {kDiameterX, bottom});
    p.drawLine(QPointF(kRimX - 80, top), QPointF(kDiameterX - 100, top));
    p.drawLine(QPointF(kRimX - 80, bottom), QPointF(kDiameterX - 100, bottom));
    s::dimension(p, {kVertexX, bottom + 150}, {kRimX, bottom + 150});
    p.drawLine(QPointF(kVertexX, kAxisY + 100), QPointF(kVertexX, bottom + 250));
    p.drawLine(QPointF(kRimX, bottom + 80), QPointF(kRimX, bottom + 250));
    s::dimension(p, {kVertexX, kAxisY}, {kFocusX, kAxisY});
    p.restore();
}

} // namespace

frmfuoco::frmfuoco()
    : CalculatorWindow(Kind::OnDemand, tr("FUOCO DI UNA PARABOLA CIRCOLARE"), {6500, 5000})
{
    QLabel *Label1 = label("Label1", tr("DIAMETRO in cm."));
    txtdiametro = field("txtdiametro");
    input(txtdiametro, Label1, Unit("cm"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("PROFONDITA' in cm."));
    txtprofondita = field("txtprofondita");
    input(txtprofondita, Label2, Unit("cm"), {0, HUGE_VAL});

    Drawing *Picture1 = drawing("Picture1", kPicture, paintDish);
    Picture1->setShows(tr("Parabola e il suo fuoco"));
    constexpr int legend = 280;
    QLabel *Label3 = label("Label3", tr("FUOCO"), {}, Picture1);
    Picture1->place(Label3, QRect(int(kFocusX) + 120, int(kAxisY) + 70, 1300, legend), Qt::AlignLeft | Qt::AlignVCenter);
    // The focal distance above its dimension, between the dish and the upper arm.
    lblf = result("lblf", Unit("cm"), {}, {}, Picture1);
    Picture1->place(lblf, QRect(int(kVertexX) + 200, int(kAxisY) - legend - 60, 1550, legend));
    QLabel *Label4 = label("Label4", tr("D"), {}, Picture1);
    Picture1->place(Label4, QRect(0, int(kAxisY) - 300, int(kDiameterX) - 60, legend), Qt::AlignRight | Qt::AlignVCenter);
    QLabel *Label5 = label("Label5", tr("p"), {}, Picture1);
    Picture1->place(Label5, QRect(int(kVertexX) + 100, int(kAxisY + kHalfDiameter) + 210, int(kRimX - kVertexX) - 200, legend));

    lblfuoco = result("lblfuoco", Unit("cm"));
    reserve(lblfuoco, {tr("IL PUNTO FOCALE E' A CIRCA 999999999,9 cm.")});
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({row({grid({{Label1, txtdiametro}, {Label2, txtprofondita}}), nullptr}), row({nullptr, Picture1, nullptr}),
                    lblfuoco}),
            {nullptr, {cmdcalcola, cmdesci}});

    // Shown only beside a calculation, as in a fresh window.
    results({lblf, lblfuoco}, {txtdiametro, txtprofondita}, OnEdit::Hide);
    hide({lblf, lblfuoco});
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmfuoco::calculate()
{
    const double diameter = read(txtdiametro), depth = read(txtprofondita);
    if (!dataPresent({depth, diameter}, MissingRule::NonPositive, txtdiametro))
        return;
    // Two negative sizes pass the check but describe no dish.
    if (diameter < 0) {
        message(invalidDataMessage(), txtdiametro);
        return;
    }
    const double focalDistance = diameter * diameter / (16 * depth);
    const double focus = roundedFixed(focalDistance, 1);
    put(lblf, focalDistance, formatGeneral(focus) + tr(" cm."));
    put(lblfuoco, focalDistance, tr("IL PUNTO FOCALE E' A CIRCA ") + formatGeneral(focus) + tr(" cm."));
    show({lblf, lblfuoco});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmfuoco)
