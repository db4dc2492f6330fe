/*
 * Free drawing functions that put schematic symbols onto a QPainter in twips, most of them by
 * handing a body width and a body-drawing lambda to twoTerminal, which lays the symbol between two
 * end points. In each lambda the body runs along the x axis from 0 to `body`, with y = 0 on the
 * line between the end points. Fills and pen changes are wrapped in save and restore, so each call
 * leaves the painter as it found it. Toroid and solenoid drawings work out where each turn goes
 * from the number of turns and the space they share.
 */
#include "calc/schematicframes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <vector>

namespace zf::schematic {

// QPainter::drawPolyline draws nothing for a single point, so a wire needs at least two points.
void wire(QPainter &p, std::initializer_list<QPointF> points)
{
    QPolygonF line;
    for (const QPointF &pt : points)
        line << pt;
    p.drawPolyline(line);
}

// A filled disc of radius 35 in the pen colour. terminal uses a white fill and radius 45, so an
// open connection stays visibly different from a junction.
void dot(QPainter &p, QPointF at)
{
    p.save();
    p.setBrush(p.pen().color());
    p.drawEllipse(at, 35, 35);
    p.restore();
}

void terminal(QPainter &p, QPointF at)
{
    p.save();
    p.setBrush(Qt::white);
    p.drawEllipse(at, 45, 45);
    p.restore();
}

void resistor(QPainter &p, QPointF a, QPointF b)
{
    twoTerminal(p, a, b, 500, [&](double body) {
        p.drawRect(QRectF(0, -90, body, 180));
    });
}

void capacitor(QPainter &p, QPointF a, QPointF b)
{
    twoTerminal(p, a, b, 80, [&](double body) {
        p.drawLine(QPointF(0, -160), QPointF(0, 160));
        p.drawLine(QPointF(body, -160), QPointF(body, 160));
    });
}

void adjustmentArrow(QPainter &p, QPointF mid, double reach, double headLength)
{
    // The screen's y axis points down, so `from` is lower left and `to` is upper right of `mid`.
    const QPointF from = mid + QPointF(-reach, reach), to = mid + QPointF(reach, -reach);
    p.drawLine(from, to);
    // The line runs back from the tip. Turning a copy of it 25 degrees each way gives the two
    // strokes of the head, each `headLength` long.
    const QLineF head(to, from);
    QLineF side = head;
    side.setLength(headLength);
    side.setAngle(head.angle() + 25);
    p.drawLine(side);
    side.setAngle(head.angle() - 25);
    p.drawLine(side);
}

void variableCapacitor(QPainter &p, QPointF a, QPointF b)
{
    capacitor(p, a, b);
    adjustmentArrow(p, (a + b) / 2, 220, 90);
}

void electrolytic(QPainter &p, QPointF a, QPointF b)
{
    twoTerminal(p, a, b, 100, [&](double body) {
        p.drawLine(QPointF(0, -160), QPointF(0, 160));
        // A curved plate opens away from the straight plate, which sits at `a`. The plus sign to
        // the left of the straight plate, centred at (-80, -120), marks `a` as positive.
        QPainterPath curve(QPointF(body + 60, -160));
        curve.quadTo(QPointF(body - 20, 0), QPointF(body + 60, 160));
        p.drawPath(curve);
        p.drawLine(QPointF(-120, -120), QPointF(-40, -120));
        p.drawLine(QPointF(-80, -160), QPointF(-80, -80));
    });
}

void coil(QPainter &p, QPointF a, QPointF b, int turns)
{
    // A count below 1 would give a zero body and a division by zero when `w` is worked out.
    turns = std::max(turns, 1);
    // Each turn takes 160 twips: 4 turns give a 640 body, and each semicircle is 160 wide and 80
    // high. The sweep of -180 from 180 degrees puts the humps on the negative-y side. arcTo joins
    // each arc to where the path currently ends, so the humps form one stroke.
    twoTerminal(p, a, b, 160.0 * turns, [&](double body) {
        const double w = body / turns;
        QPainterPath path(QPointF(0, 0));
        for (int i = 0; i < turns; ++i)
            path.arcTo(QRectF(i * w, -w / 2, w, w), 180, -180);
        p.drawPath(path);
    });
}

void diode(QPainter &p, QPointF anode, QPointF cathode)
{
    twoTerminal(p, anode, cathode, 200, [&](double body) {
        QPolygonF triangle;
        // The triangle's base is at the anode end and its point touches the cathode bar at `body`.
        triangle << QPointF(0, -110) << QPointF(0, 110) << QPointF(body, 0);
        p.save();
        p.setBrush(p.pen().color());
        p.drawPolygon(triangle);
        p.restore();
        p.drawLine(QPointF(body, -110), QPointF(body, 110));
    });
}

void ground(QPainter &p, QPointF at)
{
    p.drawLine(at, at + QPointF(0, 120));
    for (int i = 0; i < 3; ++i) {
        // The three bars shrink from half-widths of 180 to 120 to 60, stepping 60 down below a 120
        // stem.
        const double half = 180 - i * 60, y = at.y() + 120 + i * 60;
        p.drawLine(QPointF(at.x() - half, y), QPointF(at.x() + half, y));
    }
}

void antenna(QPainter &p, QPointF feed, double height)
{
    // The mast rises from `feed`, and the triangle on top is 300 wide and 200 tall.
    const QPointF top = feed - QPointF(0, height);
    p.drawLine(feed, top);
    p.drawLine(top, top + QPointF(-150, -200));
    p.drawLine(top, top + QPointF(150, -200));
    p.drawLine(top + QPointF(-150, -200), top + QPointF(150, -200));
}

void coax(QPainter &p, QPointF a, QPointF b)
{
    const QLineF line(a, b);
    p.save();
    p.translate(a);
    // QLineF::angle counts counterclockwise on screen while rotate turns clockwise, hence the
    // minus. After it, the cable runs along +x from `a`.
    p.rotate(-line.angle());
    const double length = line.length();
    p.drawLine(QPointF(0, 0), QPointF(length, 0));
    p.setPen(QPen(p.pen().color(), p.pen().widthF(), Qt::DashLine));
    // The dashed shield lines lie 70 either side of the core. coaxCrossover uses the same spacing.
    p.drawLine(QPointF(0, -70), QPointF(length, -70));
    p.drawLine(QPointF(0, 70), QPointF(length, 70));
    p.restore();
}

void source(QPainter &p, QPointF a, QPointF b)
{
    twoTerminal(p, a, b, 360, [&](double body) {
        p.drawEllipse(QRectF(0, -body / 2, body, body));
        QPainterPath wave(QPointF(body * 0.2, 0));
        wave.cubicTo(QPointF(body * 0.35, -body * 0.35), QPointF(body * 0.45, -body * 0.35), QPointF(body * 0.5, 0));
        wave.cubicTo(QPointF(body * 0.55, body * 0.35), QPointF(body * 0.65, body * 0.35), QPointF(body * 0.8, 0));
        p.drawPath(wave);
    });
}

void lamp(QPainter &p, QPointF a, QPointF b)
{
    twoTerminal(p, a, b, 300, [&](double body) {
        p.drawEllipse(QRectF(0, -body / 2, body, body));
        p.drawLine(QPointF(body * 0.15, -body * 0.35), QPointF(body * 0.85, body * 0.35));
        p.drawLine(QPointF(body * 0.15, body * 0.35), QPointF(body * 0.85, -body * 0.35));
    });
}

void toroid(QPainter &p, QPointF centre, double outer, double inner, int turns)
{
    p.save();
    p.setBrush(QColor(90, 90, 90));
    QPainterPath ring;
    // Two ellipses in one path leave a hole under the default odd-even fill, so only the ring is
    // grey.
    ring.addEllipse(centre, outer, outer);
    ring.addEllipse(centre, inner, inner);
    p.drawPath(ring);
    p.restore();
    for (int i = 0; i < turns; ++i) {
        // Turns spread from 200 to 340 degrees, which is the lower arc because y is flipped. A
        // single turn sits at 200 degrees. With `turns` of 0 no turn is drawn.
        const double angle = qDegreesToRadians(200.0 + 140.0 * i / std::max(turns - 1, 1));
        const QPointF dir(std::cos(angle), -std::sin(angle));
        p.drawLine(centre + dir * (inner - 40), centre + dir * (outer + 40));
    }
}

void dimension(QPainter &p, QPointF a, QPointF b)
{
    p.drawLine(a, b);
    for (const QLineF &end : {QLineF(a, b), QLineF(b, a)}) {
        // Each head starts at its own end point and points inward; turning it ±20 degrees gives
        // two 110-twip strokes.
        QLineF side(end.p1(), end.p2());
        side.setLength(110);
        const double angle = side.angle();
        side.setAngle(angle + 20);
        p.drawLine(side);
        side.setAngle(angle - 20);
        p.drawLine(side);
    }
}

void text(QPainter &p, QPointF at, const QString &s, double height)
{
    p.save();
    QFont f = p.font();
    // The pixel size is truncated to an int.
    f.setPixelSize(int(height));  // the painter's units are twips
    p.setFont(f);
    p.drawText(at, s);
    p.restore();
}

std::pair<QPointF, QPointF> toroidWinding(QPainter &p, QPointF centre, double outer, double inner,
                                          double fromDegrees, double spanDegrees, int turns)
{
    turns = std::max(turns, 1);
    std::pair<QPointF, QPointF> ends;
    for (int i = 0; i < turns; ++i) {
        // Turns include both ends of the span: 3 turns from 200 over 140 sit at 200, 270 and 340
        // degrees. A single turn goes to the middle of the span. With one turn, both returned ends
        // are the same point.
        const double step = turns > 1 ? spanDegrees * i / (turns - 1) : spanDegrees / 2;
        const double angle = qDegreesToRadians(fromDegrees + step);
        // The sine is negated so that angles run counterclockwise on a y-down screen.
        const QPointF dir(std::cos(angle), -std::sin(angle));
        const QPointF out = centre + dir * (outer + 40);
        p.drawLine(centre + dir * (inner - 40), out);
        if (i == 0)
            ends.first = out;
        ends.second = out;
    }
    return ends;
}

} // namespace zf::schematic

