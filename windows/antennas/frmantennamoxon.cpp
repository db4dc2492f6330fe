/*
 * Builds an on-demand Moxon rectangle calculator from a frequency and a conductor diameter.
 * calculate turns the diameter into the decimal logarithm of its size in wavelengths and rejects
 * values outside −6 to −2. It evaluates four quadratic or linear fits in that logarithm, takes the
 * depth as the sum of three of them, and scales all five by the wavelength in metres. The radiator
 * and separation legends always show; the two tail legends and the depth stay hidden until a
 * calculation and go hidden again on any edit.
 */
#include "windows/antennas/frmantennamoxon.h"
#include "windows/antennas/beam.h"
#include "windows/antennas/wiredipole.h"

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

// The rectangle from above, in twips: the radiator along the top with its
// tails bent down, the reflector along the bottom with its tails bent up,
// the gaps between the tails held by insulators. The gap is drawn wider than
// it is, to be seen.
constexpr double kLeft = 1900, kWidth = 5000, kRight = kLeft + kWidth, kMid = kLeft + kWidth / 2;
constexpr double kTop = 900, kRadiatorTail = 800, kGap = 360, kReflectorTail = 900;
// Derived positions: gap top 900 + 800 = 1700, gap bottom 2060, reflector 2960.
constexpr double kGapTop = kTop + kRadiatorTail, kGapBottom = kGapTop + kGap, kBottom = kGapBottom + kReflectorTail;
constexpr double kSideDimension = kLeft - 300, kDepthDimension = kRight + 300, kWidthDimension = kTop + 260;
constexpr int kLegend = 260;

void paintMoxon(QPainter &p)
{
    namespace s = schematic;
    // The radiator, split at its middle by the feed point.
    s::antennaConductor(p, {kMid - 110, kTop}, {kLeft, kTop});
    s::antennaConductor(p, {kMid + 110, kTop}, {kRight, kTop});
    // Both short sides are built the same: a radiator tail, an insulator across the gap, a
    // reflector tail.
    for (double x : {kLeft, kRight}) {
        s::antennaConductor(p, {x, kTop}, {x, kGapTop});
        s::antennaConductor(p, {x, kGapBottom}, {x, kBottom});
        schematic::insulatorRod(p, {x, kGapTop}, {x, kGapBottom}, 100);
    }
    s::antennaConductor(p, {kLeft, kBottom}, {kRight, kBottom});
    s::dipoleFeedPoint(p, {kMid - 110, kTop}, {kMid + 110, kTop});
    // The coaxial line leaves the feed point upwards, away from the rectangle.
    s::coax(p, {kMid, kTop - 90}, {kMid, 120});

    // The side across the elements, the tails and the gap, the depth.
    wiredipole::paintLength(p, kLeft, kRight, kWidthDimension, kTop, kTop);
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    s::dimension(p, {kSideDimension, kTop}, {kSideDimension, kGapTop});
    s::dimension(p, {kSideDimension, kGapTop}, {kSideDimension, kGapBottom});
    s::dimension(p, {kSideDimension, kGapBottom}, {kSideDimension, kBottom});
    s::dimension(p, {kDepthDimension, kTop}, {kDepthDimension, kBottom});
    p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
    // Dotted extension lines run from each measured point out to its dimension line, so the
    // stacked dimensions read against the right corners.
    for (double y : {kTop, kGapTop, kGapBottom, kBottom})
        p.drawLine(QPointF(kSideDimension - 80, y), QPointF(kLeft - 60, y));
    for (double y : {kTop, kBottom})
        p.drawLine(QPointF(kRight + 60, y), QPointF(kDepthDimension + 80, y));
    p.restore();
}

} // namespace

