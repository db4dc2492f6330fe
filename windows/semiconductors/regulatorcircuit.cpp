#include "windows/semiconductors/regulatorcircuit.h"

#include "calc/drawing.h"
#include "calc/numbers.h"
#include "calc/schematic.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace zf {

namespace {

using namespace schematic;

// Rails and columns of the circuit, in twips.
constexpr double kTop = 900, kGround = 3600, kAdjust = 1900, kRangeJoin = 2750;
constexpr double kIn = 300, kInputElco = 1000, kInputCap = 2600, kDivider = 5800, kGuard = 6500, kBypass = 7300,
                 kOutputCap = 8700, kOutputElco = 9900, kOut = 10800;
const QRectF kBody(3600, 400, 1400, 1000);
// The current source spreads its sense resistor and load over the width the
// regulators' output filter takes.
constexpr double kSenseFrom = 5700, kSenseTo = 8300, kLoad = 9500;
const QSize kDrawing(11300, 3900);

// Clear of the plates, which reach 160 twips either side of the lead.
void capLegend(QPainter &p, double x, double y, const char *value)
{
    text(p, QPointF(x + 240, y), QCoreApplication::translate("regulatorcircuit", value), 170);
}

} // namespace

QSize regulatorDrawingTwips() { return kDrawing; }

void paintRegulatorCircuit(QPainter &p, RegulatorCircuit circuit)
{
    const bool lm = circuit != RegulatorCircuit::Fixed78xx;
    const double commonX = kBody.center().x();
    // Input, its reservoir and decoupling capacitors, the ground rail.
    terminal(p, {kIn, kTop});
    wire(p, {{kIn, kTop}, {kBody.left(), kTop}});
    // The current source ends at its load; the regulators at their output terminals.
    const double groundEnd = circuit == RegulatorCircuit::CurrentSource ? kLoad : kOut;
    wire(p, {{kIn, kGround}, {groundEnd, kGround}});
    terminal(p, {kIn, kGround});
    if (circuit != RegulatorCircuit::CurrentSource)
        terminal(p, {kOut, kGround});
    electrolytic(p, {kInputElco, kTop}, {kInputElco, kGround});
    capacitor(p, {kInputCap, kTop}, {kInputCap, kGround});
    dot(p, {kInputElco, kTop});
    dot(p, {kInputCap, kTop});
    capLegend(p, kInputElco, 2350,
              lm ? QT_TRANSLATE_NOOP("regulatorcircuit", "2.200 microF") : QT_TRANSLATE_NOOP("regulatorcircuit", "2.000 uF"));
    capLegend(p, kInputCap, 2350, "100 nF");
    // The pins by their initials: input, output, and common or adjust.
    regulator(p, kBody, QCoreApplication::translate("regulatorcircuit", "E"),
              QCoreApplication::translate("regulatorcircuit", "U"),
              circuit == RegulatorCircuit::Fixed78xx ? QCoreApplication::translate("regulatorcircuit", "M")
                                                     : QCoreApplication::translate("regulatorcircuit", "R"));

    if (lm && circuit != RegulatorCircuit::CurrentSource)
        text(p, QPointF(kBody.left() + 330, kBody.top() + 260), QStringLiteral("LM 317"), 170);
    if (circuit == RegulatorCircuit::CurrentSource) {
        // R1 between the output and the adjust pin; the load takes the current.
        wire(p, {{kBody.right(), kTop}, {kSenseFrom, kTop}});
        resistor(p, {kSenseFrom, kTop}, {kSenseTo, kTop});
        wire(p, {{kSenseTo, kTop}, {kLoad, kTop}, {kLoad, kAdjust}});
        wire(p, {{commonX, kBody.bottom()}, {commonX, kAdjust}, {kLoad, kAdjust}});
        dot(p, {kLoad, kAdjust});
        resistor(p, {kLoad, kAdjust}, {kLoad, kGround});
        return;
    }

    wire(p, {{kBody.right(), kTop}, {kOut, kTop}});
    terminal(p, {kOut, kTop});
    // The divider: R1 from the output to the common or adjust pin, R2 (and
    // the trimmer) from there to ground.
    dot(p, {kDivider, kTop});
    resistor(p, {kDivider, kTop}, {kDivider, kAdjust});
    wire(p, {{commonX, kBody.bottom()}, {commonX, kAdjust}, {kBypass, kAdjust}});
    dot(p, {kDivider, kAdjust});
    if (circuit == RegulatorCircuit::AdjustableRange) {
        resistor(p, {kDivider, kAdjust}, {kDivider, kRangeJoin});
        trimmer(p, {kDivider, kRangeJoin}, {kDivider, kGround});
    } else {
        resistor(p, {kDivider, kAdjust}, {kDivider, kGround});
    }
    dot(p, {kDivider, kGround});
    // The capacitor across R2 (and the trimmer).
    electrolytic(p, {kBypass, kAdjust}, {kBypass, kGround});
    dot(p, {kBypass, kGround});
    if (lm) {
        capLegend(p, kBypass, 3000, QT_TRANSLATE_NOOP("regulatorcircuit", "220 microF"));
        // Protection diodes: output to input, and adjust pin to output.
        const double above = 150;
        wire(p, {{3200, kTop}, {3200, above}});
        wire(p, {{5400, kTop}, {5400, above}});
        diode(p, {5400, above}, {3200, above});
        dot(p, {3200, kTop});
        dot(p, {5400, kTop});
        diode(p, {kGuard, kAdjust}, {kGuard, kTop});
        dot(p, {kGuard, kTop});
        dot(p, {kGuard, kAdjust});
    }
    // Output decoupling and reservoir.
    capacitor(p, {kOutputCap, kTop}, {kOutputCap, kGround});
    electrolytic(p, {kOutputElco, kTop}, {kOutputElco, kGround});
    for (double x : {kOutputCap, kOutputElco}) {
        dot(p, {x, kTop});
        dot(p, {x, kGround});
    }
    capLegend(p, kOutputCap, 2350, "100 nF");
    capLegend(p, kOutputElco, 2350,
              lm ? QT_TRANSLATE_NOOP("regulatorcircuit", "220 microF") : QT_TRANSLATE_NOOP("regulatorcircuit", "200 uF"));
}

