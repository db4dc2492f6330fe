/*
 * Computes a grounded-base ground plane with gamma match while the frequency is typed, with a
 * drawing of it beside the figures. Each edit of the field runs recompute, which either fills the
 * five result labels or clears them and sends focus back to the field. The radiator, radial and
 * gamma lengths are inversely proportional to the frequency. The gamma's spacing and variable
 * capacitor come from a table of four frequency bands. The prompts are kept untranslated here so
 * that the reserved widths and the written results use the same text.
 */
#include "windows/antennas/frmgpgamma.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

// Marked with QT_TRANSLATE_NOOP so that reserve and recompute both translate the same prompt
// through tr at run time.
const char *const kStilo = QT_TRANSLATE_NOOP("frmgpgamma", "LO STILO VERTICALE E' LUNGO cm. : ");
const char *const kRadiali = QT_TRANSLATE_NOOP("frmgpgamma", "OGNI RADIALE E' LUNGO cm. : ");
const char *const kGamma = QT_TRANSLATE_NOOP("frmgpgamma", "IL GAMMA-MATCH E' LUNGO cm. : ");
const char *const kDistanza = QT_TRANSLATE_NOOP("frmgpgamma", "IL GAMMA - MATCH E'  DISTANTE cm. : ");
const char *const kVariabile = QT_TRANSLATE_NOOP("frmgpgamma", "IL CONDENSATORE VARIABILE E ' pF : ");

// The ground plane, in twips: the radiator standing on the radials' hub, the
// gamma rod beside it joined by the strap at its top, the variable capacitor
// at its foot, and the feed line whose braid goes to the hub.
const QSize kGroundPlane(4900, 6000);
constexpr double kAxis = 2000, kTop = 400, kHub = 4600, kRod = 2500, kStrap = 2600, kRodFoot = 3500;
constexpr double kCapacitorFoot = 3950, kFeed = 4150, kCoaxStart = 2900, kReach = 1700, kDroop = 400;
constexpr double kEarth = 5500;

// Draws, from top down, the radiator, the strap and gamma rod, the variable capacitor, the coax to
// a terminal at the right edge, and the braid, radials and earth at the hub.
void paintGroundPlane(QPainter &p)
{
    namespace s = schematic;
    s::antennaConductor(p, {kAxis, kTop}, {kAxis, kHub});
    s::antennaConductor(p, {kAxis, kStrap}, {kRod, kStrap});
    s::antennaConductor(p, {kRod, kStrap}, {kRod, kRodFoot});
    s::dot(p, {kAxis, kStrap});
    s::variableCapacitor(p, {kRod, kRodFoot}, {kRod, kCapacitorFoot});
    s::wire(p, {{kRod, kCapacitorFoot}, {kRod, kFeed}, {kCoaxStart, kFeed}});
    // The line ends 200 twips short of the picture's right edge, which leaves room for the
    // terminal.
    s::coax(p, {kCoaxStart, kFeed}, {kGroundPlane.width() - 200.0, kFeed});
    s::terminal(p, {kGroundPlane.width() - 200.0, kFeed});
    // The braid to the hub, which is grounded with the radiator's base.
    s::wire(p, {{kCoaxStart, kFeed + 70}, {kCoaxStart, kHub}, {kAxis, kHub}});
    // The radials spread from the hub, reaching kReach to each side and drooping by kDroop; Label5
    // is placed from these same two values.
    s::radials(p, {kAxis, kHub}, kReach, kDroop);
    s::wire(p, {{kAxis, kHub}, {kAxis, kEarth}});
    s::ground(p, {kAxis, kEarth});
}

} // namespace

