#pragma once

class QPainter;

namespace zf::antennadimension {

// A dimension of a vertical length, drawn along x = `x` from `top` to `bottom`,
// with dotted lines across to the points it measures, at x = `topFrom` and
// x = `bottomFrom`.
void height(QPainter &p, double x, double top, double bottom, double topFrom, double bottomFrom);
// A dimension of a horizontal length, drawn along y = `y` from `left` to
// `right`, with dotted lines to the points it measures, at y = `from`.
void width(QPainter &p, double y, double left, double right, double from);

} // namespace zf::antennadimension
