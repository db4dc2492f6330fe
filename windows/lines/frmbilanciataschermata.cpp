/*
 * Computes the impedance of a balanced pair inside a round shield from the shield's inner diameter
 * D, conductor diameter d and centre spacing h, and draws the section. calculate screens the
 * inputs with two refusals, then shows Z = 276·log10(2(h/d)(1−σ²)/(1+σ²)) with σ = h/D.
 */
#include "windows/lines/frmbilanciataschermata.h"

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

const QSize kDrawing(4000, 3300);
const QPointF kCentre(1900, 1450);
// kShield is both the radius given to shieldSection and the half-length of the D dimension; the
// conductors sit kHalfSpacing either side of the centre.
constexpr double kShield = 1050, kRadius = 150, kHalfSpacing = 400, kSpacingY = 1800, kShieldY = 2950;

void paintSection(QPainter &p)
{
    sc::shieldSection(p, kCentre, kShield, 90, QColor(235, 240, 225));
    const QPointF left = kCentre - QPointF(kHalfSpacing, 0), right = kCentre + QPointF(kHalfSpacing, 0);
    sc::conductorSection(p, left, kRadius);
    sc::conductorSection(p, right, kRadius);
    ls::diameter(p, left, kRadius, QStringLiteral("d"), 200);
    for (const QPointF &c : {left, right})
        ls::extension(p, c, QPointF(c.x(), kSpacingY + 100));
    ls::dimension(p, {left.x(), kSpacingY}, {right.x(), kSpacingY}, QStringLiteral("h"), {kCentre.x(), kSpacingY + 200});
    // D inside the shield.
    for (double side : {-kShield, kShield})
        ls::extension(p, kCentre + QPointF(side, 0), QPointF(kCentre.x() + side, kShieldY + 100));
    ls::dimension(p, {kCentre.x() - kShield, kShieldY}, {kCentre.x() + kShield, kShieldY}, QStringLiteral("D"),
                  {kCentre.x(), kShieldY + 190});
}

} // namespace

frmbilanciataschermata::frmbilanciataschermata()
    : LineImpedanceWindow(tr(" IMPEDENZA DI UNA LINEA BILANCIATA SCHERMATA"), {10000, 4000})
{
    QLabel *Label2 = hint("Label2", tr("separare i decimali con il punto del tastierino numerico"));
    build({{"Label1", tr("DIAMETRO INTERNO DELLO SCHERMO  ESTERNO in mm. :"), "txtd1", Unit("mm"), {0, HUGE_VAL}},
           {"Label3", tr("DIAMETRO  DEI CONDUTTORI INTERNI in mm. :"), "txtd2", Unit("mm"), {0, HUGE_VAL}},
           {"Label4", tr("DISTANZA  TRA I CONDUTTORI INTERNI in mm"), "txtdistanza", Unit("mm"), {0, HUGE_VAL}}},
          kDrawing, paintSection, nullptr, Label2);
    txtd1 = input(0);
    txtd2 = input(1);
    txtdistanza = input(2);
}

void frmbilanciataschermata::calculate()
{
    const double D = read(txtd1), d = read(txtd2), h = read(txtdistanza);
    if (!dataPresent({h, d, D}, MissingRule::NonPositive, txtd1))
        return;
    // For D = 20 and d = 2 the spacing must stay below 16 mm.
    if (h >= D - 2 * d)
        return refuse(tr("distanza eccessiva"));
    // d equal to h passes.
    if (d > h || D <= d)
        return refuse(tr("deve essere h > di d  e  D > di  h "));
    if (d < 0 || h < 0 || D < 0)
        reject();
    const Single v = h / d;
    // Example: D = 20, d = 2, h = 6 gives v = 3, σ = 0.3, σ² = 0.09, a shield factor 0.91/1.09 ≈
    // 0.835, an argument ≈ 5.009 and Z ≈ 193.14 Ohm. For any nonzero σ the factor is below 1, so
    // the shield lowers Z below 276·log10(2h/d).
    const double sigma = h / D, sigma2 = sigma * sigma;
    const double Z = 276 * std::log10(2 * double(v.value()) * (1 - sigma2) / (1 + sigma2));
    showImpedance(Z, formatPatternDigits(positive(Z), QStringLiteral("#,##0.##")));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmbilanciataschermata)
