/*
 * Lays out an EH antenna's two cylinders, draws them with their dimensions and places the result
 * legends beside those dimensions. cylindersAt fixes the geometry. paintCylinders and
 * declareLegends both take their positions from the same Cylinders and the same offsets, so each
 * legend stays on the dimension line it labels.
 */
#include "windows/antennas/ehantenna.h"

#include "calc/legends.h"
#include "calc/schematic.h"

#include <QLabel>
#include <QPainter>

namespace zf::ehantenna {

namespace {

// Length dimensions run 250 twips left of the cylinders; diameter dimensions run 380 twips above
// the upper cylinder and below the lower one.
constexpr double kLengthOffset = 250, kDiameterOffset = 380;

double upperDimension(const Cylinders &c) { return c.upper.top() - kDiameterOffset; }
double lowerDimension(const Cylinders &c) { return c.lower.bottom() + kDiameterOffset; }

} // namespace

Cylinders cylindersAt(double left, double top, double diameter, double length)
{
    const QRectF upper(left, top, diameter, length);
    // The lower cylinder starts one diameter below the upper one's end. With top 300, length 1000
    // and diameter 200, the upper spans 300 to 1300 and the lower 1500 to 2500.
    return {upper, upper.translated(0, length + diameter)};
}

void paintCylinders(QPainter &p, const Cylinders &c)
{
    namespace s = schematic;
    s::cylinder(p, c.upper);
    s::cylinder(p, c.lower);
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    const double x = c.upper.left() - kLengthOffset;
    for (const QRectF &body : {c.upper, c.lower})
        s::dimension(p, {x, body.top()}, {x, body.bottom()});
    s::dimension(p, {c.upper.left(), upperDimension(c)}, {c.upper.right(), upperDimension(c)});
    s::dimension(p, {c.lower.left(), lowerDimension(c)}, {c.lower.right(), lowerDimension(c)});
    p.setPen(QPen(Qt::darkBlue, 8, Qt::DotLine));
    for (const QRectF &body : {c.upper, c.lower}) {
        // Dotted extension lines start 60 twips beyond the length dimension and reach each end of
        // each cylinder.
        p.drawLine(QPointF(x - 60, body.top()), QPointF(body.left(), body.top()));
        p.drawLine(QPointF(x - 60, body.bottom()), QPointF(body.left(), body.bottom()));
    }
    for (double side : {c.upper.left(), c.upper.right()})
        p.drawLine(QPointF(side, upperDimension(c) - 60), QPointF(side, c.upper.top()));
    for (double side : {c.lower.left(), c.lower.right()})
        p.drawLine(QPointF(side, c.lower.bottom()), QPointF(side, lowerDimension(c) + 60));
    p.restore();
}

void declareLegends(const Legends &values, const Cylinders &c, QLabel *&lbll, QLabel *&lbll2, QLabel *&lbld,
                    QLabel *&lbldd)
{
    // Length legends are 1500 twips wide and right-aligned, ending 100 twips left of the length
    // dimension. Diameter legends start 120 twips right of the upper cylinder.
    const int right = int(c.upper.left() - kLengthOffset) - 100;
    const Qt::Alignment onTheLeft = Qt::AlignRight | Qt::AlignVCenter, onTheRight = Qt::AlignLeft | Qt::AlignVCenter;
    lbll = values("lbll", {}, QRect(right - 1500, int(c.upper.center().y()) - 150, 1500, 300), onTheLeft);
    lbll2 = values("lbll2", {}, QRect(right - 1500, int(c.lower.center().y()) - 150, 1500, 300), onTheLeft);
    const int beside = int(c.upper.right()) + 120;
    lbld = values("lbld", {}, QRect(beside, int(upperDimension(c)) - 150, 1300, 300), onTheRight);
    lbldd = values("lbldd", {}, QRect(beside, int(lowerDimension(c)) - 150, 1300, 300), onTheRight);
}

} // namespace zf::ehantenna
