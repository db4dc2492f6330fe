/*
 * Works out the impedance of two parallel round wires in free space from their diameter d and
 * centre spacing h, and draws the labelled cross-section. The constructor builds both millimetre
 * fields and keeps their pointers; calculate reads them, screens the values and shows Z =
 * 276·log10(2h/d).
 */
#include "windows/lines/frmbifilareaperta.h"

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

const QSize kDrawing(4200, 2800);
const QPointF kLeft(1300, 1300), kRight(2900, 1300);
constexpr double kRadius = 220, kDimensionY = 2150;

// Both conductors sit on one row; the h dimension runs along kDimensionY below them, with its name
// 230 twips under the line's midpoint.
void paintSection(QPainter &p)
{
    sc::conductorSection(p, kLeft, kRadius);
    sc::conductorSection(p, kRight, kRadius);
    ls::diameter(p, kLeft, kRadius, QStringLiteral("d"));
    // h runs between the centres.
    for (const QPointF &c : {kLeft, kRight})
        ls::extension(p, c, QPointF(c.x(), kDimensionY + 100));
    ls::dimension(p, {kLeft.x(), kDimensionY}, {kRight.x(), kDimensionY}, QStringLiteral("h"),
                  {(kLeft.x() + kRight.x()) / 2, kDimensionY + 230});
}

} // namespace

frmbifilareaperta::frmbifilareaperta()
    : LineImpedanceWindow(tr(" IMPEDENZA DI UNA LINEA BIFILARE APERTA"), {9000, 3600})
{
    QLabel *Label6 = note("Label6", tr("RISULTATI  VALIDI  PER  h >> d"));
    QLabel *Label2 = hint("Label2", tr("separare i decimali con il punto del tastierino numerico"));
    build({{"Label1", tr("DIAMETRO  CONDUTTORI  in mm. (d) :"), "txtd", Unit("mm"), {0, HUGE_VAL}},
           {"Label3", tr("DISTANZA  in mm (h)  :"), "txtdistanza", Unit("mm"), {0, HUGE_VAL}}},
          kDrawing, paintSection, Label6, Label2);
    txtd = input(0);
    txtdistanza = input(1);
}

void frmbifilareaperta::calculate()
{
    const double d = read(txtd), h = read(txtdistanza);
    if (!dataPresent({h, d}, MissingRule::NonPositive, txtd))
        return;
    // Two negative sizes pass the product; so do wires closer than their
    // radius, which leave no positive impedance.
    if (d < 0 || h < 0)
        reject();
    // 2h is formed as a Single and widened back to double before the ratio; for d = 2 mm and h =
    // 100 mm, 2h/d = 100, so Z = 276·2 = 552 Ohm.
    const Single hs = h, twoH = Single(2.0) * hs;
    const double Z = 276 * std::log10(double(twoH.value()) / d);
    // The negated test also catches a NaN; h = 1, d = 2 gives log10(1) = 0 and is rejected.
    if (!(Z > 0))
        reject();
    showImpedance(Z, formatPatternDigits(checkFinite(Z), QStringLiteral("#,##0.#")));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmbifilareaperta)
