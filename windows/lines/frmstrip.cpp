/*
 * Computes the impedance of two parallel strips of width S spaced d apart as Z = 377·d/S, accepted
 * only when S is at least ten times d. The constructor passes both prompts and the section drawing
 * to LineImpedanceWindow::build. The note under the fields states the proportion the formula
 * needs.
 */
#include "windows/lines/frmstrip.h"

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

// Two strips S wide, d apart, one above the other.
const QSize kDrawing(4200, 3000);
// These are coordinates in the painter's units. The strips span kLeft to kRight, and their faces
// at kUpper and kLower set the drawn gap d.
constexpr double kLeft = 700, kRight = 2900, kThickness = 90, kUpper = 1000, kLower = 1700;
constexpr double kWidthY = 2450, kGapX = 3400;

void paintSection(QPainter &p)
{
    sc::plateSection(p, QRectF(kLeft, kUpper - kThickness, kRight - kLeft, kThickness));
    sc::plateSection(p, QRectF(kLeft, kLower, kRight - kLeft, kThickness));
    for (double x : {kLeft, kRight})
        ls::extension(p, {x, kLower + kThickness}, {x, kWidthY + 100});
    ls::dimension(p, {kLeft, kWidthY}, {kRight, kWidthY}, QStringLiteral("S"), {(kLeft + kRight) / 2, kWidthY + 190});
    for (double y : {kUpper, kLower})
        ls::extension(p, {kRight, y}, {kGapX + 100, y});
    ls::dimension(p, {kGapX, kUpper}, {kGapX, kLower}, QStringLiteral("d"), {kGapX + 250, (kUpper + kLower) / 2});
}

} // namespace

frmstrip::frmstrip()
    : LineImpedanceWindow(tr(" IMPEDENZA DI UNA LINEA  A STRIP PARALLELI"), {9000, 3600})
{
    // The proportion the formula needs stands where the other windows have their hint.
    QLabel *Label2 = note("Label2", tr(" \" S \"  >  10 volte  \" d \""));
    build({{"Label1", tr("DISTANZA DEGLI STRIP  in mm. :"), "txtd", Unit("mm"), {0, HUGE_VAL}},
           {"Label3", tr("LUNGHEZZA DEGLI STRIP  in mm :"), "txts", Unit("mm"), {0, HUGE_VAL}}},
          kDrawing, paintSection, nullptr, Label2);
    txtd = input(0);
    txts = input(1);
}

void frmstrip::calculate()
{
    const double d = read(txtd), S = read(txts);
    if (!dataPresent({S, d}, MissingRule::NonPositive, txtd))
        return;
    // The proportion is enforced before the formula runs. At the limit S = 10d the impedance is
    // 377/10 = 37.7 ohms, the highest this window can show.
    if (S < 10 * d)
        return refuse(tr("S > =  10 d "));
    if (d < 0 || S < 0)
        reject();
    // Worked: d = 2 and S = 40 give 377·2/40 = 18.85 ohms.
    const Single Z = 377 * d / S;
    const double ohms = double(Z.value());
    showImpedance(ohms, formatPatternDigits(positive(ohms), QStringLiteral("#,##0.##")));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmstrip)
