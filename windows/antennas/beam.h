#pragma once

class QPainter;
class QPointF;

namespace zf::beam {

// A beam seen from above: the boom runs left to right at `boomY`, from
// `left` to `right`, the elements cross it upright.
void paintBoom(QPainter &p, double left, double right, double boomY);
// An element `length` twips long, centred on the boom at `x` and clamped to it.
void paintElement(QPainter &p, double x, double boomY, double length);

} // namespace zf::beam
