#include "calc/schematic.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <vector>

namespace zf::schematic {

namespace {

// Draws a symbol in a local frame where the lead runs along x from 0 to its
// length, centred body of `body` twips; returns after restoring the painter.
template <typename Body>
void twoTerminal(QPainter &p, QPointF a, QPointF b, double body, Body drawBody)
{
    const QLineF line(a, b);
    const double length = line.length();
    body = std::min(body, length);
    p.save();
    p.translate(a);
    p.rotate(-line.angle());
    const double start = (length - body) / 2;
    p.drawLine(QPointF(0, 0), QPointF(start, 0));
    p.drawLine(QPointF(start + body, 0), QPointF(length, 0));
    p.translate(start, 0);
    drawBody(body);
    p.restore();
}

} // namespace

void wire(QPainter &p, std::initializer_list<QPointF> points)
{
    QPolygonF line;
    for (const QPointF &pt : points)
        line << pt;
    p.drawPolyline(line);
}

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

namespace {

// The slanted arrow across a part that the user adjusts.
void adjustmentArrow(QPainter &p, QPointF mid, double reach, double headLength)
{
    const QPointF from = mid + QPointF(-reach, reach), to = mid + QPointF(reach, -reach);
    p.drawLine(from, to);
    const QLineF head(to, from);
    QLineF side = head;
    side.setLength(headLength);
    side.setAngle(head.angle() + 25);
    p.drawLine(side);
    side.setAngle(head.angle() - 25);
    p.drawLine(side);
}

} // namespace

void variableCapacitor(QPainter &p, QPointF a, QPointF b)
{
    capacitor(p, a, b);
    adjustmentArrow(p, (a + b) / 2, 220, 90);
}

void electrolytic(QPainter &p, QPointF a, QPointF b)
{
    twoTerminal(p, a, b, 100, [&](double body) {
        p.drawLine(QPointF(0, -160), QPointF(0, 160));
        QPainterPath curve(QPointF(body + 60, -160));
        curve.quadTo(QPointF(body - 20, 0), QPointF(body + 60, 160));
        p.drawPath(curve);
        p.drawLine(QPointF(-120, -120), QPointF(-40, -120));
        p.drawLine(QPointF(-80, -160), QPointF(-80, -80));
    });
}

void coil(QPainter &p, QPointF a, QPointF b, int turns)
{
    turns = std::max(turns, 1);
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
        const double half = 180 - i * 60, y = at.y() + 120 + i * 60;
        p.drawLine(QPointF(at.x() - half, y), QPointF(at.x() + half, y));
    }
}

void antenna(QPainter &p, QPointF feed, double height)
{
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
    p.rotate(-line.angle());
    const double length = line.length();
    p.drawLine(QPointF(0, 0), QPointF(length, 0));
    p.setPen(QPen(p.pen().color(), p.pen().widthF(), Qt::DashLine));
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
    ring.addEllipse(centre, outer, outer);
    ring.addEllipse(centre, inner, inner);
    p.drawPath(ring);
    p.restore();
    for (int i = 0; i < turns; ++i) {
        const double angle = qDegreesToRadians(200.0 + 140.0 * i / std::max(turns - 1, 1));
        const QPointF dir(std::cos(angle), -std::sin(angle));
        p.drawLine(centre + dir * (inner - 40), centre + dir * (outer + 40));
    }
}

