/*
 * Works out the impedance and the capacitance per metre of a coaxial line from the shield's inner
 * diameter D, the centre conductor's diameter d and a dielectric picked from a fixed table. The
 * option buttons are built from the table in its own order, so a button's index picks that table
 * row. Changing the choice clears both results. Editing a diameter resets them through results,
 * and the calculate button runs calculate. That method keeps the last chosen permittivity in
 * m_permittivity, so it still has a value when no button is selected.
 */
#include "windows/lines/frmimpedenza.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

namespace sc = schematic;
namespace ls = linesection;

// A dielectric's translatable caption and its relative permittivity εr.
struct Dielectric {
    const char *caption;
    double permittivity;
};
// The order of the rows is the order of the option buttons, and calculate indexes this array with
// the selected button.
const Dielectric kDielectrics[] = {
    {QT_TRANSLATE_NOOP("frmimpedenza", "Aria"), 1.00059},
    {QT_TRANSLATE_NOOP("frmimpedenza", "Polietilene espanso denso"), 1.65},
    {QT_TRANSLATE_NOOP("frmimpedenza", "Polietilene"), 2.29},
    {QT_TRANSLATE_NOOP("frmimpedenza", "Polietilene spiralato"), 1.42},
    {QT_TRANSLATE_NOOP("frmimpedenza", "Polietilene Foam"), 1.58},
    {QT_TRANSLATE_NOOP("frmimpedenza", "Teflon"), 2.0408},
    {QT_TRANSLATE_NOOP("frmimpedenza", "P.V.C."), 3},
};

const QSize kDrawing(3600, 3300);
const QPointF kCentre(1800, 1450);
// kShield and kInner are the shield's and the conductor's radii in drawing units; kShieldY is
// where the D dimension line runs below the section.
constexpr double kShield = 1050, kInner = 230, kShieldY = 2950;

void paintSection(QPainter &p)
{
    sc::shieldSection(p, kCentre, kShield, 110, QColor(235, 240, 225));
    sc::conductorSection(p, kCentre, kInner);
    ls::diameter(p, kCentre, kInner, QStringLiteral("d"), 220);
    for (double side : {-kShield, kShield})
        ls::extension(p, kCentre + QPointF(side, 0), QPointF(kCentre.x() + side, kShieldY + 100));
    ls::dimension(p, {kCentre.x() - kShield, kShieldY}, {kCentre.x() + kShield, kShieldY}, QStringLiteral("D"),
                  {kCentre.x(), kShieldY + 190});
}

// The trailing spaces are part of the text, and the same prefixes go into the reserved widths and
// into the results.
const char *const kCapacitance = QT_TRANSLATE_NOOP("frmimpedenza", "LA CAPACITA' E' DI  "),
                 *const kImpedance = QT_TRANSLATE_NOOP("frmimpedenza", "L'IMPEDENZA E' DI    ");

} // namespace

frmimpedenza::frmimpedenza()
    : LineGeometryWindow(tr("CAPACITA'  E IMPEDENZA DI UNA LINEA COASSIALE"), {10000, 4500})
{
    Frame1 = frame("Frame1", tr("DIELETTRICO"));
    QStringList captions;
    for (const Dielectric &k : kDielectrics)
        captions << tr(k.caption);
    // Each new choice clears the results, which belong to the dielectric they were computed with.
    Option1 = &options("Option1", captions, Frame1, [this](int) { clear({lblc, lblimpedenza}); });
    QGridLayout *inputs =
        promptsAndFields({{"Label1", tr("DIAMETRO INTERNO DEL CONDUTTORE ESTERNO in mm. :"), "txtd1", Unit("mm"),
                           {0, HUGE_VAL}},
                          {"Label3", tr("DIAMETRO  DEL CONDUTTORE CENTRALE in mm. :"), "txtd2", Unit("mm"),
                           {0, HUGE_VAL}}});
    txtd1 = input(0);
    txtd2 = input(1);
    lblc = result("lblc", Unit("pF/m"));
    // Reserves room for the widest result text, so the column does not resize as values change.
    reserve(lblc, {tr(kCapacitance) + QStringLiteral("99.999,9") + tr(" pF METRO")});
    lblimpedenza = result("lblimpedenza", Unit("Ω"));
    reserve(lblimpedenza, {tr(kImpedance) + QStringLiteral("99.999.999,99") + tr("  OHM")});
    Drawing *Picture1 = drawing("Picture1", kDrawing, paintSection);
    Picture1->setShows(tr("Sezione del cavo coassiale"));
    QLabel *Label2 = hint("Label2", tr("separare i decimali con il punto del tastierino numerico"));
    QPushButton *cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    QPushButton *cmdesci = button("cmdesci", tr("E S C I"));

    QBoxLayout *choices = column({});
    // Only the buttons of the group go into the frame, one per table row.
    for (int i = 0; i < Option1->size(); ++i)
        choices->addWidget((*Option1)[i]);
    Frame1->setLayout(choices);
    setBody(row({Frame1, column({inputs, lblc, lblimpedenza, nullptr}), Picture1}), {Label2, {cmdcalcola, cmdesci}});

    results({lblc, lblimpedenza}, {txtd1, txtd2});
    calculateOn(cmdcalcola, {lblc, lblimpedenza}, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmimpedenza::calculate()
{
    const double D = read(txtd1), d = read(txtd2);
    if (!dataPresent({d, D}, MissingRule::Zero, txtd1))
        return;
    // Equal diameters would make log10(D/d) zero, giving no impedance and a division by zero in
    // the capacitance.
    if (D <= d)
        return refuse(tr("DIAMETRO ESTERNO TROPPO PICCOLO"));
    // Two negative diameters pass both tests.
    if (d < 0 || D < 0)
        reject();
    const int chosen = Option1->selected();
    // With no button selected, the permittivity last used stays, starting at the air value.
    if (chosen >= 0)
        m_permittivity = kDielectrics[chosen].permittivity;
    const double er = m_permittivity;
    const double ratio = std::log10(D / d);
    // For D = 10, d = 3 in air: log10(3.333) ≈ 0.5229, so Z ≈ 138 × 0.5229 / 1.0003 ≈ 72.1 Ω and C
    // ≈ 24.2 × 1.00059 / 0.5229 ≈ 46.3 pF/m.
    const double Z = 138 / std::sqrt(er) * ratio;
    const Single exact = 1000 * 0.0242 * er / ratio;
    const Single C = roundedFixed(double(exact.value()), decimalsForDigits(double(exact.value()), 1));
    const QString impedance = formatFixedDigits(positive(Z), 2);
    // The label stores the unrounded capacitance; only its text uses the rounded copy C.
    put(lblc, double(exact.value()), tr(kCapacitance) + formatGeneral(C.value()) + tr(" pF METRO"));
    put(lblimpedenza, Z, tr(kImpedance) + impedance + tr("  OHM"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmimpedenza)
