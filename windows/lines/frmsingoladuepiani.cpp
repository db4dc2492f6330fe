/*
 * Computes the characteristic impedance of a round conductor centred between two ground planes as
 * Z = 138·log10(4h/(πd)), where d is the conductor's diameter and h is the planes' spacing. The
 * constructor hands the two prompts and the section drawing to LineImpedanceWindow::build, which
 * wires the calculate button to calculate.
 */
#include "windows/lines/frmsingoladuepiani.h"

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

// The conductor half way between the planes.
const QSize kDrawing(4400, 3400);
// These are drawing coordinates in the painter's units. The conductor sits at kMiddle, halfway
// between the plates' inner faces at kTop and kBottom.
constexpr double kTop = 320, kBottom = 3080, kX = 1500, kRadius = 220;
constexpr double kMiddle = (kTop + kBottom) / 2, kPartsX = 2700, kWholeX = 3600;

void paintSection(QPainter &p)
{
    sc::plateSection(p, QRectF(300, kTop - 140, 3800, 140));
    sc::plateSection(p, QRectF(300, kBottom, 3800, 140));
    sc::conductorSection(p, {kX, kMiddle}, kRadius);
    ls::diameter(p, {kX, kMiddle}, kRadius, QStringLiteral("d"));
    ls::extension(p, {kX, kMiddle}, {kPartsX + 100, kMiddle});
    const double nameX = (kPartsX + kWholeX) / 2;
    ls::dimension(p, {kPartsX, kTop}, {kPartsX, kMiddle}, QStringLiteral("h/2"), {nameX, (kTop + kMiddle) / 2});
    ls::dimension(p, {kPartsX, kMiddle}, {kPartsX, kBottom}, QStringLiteral("h/2"), {nameX, (kMiddle + kBottom) / 2});
    ls::dimension(p, {kWholeX, kTop}, {kWholeX, kBottom}, QStringLiteral("h"), {kWholeX + 250, kMiddle});
}

} // namespace

frmsingoladuepiani::frmsingoladuepiani()
    : LineImpedanceWindow(tr(" IMPEDENZA DI UNA LINEA SINGOLA TRA DUE PIANI DI TERRA"), {9500, 4000},
                          tr("DATI NON VALIDI"))
{
    QLabel *Label2 = hint("Label2", tr("separare i decimali con il punto del tastierino numerico"));
    build({{"Label1", tr("DIAMETRO  DEL CONDUTTORE  in mm. :"), "txtd", Unit("mm"), {0, HUGE_VAL}},
           {"Label3", tr("DISTANZA  TRA I DUE PIANI DI TERRA  :"), "txth", Unit("mm"), {0, HUGE_VAL}}},
          kDrawing, paintSection, nullptr, Label2);
    txtd = input(0);
    txth = input(1);
}

void frmsingoladuepiani::calculate()
{
    const double d = read(txtd), h = read(txth);
    // A zero size makes the product 0, which this test refuses.
    if (h * d < 1)
        return refuse(tr("DATI NON VALIDI"));
    // This keeps 4h/(πd) above about 1.7, so the logarithm and the impedance stay positive. For
    // example, with d = 3, h must exceed 4.
    if (h <= 4.0 / 3.0 * d)
        return refuse(tr("h deve essere > 4/3 d"));
    // Two negative sizes pass both tests.
    if (d < 0 || h < 0)
        reject();
    // Worked: d = 1 and h = 10 give 4·10/(3.14·1) ≈ 12.74, log10 ≈ 1.105 and Z ≈ 152.5 ohms.
    const Single Z = 138 * std::log10(4 * h / (3.14 * d));
    const double ohms = double(Z.value());
    showImpedance(ohms, formatPatternDigits(positive(ohms), QStringLiteral("#,##0.##")));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmsingoladuepiani)
