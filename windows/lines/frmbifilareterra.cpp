/*
 * Computes the impedance of a two-wire line parallel to a ground plane from wire diameter d,
 * spacing S and height h, and draws the section with the plane beneath. calculate screens the
 * three millimetre inputs, refuses geometries where d exceeds S or h, and shows Z =
 * 276·log10((2S/d)/√(1 + (S/2h)²)).
 */
#include "windows/lines/frmbifilareterra.h"

#include "calc/checked.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

namespace zf {

namespace {

namespace sc = schematic;
namespace ls = linesection;

const QSize kDrawing(4400, 3000);
const QPointF kLeft(1300, 1200), kRight(2700, 1200);
constexpr double kRadius = 200, kPlaneTop = 2450, kSpacingY = 1750, kHeightX = 3500;

// The plane's top edge lies at kPlaneTop; h is dimensioned vertically at kHeightX from the right
// conductor's centre down to that edge, with an extension line drawn across from the conductor.
void paintSection(QPainter &p)
{
    sc::plateSection(p, QRectF(300, kPlaneTop, 3800, 150));
    sc::conductorSection(p, kLeft, kRadius);
    sc::conductorSection(p, kRight, kRadius);
    ls::diameter(p, kLeft, kRadius, QStringLiteral("d"));
    // S between the centres, h from the plane up to them.
    for (const QPointF &c : {kLeft, kRight})
        ls::extension(p, c, QPointF(c.x(), kSpacingY + 100));
    ls::dimension(p, {kLeft.x(), kSpacingY}, {kRight.x(), kSpacingY}, QStringLiteral("S"),
                  {(kLeft.x() + kRight.x()) / 2, kSpacingY + 200});
    ls::extension(p, kRight, QPointF(kHeightX + 100, kRight.y()));
    ls::dimension(p, {kHeightX, kRight.y()}, {kHeightX, kPlaneTop}, QStringLiteral("h"),
                  {kHeightX + 250, (kRight.y() + kPlaneTop) / 2});
}

} // namespace

frmbifilareterra::frmbifilareterra()
    : LineImpedanceWindow(tr(" IMPEDENZA DI UNA LINEA BIFILARE CON PIANO DI TERRA"), {9500, 3800})
{
    QLabel *Label2 = hint("Label2", tr("separare i decimali con il punto del tastierino numerico"));
    build({{"Label1", tr("DIAMETRO  DEI CONDUTTORI  in mm. :"), "txtd", Unit("mm"), {0, HUGE_VAL}},
           {"Label3", tr("DISTANZA  TRA I CONDUTTORI in mm :"), "txts", Unit("mm"), {0, HUGE_VAL}},
           {"Label4", tr("DISTANZA  DAL PIANO DI TERRA in mm :"), "txth", Unit("mm"), {0, HUGE_VAL}}},
          kDrawing, paintSection, nullptr, Label2);
    txtd = input(0);
    txts = input(1);
    txth = input(2);
}

void frmbifilareterra::calculate()
{
    const double d = read(txtd), S = read(txts), h = read(txth);
    if (!dataPresent({S, h, d}, MissingRule::NonPositive, txtd))
        return;
    // d equal to S or to h passes; a refusal returns before any result is shown.
    if (d > h || d > S)
        return refuse(tr("d < s   -   d < h"));
    // Two negative sizes can pass both tests.
    if (d < 0 || S < 0 || h < 0)
        reject();
    const Single hs = h, twoH = Single(2.0) * hs;
    // Example: d = 2, S = 20, h = 10 gives ratio 1, 2S/d = 20, 20/√2 ≈ 14.14 and Z ≈ 317.54 Ohm.
    // As h grows the ratio tends to 0 and Z approaches the open-line value 276·log10(2S/d).
    const double ratio = S / double(twoH.value());
    // The plane mirrors the pair 2h below it: the images lower the spacing ratio.
    const double Z = 276 * std::log10(2 * S / d / std::sqrt(1 + ratio * ratio));
    showImpedance(Z, formatPatternDigits(positive(Z), QStringLiteral("#,##0.##")));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmbifilareterra)
