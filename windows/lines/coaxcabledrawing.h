#pragma once

#include "calc/schematic.h"

#include <QPainter>

namespace zf {

// The shared coax symbol returns with its own saved state still on the painter
// (its frame turned along the cable, its braid's brush), which would carry
// everything drawn after it off its place. This pops that state when it is
// left over, and does nothing once the symbol cleans up after itself.
inline void drawCoaxCable(QPainter &p, QPointF a, QPointF b, double width, double bare)
{
    const QTransform frame = p.worldTransform();
    const QBrush brush = p.brush();
    schematic::coaxCable(p, a, b, width, bare);
    if (p.worldTransform() != frame || p.brush() != brush)
        p.restore();
}

} // namespace zf
