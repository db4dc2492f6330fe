#pragma once

#include <QPointF>

#include <utility>

class QPainter;

namespace zf::magneticloop {

enum class Shape { Circle, Octagon, Square };

// The loop in `shape` around `centre`, `radius` from the centre to the middle
// of its sides (the circle's radius, half the square's side), with the tuning
// capacitor in a gap at the top. With a `feedGap` the loop is open that wide at
// the bottom too; the two ends there, left and right, are returned.
std::pair<QPointF, QPointF> paintLoop(QPainter &p, Shape shape, QPointF centre, double radius, double feedGap = 0);

// Half the length of the side that lies across the middle of the loop's left
// edge: what the typed size measures on a square or an octagon.
double halfSide(Shape shape, double radius);

// The small coupling loop inside the bottom of a loop of `radius`, its leads
// down through the loop to a coaxial line that ends at the height `lineBottom`.
void paintCouplingLoop(QPainter &p, QPointF centre, double radius, double lineBottom);

} // namespace zf::magneticloop
