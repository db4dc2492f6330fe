/*
 * Computes the impedance of a balanced pair centred between two parallel ground planes from
 * conductor diameter d and plane spacing h, and draws the section with the pair h/4 from each
 * plane. calculate refuses planes closer than 4d and shows Z = 276·log10(2h/(3.1415·d)), held as a
 * Single.
 */
#include "windows/lines/frmbilanciataduepiani.h"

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

// The conductors a quarter of h from each plane, half of h apart.
const QSize kDrawing(4400, 3400);
constexpr double kTop = 320, kBottom = 3080, kX = 1500, kRadius = 170;
// With kTop = 320 and kBottom = 3080 the span is 2760, so the conductors sit at 1010 and 2390,
// each 690 in from its plate.
constexpr double kUpper = kTop + (kBottom - kTop) / 4, kLower = kBottom - (kBottom - kTop) / 4;
constexpr double kPartsX = 2700, kWholeX = 3600;

void paintSection(QPainter &p)
{
    // The upper plate is drawn above kTop and the lower one below kBottom, so the h dimension
    // spans exactly the gap between their faces.
    sc::plateSection(p, QRectF(300, kTop - 140, 3800, 140));
    sc::plateSection(p, QRectF(300, kBottom, 3800, 140));
    sc::conductorSection(p, {kX, kUpper}, kRadius);
    sc::conductorSection(p, {kX, kLower}, kRadius);
    ls::diameterAcross(p, {kX, kUpper}, kRadius, QStringLiteral("d"));
    // The upper one starts past the arrows that mark d.
    ls::extension(p, {kX + kRadius + 350, kUpper}, {kPartsX + 100, kUpper});
    ls::extension(p, {kX + kRadius, kLower}, {kPartsX + 100, kLower});
    const double nameX = (kPartsX + kWholeX) / 2;
    ls::dimension(p, {kPartsX, kTop}, {kPartsX, kUpper}, QStringLiteral("h/4"), {nameX, (kTop + kUpper) / 2});
    ls::dimension(p, {kPartsX, kUpper}, {kPartsX, kLower}, QStringLiteral("h/2"), {nameX, (kUpper + kLower) / 2});
    ls::dimension(p, {kPartsX, kLower}, {kPartsX, kBottom}, QStringLiteral("h/4"), {nameX, (kLower + kBottom) / 2});
    ls::dimension(p, {kWholeX, kTop}, {kWholeX, kBottom}, QStringLiteral("h"), {kWholeX + 250, (kTop + kBottom) / 2});
}

} // namespace

frmbilanciataduepiani::frmbilanciataduepiani()
    : LineImpedanceWindow(tr(" IMPEDENZA DI UNA LINEA BILANCIATA TRA DUE PIANI DI TERRA"), {9500, 4000})
{
    QLabel *Label2 = hint("Label2", tr("separare i decimali con il punto del tastierino numerico"));
    build({{"Label1", tr("DIAMETRO  DEI CONDUTTORI  in mm. :"), "txtd", Unit("mm"), {0, HUGE_VAL}},
           {"Label3", tr("DISTANZA  TRA I DUE PIANI DI TERRA  :"), "txth", Unit("mm"), {0, HUGE_VAL}}},
          kDrawing, paintSection, nullptr, Label2);
    txtd = input(0);
    txth = input(1);
}

void frmbilanciataduepiani::calculate()
{
    const double d = read(txtd), h = read(txth);
    if (!dataPresent({h, d}, MissingRule::NonPositive, txtd))
        return;
    // h equal to 4d passes and is the smallest spacing accepted; there 2h/(3.1415·d) ≈ 2.546 and Z
    // ≈ 112 Ohm, the lowest impedance shown for positive sizes.
    if (h < 4 * d)
        return refuse(tr("deve essere : h > 4 d"));
    if (d < 0 || h < 0)
        reject();
    // For d = 2 mm and h = 10 mm, 20/6.283 ≈ 3.183 and Z ≈ 138.79 Ohm; the value is kept in single
    // precision, then widened for display.
    const Single Z = 276 * std::log10(2 * h / (3.1415 * d));
    const double ohms = double(Z.value());
    showImpedance(ohms, formatPatternDigits(positive(ohms), QStringLiteral("#,##0.##")));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmbilanciataduepiani)
