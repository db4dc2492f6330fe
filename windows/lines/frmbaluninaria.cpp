/*
 * Shows the 4:1 broadband air balun as reference: a drawing of the bifilar winding on a PVC tube,
 * with its lead names and the tube's diameter, then a title and a schematic of the two windings in
 * series between the unbalanced and balanced terminals. The legends are placed with the same
 * constants the painters use, so moving a constant moves label and drawing together. Only the exit
 * button acts.
 */
#include "windows/lines/frmbaluninaria.h"

#include "calc/drawing.h"
#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

namespace sc = schematic;

// The winding on its tube, in twips: the two wires' starts A1 and B1 on the
// left, their ends A2 and B2 on the right.
const QSize kWinding(7000, 2600);
// kTurns spans 1300–4300 by 900–1800. kTube extends 900 twips past it at each end and sits 170
// twips inside it top and bottom, so the tube shows beyond the winding.
const QRectF kTurns(1300, 900, 3000, 900);
constexpr int kTurnCount = 15;
// The tube, inside the turns wound on it, so that the leads leave it clear.
const QRectF kTube(kTurns.left() - 900, kTurns.top() + 170, kTurns.width() + 1800, kTurns.height() - 340);

void paintWinding(QPainter &p)
{
    p.setPen(QPen(Qt::black, 15));
    // The PVC tube, longer than the winding, and its diameter.
    p.save();
    p.setBrush(QColor(215, 215, 220));
    // The tube is painted before the solenoid so the turns are drawn over it.
    p.drawRect(kTube);
    p.restore();
    sc::bifilarSolenoid(p, kTurns, kTurnCount);
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    // The diameter is dimensioned at x = 5400, past the tube's right end at 5200; the dotted lines
    // run from just beyond the tube to just beyond the dimension.
    const double x = kTurns.right() + 1100;
    sc::dimension(p, {x, kTube.top()}, {x, kTube.bottom()});
    p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
    for (double y : {kTube.top(), kTube.bottom()})
        p.drawLine(QPointF(kTube.right() + 60, y), QPointF(x + 80, y));
    p.restore();
}

// The schematic: the windings in series, A2 joined to B1 at the unbalanced
// side's ground; the unbalanced side across A1 and that joint, the balanced
// side across A1 and B2.
const QSize kSchematic(7000, 2900);
// The coils meet at kJoint, halfway between kA1 and kB2 (500, 1450, 2400). The unbalanced
// terminals stand at x = 1300 and the balanced ones at 5000.
constexpr double kCoilX = 3300, kA1 = 500, kJoint = 1450, kB2 = 2400, kUnbalanced = 1300, kBalanced = 5000;

void paintSchematic(QPainter &p)
{
    p.setPen(QPen(Qt::black, 15));
    sc::coil(p, {kCoilX, kA1}, {kCoilX, kJoint}, 5);
    sc::coil(p, {kCoilX, kJoint}, {kCoilX, kB2}, 5);
    sc::wire(p, {{kUnbalanced, kA1}, {kBalanced, kA1}});
    sc::wire(p, {{kUnbalanced, kJoint}, {kCoilX, kJoint}});
    sc::wire(p, {{kCoilX, kB2}, {kBalanced, kB2}});
    for (double y : {kA1, kJoint})
        sc::terminal(p, {kUnbalanced, y});
    for (double y : {kA1, kB2})
        sc::terminal(p, {kBalanced, y});
    sc::dot(p, {kCoilX, kA1});
    sc::dot(p, {kCoilX, kJoint});
    // The ground and its dot sit on the joint's wire, 500 twips right of the unbalanced terminal.
    sc::ground(p, {kUnbalanced + 500, kJoint});
    sc::dot(p, {kUnbalanced + 500, kJoint});
}

} // namespace

frmbaluninaria::frmbaluninaria()
    : CalculatorWindow(Kind::Reference,
                       inRegionalFormat(inRegionalFormat(tr("BALUN IN ARIA SU SUPPORTO IN PVC    RAPPORTO  4:1  A LARGA BANDA  3.5 - 28 MHz"), QLatin1Char('.')), QLatin1Char('.')),
                       {9500, 7500})
{
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;

    Drawing *Picture1 = drawing("Picture1", kWinding, paintWinding);
    Picture1->setShows(tr("Avvolgimento bifilare del balun"));
    const Legends onWinding(this, Picture1, &frmbaluninaria::label);
    onWinding({}, tr("14 - 16 SPIRE IN BIFILARE"), QRectF(kTurns.left(), 150, kTurns.width(), 300),
           Qt::AlignCenter);
    // Placed at 5550, past the dimension's x of 5400, level with the winding's middle.
    onWinding({}, tr("40 mm PVC"), QRectF(kTurns.right() + 1250, kTurns.center().y() - 150, 1450, 300), left);
    const double leftLead = kTurns.left() - 350, rightLead = kTurns.right() + 350;
    // Both starts are named at the left, A1 level with the turns' top and B1 above it; both ends
    // are named at the right, B2 level with the bottom and A2 below it.
    onWinding({}, QStringLiteral("A1"), QRectF(leftLead - 500, kTurns.top() - 150, 420, 300), right);
    onWinding({}, QStringLiteral("B1"), QRectF(leftLead - 500, kTurns.top() - 400, 420, 300), right);
    onWinding({}, QStringLiteral("B2"), QRectF(rightLead + 80, kTurns.bottom() - 150, 420, 300), left);
    onWinding({}, QStringLiteral("A2"), QRectF(rightLead + 80, kTurns.bottom() + 100, 420, 300), left);

    QLabel *Label1 = label("Label1", tr("BAL - UN"));
    setBold(Label1);
    Label1->setAlignment(Qt::AlignCenter);
    Drawing *Picture2 = drawing("Picture2", kSchematic, paintSchematic);
    Picture2->setShows(tr("Schema del balun"));
    const Legends onSchematic(this, Picture2, &frmbaluninaria::label);
    onSchematic({}, tr("SBILANCIATA  Z"), QRectF(0, 0, 3000, 300), left);
    onSchematic({}, tr("BILANCIATA  4 Z"), QRectF(4000, 0, 3000, 300), right);
    onSchematic({}, tr("4 Z   BILANCIATA"), QRectF(kBalanced + 150, (kA1 + kB2) / 2 - 150, 1850, 300), left);
    onSchematic({}, QStringLiteral("A1"), QRectF(kCoilX + 120, kA1 + 20, 500, 300), left);
    // A2 just above the joint and B1 just below it name the two wire ends that meet there.
    onSchematic({}, QStringLiteral("A2"), QRectF(kCoilX + 250, kJoint - 320, 500, 300), left);
    onSchematic({}, QStringLiteral("B1"), QRectF(kCoilX + 250, kJoint + 20, 500, 300), left);
    onSchematic({}, QStringLiteral("B2"), QRectF(kCoilX + 120, kB2 - 320, 500, 300), left);

    QPushButton *cmdesci = button("cmdesci", tr("E S C I"));
    exitButton(cmdesci);
    setBody(column({Picture1, Label1, Picture2}), {nullptr, {cmdesci}});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmbaluninaria)
