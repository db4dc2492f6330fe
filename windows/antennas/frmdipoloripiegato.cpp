/*
 * Two independent calculations for a folded dipole share one window. recomputeLength refills the
 * overall length on every edit of the frequency; calculate works out the impedance step-up from
 * the two tube diameters and their spacing, and runs only when CALCOLA is pressed. The front-view
 * drawing never changes. The cross-section drawing reads the diameter fields each time it paints
 * and is repainted on every edit of them, so it follows the typed proportion before any
 * calculation. Labels on both drawings are placed with the same twip constants the paint functions
 * use.
 */
#include "windows/antennas/frmdipoloripiegato.h"
#include "windows/antennas/wiredipole.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/narrowdimension.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zf {

namespace {

// The folded dipole from the front, in twips: the upper arm, the thin tube d1,
// cut at the feed point (the step-up ratio holds when the thin tube is fed),
// the lower arm whole, joined at both ends; the feeder comes down in front of
// the lower arm.
constexpr double kLeft = 900, kRight = 6700, kUpper = 800, kLower = 1100, kGround = 2300;
// kBend = 150 is half the 300-twip gap between the arms, so each end is a semicircle of radius 150
// joining them.
constexpr double kFeed = (kLeft + kRight) / 2, kBend = (kLower - kUpper) / 2;

void paintFolded(QPainter &p)
{
    namespace s = schematic;
    wiredipole::paintGround(p, kGround, 7600);
    const double middle = (kUpper + kLower) / 2;
    // The outer ends, at x 750 and 6850, are the far points of the semicircles, on the line midway
    // between the arms at y 950.
    const QPointF outerLeft(kLeft - kBend, middle), outerRight(kRight + kBend, middle);
    // The supports stand 400 twips beyond each end; the insulators drawn next span that gap.
    wiredipole::paintSupport(p, outerLeft - QPointF(400, 0), {outerLeft.x() - 400, kGround});
    wiredipole::paintSupport(p, outerRight + QPointF(400, 0), {outerRight.x() + 400, kGround});
    s::insulatorEnd(p, outerLeft, outerLeft - QPointF(400, 0));
    s::insulatorEnd(p, outerRight, outerRight + QPointF(400, 0));

    // The path starts 110 twips left of the feed on the upper arm and runs left. It turns down
    // through the left semicircle (a Qt arc from 90° sweeping 180° counterclockwise, top to
    // bottom), runs along the whole lower arm, climbs the right semicircle from 270°, and ends 110
    // right of the feed. That leaves the 220-twip gap where dipoleFeedPoint draws.
    QPainterPath conductor(QPointF(kFeed - 110, kUpper));
    conductor.lineTo(kLeft, kUpper);
    conductor.arcTo(QRectF(kLeft - kBend, kUpper, 2 * kBend, 2 * kBend), 90, 180);
    conductor.lineTo(kRight, kLower);
    conductor.arcTo(QRectF(kRight - kBend, kUpper, 2 * kBend, 2 * kBend), 270, 180);
    conductor.lineTo(kFeed + 110, kUpper);
    // The wide copper pen is set between save and restore, so the drawing that follows keeps the
    // painter's previous pen.
    p.save();
    p.setPen(QPen(s::kCopper, 45, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(conductor);
    p.restore();
    const QPointF feed = s::dipoleFeedPoint(p, {kFeed - 110, kUpper}, {kFeed + 110, kUpper});
    s::ladderLine(p, feed, {kFeed, kGround - 150});
    // The length dimension spans the outer ends, 6100 twips, above the upper arm.
    wiredipole::paintLength(p, outerLeft.x(), outerRight.x(), kUpper - 420, middle - 120, middle - 120);
}

// The two tubes in section, S between their centres: d1 above, d2 below, in
// the proportion typed (the thicker one kLargest twips across the radius), or
// as designed, d1 the thinner, while the fields hold no two diameters.
constexpr double kTubeX = 1200, kUpperTube = 600, kLowerTube = 1700, kSpacingX = 2000, kLargest = 300, kThinnest = 40;

// Gives the tubes' drawn radii in twips. A parse failure leaves its diameter at zero, so any field
// that gives no positive finite number falls back to 200 and 300, with d1 the thinner. Otherwise
// the larger diameter gets kLargest = 300 and the other scales with it, floored at kThinnest. For
// example, d1 = 10 and d2 = 20 give {150, 300}; d1 = 1 and d2 = 20 give 15, raised to 40.
std::pair<double, double> sectionRadii(const QString &typedD1, const QString &typedD2)
{
    double d1 = 0, d2 = 0;
    try {
        d1 = parseLeadingNumber(typedD1);
        d2 = parseLeadingNumber(typedD2);
    } catch (const ArithmeticFault &) {
    }
    if (!(d1 > 0 && d2 > 0 && std::isfinite(d1) && std::isfinite(d2)))
        return {200, kLargest};
    const double largest = std::max(d1, d2);
    return {std::max(kLargest * d1 / largest, kThinnest), std::max(kLargest * d2 / largest, kThinnest)};
}

void paintSection(QPainter &p, double r1, double r2)
{
    p.save();
    p.setBrush(schematic::kCopper);
    p.drawEllipse(QPointF(kTubeX, kUpperTube), r1, r1);
    p.drawEllipse(QPointF(kTubeX, kLowerTube), r2, r2);
    p.setPen(QPen(Qt::darkBlue, 15));
    // d1Y = 150 and d2Y = 2150 come from kLargest, not from the drawn radii, so the diameter
    // dimensions stay put as the proportion changes.
    const double d1Y = kUpperTube - kLargest - 150, d2Y = kLowerTube + kLargest + 150;
    // A thin tube leaves no room for a dimension line between its sides: the arrows point in from outside.
    for (const auto &[r, y] : {std::pair{r1, d1Y}, std::pair{r2, d2Y}}) {
        // Below 120 twips of radius, narrowDimension replaces the usual dimension.
        if (r < 120)
            schematic::narrowDimension(p, {kTubeX, y}, r, 200);
        else
            schematic::dimension(p, {kTubeX - r, y}, {kTubeX + r, y});
    }
    schematic::dimension(p, {kSpacingX, kUpperTube}, {kSpacingX, kLowerTube});
    // Dotted extension lines run from each tube's sides to 80 twips past its dimension line.
    p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
    for (double sign : {-1.0, 1.0}) {
        p.drawLine(QPointF(kTubeX + sign * r1, kUpperTube), QPointF(kTubeX + sign * r1, d1Y - 80));
        p.drawLine(QPointF(kTubeX + sign * r2, kLowerTube), QPointF(kTubeX + sign * r2, d2Y + 80));
    }
    // The spacing is measured between the centres.
    for (double y : {kUpperTube, kLowerTube}) {
        // A horizontal line through each centre, from 120 left of it to 80 past the spacing
        // dimension at x 2000, and a vertical tick mark the centres.
        p.drawLine(QPointF(kTubeX - 120, y), QPointF(kSpacingX + 80, y));
        p.drawLine(QPointF(kTubeX, y - 120), QPointF(kTubeX, y + 120));
    }
    p.restore();
}

// QT_TRANSLATE_NOOP marks the texts for translation under this window's context; tr applies the
// translation at use, so reserve and put share the same prefix.
const char *const kRatio = QT_TRANSLATE_NOOP("frmdipoloripiegato", "RAPPORTO DI TRASFORMAZIONE = ");
const char *const kImpedance = QT_TRANSLATE_NOOP("frmdipoloripiegato", "IMPEDENZA RISULTANTE OHM : %1");

} // namespace

frmdipoloripiegato::frmdipoloripiegato()
    : CalculatorWindow(Kind::OnDemand, tr("DIPOLO RIPIEGATO MEZZO LAMBDA   -   FOLDED DIPOLE"), {8200, 8400})
{
    QLabel *Label5 = label("Label5", tr("CALCOLO LUNGHEZZA DIPOLO"));
    setBold(Label5);
    QLabel *Label1 = label("Label1", wiredipole::kFrequencyPrompt);
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, Label1, Unit("MHz"), {0.1, 500});
    QLabel *Label6 = note("Label6", wiredipole::kFrequencyRange);

    Drawing *drwripiegato = drawing("drwripiegato", {7600, 2400}, paintFolded);
    drwripiegato->setShows(tr("Dipolo ripiegato"));
    lbllung = result("lbllung", Unit("m"), {}, {}, drwripiegato);
    // Across the full 5800 twips between the arm ends, above the upper arm.
    drwripiegato->place(lbllung, QRect(int(kLeft), int(kUpper) - 780, int(kRight - kLeft), 300));
    lblimpedenza = result("lblimpedenza", Unit("Ω"), {}, {}, drwripiegato);
    // Beside the ladder line, 250 twips right of the feed.
    drwripiegato->place(lblimpedenza, QRect(int(kFeed) + 250, 1550, 2600, 300), Qt::AlignLeft | Qt::AlignVCenter);
    lbllunghezza = result("lbllunghezza", Unit("m"));
    // The sample follows the format that recomputeLength puts into this label.
    reserve(lbllunghezza, {tr("LUNGHEZZA DEL DIPOLO mt : %1").arg(QStringLiteral("9999999"))});

    QLabel *Label2 = note("Label2", tr("IL DIPOLO RIPIEGATO HA UNA BANDA PASSANTE PIU' AMPIA DI QUELLA DEL DIPOLO SEMPLICE E NE ELEVA L'IMPEDENZA "
                                       "DI ALCUNE VOLTE, IN FUNZIONE DEI DIAMETRI DEI DUE BRACCI E DELLA LORO DISTANZA: IL CALCOLO CHE SEGUE "
                                       "DICE DI QUANTE."));
    QLabel *promptd1 = label({}, tr("DIAMETRO BRACCIO SUPERIORE in mm"));
    txtd1 = field("txtd1");
    input(txtd1, promptd1, Unit("mm"), {0, HUGE_VAL});
    QLabel *promptd2 = label({}, tr("DIAMETRO BRACCIO INFERIORE in mm"));
    txtd2 = field("txtd2");
    input(txtd2, promptd2, Unit("mm"), {0, HUGE_VAL});
    QLabel *prompts = label({}, tr("DISTANZA TRA I BRACCI in mm  misurata dal centro dei tubi"));
    txts = field("txts");
    input(txts, prompts, Unit("mm"), {0, HUGE_VAL});

    // Captures this and reads the fields' text at paint time, so the section follows typing rather
    // than the last calculation.
    Drawing *drwsezione = drawing("drwsezione", {3200, 2300}, [this](QPainter &p) {
        const auto [r1, r2] = sectionRadii(txtd1->text(), txtd2->text());
        paintSection(p, r1, r2);
    });
    drwsezione->setShows(tr("Sezione dei due bracci"));
    lbld1 = result("lbld1", Unit("mm"), QStringLiteral("d1"), {}, drwsezione);
    // The box spans y 0 to 300, centred on d1Y = 150, so d1 stands level with its dimension line,
    // right of the widest possible upper tube.
    drwsezione->place(lbld1, QRect(int(kTubeX + kLargest) + 150, int(kUpperTube - kLargest) - 300, 1600, 300),
                      Qt::AlignLeft | Qt::AlignVCenter);
    lbld2 = result("lbld2", Unit("mm"), QStringLiteral("d2"), {}, drwsezione);
    // The box spans y 2000 to 2300, centred on d2Y = 2150.
    drwsezione->place(lbld2, QRect(int(kTubeX + kLargest) + 150, int(kLowerTube + kLargest), 1500, 300),
                      Qt::AlignLeft | Qt::AlignVCenter);
    lbls = result("lbls", Unit("mm"), QStringLiteral("S"), {}, drwsezione);
    // Centred at y 1150, midway between the tube centres at 600 and 1700.
    drwsezione->place(lbls, QRect(int(kSpacingX) + 100, int(kUpperTube + kLowerTube) / 2 - 150, 1100, 300),
                      Qt::AlignLeft | Qt::AlignVCenter);

    QLabel *Label3 = note("Label3", tr("SE I TUBI HANNO IL MEDESIMO DIAMETRO L'IMPEDENZA E' SEMPRE 300 OHM "
                                       "INDIPENDENTEMENTE DALLA DISTANZA"));
    lblrapporto = result("lblrapporto", Unit());
    reserve(lblrapporto, {tr(kRatio) + QStringLiteral("9.999,9")});
    lbloutputimpedenza = result("lbloutputimpedenza", Unit("Ω"));
    reserve(lbloutputimpedenza, {tr(kImpedance).arg(QStringLiteral("999999,9"))});
    QLabel *Label4 = hint("Label4", wiredipole::kDecimalsHint);
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({Label5, row({Label1, txtfrequenza, nullptr}), Label6, drwripiegato, lbllunghezza, Label2,
                    row({column({grid({{promptd1, txtd1}, {promptd2, txtd2}, {prompts, txts}}), nullptr}), nullptr, drwsezione}), Label3,
                    lblrapporto, lbloutputimpedenza}),
            {Label4, {cmdcalcola, cmdesci}});