void dimension(QPainter &p, QPointF a, QPointF b)
{
    p.drawLine(a, b);
    for (const QLineF &end : {QLineF(a, b), QLineF(b, a)}) {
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
        const double step = turns > 1 ? spanDegrees * i / (turns - 1) : spanDegrees / 2;
        const double angle = qDegreesToRadians(fromDegrees + step);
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

void solenoid(QPainter &p, const QRectF &winding, int turns, double wire)
{
    turns = std::max(turns, 1);
    const double pitch = winding.width() / turns;
    const double top = winding.top(), bottom = winding.bottom();
    const QColor copper(176, 100, 40);
    p.save();

    // The former: inside the winding, a little longer than it.
    p.setBrush(QColor(235, 225, 200));
    p.drawRect(QRectF(winding.left() - 200, top + wire / 2, winding.width() + 400, winding.height() - wire));

    // The back of each turn shows through as a thin dashed line.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(copper, std::max(p.pen().widthF(), 10.0), Qt::DashLine));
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

namespace zf::schematic {

namespace {

// A frame where the element runs along x from a, "below" being +y.
struct ElementFrame {
    ElementFrame(QPainter &painter, QPointF a, QPointF b) : p(painter), length(QLineF(a, b).length())
    {
        p.save();
        p.translate(a);
        p.rotate(-QLineF(a, b).angle());
    }
    ~ElementFrame() { p.restore(); }
    QPainter &p;
    double length;
};

QPen conductorPen(const QPainter &p)
{
    return QPen(kCopper, std::max(p.pen().widthF() * 2.5, 40.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

void antennaConductor(QPainter &p, QPointF a, QPointF b)
{
    p.save();
    p.setPen(conductorPen(p));
    p.drawLine(a, b);
    p.restore();
}

void trapLC(QPainter &p, QPointF a, QPointF b)
{
    coil(p, a, b, 4);
    ElementFrame f(p, a, b);
    const double rise = 380, mid = f.length / 2;
    wire(p, {QPointF(0, 0), QPointF(0, -rise), QPointF(mid - 40, -rise)});
    wire(p, {QPointF(f.length, 0), QPointF(f.length, -rise), QPointF(mid + 40, -rise)});
    capacitor(p, QPointF(mid - 40, -rise), QPointF(mid + 40, -rise));
    dot(p, QPointF(0, 0));
    dot(p, QPointF(f.length, 0));
}

void linearLoadingStub(QPainter &p, QPointF end, QPointF towardsFeed, double length, double spacing)
{
    // Drawn from the end back towards the feed, "below" the element is on the left.
    ElementFrame f(p, end, towardsFeed);
    p.save();
    p.setPen(conductorPen(p));
    p.drawPolyline(QPolygonF({QPointF(0, 0), QPointF(0, -spacing), QPointF(length, -spacing)}));
    p.restore();
    // Its tip is held by a small insulator.
    p.setBrush(QColor(245, 240, 225));
    p.drawEllipse(QRectF(length, -spacing - 60, 160, 120));
}

void linearTrap(QPainter &p, QPointF a, QPointF b, double spacing, double reach)
{
    // The break: an egg insulator in its middle, the conductor running into it from both sides.
    {
        ElementFrame f(p, a, b);
        const double egg = 240, from = (f.length - egg) / 2;
        antennaConductor(p, QPointF(0, 0), QPointF(from + 40, 0));
        antennaConductor(p, QPointF(from + egg - 40, 0), QPointF(f.length, 0));
        insulatorEnd(p, QPointF(from, 0), QPointF(from + egg, 0));
    }
    ElementFrame f(p, a, b);
    const double left = -reach, right = f.length + reach, mid = f.length / 2;
    p.save();
    QPen hairpin = conductorPen(p);
    hairpin.setWidthF(hairpin.widthF() / 2);
    p.setPen(hairpin);
    p.drawPolyline(QPolygonF({QPointF(left, 0), QPointF(left, -spacing), QPointF(mid - 40, -spacing)}));
    p.drawPolyline(QPolygonF({QPointF(right, 0), QPointF(right, -spacing), QPointF(mid + 40, -spacing)}));
    p.restore();
    capacitor(p, QPointF(mid - 40, -spacing), QPointF(mid + 40, -spacing));
    dot(p, QPointF(left, 0));
    dot(p, QPointF(right, 0));
}

QPointF dipoleFeedPoint(QPainter &p, QPointF left, QPointF right)
{
    const double y = (left.y() + right.y()) / 2;
    const QRectF body(left.x() - 60, y - 90, right.x() - left.x() + 120, 180);
    p.save();
    p.setBrush(QColor(225, 225, 225));
    p.drawRoundedRect(body, 40, 40);
    p.restore();
    dot(p, left);
    dot(p, right);
    return {body.center().x(), body.bottom()};
}

void insulatorEnd(QPainter &p, QPointF end, QPointF support)
{
    const QLineF line(end, support);
    const double length = 240, thickness = 130;
    p.save();
    p.translate(end);
    p.rotate(-line.angle());
    // The rope: thin and brown, from the insulator's far end to the support.
    p.save();
    p.setPen(QPen(QColor(130, 100, 70), 14));
    p.drawLine(QPointF(length, 0), QPointF(std::max(line.length(), length), 0));
    p.restore();
    p.setBrush(QColor(245, 240, 225));
    p.drawEllipse(QRectF(0, -thickness / 2, length, thickness));
    p.drawLine(QPointF(length / 2, -thickness / 2), QPointF(length / 2, thickness / 2));
    p.restore();
}

void ladderLine(QPainter &p, QPointF a, QPointF b, double gap)
{
    const QLineF line(a, b);
    const double length = line.length();
    p.save();
    p.translate(a);
    p.rotate(-line.angle());
    p.save();
    p.setPen(QPen(QColor(110, 110, 110), 50, Qt::SolidLine, Qt::FlatCap));
    for (double x = 120; x < length - 60; x += 240)
        p.drawLine(QPointF(x, -gap / 2 - 40), QPointF(x, gap / 2 + 40));
    p.restore();
    p.setPen(QPen(kCopper, 25, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -gap / 2), QPointF(length, -gap / 2));
    p.drawLine(QPointF(0, gap / 2), QPointF(length, gap / 2));
    p.restore();
}

void balunBox(QPainter &p, const QRectF &body)
{
    p.save();
    p.setBrush(Qt::white);
    p.drawRect(body);
    const double top = body.top() + body.height() * 0.2, bottom = body.bottom() - body.height() * 0.2;
    const int turns = std::max(1, int((bottom - top) / 160));
    const double mid = body.center().x();
    // The windings face each other across the core.
    coil(p, QPointF(mid - 150, top), QPointF(mid - 150, bottom), turns);
    coil(p, QPointF(mid + 150, bottom), QPointF(mid + 150, top), turns);
    p.drawLine(QPointF(mid - 25, top), QPointF(mid - 25, bottom));
    p.drawLine(QPointF(mid + 25, top), QPointF(mid + 25, bottom));
    p.restore();
}

void meter(QPainter &p, QPointF a, QPointF b)
{
    twoTerminal(p, a, b, 420, [&](double body) {
        p.drawEllipse(QRectF(0, -body / 2, body, body));
        // The needle, an arrow across the dial.
        const QPointF from(body * 0.3, body * 0.28), to(body * 0.7, -body * 0.28);
        p.drawLine(from, to);
        QLineF head(to, from);
        head.setLength(body * 0.2);
        const double angle = head.angle();
        for (double turn : {25.0, -25.0}) {
            head.setAngle(angle + turn);
            p.drawLine(head);
        }
    });
}

void valve(QPainter &p, QPointF centre, double radius, int grids)
{
    grids = std::max(1, std::min(grids, 3));
    const double r = radius, x = centre.x(), y = centre.y();
    p.drawEllipse(centre, r, r);
    // The anode: a plate and its lead up to the envelope.
    p.drawLine(QPointF(x - 0.4 * r, y - 0.55 * r), QPointF(x + 0.4 * r, y - 0.55 * r));
    p.drawLine(QPointF(x, y - 0.55 * r), QPointF(x, y - r));
    // The cathode: a bar bent down at one end, its lead down to the envelope.
    p.drawLine(QPointF(x - 0.4 * r, y + 0.5 * r), QPointF(x + 0.3 * r, y + 0.5 * r));
    wire(p, {{x + 0.3 * r, y + 0.5 * r}, {x + 0.3 * r, y + 0.75 * r}, {x, y + 0.75 * r}, {x, y + r}});
    // The grids, dashed, from the cathode up: the control grid leaves on the
    // left, the screen grid on the right.
    const double band = 0.9 * r / (grids + 1);
    p.save();
    const QPen solid = p.pen();
    QPen dashed = solid;
    dashed.setStyle(Qt::DashLine);
    for (int g = 0; g < grids; ++g) {
        const double gy = y + 0.5 * r - band * (g + 1);
        p.setPen(dashed);
        p.drawLine(QPointF(x - 0.45 * r, gy), QPointF(x + 0.45 * r, gy));
        p.setPen(solid);
        const double edge = std::sqrt(std::max(r * r - (gy - y) * (gy - y), 0.0));
        if (g == 0)
            p.drawLine(QPointF(x - 0.45 * r, gy), QPointF(x - edge, gy));
        else if (g == 1)
            p.drawLine(QPointF(x + 0.45 * r, gy), QPointF(x + edge, gy));
        else
            wire(p, {{x - 0.45 * r, gy}, {x - 0.6 * r, gy}, {x - 0.6 * r, y + 0.5 * r}, {x - 0.4 * r, y + 0.5 * r}});
    }
    p.restore();
}

void heater(QPainter &p, QPointF a, QPointF b)
{
    twoTerminal(p, a, b, 240, [&](double body) {
        wire(p, {{0, 0}, {body / 2, -body * 0.6}, {body, 0}});
    });
}

void ironCore(QPainter &p, QPointF a, QPointF b)
{
    const QLineF line(a, b);
    const QPointF across = line.normalVector().unitVector().p2() - a;
    for (double side : {-30.0, 30.0})
        p.drawLine(line.translated(across * side));
}

} // namespace zf::schematic

namespace zf::schematic {

void radials(QPainter &p, QPointF base, double reach, double droop)
{
    // The one away from the viewer goes behind the mast, thinner.
    p.save();
    QPen far = conductorPen(p);
    far.setWidthF(far.widthF() * 0.6);
    p.setPen(far);
    p.drawLine(base, base + QPointF(reach * 0.4, -droop * 0.35));
    p.restore();
    antennaConductor(p, base, base + QPointF(-reach, droop));
    antennaConductor(p, base, base + QPointF(reach, droop));
    antennaConductor(p, base, base + QPointF(-reach * 0.4, droop * 1.9));
    dot(p, base);
}

void coaxCrossover(QPainter &p, QPointF from, QPointF to)
{
    const double braid = 70;  // as far from the inner conductor as coax() draws the braid
    ElementFrame f(p, from, to);
    wire(p, {QPointF(0, 0), QPointF(f.length, braid)});
    wire(p, {QPointF(0, braid), QPointF(f.length, 0)});
    for (const QPointF &end : {QPointF(0, 0), QPointF(0, braid), QPointF(f.length, 0), QPointF(f.length, braid)})
        dot(p, end);
}

void tube(QPainter &p, QPointF a, QPointF b, double diameter)
{
    const QLineF line(a, b);
    p.save();
    p.translate(a);
    p.rotate(-line.angle());
    p.setPen(QPen(QColor(95, 100, 110), 12));
    p.setBrush(QColor(200, 205, 212));
    p.drawRect(QRectF(0, -diameter / 2, line.length(), diameter));
    // The light catches the top of the tube.
    p.setPen(QPen(QColor(240, 242, 245), std::max(diameter / 6, 8.0)));
    p.drawLine(QPointF(diameter / 4, -diameter / 5), QPointF(line.length() - diameter / 4, -diameter / 5));
    p.restore();
}

void boomClamp(QPainter &p, QPointF centre, double side)
{
    p.save();
    p.setPen(QPen(QColor(80, 80, 85), 12));
    p.setBrush(QColor(165, 168, 175));
    p.drawRect(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side));
    p.setBrush(QColor(80, 80, 85));
    const double bolt = side * 0.32;
    for (double dx : {-bolt, bolt})
        for (double dy : {-bolt, bolt})
            p.drawEllipse(centre + QPointF(dx, dy), side * 0.07, side * 0.07);
    p.restore();
}

void insulatorRod(QPainter &p, QPointF a, QPointF b, double thickness)
{
    const QLineF line(a, b);
    p.save();
    p.translate(a);
    p.rotate(-line.angle());
    p.setPen(QPen(QColor(120, 110, 90), 12));
    p.setBrush(QColor(245, 240, 225));
    const double over = thickness / 3;  // it grips each conductor
    p.drawRoundedRect(QRectF(-over, -thickness / 2, line.length() + 2 * over, thickness), thickness / 3,
                      thickness / 3);
    p.restore();
}

void coaxCable(QPainter &p, QPointF a, QPointF b, double width, double bare)
{
    const QLineF line(a, b);
    const double length = line.length(), braid = std::min(80.0, length / 4);
    p.save();
    p.translate(a);
    p.rotate(-line.angle());
    p.save();
    p.setPen(QPen(kCopper, std::max(p.pen().widthF() * 2, 25.0), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(-bare, 0), QPointF(0, 0));
    p.drawLine(QPointF(length, 0), QPointF(length + bare, 0));
    p.restore();
    p.drawRect(QRectF(braid, -width / 2, length - 2 * braid, width));
    p.setBrush(QBrush(QColor(150, 150, 150), Qt::DiagCrossPattern));
    p.drawRect(QRectF(0, -width / 2, braid, width));
    p.drawRect(QRectF(length - braid, -width / 2, braid, width));
    p.restore();
}

void antennaPath(QPainter &p, const QPainterPath &path)
{
    p.save();
    p.setPen(conductorPen(p));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

void cylinder(QPainter &p, const QRectF &body)
{
    // The ends seen slightly from above: the top shows whole, the bottom only its front half.
    const double rim = std::min(body.width() * 0.18, body.height() / 4);
    const QRectF top(body.left(), body.top() - rim / 2, body.width(), rim);
    const QRectF bottom(body.left(), body.bottom() - rim / 2, body.width(), rim);
    QLinearGradient metal(body.left(), 0, body.right(), 0);
    metal.setColorAt(0, QColor(150, 150, 155));
    metal.setColorAt(0.35, QColor(235, 235, 240));
    metal.setColorAt(1, QColor(120, 120, 125));
    QPainterPath side;
    side.moveTo(top.left(), top.center().y());
    side.lineTo(bottom.left(), bottom.center().y());
    side.arcTo(bottom, 180, 180);
    side.lineTo(top.right(), top.center().y());
    side.arcTo(top, 0, -180);
    p.save();
    p.setBrush(metal);
    p.drawPath(side);
    p.setBrush(QColor(205, 205, 210));
    p.drawEllipse(top);
    p.restore();
}

void loadingCoil(QPainter &p, QPointF a, QPointF b, double diameter, int turns)
{
    turns = std::max(turns, 1);
    ElementFrame f(p, a, b);
    const double half = diameter / 2, pitch = f.length / turns;
    const QColor copper(176, 100, 40);
    p.save();
    p.setBrush(QColor(235, 225, 200));
    p.drawRect(QRectF(0, -half + 20, f.length, diameter - 40));
    p.setBrush(Qt::NoBrush);
    // The back of each turn shows through, thin and dashed.
    p.setPen(QPen(copper, 10, Qt::DashLine));
    for (int i = 0; i + 1 < turns; ++i)
        p.drawLine(QPointF(pitch * (i + 0.75), half), QPointF(pitch * (i + 1.25), -half));
    QPen front = conductorPen(p);
    front.setWidthF(std::min(front.widthF(), pitch * 0.45));
    p.setPen(front);
    for (int i = 0; i < turns; ++i)
        p.drawLine(QPointF(pitch * (i + 0.25), -half), QPointF(pitch * (i + 0.75), half));
    p.drawLine(QPointF(0, 0), QPointF(pitch * 0.25, -half));
    p.drawLine(QPointF(pitch * (turns - 0.25), half), QPointF(f.length, 0));
    p.restore();
}

void capacityHat(QPainter &p, QPointF top, double radius, int spokes)
{
    spokes = std::max(spokes, 3);
    const double flat = 0.28;  // how much of the ring's depth the view shows
    p.save();
    QPen spoke = conductorPen(p);
    spoke.setWidthF(spoke.widthF() * 0.6);
    p.setPen(spoke);
    for (int i = 0; i < spokes; ++i) {
        const double angle = 2 * M_PI * (i + 0.5) / spokes;
        p.drawLine(top, top + QPointF(radius * std::cos(angle), radius * flat * std::sin(angle)));
    }
    p.setPen(conductorPen(p));
    p.drawEllipse(top, radius, radius * flat);
    p.restore();
    dot(p, top);
}

QPointF baseInsulator(QPainter &p, QPointF top, double height)
{
    const double width = 170;
    p.save();
    p.setBrush(QColor(245, 240, 225));
    p.drawRoundedRect(QRectF(top.x() - width / 2, top.y(), width, height), 30, 30);
    for (int rib = 1; rib <= 2; ++rib) {
        const double y = top.y() + height * rib / 3;
        p.drawLine(QPointF(top.x() - width / 2 - 30, y), QPointF(top.x() + width / 2 + 30, y));
    }
    p.restore();
    return {top.x(), top.y() + height};
}

void earth(QPainter &p, QPointF left, QPointF right)
{
    p.save();
    p.setPen(QPen(QColor(110, 90, 60), 25));
    p.drawLine(left, right);
    p.setPen(QPen(QColor(110, 90, 60), 12));
    const QLineF surface(left, right);
    for (double along = 60; along < surface.length(); along += 160) {
        const QPointF at = surface.pointAt(along / surface.length());
        p.drawLine(at, at + QPointF(-90, 110));
    }
    p.restore();
}

void coaxChoke(QPainter &p, QPointF a, QPointF b, int turns)
{
    turns = std::max(turns, 1);
    ElementFrame f(p, a, b);
    const double pitch = f.length / (turns + 1), loop = 380;
    p.save();
    p.setPen(QPen(QColor(60, 60, 60), 45, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Each loop overlaps the next, as cable wound on a former is seen.
    for (int i = 0; i < turns; ++i)
        p.drawEllipse(QRectF(pitch * i, -loop / 2, pitch * 2, loop));
    p.restore();
}

namespace {

QPointF unitVector(QPointF from, QPointF to)
{
    const double length = QLineF(from, to).length();
    return length > 0 ? (to - from) / length : QPointF(1, 0);
}

} // namespace

std::pair<QPointF, QPointF> coaxLineCable(QPainter &p, std::initializer_list<QPointF> path, double thickness, double jut,
                                          CoaxLineEnds stripped)
{
    const QPolygonF line(QList<QPointF>(path.begin(), path.end()));
    if (line.size() < 2)
        return {};
    const qsizetype last = line.size() - 1;
    const bool start = stripped == CoaxLineEnds::Both || stripped == CoaxLineEnds::Start;
    const bool end = stripped == CoaxLineEnds::Both || stripped == CoaxLineEnds::End;
    const QPointF outStart = unitVector(line[1], line[0]), outEnd = unitVector(line[last - 1], line[last]);
    const std::pair<QPointF, QPointF> tips(start ? line[0] + outStart * jut : line[0],
                                           end ? line[last] + outEnd * jut : line[last]);
    const QColor outline = p.pen().color();
    const double rim = std::max(p.pen().widthF(), 10.0);
    p.save();
    p.setBrush(Qt::NoBrush);
    // The inner conductor first: the cable covers its roots.
    p.setPen(QPen(kCopper, std::max(thickness * 0.25, 20.0), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(line[0], tips.first);
    p.drawLine(line[last], tips.second);
    p.setPen(QPen(outline, thickness + 2 * rim, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPolyline(line);
    p.setPen(QPen(QColor(60, 60, 60), thickness, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPolyline(line);
    // The bared braid: a woven grey over the end stretches.
    const double bare = 160;
    std::vector<QLineF> bared;
    if (start)
        bared.emplace_back(line[0], line[0] - outStart * std::min(bare, QLineF(line[0], line[1]).length()));
    if (end)
        bared.emplace_back(line[last], line[last] - outEnd * std::min(bare, QLineF(line[last - 1], line[last]).length()));
    for (const QBrush &weave : {QBrush(QColor(200, 200, 200)), QBrush(QColor(110, 110, 110), Qt::DiagCrossPattern)}) {
        p.setPen(QPen(weave, thickness, Qt::SolidLine, Qt::FlatCap));
        for (const QLineF &stretch : bared)
            p.drawLine(stretch);
    }
    p.restore();
    return tips;
}

std::array<QPointF, 4> bifilarSolenoid(QPainter &p, const QRectF &winding, int turns, double wire)
{
    turns = std::max(turns, 1);
    const double pitch = winding.width() / turns;
    const double left = winding.left(), right = winding.right(), top = winding.top(), bottom = winding.bottom();
    const double rise = 250;  // the second start and the first end leave a little apart
    const QColor copper(176, 100, 40), tinned(150, 150, 160);
    p.save();

    // Each wire's turn i starts at `offset` of the pitch: the two alternate.
    auto backs = [&](const QColor &colour, double offset) {
        p.setPen(QPen(colour, std::max(p.pen().widthF(), 10.0), Qt::DashLine));
        for (int i = 0; i + 1 < turns; ++i)
            p.drawLine(QPointF(left + pitch * (i + offset + 0.3), bottom), QPointF(left + pitch * (i + 1 + offset), top));
    };
    auto fronts = [&](const QColor &colour, double offset) {
        p.setPen(QPen(colour, wire, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (int i = 0; i < turns; ++i)
            p.drawLine(QPointF(left + pitch * (i + offset), top), QPointF(left + pitch * (i + offset + 0.3), bottom));
    };
    p.setBrush(Qt::NoBrush);
    backs(copper, 0.1);
    backs(tinned, 0.6);
    fronts(copper, 0.1);
    fronts(tinned, 0.6);

    const std::array<QPointF, 4> leads = {QPointF(left - 350, top), QPointF(left - 350, top - rise),
                                          QPointF(right + 350, bottom + rise), QPointF(right + 350, bottom)};
    p.setPen(QPen(copper, wire, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(left + pitch * 0.1, top), leads[0]}));
    const double firstEnd = left + pitch * (turns - 1 + 0.4);
    p.drawPolyline(QPolygonF({QPointF(firstEnd, bottom), QPointF(firstEnd, bottom + rise), leads[2]}));
    p.setPen(QPen(tinned, wire, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double secondStart = left + pitch * 0.6;
    p.drawPolyline(QPolygonF({QPointF(secondStart, top), QPointF(secondStart, top - rise), leads[1]}));
    p.drawPolyline(QPolygonF({QPointF(left + pitch * (turns - 1 + 0.9), bottom), leads[3]}));
    p.restore();
    return leads;
}

void battery(QPainter &p, QPointF positive, QPointF negative)
{
    twoTerminal(p, positive, negative, 90, [&](double body) {
        p.drawLine(QPointF(0, -200), QPointF(0, 200));
        p.save();
        QPen thick = p.pen();
        thick.setWidthF(std::max(thick.widthF() * 3, 30.0));
        p.setPen(thick);
        p.drawLine(QPointF(body, -100), QPointF(body, 100));
        p.restore();
        // The plus sign beside the positive plate.
        p.drawLine(QPointF(-160, -260), QPointF(-60, -260));
        p.drawLine(QPointF(-110, -310), QPointF(-110, -210));
    });
}

} // namespace zf::schematic

namespace zf::schematic {

void conductorSection(QPainter &p, QPointF centre, double radius)
{
    p.save();
    p.setPen(QPen(kCopper.darker(160), 15));
    p.setBrush(kCopper);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void plateSection(QPainter &p, const QRectF &plate)
{
    p.save();
    p.setPen(QPen(QColor(70, 70, 80), 15));
    p.setBrush(QColor(200, 200, 208));
    p.drawRect(plate);
    // The hatch of a cut, clipped to the plate.
    p.setClipRect(plate);
    p.setPen(QPen(QColor(110, 110, 120), 10));
    for (double x = plate.left() - plate.height(); x < plate.right(); x += 90)
        p.drawLine(QPointF(x, plate.bottom()), QPointF(x + plate.height(), plate.top()));
    p.restore();
}

void shieldSection(QPainter &p, QPointF centre, double innerRadius, double thickness, const QColor &dielectric)
{
    p.save();
    const double outer = innerRadius + thickness;
    QPainterPath ring;
    ring.addEllipse(centre, outer, outer);
    ring.addEllipse(centre, innerRadius, innerRadius);
    if (dielectric.alpha() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(dielectric);
        p.drawEllipse(centre, innerRadius, innerRadius);
    }
    p.setPen(QPen(QColor(70, 70, 80), 15));
    p.setBrush(QColor(200, 200, 208));
    p.drawPath(ring);
    p.restore();
}

} // namespace zf::schematic

namespace zf::schematic {

void zenerDiode(QPainter &p, QPointF anode, QPointF cathode)
{
    diode(p, anode, cathode);
    const QLineF line(anode, cathode);
    p.save();
    p.translate((anode + cathode) / 2);
    p.rotate(-line.angle());
    p.drawLine(QPointF(100, -110), QPointF(60, -150));
    p.drawLine(QPointF(100, 110), QPointF(140, 150));
    p.restore();
}

void lightEmittingDiode(QPainter &p, QPointF anode, QPointF cathode)
{
    diode(p, anode, cathode);
    const QLineF line(anode, cathode);
    p.save();
    p.translate((anode + cathode) / 2);
    p.rotate(-line.angle());
    for (double x : {-40.0, 60.0}) {
        const QPointF from(x, -150), to(x + 140, -290);
        p.drawLine(from, to);
        QLineF head(to, from);
        head.setLength(70);
        const double angle = head.angle();
        for (double turn : {30.0, -30.0}) {
            head.setAngle(angle + turn);
            p.drawLine(head);
        }
    }
    p.restore();
}

void potentiometer(QPainter &p, QPointF a, QPointF b)
{
    resistor(p, a, b);
    const QPointF mid = (a + b) / 2;
    const QPointF from = mid + QPointF(-250, 250), to = mid + QPointF(250, -250);
    p.drawLine(from, to);
    QLineF head(to, from);
    head.setLength(90);
    const double angle = head.angle();
    for (double turn : {25.0, -25.0}) {
        head.setAngle(angle + turn);
        p.drawLine(head);
    }
}

void switchContact(QPainter &p, QPointF a, QPointF b)
{
    twoTerminal(p, a, b, 300, [&](double body) {
        p.drawLine(QPointF(0, 0), QPointF(body, -150));
        p.save();
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(0, 0), 30, 30);
        p.drawEllipse(QPointF(body, 0), 30, 30);
        p.restore();
    });
}

void tubularResistor(QPainter &p, QPointF a, QPointF b, std::initializer_list<QColor> bands)
{
    twoTerminal(p, a, b, 1000, [&](double body) {
        p.save();
        p.setBrush(QColor(222, 196, 150));
        p.drawRoundedRect(QRectF(0, -130, body, 260), 110, 110);
        p.setPen(Qt::NoPen);
        double x = body * 0.2;
        for (const QColor &band : bands) {
            p.setBrush(band);
            p.drawRect(QRectF(x, -128, body * 0.07, 256));
            x += body * 0.14;
        }
        p.restore();
    });
}

void probeTip(QPainter &p, QPointF tip, QPointF back)
{
    const QLineF line(back, tip);
    const double length = line.length();
    p.save();
    p.translate(back);
    p.rotate(-line.angle());
    p.setBrush(QColor(200, 30, 30));
    p.drawRoundedRect(QRectF(0, -90, length * 0.65, 180), 60, 60);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(length * 0.65, 0), QPointF(length, 0));
    p.restore();
}

} // namespace zf::schematic

namespace zf::schematic {

void npnTransistor(QPainter &p, QPointF centre, double radius)
{
    const double r = radius, x = centre.x(), y = centre.y();
    p.drawEllipse(centre, r, r);
    const double barX = x - 0.3 * r, leadX = x + r / 3;
    p.save();
    QPen bar = p.pen();
    bar.setWidthF(std::max(bar.widthF() * 2.5, 30.0));
    p.setPen(bar);
    p.drawLine(QPointF(barX, y - 0.5 * r), QPointF(barX, y + 0.5 * r));
    p.restore();
    p.drawLine(QPointF(x - r, y), QPointF(barX, y));
    wire(p, {{barX, y - 0.25 * r}, {leadX, y - 0.65 * r}, {leadX, y - r}});
    const QPointF emitterKnee(leadX, y + 0.65 * r);
    wire(p, {{barX, y + 0.25 * r}, emitterKnee, {leadX, y + r}});
    // The arrow on the emitter points outwards, as in every NPN symbol.
    const QLineF along(QPointF(barX, y + 0.25 * r), emitterKnee);
    QPolygonF head;
    const QPointF tip = along.pointAt(0.9);
    QLineF side(tip, along.p1());
    side.setLength(0.3 * r);
    side.setAngle(side.angle() + 22);
    head << tip << side.p2();
    side.setAngle(side.angle() - 44);
    head << side.p2();
    p.save();
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.restore();
}

void trimmer(QPainter &p, QPointF a, QPointF b)
{
    resistor(p, a, b);
    adjustmentArrow(p, (a + b) / 2, 250, 100);
}

void regulator(QPainter &p, const QRectF &body, const QString &in, const QString &out, const QString &common)
{
    p.save();
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(body);
    p.restore();
    const double h = 170;
    text(p, QPointF(body.left() + 60, body.center().y() + h / 2), in, h);
    text(p, QPointF(body.right() - 60 - h * 0.7, body.center().y() + h / 2), out, h);
    text(p, QPointF(body.center().x() - h * 0.35, body.bottom() - 50), common, h);
}

} // namespace zf::schematic

namespace zf::schematic {

CoreWindows eiCore(QPainter &p, const QRectF &outline, double gap)
{
    const double unit = outline.width() / 6;  // an outer leg, a window's width
    const double ybar = outline.height() / 5;  // a yoke, the I
    const double left = outline.left(), top = outline.top(), right = outline.right(), bottom = outline.bottom();
    const double eBottom = bottom - ybar - gap;
    p.save();
    p.setBrush(QColor(150, 155, 165));
    QPainterPath e;
    e.moveTo(left, top);
    e.lineTo(right, top);
    e.lineTo(right, eBottom);
    e.lineTo(right - unit, eBottom);
    e.lineTo(right - unit, top + ybar);
    e.lineTo(left + 4 * unit, top + ybar);
    e.lineTo(left + 4 * unit, eBottom);
    e.lineTo(left + 2 * unit, eBottom);
    e.lineTo(left + 2 * unit, top + ybar);
    e.lineTo(left + unit, top + ybar);
    e.lineTo(left + unit, eBottom);
    e.lineTo(left, eBottom);
    e.closeSubpath();
    p.drawPath(e);
    p.drawRect(QRectF(left, bottom - ybar, outline.width(), ybar));
    p.restore();
    return {QRectF(left + unit, top + ybar, unit, eBottom - top - ybar),
            QRectF(left + 4 * unit, top + ybar, unit, eBottom - top - ybar)};
}

void windingSection(QPainter &p, const QRectF &section, int layers, double wire)
{
    p.save();
    p.setPen(QPen(p.pen().color(), std::max(p.pen().widthF() * 0.5, 6.0)));
    p.setBrush(kCopper);
    const int rows = std::max(1, int(section.height() / wire));
    const double pitch = section.height() / rows;
    for (int layer = 0; layer < layers; ++layer) {
        const double x = section.left() + wire * (layer + 0.5);
        if (x + wire / 2 > section.right() + 1)
            break;
        for (int r = 0; r < rows; ++r)
            p.drawEllipse(QPointF(x, section.top() + pitch * (r + 0.5)), wire / 2, wire / 2);
    }
    p.restore();
}

} // namespace zf::schematic

namespace zf::schematic {

void loudspeaker(QPainter &p, QPointF a, QPointF b)
{
    const double height = std::max(b.y() - a.y(), 200.0), width = height * 0.45;
    const QRectF magnet(a.x(), a.y() - height * 0.1, width, height * 1.2);
    p.drawRect(magnet);
    QPolygonF cone;
    cone << magnet.topRight() << QPointF(magnet.right() + width * 1.3, magnet.top() - height * 0.6)
         << QPointF(magnet.right() + width * 1.3, magnet.bottom() + height * 0.6) << magnet.bottomRight();
    p.drawPolygon(cone);
}

} // namespace zf::schematic
