#pragma once

#include <QRectF>

class QLabel;
class QPainter;

namespace zf {

class Legends;

namespace ehantenna {

// The two cylinders of an EH antenna, one above the other, a diameter apart,
// in the drawing's twips.
struct Cylinders {
    QRectF upper, lower;
};
Cylinders cylindersAt(double left, double top, double diameter, double length);

// The cylinders with their lengths dimensioned on the left and their diameters
// above the upper one and below the lower one.
void paintCylinders(QPainter &p, const Cylinders &c);
// Their legends at those dimensions, results that `values` declares: the
// lengths `lbll`, `lbll2`, the diameters `lbld`, `lbldd`.
void declareLegends(const Legends &values, const Cylinders &c, QLabel *&lbll, QLabel *&lbll2, QLabel *&lbld,
                    QLabel *&lbldd);

} // namespace ehantenna
} // namespace zf
