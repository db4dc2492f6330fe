/*
 * Drawing helpers for the half-wave dipole pictures, all in twips. paintWire lays out the two
 * poles, the end insulators with their rope, and the two arms on either side of the feed
 * insulator, and it returns the feed point so that the caller can draw the feed line from it.
 * paintGround, paintSupport and paintLength each set their pens between save and restore, so the
 * caller's painter state comes back unchanged.
 */
#include "windows/antennas/wiredipole.h"

#include "calc/schematic.h"

#include <QPainter>

namespace zf::wiredipole {

namespace {

// Room between an arm's end and its support: the insulator and some rope.
constexpr double kRope = 420;
// Half the width of the feed point's insulator.
constexpr double kFeedHalf = 110;

} // namespace

QPointF paintWire(QPainter &p, QPointF left, QPointF right, double feedX, double groundY)
{
    namespace s = schematic;
    // Each pole stands kRope outside its arm's end and reaches down to groundY.
    paintSupport(p, left - QPointF(kRope, 0), QPointF(left.x() - kRope, groundY));
    paintSupport(p, right + QPointF(kRope, 0), QPointF(right.x() + kRope, groundY));
    s::insulatorEnd(p, left, left - QPointF(kRope, 0));
    s::insulatorEnd(p, right, right + QPointF(kRope, 0));
    const QPointF inLeft(feedX - kFeedHalf, left.y()), inRight(feedX + kFeedHalf, right.y());
    s::antennaConductor(p, left, inLeft);
    s::antennaConductor(p, inRight, right);
    return s::dipoleFeedPoint(p, inLeft, inRight);
}

void paintGround(QPainter &p, double groundY, double width)
{
    p.save();
    p.setPen(QPen(QColor(120, 120, 120), 15));
    p.drawLine(QPointF(0, groundY), QPointF(width, groundY));
    p.restore();
}

void paintSupport(QPainter &p, QPointF top, QPointF foot)
{
    p.save();
    p.setPen(QPen(QColor(150, 150, 150), 60, Qt::SolidLine, Qt::FlatCap));
    // The top is raised 80 twips so that the pole stands above the rope it holds.
    p.drawLine(top - QPointF(0, 80), foot);
    p.restore();
}

void paintLength(QPainter &p, double left, double right, double y, double fromY, double toY)
{
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    schematic::dimension(p, {left, y}, {right, y});
    p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
    // The extension lines overshoot the dimension line by 80 twips on the far side. The direction
    // comes from fromY alone: with y = 450 and fromY = 1400, both lines end at 370.
    const double reach = y < fromY ? -80 : 80;
    p.drawLine(QPointF(left, fromY), QPointF(left, y + reach));
    p.drawLine(QPointF(right, toY), QPointF(right, y + reach));
    p.restore();
}

} // namespace zf::wiredipole
