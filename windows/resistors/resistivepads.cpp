#include "windows/resistors/resistivepads.h"

#include "calc/drawing.h"
#include "calc/schematic.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace zf {

namespace sc = schematic;

namespace {

constexpr double kTop = 500, kBottom = 1700, kMiddle = (kTop + kBottom) / 2;
const Qt::Alignment kCentre = Qt::AlignCenter, kLeft = Qt::AlignLeft | Qt::AlignVCenter,
                    kRight = Qt::AlignRight | Qt::AlignVCenter;

// A series arm from x1 to x2 on the line at y, its legend above (top line) or below.
PadNetwork::Resistor seriesArm(QPointF at, double x1, double x2, double y)
{
    const bool top = y == kTop;
    const QRect legend(int(at.x() + x1 - 150), int(at.y() + (top ? y - 480 : y + 160)), int(x2 - x1 + 300), 300);
    return {at + QPointF(x1, y), at + QPointF(x2, y), legend, kCentre, PadNetwork::Arm::Series};
}

// A shunt arm at x between the lines, its legend on the left or the right.
PadNetwork::Resistor shuntArm(QPointF at, double x, bool legendLeft, double room)
{
    const QRect legend = legendLeft ? QRect(int(at.x() + x - 120 - room), int(at.y() + kMiddle - 150), int(room), 300)
                                    : QRect(int(at.x() + x + 120), int(at.y() + kMiddle - 150), int(room), 300);
    return {at + QPointF(x, kTop), at + QPointF(x, kBottom), legend, legendLeft ? kRight : kLeft, PadNetwork::Arm::Shunt};
}

void line(PadNetwork &n, QPointF at, std::initializer_list<QPointF> points)
{
    QPolygonF polyline;
    for (QPointF p : points)
        polyline << at + p;
    n.wires.push_back(polyline);
}

void ends(PadNetwork &n, QPointF at, double width)
{
    for (double x : {0.0, width})
        for (double y : {kTop, kBottom})
            n.terminals.push_back(at + QPointF(x, y));
}

} // namespace

void PadNetwork::paint(QPainter &p) const
{
    for (const QPolygonF &w : wires)
        p.drawPolyline(w);
    for (const Resistor &r : resistors)
        sc::resistor(p, r.a, r.b);
    for (QPointF j : junctions)
        sc::dot(p, j);
    for (QPointF t : terminals)
        sc::terminal(p, t);
    for (const auto &[where, what] : texts)
        sc::text(p, where, what, 160);
}

void PadNetwork::append(const PadNetwork &other)
{
    wires.insert(wires.end(), other.wires.begin(), other.wires.end());
    resistors.insert(resistors.end(), other.resistors.begin(), other.resistors.end());
    terminals.insert(terminals.end(), other.terminals.begin(), other.terminals.end());
    junctions.insert(junctions.end(), other.junctions.begin(), other.junctions.end());
    texts.insert(texts.end(), other.texts.begin(), other.texts.end());
}

