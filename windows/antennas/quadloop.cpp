/*
 * Draws a square quad loop on two crossed spreaders, closed or cut at its feed, and returns where
 * its line attaches.
 */
#include "windows/antennas/quadloop.h"

#include "calc/schematic.h"

#include <QPainter>
#include <QPen>

namespace zf::quadloop {

QPointF paintSquareLoop(QPainter &p, QPointF centre, double side, bool broken)
{
    namespace s = schematic;
    const double h = side / 2;
    const QPointF tl(centre.x() - h, centre.y() - h), tr(centre.x() + h, centre.y() - h);
    const QPointF bl(centre.x() - h, centre.y() + h), br(centre.x() + h, centre.y() + h);
    // The spreaders are fibreglass: grey, under the wire.
    p.save();
    // Drawn first, so the wire lies over them.
    p.setPen(QPen(Qt::gray, 40, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tl, br);
    p.drawLine(tr, bl);
    p.restore();
    const QPointF feed(centre.x(), centre.y() + h);
    if (!broken) {
        s::antennaConductor(p, bl, tl);
        s::antennaConductor(p, tl, tr);
        s::antennaConductor(p, tr, br);
        s::antennaConductor(p, br, bl);
        // Unbroken, the four sides close and the bottom middle is returned.
        return feed;
    }
    // The wire stops 120 short on each side of the bottom middle, a 240 opening that
    // dipoleFeedPoint fills. Its returned point is where the line leaves.
    const double gap = 120;
    s::antennaConductor(p, {feed.x() - gap, feed.y()}, bl);
    s::antennaConductor(p, bl, tl);
    s::antennaConductor(p, tl, tr);
    s::antennaConductor(p, tr, br);
    s::antennaConductor(p, br, {feed.x() + gap, feed.y()});
    return s::dipoleFeedPoint(p, {feed.x() - gap, feed.y()}, {feed.x() + gap, feed.y()});
}

} // namespace zf::quadloop
