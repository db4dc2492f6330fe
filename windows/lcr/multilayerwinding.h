#pragma once

#include <QSize>

class QLabel;
class QPainter;

namespace zf {
class Drawing;
}

// What the circular multilayer coil windows share: Wheeler's formula and the
// drawing of the winding section with its four legends.
namespace zf::multilayer {

// Wheeler: L = 0.315 a² N² / (6a + 9b + 10c) µH, with the mean radius a, the
// width b and the depth c of the winding in centimetres.
double inductance(double a, double b, double c, double turns);
// The same formula solved for the turns that give `microhenry`.
double turnsFor(double a, double b, double c, double microhenry);

// The section of a coil wound on a former around a horizontal axis, in twips.
QSize sectionSize();
void paintSection(QPainter &p);

// Puts the legends of the inner radius r, the outer radius R, the width and
// the depth beside their dimensions.
void placeLegends(Drawing *section, QLabel *r1, QLabel *r2, QLabel *width, QLabel *depth);
// The legends as an edit puts them back.
void resetLegends(QLabel *r1, QLabel *r2, QLabel *width, QLabel *depth);

} // namespace zf::multilayer
