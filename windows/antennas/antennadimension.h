#pragma once

class QLabel;
class QPainter;
class QString;

namespace zf::antennadimension {

// A dimension of a vertical length, drawn along x = `x` from `top` to `bottom`,
// with dotted lines across to the points it measures, at x = `topFrom` and
// x = `bottomFrom`.
void height(QPainter &p, double x, double top, double bottom, double topFrom, double bottomFrom);
// A dimension of a horizontal length, drawn along y = `y` from `left` to
// `right`, with dotted lines to the points it measures, at y = `from`.
void width(QPainter &p, double y, double left, double right, double from);

// True when `text` fits the place of `legend` on its drawing: a number wider
// than its place would show cut, as another number.
bool fits(const QLabel *legend, const QString &text);

// A length in centimetres as an antenna's sheet keeps it: a whole number held
// in 16 bits (halves to even; a fault beyond them), with decimals below a
// metre so that it still shows three digits.
QString centimetres(double cm);

} // namespace zf::antennadimension