void placeRegulatorLegends(Drawing *drawing, RegulatorCircuit circuit, const RegulatorLegends &legends)
{
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    auto place = [&](QLabel *label, QRect at, Qt::Alignment alignment) {
        if (label)
            drawing->place(label, at, alignment);
    };
    place(legends.part, QRect(int(kBody.left()), int(kBody.top()) + 30, int(kBody.width()), 320), Qt::AlignCenter);
    place(legends.vin, QRect(0, 350, 3100, 320), left);
    if (circuit == RegulatorCircuit::CurrentSource) {
        place(legends.r1, QRect(int(kSenseFrom), 350, int(kSenseTo - kSenseFrom), 320), Qt::AlignCenter);
        place(legends.load, QRect(int(kLoad) + 200, 2600, 1600, 320), left);
        return;
    }
    place(legends.vout, QRect(7200, 350, 3900, 320), right);
    // The resistors' values end 110 twips short of their bodies (90 twips either
    // side of the lead), the trimmer's short of its arrow (250 twips either side);
    // R1's sits below the regulator's body and right of its common lead.
    const int valueEnd = int(kDivider) - 200;
    place(legends.r1, QRect(valueEnd - 1250, 1450, 1250, 320), right);
    if (circuit == RegulatorCircuit::AdjustableRange) {
        place(legends.r2, QRect(valueEnd - 1650, 2165, 1650, 320), right);
        place(legends.trimmer, QRect(2900, 3100, int(kDivider) - 350 - 2900, 320), right);
    } else {
        place(legends.r2, QRect(valueEnd - 1650, 2590, 1650, 320), right);
    }
    place(legends.bypass, QRect(int(kBypass) + 240, 2590, 1300, 320), left);
}

double shownIntPart(double x)
{
    return intPart(QString::number(checkFinite(x), 'g', 15).toDouble());
}

} // namespace zf
