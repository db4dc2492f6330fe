/*
 * Implements Wheeler's multilayer coil formula in both directions and paints a cross-section of a
 * winding on a former. paintSection draws the tube and flanges, then two blocks of wire sections
 * mirrored about the axis, then the dimension lines. MultilayerCoilWindow's addSection places four
 * legends on that drawing beside those dimensions. resetLegends and showLegends switch the
 * legends' text between the dimension names and the calculated measures in centimetres.
 */
#include "windows/lcr/multilayerwinding.h"

#include "calc/drawing.h"
#include "calc/schematic.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace zf::multilayer {

double inductance(double a, double b, double c, double turns)
{
    // Example: a = 1, b = 1, c = 0.5, 10 turns give 0.315 · 1 · 100 / (6 + 9 + 5) = 31.5 / 20 =
    // 1.575 µH.
    return 0.315 * a * a * turns * turns / (6 * a + 9 * b + 10 * c);
}

double turnsFor(double a, double b, double c, double microhenry)
{
    // Inverse of inductance: with the same a, b, c, 1.575 µH gives sqrt(20 · 1.575 / 0.315) =
    // sqrt(100) = 10 turns.
    return std::sqrt((6 * a + 9 * b + 10 * c) * microhenry / (0.315 * a * a));
}

namespace {

// The geometry of the section (twips): axis, former and the two halves of the
// winding, mirrored about the axis.
constexpr double kAxis = 1900;
constexpr double kLeft = 1900, kRight = 3100;       // the winding's width
constexpr double kOuterTop = 800, kInnerTop = 1300;  // upper half: outer and inner edges
// Mirrored about the axis at 1900: kInnerBottom = 3800 - 1300 = 2500 and kOuterBottom = 3800 - 800
// = 3000.
constexpr double kInnerBottom = 2 * kAxis - kInnerTop, kOuterBottom = 2 * kAxis - kOuterTop;

} // namespace

void wireSections(QPainter &p, const QRectF &block, int columns, int rows)
{
    // Saving and restoring the painter keeps this brush and pen from leaking into whatever the
    // caller draws next.
    p.save();
    p.setBrush(QColor(250, 235, 215));
    p.drawRect(block);
    p.setBrush(schematic::kCopper);
    p.setPen(QPen(Qt::black, 8));
    const double w = block.width() / columns, h = block.height() / rows;
    // A radius of 0.42 of the smaller cell side leaves a gap between neighbouring wires. In the
    // section a cell is about 171 by 167 twips, so the radius is about 70.
    const double radius = std::min(w, h) * 0.42;
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j)
            p.drawEllipse(QPointF(block.left() + (i + 0.5) * w, block.top() + (j + 0.5) * h), radius, radius);
    p.restore();
}

QSize sectionSize() { return {4900, 3200}; }

