#pragma once

// The drawing frames that the shared schematic symbols are built on; only the
// schematic*.cpp files include this, the windows use calc/schematic.h.

#include "calc/schematic.h"

#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace zf::schematic {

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

// The slanted arrow across a part that the user adjusts.
void adjustmentArrow(QPainter &p, QPointF mid, double reach, double headLength);

// A frame where the element runs along x from a, "below" being +y.
struct ElementFrame {
    ElementFrame(QPainter &painter, QPointF a, QPointF b) : p(painter), length(QLineF(a, b).length())
    {
        p.save();
        p.translate(a);
        p.rotate(-QLineF(a, b).angle());
    }
    ~ElementFrame() { p.restore(); }
    ElementFrame(const ElementFrame &) = delete;
    ElementFrame &operator=(const ElementFrame &) = delete;
    QPainter &p;
    double length;
};

// The pen of an antenna conductor: thicker than a circuit wire, in copper.
inline QPen conductorPen(const QPainter &p)
{
    return QPen(kCopper, std::max(p.pen().widthF() * 2.5, 40.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace zf::schematic
