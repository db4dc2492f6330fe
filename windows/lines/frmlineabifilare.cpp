/*
 * Works out four per-metre quantities for two equal wires in the air above the earth: the
 * capacitance between the wires, the capacitance of one wire to earth, the resulting capacitance
 * of the pair over the earth, and the loop inductance. The inputs are the wire diameter and
 * spacing in millimetres and the height in metres. calculate converts the height to millimetres so
 * all three sizes share one unit before they reach the overhead helpers. Each label stores the
 * unrounded value while its text shows a rounded one. An edit of any field resets the four
 * results, and the calculate button fills them again.
 */
#include "windows/lines/frmlineabifilare.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

namespace sc = schematic;
namespace ls = linesection;

// Not to scale: the wires are millimetres thick, metres above the earth.
const QSize kDrawing(4400, 3000);
// The two wire centres, drawn 1400 units apart on one level; kEarth is the ground line and
// kSpacingY and kHeightX place the D and h dimension lines.
const QPointF kLeft(1200, 1000), kRight(2600, 1000);
constexpr double kRadius = 180, kEarth = 2650, kSpacingY = 1500, kHeightX = 3500;

void paintSection(QPainter &p)
{
    sc::earth(p, {200, kEarth}, {4200, kEarth});
    sc::conductorSection(p, kLeft, kRadius);
    sc::conductorSection(p, kRight, kRadius);
    ls::diameter(p, kLeft, kRadius, QStringLiteral("d"));
    for (const QPointF &c : {kLeft, kRight})
        ls::extension(p, c, QPointF(c.x(), kSpacingY + 100));
    ls::dimension(p, {kLeft.x(), kSpacingY}, {kRight.x(), kSpacingY}, QStringLiteral("D"),
                  {(kLeft.x() + kRight.x()) / 2, kSpacingY + 200});
    // The height is dimensioned from the right wire only, as both wires hang at the same height.
    ls::extension(p, kRight, {kHeightX + 100, kRight.y()});
    ls::dimension(p, {kHeightX, kRight.y()}, {kHeightX, kEarth}, QStringLiteral("h"),
                  {kHeightX + 250, (kRight.y() + kEarth) / 2});
}

const char *const kBetween = QT_TRANSLATE_NOOP("frmlineabifilare", "LA CAPACITA' TRA I DUE FILI E'  "),
                 *const kToEarth = QT_TRANSLATE_NOOP("frmlineabifilare", "LA CAPACITA' VERSO TERRA E'  "),
                 *const kResulting = QT_TRANSLATE_NOOP("frmlineabifilare", "LA CAPACITA' RISULTANTE E'  "),
                 *const kInductance = QT_TRANSLATE_NOOP("frmlineabifilare", "L'INDUTTANZA TRA I FILI E'  "),
                 *const kPerMetre = QT_TRANSLATE_NOOP("frmlineabifilare", " pF PER METRO");
// Grouped thousands with at most one decimal, used for the two single capacitances.
const QString kOneDecimal = QStringLiteral("#,##0.#");

} // namespace

frmlineabifilare::frmlineabifilare()
    : LineGeometryWindow(tr("CAPACITA' E INDUTTANZA DI UNA LINEA AEREA BIFILARE"), {9500, 4000})
{
    QGridLayout *inputs =
        promptsAndFields({{"Label1", tr("DIAMETRO DEL FILO IN MILLIMETRI"), "txtd", Unit("mm"), {0, HUGE_VAL}},
                          {"Label2", tr("DISTANZA TRA I FILI IN MILLIMETRI"), "txtdistanza", Unit("mm"), {0, HUGE_VAL}},
                          {"Label4", tr("DISTANZA DAL SUOLO  IN METRI"), "txth", Unit("m"), {0, HUGE_VAL}}});
    txtd = input(0);
    txtdistanza = input(1);
    txth = input(2);
    const QString value = QStringLiteral("99.999,9");
    lblcd = result("lblcd", Unit("pF/m"));
    reserve(lblcd, {tr(kBetween) + value + tr(kPerMetre)});
    lblct = result("lblct", Unit("pF/m"));
    reserve(lblct, {tr(kToEarth) + value + tr(kPerMetre)});
    lblc = result("lblc", Unit("pF/m"));
    // The extra character widens the reserved text for values shown with up to two decimals rather
    // than one.
    reserve(lblc, {tr(kResulting) + value + QStringLiteral("5") + tr(kPerMetre)});
    lblind = result("lblind", Unit("µH/m"));
    reserve(lblind, {tr(kInductance) + value + QStringLiteral("9") + overhead::microhenryPerMetre()});
    QLabel *Label3 = note("Label3", tr("I DUE FILI DEVONO AVERE DIAMETRO UGUALE E LA DISTANZA DAL SUOLO SI "
                                                   "SUPPONE TALE  DA NON INFLUENZARE L'INDUTTANZA DELLA LINEA"));
    Drawing *Picture1 = drawing("Picture1", kDrawing, paintSection);
    Picture1->setShows(tr("Sezione della linea bifilare"));
    QPushButton *cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    QPushButton *cmdesci = button("cmdesci", tr("E S C I"));

    setBody(row({column({inputs, lblcd, lblct, lblc, lblind, Label3, nullptr}), Picture1}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lblcd, lblct, lblc, lblind}, {txtd, txtdistanza, txth});
    calculateOn(cmdcalcola, {lblcd, lblct, lblc, lblind}, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmlineabifilare::calculate()
{
    // The height becomes millimetres here, so the checks and the helpers compare it directly with
    // d and D.
    const double d = read(txtd), D = read(txtdistanza), h = read(txth) * 1000;
    if (!dataPresent({h, D, d}, MissingRule::Zero, txtd))
        return;
    // Two negative sizes pass the product; wires closer than half their
    // diameter, or lower than a quarter of it, give no capacitance.
    if (d < 0 || D < 0 || h < 0 || 2 * D <= d || 4 * h <= d)
        reject();
    // For d = 2 and D = 100: log10(100) = 2, so the capacitance between the wires is 12.1 / 2 =
    // 6.05 pF/m.
    const double spacing = std::log10(2 * D / d);
    const double betweenPF = 1000 * 0.0121 / spacing, toEarthPF = overhead::capacitanceToEarth(h, d);
    const QString between = formatPatternDigits(positive(betweenPF), kOneDecimal);
    const QString toEarth = formatPatternDigits(positive(toEarthPF), kOneDecimal);
    // The line with the earth under it, not the wires' two capacitances added.
    const double exactC = positive(overhead::pairCapacitanceAboveEarth(D, h, d));
    // Two decimals for the text only; put below still receives exactC.
    const double C = roundedFixed(exactC, 2);
    const double exactL = overhead::loopInductance(spacing);
    // L is the value of the two-decimal text, so the number shown is the one formatGeneral writes.
    const double L = readBack(formatPatternDigits(exactL, QStringLiteral("#,##0.##")));
    // The formatted strings are built before any put, so a failure while formatting leaves every
    // label as it was.
    put(lblcd, betweenPF, tr(kBetween) + between + tr(kPerMetre));
    put(lblct, toEarthPF, tr(kToEarth) + toEarth + tr(kPerMetre));
    put(lblc, exactC, tr(kResulting) + formatGeneral(C) + tr(kPerMetre));
    put(lblind, exactL, tr(kInductance) + formatGeneral(L) + overhead::microhenryPerMetre());
}

} // namespace zf

ZF_REGISTER_WINDOW(frmlineabifilare)
