/*
 * Draws the dimension lines of the antenna pictures and formats the lengths they label. Each
 * dimension is drawn first with a solid dark blue pen 15 twips wide. A dotted pen 10 twips wide
 * then carries lines from the measured points across to it, ending 80 twips past it through past.
 * Save and restore give the caller back its pen.
 */
#include "windows/antennas/antennadimension.h"

#include "calc/checked.h"
#include "calc/numbers.h"
#include "calc/schematic.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

namespace zf::antennadimension {

namespace {

// The dotted line runs a little past the dimension, away from what it measures.
double past(double from, double to) { return to + (to < from ? -80 : 80); }

} // namespace

void height(QPainter &p, double x, double top, double bottom, double topFrom, double bottomFrom)
{
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    schematic::dimension(p, {x, top}, {x, bottom});
    p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
    p.drawLine(QPointF(topFrom, top), QPointF(past(topFrom, x), top));
    p.drawLine(QPointF(bottomFrom, bottom), QPointF(past(bottomFrom, x), bottom));
    p.restore();
}

void width(QPainter &p, double y, double left, double right, double from)
{
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    schematic::dimension(p, {left, y}, {right, y});
    p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
    p.drawLine(QPointF(left, from), QPointF(left, past(from, y)));
    p.drawLine(QPointF(right, from), QPointF(right, past(from, y)));
    p.restore();
}

bool fits(const QLabel *legend, const QString &text)
{
    return legend->fontMetrics().horizontalAdvance(text) <= legend->contentsRect().width();
}

QString centimetres(double cm)
{
    // From 100 cm up, the whole number from Int16 is shown, so 150.4 cm gives 150. Below a metre,
    // formatFixedDigits writes the value itself.
    const Int16 whole = cm;
    return std::fabs(cm) >= 100 ? formatGeneral(int(whole)) : formatFixedDigits(cm, 0);
}

} // namespace zf::antennadimension
