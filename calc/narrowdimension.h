#pragma once

#include <QPointF>

class QPainter;

namespace zf::schematic {

// A width too narrow for a dimension line between its ends, such as a thin
// conductor's diameter: two arrows point in at the ends from outside, along
// the horizontal through `centre`, their tips `halfWidth` either side of it and
// their shafts `shaft` long. Drawn with the painter's pen.
void narrowDimension(QPainter &p, QPointF centre, double halfWidth, double shaft);

} // namespace zf::schematic