namespace zf::schematic {

// For example, 4 turns over 800 twips give a pitch of 200. Each front stroke slants from the top
// at (i+0.25)·pitch to the bottom at (i+0.75)·pitch, and a back dash joins that bottom to the next
// turn's top at (i+1.25)·pitch, so together they read as a helix.
void solenoid(QPainter &p, const QRectF &winding, int turns, double wire)
{
    turns = std::max(turns, 1);
    const double pitch = winding.width() / turns;
    const double top = winding.top(), bottom = winding.bottom();
    const QColor copper(176, 100, 40);
    p.save();

    // The former: inside the winding, a little longer than it.
    p.setBrush(QColor(235, 225, 200));
    // The former is inset by half a wire top and bottom, so the copper strokes cover its edges.
    p.drawRect(QRectF(winding.left() - 200, top + wire / 2, winding.width() + 400, winding.height() - wire));

    // The back of each turn shows through as a thin dashed line.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(copper, std::max(p.pen().widthF(), 10.0), Qt::DashLine));
    // There are turns − 1 back dashes, because the last turn has no next turn to reach.
    for (int i = 0; i + 1 < turns; ++i)
        p.drawLine(QPointF(winding.left() + pitch * (i + 0.75), bottom),
                   QPointF(winding.left() + pitch * (i + 1.25), top));

    p.setPen(QPen(copper, wire, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 0; i < turns; ++i)
        p.drawLine(QPointF(winding.left() + pitch * (i + 0.25), top),
                   QPointF(winding.left() + pitch * (i + 0.75), bottom));
    // The leads leave along the top at the start and along the bottom at the end.
    p.drawLine(QPointF(winding.left() + pitch * 0.25, top), QPointF(winding.left() - 350, top));
    p.drawLine(QPointF(winding.left() + pitch * (turns - 0.25), bottom), QPointF(winding.right() + 350, bottom));
    p.restore();
}

} // namespace zf::schematic