    // The length is recomputed on each frequency edit. The step-up results below change only
    // through calculate.
    results({lbllung, lbllunghezza}, {txtfrequenza}, OnEdit::Recompute);
    results({lblrapporto, lbloutputimpedenza, lblimpedenza, lbld1, lbld2, lbls}, {txtd1, txtd2, txts}, OnEdit::Restore);
    onChange(txtfrequenza, [this] { recomputeLength(); });
    // Only the diameters change the section; the spacing dimension is drawn at a fixed size.
    for (QLineEdit *diameter : {txtd1, txtd2})
        onChange(diameter, [drwsezione] { drwsezione->update(); });
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmdipoloripiegato::recomputeLength()
{
    // Hidden first, so that a length that cannot be shown leaves none.
    hide({lbllung, lbllunghezza});
    const double f = read(txtfrequenza);
    // Zero or below leaves the length hidden with no message.
    if (f <= 0)
        return;
    // Outside the frequencies the window states, the length is refused, not shown.
    if (!(f >= 0.1 && f <= 500)) {
        // Reached through a negated test, so a NaN frequency is refused as well.
        message(invalidDataMessage(), txtfrequenza);
        return;
    }
    // The whole length, 142.5 / f: 14.2 MHz gives about 10.04 m, a little under two of frmdipoli's
    // 71.3 / f arms.
    const double length = 142.5 / f;
    const QString value = formatFixedDigits(length, 2);
    put(lbllung, length, value + tr(" mt."));
    put(lbllunghezza, length, tr("LUNGHEZZA DEL DIPOLO mt : %1").arg(value));
    show({lbllung, lbllunghezza});
}

void frmdipoloripiegato::calculate()
{
    const double d1 = read(txtd1), d2 = read(txtd2), S = read(txts);
    // The marks show what was typed, with its unit, even when the calculation stops.
    const QString mm = tr(" mm");
    // The values are put before any check, so the section marks echo the input even when calculate
    // stops below.
    put(lbld1, d1, formatGeneral(d1) + mm);
    put(lbld2, d2, formatGeneral(d2) + mm);
    put(lbls, S, formatGeneral(S) + mm);
    // dataPresent applies MissingRule::Zero to S, d2 and d1, and on failure shows the given text
    // and title and focuses txtd2.
    if (!dataPresent({S, d2, d1}, MissingRule::Zero, txtd2,
                     {tr("mancano dati"), tr("messaggio di errore")}))
        return;
    // Two negative diameters pass the other tests too, and no tube has one.
    if (d2 < d1 || S < d2 || d1 < 0 || d2 < 0) {
        message({tr("MISURE NON COMPATIBILI"), errorTitle()}, txtd2);
        return;
    }
    // R = (1 + ln(2S/d1) / ln(2S/d2))², rounded to one decimal. Since d1 ≤ d2 ≤ S, 2S/d2 is at
    // least 2, so the denominator is at least ln 2. For example, d1 = 10, d2 = 20 and S = 100 give
    // (1 + 2.996 / 2.303)² ≈ 5.295, which rounds to 5.3.
    const double R = roundedFixed(checkFinite(std::pow(1 + std::log(2 * S / d1) / std::log(2 * S / d2), 2)), 1);
    // Uses the rounded ratio: 5.3 × 75 = 397.5. Equal diameters give (1 + 1)² = 4, hence the 300
    // Ohm in Label3.
    const double Z = R * 75;
    put(lblrapporto, R, tr(kRatio) + formatFixed(R, 1));
    put(lbloutputimpedenza, Z, tr(kImpedance).arg(formatGeneral(Z)));
    // The short form goes on the drawing beside the ladder line.
    put(lblimpedenza, Z, tr("Ohm %1").arg(formatGeneral(Z)));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmdipoloripiegato)
