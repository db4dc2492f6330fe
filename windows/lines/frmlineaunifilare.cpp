/*
 * Works out the capacitance and inductance per metre of one overhead wire that uses the earth as
 * its return conductor. The inputs are the wire diameter in millimetres and the height in metres.
 * calculate turns down missing, negative and impossible sizes with a message before it converts
 * the height to millimetres. It then asks the overhead helpers for both quantities and shows each
 * one rounded while the label stores the exact value. An edit of either field resets the results.
 */
#include "windows/lines/frmlineaunifilare.h"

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

// Not to scale: the wire is millimetres thick, metres above the earth.
const QSize kDrawing(3600, 3000);
const QPointF kWire(1400, 900);
// kEarth is the ground line and kHeightX the column of the h dimension; the drawing is not to
// scale.
constexpr double kRadius = 200, kEarth = 2600, kHeightX = 2700;

void paintSection(QPainter &p)
{
    sc::earth(p, {200, kEarth}, {3400, kEarth});
    sc::conductorSection(p, kWire, kRadius);
    ls::diameter(p, kWire, kRadius, QStringLiteral("d"));
    ls::extension(p, kWire, {kHeightX + 100, kWire.y()});
    ls::dimension(p, {kHeightX, kWire.y()}, {kHeightX, kEarth}, QStringLiteral("h"),
                  {kHeightX + 250, (kWire.y() + kEarth) / 2});
}

// kMissingOrNegative serves as the message both when data is missing and when a negative value
// gets past that check.
const char *const kCapacitance = QT_TRANSLATE_NOOP("frmlineaunifilare", "LA CAPACITA' DELLA LINEA E'  "),
                 *const kInductance = QT_TRANSLATE_NOOP("frmlineaunifilare", "L'INDUTTANZA DELLA LINEA E'  "),
                 *const kMissingOrNegative = QT_TRANSLATE_NOOP("frmlineaunifilare", "DATI MANCANTI O NEGATIVI");

} // namespace

frmlineaunifilare::frmlineaunifilare()
    : LineGeometryWindow(tr("CAPACITA' E INDUTTANZA DI UNA LINEA AEREA UNIFILARE"), {9000, 3600})
{
    QGridLayout *inputs =
        promptsAndFields({{"Label1", tr("DIAMETRO DEL FILO IN MILLIMETRI"), "txtd", Unit("mm"), {0, HUGE_VAL}},
                          {"Label2", tr("ALTEZZA DAL SUOLO IN METRI"), "txth", Unit("m"), {0, HUGE_VAL}}});
    txtd = input(0);
    txth = input(1);
    lblcap = result("lblcap", Unit("pF/m"));
    reserve(lblcap, {tr(kCapacitance) + QStringLiteral("99.999,9") + tr(" pF PER METRO")});
    lblind = result("lblind", Unit("µH/m"));
    reserve(lblind, {tr(kInductance) + QStringLiteral("99.999,9") + overhead::microhenryPerMetre()});
    QLabel *Label3 =
        note("Label3", tr("NELL'IPOTESI CHE L'ALTRO CONDUTTORE SIA COSTITUITO DALLA TERRA"));
    Drawing *Picture1 = drawing("Picture1", kDrawing, paintSection);
    Picture1->setShows(tr("Sezione della linea unifilare"));
    QPushButton *cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    QPushButton *cmdesci = button("cmdesci", tr("E S C I"));

    setBody(row({column({inputs, lblcap, lblind, Label3, nullptr}), Picture1}), {nullptr, {cmdcalcola, cmdesci}});

    results({lblcap, lblind}, {txtd, txth});
    calculateOn(cmdcalcola, {lblcap, lblind}, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmlineaunifilare::calculate()
{
    const double d = read(txtd);
    double h = read(txth);
    // MissingRule::NonPositive, with the custom message, covers empty or non-positive input before
    // any arithmetic.
    if (!dataPresent({h, d}, MissingRule::NonPositive, txtd, invalidDataMessage(tr(kMissingOrNegative))))
        return;
    // Two negative values pass the product; the message names them.
    if (d < 0 || h < 0)
        reject(tr(kMissingOrNegative));
    // The conversion comes after the sign checks, so the message refers to the value as typed in
    // metres.
    h = h * 1000;
    // A wire thicker than four times its height gives no capacitance.
    if (4 * h <= d)
        reject(tr("DATI NON CONGRUI"));
    const double capacitancePF = overhead::capacitanceToEarth(h, d);
    // The capacitance text has one fixed decimal; the inductance is rounded below to the decimals
    // that decimalsForDigits gives for its size.
    const QString capacitance = formatFixedDigits(positive(capacitancePF), 1);
    const double exactL = overhead::inductanceOverEarth(h, d);
    const double L = roundedFixed(exactL, decimalsForDigits(exactL, 1));
    put(lblcap, capacitancePF, tr(kCapacitance) + capacitance + tr(" pF PER METRO"));
    put(lblind, exactL, tr(kInductance) + formatGeneral(L) + overhead::microhenryPerMetre());
}

} // namespace zf

ZF_REGISTER_WINDOW(frmlineaunifilare)
