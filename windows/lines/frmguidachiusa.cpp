/*
 * Works out the characteristic impedance of a round conductor on the axis of a closed square
 * trough from its diameter d and the trough's side S, and draws that cross-section with its
 * dimensions. The constructor hands the two input rows and the painter to build and keeps the two
 * fields it creates. calculate reads both fields, refuses sizes that cannot fit, and evaluates a
 * logarithm of S/d less three small corrections before showImpedance shows the result.
 */
#include "windows/lines/frmguidachiusa.h"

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

// The trough's inside, S a side, the conductor on its axis.
const QSize kDrawing(4200, 3500);
const QRectF kInside(800, 400, 2300, 2300);
// kWall is the plate thickness and kRadius the conductor's radius; kWidthY and kHeightX place the
// two S dimension lines below and to the right of the trough.
constexpr double kWall = 110, kRadius = 280, kWidthY = 3150, kHeightX = 3500;

void paintSection(QPainter &p)
{
    const QRectF &in = kInside;
    // The top and bottom plates run two wall thicknesses wider than the inside so they cover the
    // corners; the side plates span only the inside height.
    sc::plateSection(p, QRectF(in.left() - kWall, in.top() - kWall, in.width() + 2 * kWall, kWall));
    sc::plateSection(p, QRectF(in.left() - kWall, in.bottom(), in.width() + 2 * kWall, kWall));
    sc::plateSection(p, QRectF(in.left() - kWall, in.top(), kWall, in.height()));
    sc::plateSection(p, QRectF(in.right(), in.top(), kWall, in.height()));
    const QPointF centre = in.center();
    sc::conductorSection(p, centre, kRadius);
    ls::diameter(p, centre, kRadius, QStringLiteral("d"));
    for (double x : {in.left(), in.right()})
        ls::extension(p, {x, in.bottom()}, {x, kWidthY + 100});
    ls::dimension(p, {in.left(), kWidthY}, {in.right(), kWidthY}, QStringLiteral("S"), {centre.x(), kWidthY + 190});
    for (double y : {in.top(), in.bottom()})
        ls::extension(p, {in.right(), y}, {kHeightX + 100, y});
    ls::dimension(p, {kHeightX, in.top()}, {kHeightX, in.bottom()}, QStringLiteral("S"), {kHeightX + 250, centre.y()});
}

// A correction term tends to 1 as rhoPower grows; for ρ = 3, A uses q = 0.405/81 = 0.005, giving
// 1.005/0.995 ≈ 1.01005.
double factor(double k, double rhoPower)
{
    const double q = k / rhoPower;
    return (1 + q) / (1 - q);
}

} // namespace

frmguidachiusa::frmguidachiusa()
    : LineImpedanceWindow(tr(" IMPEDENZA DI UNA LINEA SINGOLA IN GUIDA QUADRATA CHIUSA"), {9500, 4000})
{
    QLabel *Label2 = hint("Label2", tr("separare i decimali con il punto del tastierino numerico"));
    build({{"Label1", tr("DIAMETRO  DEL CONDUTTORE  in mm. :"), "txtd", Unit("mm"), {0, HUGE_VAL}},
           {"Label3", tr("LARGHEZZA \" S \" DELLA GUIDA in mm :"), "txts", Unit("mm"), {0, HUGE_VAL}}},
          kDrawing, paintSection, nullptr, Label2);
    txtd = input(0);
    txts = input(1);
}

void frmguidachiusa::calculate()
{
    const double d = read(txtd), S = read(txts);
    if (!dataPresent({S, d}, MissingRule::NonPositive, txtd))
        return;
    if (S < 2 * d)
        return refuse(tr("d è sempre < di S/2"));
    // This catches negatives that pass the test above, as with d = −1 and S = −1, where S < 2d is
    // −1 < −2 and so false.
    if (d < 0 || S < 0)
        reject();
    const double rho = S / d, rho4 = std::pow(rho, 4);
    const double A = factor(0.405, rho4), B = factor(0.163, rho4 * rho4), C = factor(0.067, rho4 * rho4 * rho4);
    // For S = 3d: 138·log10 3 ≈ 65.843, plus 6.48 gives 72.323, less 2.3635, 0.480 and 0.12 gives
    // about 69.36 Ω.
    const Single Z = 138 * std::log10(rho) + 6.48 - 2.34 * A - 0.48 * B - 0.12 * C;
    const double ohms = double(Z.value());
    showImpedance(ohms, formatPatternDigits(positive(ohms), QStringLiteral("#,##0.##")));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmguidachiusa)
