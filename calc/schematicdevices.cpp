/*
 * Draws schematic symbols for meters, valves, diodes, resistors, switches, a transistor, a
 * regulator box, a transformer core with its windings, and a loudspeaker, in the painter's current
 * coordinates. Most two-terminal parts go through twoTerminal, which turns the painter so the lead
 * runs along x and hands the centred body length to a lambda that draws in that frame. The zener
 * and LED draw a plain diode first, then open an ElementFrame to add marks measured from the
 * diode's middle. Pen or brush changes are wrapped in save/restore so the caller's pen reaches the
 * next symbol.
 */
#include "calc/schematicframes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <vector>

// Meters, valves, semiconductors, batteries and transformers.

namespace zf::schematic {

void meter(QPainter &p, QPointF a, QPointF b)
{
    // 420 is the dial's diameter; twoTerminal shrinks it to the lead length when the leads are
    // closer than that.
    twoTerminal(p, a, b, 420, [&](double body) {
        p.drawEllipse(QRectF(0, -body / 2, body, body));
        // The needle, an arrow across the dial.
        const QPointF from(body * 0.3, body * 0.28), to(body * 0.7, -body * 0.28);
        p.drawLine(from, to);
        // The head line runs from the needle's tip back toward its tail, so turning it by ±25
        // degrees gives the two barbs.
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
    // Only one to three grids are drawn: 5 becomes 3, 0 becomes 1.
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
    // Grids share 0.9 r above the cathode evenly; with two grids band is 0.3 r, putting them at y
    // + 0.2 r and y − 0.1 r, below the anode at y − 0.55 r.
    p.save();
    const QPen solid = p.pen();
    QPen dashed = solid;
    dashed.setStyle(Qt::DashLine);
    for (int g = 0; g < grids; ++g) {
        const double gy = y + 0.5 * r - band * (g + 1);
        p.setPen(dashed);
        p.drawLine(QPointF(x - 0.45 * r, gy), QPointF(x + 0.45 * r, gy));
        // Only the grid itself is dashed; its lead is drawn solid.
        p.setPen(solid);
        // Half the envelope's chord at the grid's height, so the lead stops on the circle.
        const double edge = std::sqrt(std::max(r * r - (gy - y) * (gy - y), 0.0));
        // The first grid leaves left and the second right; a third is wired back to the cathode
        // bar's left end at x − 0.4 r.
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
        // An inverted V rising 0.6 body above the lead.
        wire(p, {{0, 0}, {body / 2, -body * 0.6}, {body, 0}});
    });
}

void ironCore(QPainter &p, QPointF a, QPointF b)
{
    const QLineF line(a, b);
    // The unit normal of a–b taken as a vector from a, so scaling it shifts the line sideways.
    const QPointF across = line.normalVector().unitVector().p2() - a;
    for (double side : {-30.0, 30.0})
        p.drawLine(line.translated(across * side));
}


std::array<QPointF, 4> bifilarSolenoid(QPainter &p, const QRectF &winding, int turns, double wire)
{
    // At least one turn, so the pitch division never divides by zero.
    turns = std::max(turns, 1);
    const double pitch = winding.width() / turns;
    const double left = winding.left(), right = winding.right(), top = winding.top(), bottom = winding.bottom();
    // Lead 1 rises and lead 2 drops by this much, so they stand clear of leads 0 and 3 beside
    // them.
    const double rise = 250;  // the second start and the first end leave a little apart
    const QColor copper(176, 100, 40), tinned(150, 150, 160);
    p.save();

    // Each wire's turn i starts at `offset` of the pitch: the two alternate.
    auto backs = [&](const QColor &colour, double offset) {
        // Back halves are dashed and drawn before any front, so the solid fronts overlay them.
        p.setPen(QPen(colour, std::max(p.pen().widthF(), 10.0), Qt::DashLine));
        // The back of turn i joins its front's bottom to the top of front i + 1, so one turn has
        // no back.
        for (int i = 0; i + 1 < turns; ++i)
            p.drawLine(QPointF(left + pitch * (i + offset + 0.3), bottom), QPointF(left + pitch * (i + 1 + offset), top));
    };
    auto fronts = [&](const QColor &colour, double offset) {
        p.setPen(QPen(colour, wire, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (int i = 0; i < turns; ++i)
            p.drawLine(QPointF(left + pitch * (i + offset), top), QPointF(left + pitch * (i + offset + 0.3), bottom));
    };
    p.setBrush(Qt::NoBrush);
    // The two wires interleave, starting at 0.1 and 0.6 of each pitch: with width 3000 and 3 turns
    // the copper fronts slant from x = 100 to 400, 1100 to 1400, and so on.
    backs(copper, 0.1);
    backs(tinned, 0.6);
    fronts(copper, 0.1);
    fronts(tinned, 0.6);

    // Order: copper start, tinned start, copper end, tinned end; the left leads sit 350 outside
    // the winding, the right ones 350 past it.
    const std::array<QPointF, 4> leads = {QPointF(left - 350, top), QPointF(left - 350, top - rise),
                                          QPointF(right + 350, bottom + rise), QPointF(right + 350, bottom)};
    p.setPen(QPen(copper, wire, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(left + pitch * 0.1, top), leads[0]}));
    // The bottom of the last copper front, at offset 0.1 + 0.3 of its pitch.
    const double firstEnd = left + pitch * (turns - 1 + 0.4);
    p.drawPolyline(QPolygonF({QPointF(firstEnd, bottom), QPointF(firstEnd, bottom + rise), leads[2]}));
    p.setPen(QPen(tinned, wire, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double secondStart = left + pitch * 0.6;
    p.drawPolyline(QPolygonF({QPointF(secondStart, top), QPointF(secondStart, top - rise), leads[1]}));
    // The last tinned front ends at 0.6 + 0.3 of its pitch.
    p.drawPolyline(QPolygonF({QPointF(left + pitch * (turns - 1 + 0.9), bottom), leads[3]}));
    p.restore();
    return leads;
}

void battery(QPainter &p, QPointF positive, QPointF negative)
{
    // 90 is the gap between the plates: the long thin plate is the positive one at x = 0, the
    // short thick one is at x = body.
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

void zenerDiode(QPainter &p, QPointF anode, QPointF cathode)
{
    diode(p, anode, cathode);
    const ElementFrame frame(p, anode, cathode);
    // The frame's destructor restores the painter, which also undoes this shift when the function
    // returns.
    p.translate(frame.length / 2, 0);  // the bends are placed from the diode's middle
    p.drawLine(QPointF(100, -110), QPointF(60, -150));
    p.drawLine(QPointF(100, 110), QPointF(140, 150));
}

void lightEmittingDiode(QPainter &p, QPointF anode, QPointF cathode)
{
    diode(p, anode, cathode);
    const ElementFrame frame(p, anode, cathode);
    p.translate(frame.length / 2, 0);  // the arrows are placed from the diode's middle
    // Two parallel arrows leave the diode's upper side toward the upper right, 100 apart.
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
}

void potentiometer(QPainter &p, QPointF a, QPointF b)
{
    resistor(p, a, b);
    // The arrow is laid in the painter's own axes, a diagonal 250 each way from the middle,
    // whatever the resistor's direction.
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
        // White fill hides the lead ends under the contact circles.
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
        // Bands start at 0.2 of the body, 0.07 wide and 0.14 apart: the sixth spans 0.9 to 0.97, a
        // seventh would start at 1.04, past the body.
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
    // After this turn the back-to-tip line runs along +x, the red grip taking its first 65%.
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
    // The base bar is at least 2.5 times the pen width, and never thinner than 30.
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
    // The arrow's tip sits 90% of the way from the bar to the emitter's knee.
    const QPointF tip = along.pointAt(0.9);
    QLineF side(tip, along.p1());
    side.setLength(0.3 * r);
    // The side, turned back from the tip toward the bar, swings +22 degrees here and −22 after the
    // −44 below, giving the two corners of the filled head.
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
    // An arrow reaching 250 around the middle, with a head 100 long.
    adjustmentArrow(p, (a + b) / 2, 250, 100);
}

void regulator(QPainter &p, const QRectF &body, const QString &in, const QString &out, const QString &common)
{
    p.save();
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(body);
    p.restore();
    // Labels are placed as if each were about 0.7 h wide: out ends 60 from the right edge, common
    // is centred under the body.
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
    // With an outline 600 by 500 and gap 10, unit and ybar are 100 and the windows span x 100–200
    // and 400–500, each 290 high.
    return {QRectF(left + unit, top + ybar, unit, eBottom - top - ybar),
            QRectF(left + 4 * unit, top + ybar, unit, eBottom - top - ybar)};
}

void windingSection(QPainter &p, const QRectF &section, int layers, double wire)
{
    p.save();
    p.setPen(QPen(p.pen().color(), std::max(p.pen().widthF() * 0.5, 6.0)));
    p.setBrush(kCopper);
    // Whole wires fitting the height, at least one; pitch then spreads them evenly, so height 100
    // and wire 30 give 3 rows 33.3 apart.
    const int rows = std::max(1, int(section.height() / wire));
    const double pitch = section.height() / rows;
    for (int layer = 0; layer < layers; ++layer) {
        const double x = section.left() + wire * (layer + 0.5);
        // Layers beyond the section's right edge (one unit tolerated) are dropped.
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
    // Only the vertical distance from a to b sizes the speaker, at least 200; b's x is not used.
    const double height = std::max(b.y() - a.y(), 200.0), width = height * 0.45;
    const QRectF magnet(a.x(), a.y() - height * 0.1, width, height * 1.2);
    p.drawRect(magnet);
    QPolygonF cone;
    cone << magnet.topRight() << QPointF(magnet.right() + width * 1.3, magnet.top() - height * 0.6)
         << QPointF(magnet.right() + width * 1.3, magnet.bottom() + height * 0.6) << magnet.bottomRight();
    p.drawPolygon(cone);
}

} // namespace zf::schematic