frmantennamoxon::frmantennamoxon() : CalculatorWindow(Kind::OnDemand, tr("ANTENNA MOXON"), {9000, 7800})
{
    QLabel *Label1 = label("Label1", tr("FREQUENZA IN MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, Label1, Unit("MHz"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("DIAMETRO DEL CONDUTTORE in mm"));
    txtdiametro = field("txtdiametro");
    // Its useful range is set in wavelengths, so it follows the frequency.
    input(txtdiametro, Label2, Unit("mm"), {0, HUGE_VAL});

    Drawing *drwmoxon = drawing("drwmoxon", {8500, 3700}, paintMoxon);
    drwmoxon->setShows(tr("Antenna Moxon"));
    lbla = result("lbla", Unit("m"), tr("radiatore"), {}, drwmoxon);
    drwmoxon->place(lbla, QRect(int(kLeft), int(kWidthDimension) + 60, int(kWidth), kLegend));
    // This box ends 120 twips left of the side dimension; each translation centres it on the
    // middle of one segment, such as 900 + 400 − 130 for the radiator tail.
    const QRect leftOfSide(0, 0, int(kSideDimension) - 120, kLegend);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    lblb = result("lblb", Unit("m"), {}, {}, drwmoxon);
    drwmoxon->place(lblb, leftOfSide.translated(0, int(kTop + kRadiatorTail / 2) - kLegend / 2), right);
    lblc = result("lblc", Unit("m"), tr("separazione"), {}, drwmoxon);
    drwmoxon->place(lblc, leftOfSide.translated(0, int(kGapTop + kGap / 2) - kLegend / 2), right);
    lbld = result("lbld", Unit("m"), {}, {}, drwmoxon);
    drwmoxon->place(lbld, leftOfSide.translated(0, int(kGapBottom + kReflectorTail / 2) - kLegend / 2), right);
    lble = result("lble", Unit("m"), {}, {}, drwmoxon);
    drwmoxon->place(lble, QRect(int(kDepthDimension) + 120, int(kTop + kBottom) / 2 - kLegend / 2, 1500, kLegend),
                    Qt::AlignLeft | Qt::AlignVCenter);
    QLabel *Label3 = label("Label3", tr("RIFLETTORE"), {}, drwmoxon);
    drwmoxon->place(Label3, QRect(int(kLeft), int(kBottom) + 100, int(kWidth), kLegend));
    QLabel *Label4 = label("Label4", tr("ALIM. COASSIALE 50 Ohm"), {}, drwmoxon);
    drwmoxon->place(Label4, QRect(int(kMid) + 200, 100, 3000, kLegend), Qt::AlignLeft | Qt::AlignVCenter);

    QGroupBox *Frame1 = frame("Frame1");
    QLabel *Label5 = note("Label5", tr("L'ANTENNA E' IN SOSTANZA UNA YAGI A 2 ELEMENTI CON ENTRAMBI GLI ELEMENTI RIPIEGATI L'UNO VERSO L'ALTRO E "
                                       "SEPARATI DA ISOLATORI. L'ELEMENTO ALIMENTATO E' IL RADIATORE, L'ALTRO IL RIFLETTORE. DIRETTIVITA' CIRCA "
                                       "25 dB, IMPEDENZA TEORICA 50 Ohm, GUADAGNO 5 dB RISPETTO AL DIPOLO. NORMALMENTE SI USA IN POSIZIONE "
                                       "ORIZZONTALE. E' CONSIGLIABILE UN BALUN 1:1."), Frame1);
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    Frame1->setLayout(column({Label5}));
    setBody(column({row({grid({{Label1, txtfrequenza}, {Label2, txtdiametro}}), nullptr}), row({nullptr, drwmoxon, nullptr}),
                    Frame1}),
            {nullptr, {cmdcalcola, cmdesci}});
    // The tails and depth start hidden, as they are after any edit.
    hide({lblb, lbld, lble});

    // An edit of either field puts the two legends back and empties and hides
    // the other lengths, as the window opens.
    results({lbla, lblc}, {txtfrequenza, txtdiametro}, OnEdit::Restore);
    results({lblb, lbld, lble}, {txtfrequenza, txtdiametro});
    results({lblb, lbld, lble}, {txtfrequenza, txtdiametro}, OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmantennamoxon::calculate()
{
    const double f = read(txtfrequenza), d = read(txtdiametro);
    // Under the Zero rule only a zero counts as missing; negative values go on to the checks
    // below.
    if (!dataPresent({f, d}, MissingRule::Zero, txtfrequenza))
        return;
    // The conductor's diameter in wavelengths, on a decimal logarithm.
    const double x = std::log(d / (299792.5 / f)) * 0.4342945;
    // Together the two checks accept diameters from 1e-6 to 1e-2 wavelengths.
    if (x < -6) {
        message(invalidDataMessage(tr("CONDUTTORE TROPPO SOTTILE")), txtdiametro);
        return;
    }
    if (x > -2) {
        message(invalidDataMessage(tr("CONDUTTORE TROPPO GROSSO")), txtdiametro);
        return;
    }
    // Two negative inputs pass the checks but give negative lengths.
    if (f < 0) {
        message(invalidDataMessage(), txtfrequenza);
        return;
    }
    // Worked case x = −4 at 14.2 MHz (λ ≈ 21.11 m): A ≈ 0.3644 gives 7.694 m, B ≈ 0.0554 gives
    // 1.170 m, C ≈ 0.00936 gives 0.198 m, and D ≈ 0.0678 gives 1.431 m.
    const double A = -0.0008571428571 * x * x - 0.009571428571 * x + 0.3398571429;
    const double B = -0.002142857143 * x * x - 0.02035714286 * x + 0.008285714286;
    const double C = 0.001809523381 * x * x + 0.01780952381 * x + 0.05164285714;
    const double D = 0.001 * x + 0.07178571429;
    // The depth is tail plus gap plus tail, as the depth dimension spans all three segments on the
    // drawing; in the example, E ≈ 0.1326 gives 2.799 m.
    const double E = B + C + D;
    // The wavelength here is in metres, unlike the millimetres used for x.
    const double lambda = 299.7925 / f;
    const QString mt = tr(" mt");
    put(lbla, A * lambda, formatFixed(A * lambda, 4) + mt);
    put(lblb, B * lambda, formatFixed(B * lambda, 4) + mt);
    put(lblc, C * lambda, formatFixedDigits(C * lambda, 4) + mt);
    put(lbld, D * lambda, formatFixed(D * lambda, 4) + mt);
    // The depth is rounded to four decimals before it is stored, so the stored value and the text
    // agree.
    const double depth = roundedFixed(E * lambda, 4);
    put(lble, depth, formatGeneral(depth) + tr("mt"));
    // The three values become visible only after all of them have been put.
    show({lblb, lbld, lble});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmantennamoxon)
