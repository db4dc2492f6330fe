/*
 * Draws the two inward arrows of a narrow dimension with the painter's current pen.
 */
#include "calc/narrowdimension.h"

#include <QLineF>
#include <QPainter>

namespace zf::schematic {

void narrowDimension(QPainter &p, QPointF centre, double halfWidth, double shaft)
{
    // Side −1 draws the left arrow and 1 the right; each shaft starts `shaft` beyond its tip and
    // ends at it.
    for (double side : {-1.0, 1.0}) {
        const QPointF tip(centre.x() + side * halfWidth, centre.y());
        const QLineF arrow(tip + QPointF(side * shaft, 0), tip);
        p.drawLine(arrow);
        QLineF head(tip, arrow.p1());
        // Each barb is 100 units from the tip, turned 20° either way from the shaft.
        head.setLength(100);
        const double angle = head.angle();
        for (double turn : {20.0, -20.0}) {
            head.setAngle(angle + turn);
            p.drawLine(head);
        }
    }
}

} // namespace zf::schematic