frmgpgamma::frmgpgamma()
    : CalculatorWindow(Kind::Live, tr("GROUD PLANE CON GAMMA MATCH E BASE A TERRA"), {9500, 6800})
{
    QLabel *lblfrequenza = label("lblfrequenza", tr("FREQUENZA in MHz :"));
    txtf = field("txtf");
    input(txtf, lblfrequenza, Unit("MHz"), {1, 1000});

    Drawing *drwantenna = drawing("drwantenna", kGroundPlane, paintGroundPlane);
    drwantenna->setShows(tr("Ground plane con gamma match"));
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    const Legends legend(this, drwantenna, &frmgpgamma::label);
    legend("Label1", tr("radiatore"), QRect(0, 1350, int(kAxis) - 150, 300), right);
    legend("Label2", tr("ponticello"), QRect(int(kRod) + 150, int(kStrap) - 330, 2000, 300), left);
    legend("Label3", tr("gamma"), QRect(int(kRod) + 150, 2900, 2000, 300), left);
    legend("Label4", tr("cond.  variabile"), QRect(int(kRod) + 330, 3600, 2100, 300), left);
    legend("Label5", tr("radiali"), QRect(int(kAxis + kReach / 2), int(kHub + kDroop / 2) + 250, 1800, 300),
           left);
    legend("Label6", tr("massa"), QRect(int(kAxis) + 300, int(kEarth) + 60, 1500, 300), left);

    lblstilo = result("lblstilo", Unit("cm"));
    // The widest figures the field allows: just above 1 MHz, 7210 / f is just under 7210, which
    // shows as 7209. In the same way the radials reserve 7299 and the gamma 3449.
    reserve(lblstilo, {tr(kStilo) + formatFixed(7209, 0)});
    lblradiali = result("lblradiali", Unit("cm"));
    reserve(lblradiali, {tr(kRadiali) + formatFixed(7299, 0)});
    lblgamma = result("lblgamma", Unit("cm"));
    reserve(lblgamma, {tr(kGamma) + formatFixed(3449, 0)});
    lbldistanza = result("lbldistanza", Unit("cm"));
    // 15 cm and 100 pF are the lowest band's values, the widest texts either column can show.
    reserve(lbldistanza, {tr(kDistanza) + QStringLiteral("15")});
    lblvariabile = result("lblvariabile", Unit("pF"));
    reserve(lblvariabile, {tr(kVariabile) + QStringLiteral("100")});
    lbletichetta = note("lbletichetta",
                        tr("IL GAMMA E' COSTITUITO DA UN TUBO DI 12 mm   IL VARIABILE PUO' ESSERE REALIZZATO "
                           "CON CAVO COASSIALE SENZA CALZA INSERITO NEL TUBO PER UNA LUNGHEZZA OPPORTUNA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // The frequency and the note on building the gamma top left, the lengths
    // below them as the frequency gives them, the antenna beside them.
    setBody(row({column({row({lblfrequenza, txtf, nullptr}), lbletichetta, lblstilo, lblradiali, lblgamma, lbldistanza,
                         lblvariabile, nullptr}),
                 drwantenna}),
            {nullptr, {cmdesci}});

    // A change of the frequency recomputes these results rather than restoring their prompts.
    results({lblstilo, lblradiali, lblgamma, lbldistanza, lblvariabile}, {txtf}, OnEdit::Recompute);
    onChange(txtf, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmgpgamma::recompute()
{
    const double f = read(txtf);
    // A frequency of 1 or less, or above 1000, leaves all five results empty.
    if (f <= 1 || f > 1000) {
        focusControl(txtf);
        clear({lblstilo, lblradiali, lblgamma, lbldistanza, lblvariabile});
        return;
    }
    // Within 1 to 1000 MHz the lengths stay below 7300 cm.
    const double radiatorLength = 7210 / f, rodLength = 3450 / f, radialLength = 7300 / f;
    int spacing = 15, capacitance = 100;
    // The bands are tested from the top down. At 145 MHz the spacing is 5 and the capacitor 30; at
    // exactly 50 MHz it takes the third branch, giving 10 and 50; 20 MHz or less keeps 15 and 100.
    if (f > 140) {
        spacing = 5;
        capacitance = 30;
    } else if (f > 50) {
        spacing = 8;
        capacitance = 35;
    } else if (f > 20) {
        spacing = 10;
        capacitance = 50;
    }
    // Whole centimetres from a metre up, decimals below for three digits.
    put(lblstilo, radiatorLength, tr(kStilo) + formatFixedDigits(radiatorLength, 0));
    // At 144 MHz the radiator is 7210 / 144 ≈ 50.07 cm, the radials 7300 / 144 ≈ 50.69 cm and the
    // gamma 3450 / 144 ≈ 23.96 cm.
    put(lblradiali, radialLength, tr(kRadiali) + formatFixedDigits(radialLength, 0));
    put(lblgamma, rodLength, tr(kGamma) + formatFixedDigits(rodLength, 0));
    put(lbldistanza, spacing, tr(kDistanza) + formatGeneral(spacing));
    put(lblvariabile, capacitance, tr(kVariabile) + formatGeneral(capacitance));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmgpgamma)
