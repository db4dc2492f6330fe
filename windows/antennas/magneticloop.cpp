/*
 * Draws magnetic loops and their coupling loop. paintLoop asks outline for the circle, octagon or
 * square path, clips the two gaps out of a box around it, and strokes it. It then places the
 * variable capacitor across the top gap and returns the bottom ends for the caller's feed.
 * paintCouplingLoop draws a ring a fifth of the loop's size inside its bottom and runs its leads
 * down into a coax.
 */
#include "windows/antennas/magneticloop.h"

#include "calc/schematic.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <cmath>

namespace zf::magneticloop {

namespace {

// Width of the top gap, in the painter's units; the capacitor spans it.
constexpr double kTuningGap = 420;

// The square's corners lie at ±r, so r is half its side. The octagon's vertices are at (±h, ±r)
// and (±r, ±h) with h = r·tan(22.5°). That makes every side 2h long: for r = 1000, h ≈ 414 and
// each side ≈ 828.
QPainterPath outline(Shape shape, QPointF c, double r)
{
    QPainterPath path;
    if (shape == Shape::Circle) {
        path.addEllipse(c, r, r);
        return path;
    }
    const double h = halfSide(shape, r);
    QPolygonF corners;
    if (shape == Shape::Square)
        corners << QPointF(c.x() + r, c.y() - r) << QPointF(c.x() + r, c.y() + r) << QPointF(c.x() - r, c.y() + r)
                << QPointF(c.x() - r, c.y() - r);
    else
        corners << QPointF(c.x() + h, c.y() - r) << QPointF(c.x() + r, c.y() - h) << QPointF(c.x() + r, c.y() + h)
                << QPointF(c.x() + h, c.y() + r) << QPointF(c.x() - h, c.y() + r) << QPointF(c.x() - r, c.y() + h)
                << QPointF(c.x() - r, c.y() - h) << QPointF(c.x() - h, c.y() - r);
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

// Where the loop crosses the vertical at `dx` from its centre, at the top (-1) or bottom (+1).
double edgeAt(Shape shape, QPointF c, double r, double dx, int side)
{
    // On the circle the crossing drops as dx grows: r = 1000, dx = 210 gives √(1000000 − 44100) ≈
    // 978. The square's and octagon's top and bottom are flat at ±r.
    const double depth = shape == Shape::Circle ? std::sqrt(r * r - dx * dx) : r;
    return c.y() + side * depth;
}

} // namespace

double halfSide(Shape shape, double radius)
{
    switch (shape) {
    case Shape::Circle: return radius;
    case Shape::Square: return radius;
    // tan(π/8) ≈ 0.414, the half-side of a regular octagon whose flat sides are r from the centre.
    case Shape::Octagon: return radius * std::tan(M_PI / 8);
    }
    // Reached only for a value outside the three enumerators.
    return radius;
}

std::pair<QPointF, QPointF> paintLoop(QPainter &p, Shape shape, QPointF centre, double radius, double feedGap)
{
    namespace s = schematic;
    // The 200 margin keeps the stroked conductor inside the clip box.
    const double reach = radius + 200;
    // The conductor is drawn whole, with the gaps cut out of it.
    QRegion keep(QRect(int(centre.x() - reach), int(centre.y() - reach), int(2 * reach), int(2 * reach)));
    // The tuning gap is cut only from the top quarter of the box, so the rest of the loop stays
    // whole.
    keep -= QRect(int(centre.x() - kTuningGap / 2), int(centre.y() - reach), int(kTuningGap), int(reach / 2));
    // With no feed gap the loop is closed at the bottom, and the two returned points coincide at
    // the bottom centre.
    if (feedGap > 0)
        keep -= QRect(int(centre.x() - feedGap / 2), int(centre.y() + reach / 2), int(feedGap), int(reach / 2));
    p.save();
    // IntersectClip keeps any clip the caller set, and save/restore stops this clip from reaching
    // later drawing.
    p.setClipRegion(keep, Qt::IntersectClip);
    s::antennaPath(p, outline(shape, centre, radius));
    p.restore();

    const double top = edgeAt(shape, centre, radius, kTuningGap / 2, -1);
    // The capacitor reaches 20 past each side of the gap, so its ends meet the conductor.
    s::variableCapacitor(p, QPointF(centre.x() - kTuningGap / 2 - 20, top), QPointF(centre.x() + kTuningGap / 2 + 20, top));
    const double bottom = edgeAt(shape, centre, radius, feedGap / 2, 1);
    return {QPointF(centre.x() - feedGap / 2, bottom), QPointF(centre.x() + feedGap / 2, bottom)};
}

void paintCouplingLoop(QPainter &p, QPointF centre, double radius, double lineBottom)
{
    namespace s = schematic;
    // A fifth of the loop's size, as it is usually made, resting on its bottom.
    const double small = radius / 5;
    // Placed so the ring's bottom, c.y() + small, is 90 above the loop's bottom.
    const QPointF c(centre.x(), centre.y() + radius - small - 90);
    const double gap = 60;
    // Where the ring meets the two verticals at ±gap from its centre: its two ends.
    const double foot = c.y() + std::sqrt(small * small - gap * gap);
    p.save();
    // At least 24 wide, and half again the current pen, so the ring stands out from thinner lines.
    p.setPen(QPen(s::kCopper, std::max(p.pen().widthF() * 1.5, 24.0), Qt::SolidLine, Qt::RoundCap));
    QPainterPath ring;
    // The arc starts at 270° + open (Qt counts counter-clockwise, 270° at the bottom) and sweeps
    // 360° − 2·open, leaving the bottom opening 2·gap wide. For example, radius 1500 gives small
    // 300 and open ≈ 11.5°. asin and sqrt need small ≥ gap, so radius must be at least 300.
    const double open = std::asin(gap / small) * 180 / M_PI;
    ring.arcMoveTo(QRectF(c.x() - small, c.y() - small, 2 * small, 2 * small), 270 + open);
    ring.arcTo(QRectF(c.x() - small, c.y() - small, 2 * small, 2 * small), 270 + open, 360 - 2 * open);
    p.drawPath(ring);
    p.restore();
    // One end runs on as the line's inner conductor, the other joins its braid.
    const double joint = centre.y() + radius + 260;
    const double inner = c.x() - gap;
    s::wire(p, {QPointF(inner, foot), QPointF(inner, joint)});
    // The other end runs 90 lower and back to 70 right of the inner conductor, where the braid
    // side is drawn.
    s::wire(p, {QPointF(c.x() + gap, foot), QPointF(c.x() + gap, joint + 90), QPointF(inner + 70, joint + 90)});
    s::coax(p, QPointF(inner, joint), QPointF(inner, lineBottom));
    s::terminal(p, QPointF(inner, lineBottom));
}

} // namespace zf::magneticloop