namespace pad {

PadNetwork lSection(QPointF at, bool balanced)
{
    const double width = 3800, shunt = 2600;
    PadNetwork n;
    n.resistors.push_back(seriesArm(at, 800, 1900, kTop));
    n.resistors.push_back(shuntArm(at, shunt, false, 1050));
    line(n, at, {{0, kTop}, {800, kTop}});
    line(n, at, {{1900, kTop}, {width, kTop}});
    if (balanced) {
        n.resistors.push_back(seriesArm(at, 800, 1900, kBottom));
        line(n, at, {{0, kBottom}, {800, kBottom}});
        line(n, at, {{1900, kBottom}, {width, kBottom}});
    } else {
        line(n, at, {{0, kBottom}, {width, kBottom}});
    }
    n.junctions = {at + QPointF(shunt, kTop), at + QPointF(shunt, kBottom)};
    ends(n, at, width);
    n.texts = {{at + QPointF(-600, kBottom + 750), QCoreApplication::translate("resistivepads", "lato impedenza maggiore")},
               {at + QPointF(2300, kBottom + 750), QCoreApplication::translate("resistivepads", "lato impedenza minore")}};
    return n;
}

PadNetwork tSection(QPointF at, double width, bool balanced, bool withEnds)
{
    const double mid = width / 2, arm = std::min(1000.0, mid - 300);
    const double x1 = mid - 150 - arm, x2 = mid + 150 + arm;
    PadNetwork n;
    n.resistors.push_back(seriesArm(at, x1, x1 + arm, kTop));
    n.resistors.push_back(seriesArm(at, x2 - arm, x2, kTop));
    n.resistors.push_back(shuntArm(at, mid, false, mid - 200));
    line(n, at, {{0, kTop}, {x1, kTop}});
    line(n, at, {{x1 + arm, kTop}, {x2 - arm, kTop}});
    line(n, at, {{x2, kTop}, {width, kTop}});
    if (balanced) {
        n.resistors.push_back(seriesArm(at, x1, x1 + arm, kBottom));
        n.resistors.push_back(seriesArm(at, x2 - arm, x2, kBottom));
        line(n, at, {{0, kBottom}, {x1, kBottom}});
        line(n, at, {{x1 + arm, kBottom}, {x2 - arm, kBottom}});
        line(n, at, {{x2, kBottom}, {width, kBottom}});
    } else {
        line(n, at, {{0, kBottom}, {width, kBottom}});
    }
    n.junctions = {at + QPointF(mid, kTop), at + QPointF(mid, kBottom)};
    if (withEnds)
        ends(n, at, width);
    return n;
}

PadNetwork piSection(QPointF at, double width, bool balanced, bool withEnds)
{
    // Each shunt's legend has room for a six-digit resistor with its decimals.
    const double inset = withEnds ? 1350 : 300, room = withEnds ? inset - 120 : width / 2 - inset - 200;
    const double s1 = inset, s2 = width - inset;
    PadNetwork n;
    // The shunts' legends face outwards where the ends leave room, inwards in a chain.
    n.resistors.push_back(shuntArm(at, s1, withEnds, room));
    n.resistors.push_back(shuntArm(at, s2, !withEnds, room));
    const double a = s1 + 300, b = s2 - 300;
    n.resistors.push_back(seriesArm(at, a, b, kTop));
    line(n, at, {{0, kTop}, {a, kTop}});
    line(n, at, {{b, kTop}, {width, kTop}});
    if (balanced) {
        n.resistors.push_back(seriesArm(at, a, b, kBottom));
        line(n, at, {{0, kBottom}, {a, kBottom}});
        line(n, at, {{b, kBottom}, {width, kBottom}});
    } else {
        line(n, at, {{0, kBottom}, {width, kBottom}});
    }
    for (double x : {s1, s2})
        for (double y : {kTop, kBottom})
            n.junctions.push_back(at + QPointF(x, y));
    if (withEnds)
        ends(n, at, width);
    return n;
}

PadNetwork bridgedT(QPointF at)
{
    const double width = 4200, mid = 2100, bridge = kTop - 400;
    PadNetwork n;
    n.resistors.push_back(seriesArm(at, 800, 1800, kTop));
    n.resistors.push_back(seriesArm(at, 2400, 3400, kTop));
    // The bridge runs above the series arms, its legend above it.
    PadNetwork::Resistor r3 = seriesArm(at, 1500, 2700, kTop);
    r3.a.setY(at.y() + bridge);
    r3.b.setY(at.y() + bridge);
    r3.legend.moveTop(int(at.y() + bridge - 480));
    r3.arm = PadNetwork::Arm::Bridge;
    n.resistors.push_back(r3);
    n.resistors.push_back(shuntArm(at, mid, false, 1500));
    // The series arms' legends go below the top line, clear of the bridge.
    for (int i : {0, 1})
        n.resistors[std::size_t(i)].legend.moveTop(int(at.y() + kTop + 130));
    n.resistors[0].legend.adjust(-300, 0, -300, 0);
    n.resistors[1].legend.adjust(300, 0, 300, 0);
    line(n, at, {{0, kTop}, {800, kTop}});
    line(n, at, {{1800, kTop}, {2400, kTop}});
    line(n, at, {{3400, kTop}, {width, kTop}});
    line(n, at, {{500, kTop}, {500, bridge}, {1500, bridge}});
    line(n, at, {{2700, bridge}, {3700, bridge}, {3700, kTop}});
    line(n, at, {{0, kBottom}, {width, kBottom}});
    n.junctions = {at + QPointF(500, kTop), at + QPointF(3700, kTop), at + QPointF(mid, kTop),
                   at + QPointF(mid, kBottom)};
    ends(n, at, width);
    return n;
}

} // namespace pad

std::vector<QLabel *> PadWindow::legends(Drawing *picture, const PadNetwork &network,
                                         std::initializer_list<std::pair<Id, QString>> names)
{
    std::vector<QLabel *> made;
    std::size_t i = 0;
    for (const auto &[name, caption] : names) {
        const PadNetwork::Resistor &r = network.resistors.at(i++);
        // A value on the drawing, in the result style like every other.
        QLabel *legend = result(name, Unit("Ω"), caption, {}, picture);
        picture->place(legend, r.legend, r.alignment);
        Drawing::describeValue(legend, r.arm == PadNetwork::Arm::Series  ? QCoreApplication::translate("PadWindow", "ramo serie")
                                       : r.arm == PadNetwork::Arm::Shunt ? QCoreApplication::translate("PadWindow", "ramo in derivazione")
                                                                         : QCoreApplication::translate("PadWindow", "ponte"));
        made.push_back(legend);
    }
    return made;
}

bool PadWindow::impossible(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v) || v < 0)
            return true;
    return false;
}

void PadWindow::rejectImpossible(QLineEdit *focus) { message(invalidDataMessage(), focus); }

} // namespace zf
