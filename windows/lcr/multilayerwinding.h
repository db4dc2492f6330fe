#pragma once

#include "windows/lcr/coilwindow.h"

#include <QSize>

class QLabel;
class QPainter;
class QRectF;

namespace zf {

// What the circular multilayer coil windows share besides Wheeler's formula:
// the drawing of the winding section with its four legends.
class MultilayerCoilWindow : public CoilWindow
{
protected:
    using CoilWindow::CoilWindow;

    // Makes the section and puts the legends of the inner radius r, the outer
    // radius R, the width and the depth beside their dimensions.
    void addSection();
    // The legends as an edit puts them back.
    void resetLegends();
    // The legends of a calculated coil: each measure in centimetres.
    void showLegends(const QString &r1, const QString &r2, const QString &width, const QString &depth);

    Drawing *drwsezione;
    QLabel *lblr1, *lblr2, *lbllarg, *lblspessore;
};

} // namespace zf

namespace zf::multilayer {

// Wheeler: L = 0.315 a² N² / (6a + 9b + 10c) µH, with the mean radius a, the
// width b and the depth c of the winding in centimetres.
double inductance(double a, double b, double c, double turns);
// The same formula solved for the turns that give `microhenry`.
double turnsFor(double a, double b, double c, double microhenry);

// A cut through a winding: the wires of `columns` turns in `rows` layers.
void wireSections(QPainter &p, const QRectF &block, int columns, int rows);

// The section of a coil wound on a former around a horizontal axis, in twips.
QSize sectionSize();
void paintSection(QPainter &p);

} // namespace zf::multilayer