void paintSection(QPainter &p)
{
    namespace s = zf::schematic;
    // The former: a tube under the winding and two flanges each side.
    p.save();
    p.setBrush(QColor(210, 210, 210));
    p.drawRect(QRectF(QPointF(1600, kInnerTop), QPointF(3400, kInnerTop + 80)));
    p.drawRect(QRectF(QPointF(1600, kInnerBottom - 80), QPointF(3400, kInnerBottom)));
    // One flange sits just outside each edge of the winding: the left one 80 twips before kLeft,
    // the right one starting at kRight. Each reaches 100 twips past the winding's outer edge.
    for (double x : {kLeft - 80, kRight}) {
        p.drawRect(QRectF(QPointF(x, kOuterTop - 100), QPointF(x + 80, kInnerTop + 80)));
        p.drawRect(QRectF(QPointF(x, kInnerBottom - 80), QPointF(x + 80, kOuterBottom + 100)));
    }
    p.restore();
    // Both halves use 7 turns in 3 layers, so the lower block mirrors the upper one.
    wireSections(p, QRectF(QPointF(kLeft, kOuterTop), QPointF(kRight, kInnerTop)), 7, 3);
    wireSections(p, QRectF(QPointF(kLeft, kInnerBottom), QPointF(kRight, kOuterBottom)), 7, 3);

    // The axis of the coil.
    p.save();
    p.setPen(QPen(Qt::black, 10, Qt::DashDotLine));
    p.drawLine(QPointF(1250, kAxis), QPointF(3750, kAxis));
    p.restore();

    // Extension lines, then the dimensions that the legends name.
    p.save();
    p.setPen(QPen(Qt::black, 10));
    p.drawLine(QPointF(kLeft, 650), QPointF(kLeft, 380));
    p.drawLine(QPointF(kRight, 650), QPointF(kRight, 380));
    // These extension lines carry the depth dimension at x 3550 and the radius dimensions at x
    // 1400 out to the edges they measure.
    p.drawLine(QPointF(3200, kOuterTop), QPointF(3620, kOuterTop));
    p.drawLine(QPointF(3200, kInnerTop), QPointF(3620, kInnerTop));
    p.drawLine(QPointF(1800, kOuterTop), QPointF(1320, kOuterTop));
    p.drawLine(QPointF(1580, kInnerBottom), QPointF(1320, kInnerBottom));
    p.setPen(QPen(QColor(0, 0, 160), 12));
    s::dimension(p, QPointF(kLeft, 450), QPointF(kRight, 450));           // width
    s::dimension(p, QPointF(3550, kOuterTop), QPointF(3550, kInnerTop));  // depth
    // Both radii are measured from the axis, the outer one upward and the inner one downward, so
    // the two dimension lines do not overlap.
    s::dimension(p, QPointF(1400, kAxis), QPointF(1400, kOuterTop));      // outer radius
    s::dimension(p, QPointF(1400, kAxis), QPointF(1400, kInnerBottom));   // inner radius
    p.restore();
}

} // namespace zf::multilayer

namespace zf {

void MultilayerCoilWindow::addSection()
{
    drwsezione = drawing("drwsezione", multilayer::sectionSize(), multilayer::paintSection);
    drwsezione->setShows(QCoreApplication::translate("multilayerwinding", "Sezione dell'avvolgimento"));
    lblr1 = label("lblr1", QStringLiteral("r"), {}, drwsezione);
    lblr2 = label("lblr2", QStringLiteral("R"), {}, drwsezione);
    lbllarg = label("lbllarg", QCoreApplication::translate("multilayerwinding", "larghezza"), {}, drwsezione);
    lblspessore = label("lblspessore", QCoreApplication::translate("multilayerwinding", "Spessore"), {}, drwsezione);
    // The legends take the same blue as the dimension pen, so each one reads as belonging to its
    // dimension line.
    for (QLabel *legend : {lblr1, lblr2, lbllarg, lblspessore}) {
        QPalette palette = legend->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 160));
        legend->setPalette(palette);
    }
    // r goes beside the lower, inner-radius dimension (y 2050 to 2350), and R beside the upper,
    // outer-radius one.
    drwsezione->place(lblr1, QRect(0, 2050, 1330, 300), Qt::AlignRight | Qt::AlignVCenter);
    drwsezione->place(lblr2, QRect(0, 1200, 1330, 300), Qt::AlignRight | Qt::AlignVCenter);
    drwsezione->place(lbllarg, QRect(1500, 60, 2000, 300));
    drwsezione->place(lblspessore, QRect(3650, 900, 1250, 300), Qt::AlignLeft | Qt::AlignVCenter);
}

void MultilayerCoilWindow::resetLegends()
{
    lblr1->setText(QStringLiteral("r"));
    lblr2->setText(QStringLiteral(" R "));
    lbllarg->setText(QCoreApplication::translate("multilayerwinding", "larghezza"));
    lblspessore->setText(QCoreApplication::translate("multilayerwinding", "Spessore"));
}

void MultilayerCoilWindow::showLegends(const QString &r1, const QString &r2, const QString &width,
                                       const QString &depth)
{
    lblr1->setText(r1 + QStringLiteral(" cm "));
    lblr2->setText(r2 + QStringLiteral(" cm"));
    lbllarg->setText(width + QStringLiteral(" cm"));
    lblspessore->setText(depth + QStringLiteral(" cm"));
}

} // namespace zf
