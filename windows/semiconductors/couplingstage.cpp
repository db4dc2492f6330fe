/*
 * Designs and draws the coupling network between a transistor stage and its load, and holds the
 * helpers that coupling windows share. The design runs in a fixed order on one CouplingNetwork:
 * seriesEquivalent fills Rs and Xs, addCoil uses both to find L, then addCapacitors adds C1 and
 * C2. stageDrawing paints both sides around the C1–coil–C2 network and places the result labels on
 * the picture. The remaining methods check the output frequency, report a clamped input value, and
 * export the L network of a transistor and a 50 Ω line as a Circuit.
 */
#include "windows/semiconductors/couplingstage.h"

#include "calc/drawing.h"
#include "calc/grouping.h"
#include "calc/numbers.h"
#include "calc/schematic.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <tuple>

namespace zf {

CouplingNetwork seriesEquivalent(double Rt, double Cx, double F)
{
    CouplingNetwork net;
    // Cx is in pF and F in MHz, so the factor 1e6 leaves the reactance in ohms; 6.28 stands for
    // 2π. For example, Cx = 100 pF at F = 10 MHz gives X = 1e6 / 6280 ≈ 159.2 Ω.
    const double X = 1000000 / (Cx * F * 6.28);
    // Parallel-to-series conversion: with Rt = 50 Ω and X = 159.2 Ω, Rt/X = 0.314, so Rs = 50 /
    // 1.0986 ≈ 45.5 Ω.
    net.Rs = Rt / (1 + (Rt / X) * (Rt / X));
    // Continuing the example, Xs = 45.5 × 0.314 ≈ 14.3 Ω, the series reactance that the coil has
    // to cancel.
    net.Xs = net.Rs * Rt / X;
    return net;
}

void addCoil(CouplingNetwork &net, double k, double F)
{
    // Needs Rs and Xs from seriesEquivalent first; a default network with both at zero gives XL =
    // 0.
    const double XL = net.Xs + k * net.Rs;
    // With F in MHz, dividing the ohms by 2πF gives the inductance directly in µH.
    net.L = positive(XL / (6.28 * F));
}

void addCapacitors(CouplingNetwork &net, double Rq, double Rd, double N, double F)
{
    // Below Rd the root has no real value; at Q = 5 and beyond C2 would be
    // infinite or negative: positive() turns both into the invalid-data message.
    const double Q = std::sqrt(Rq / Rd - 1);
    // For example, Rq = 200 and Rd = 50 give Q = √3 ≈ 1.732 and X1 ≈ 86.6 Ω, so C1 ≈ 184 pF at 10
    // MHz.
    const double X1 = Rd * Q;
    net.C1 = positive(1000000 / (X1 * F * 6.28));
    // The denominator 5 − Q reaches zero at Q = 5, which is the limit the comment above refers to.
    const double X2 = N / (5 - Q);
    net.C2 = positive(1000000 / (X2 * F * 6.28));
}

namespace {

using namespace schematic;

// Drawing coordinates: the y of the top rail and of the ground line, and the x of the network's
// left node (C1) and right node (C2), inside a picture of size kStage.
constexpr double kRail = 1300, kGround = 3400, kA = 3600, kB = 6000;
const QSize kStage(9400, 3850);
constexpr double kLegend = 160;

// Only Coax changes its drawing with `left`. The other sides draw at fixed places, the first three
// in the left half and TransistorInput in the right half, and `left` only picks the node they wire
// to. QStringList::value gives an empty string for a missing text, so a short list draws nothing
// there.
void paintSide(QPainter &p, StageSide side, bool left, const QStringList &texts)
{
    const double node = left ? kA : kB;
    switch (side) {
    case StageSide::OscillatorCoil:
        wire(p, {{1500, kRail}, {node, kRail}});
        coil(p, {1500, kRail}, {1500, kGround}, 5);
        dot(p, {1500, kGround});
        text(p, {300, kGround + 300}, texts.value(0), kLegend);
        break;
    case StageSide::TransistorOutput: {
        const QPointF centre(1100, 2300);
        npnTransistor(p, centre, 300);
        wire(p, {{1200, 2000}, {1200, kRail}, {node, kRail}});
        wire(p, {{1200, 2600}, {1200, kGround}});
        wire(p, {{800, 2300}, {300, 2300}});
        terminal(p, {300, 2300});
        dot(p, {1200, kGround});
        // Junction where the collector choke leaves the rail and goes up to the supply terminal.
        dot(p, {2200, kRail});
        coil(p, {2200, kRail}, {2200, 350}, 4);
        terminal(p, {2200, 350});
        text(p, {2350, 420}, texts.value(0), kLegend);      // + Vcc
        text(p, {2400, 900}, texts.value(1), kLegend);      // JAF, where it is not a label
        break;
    }
    case StageSide::TappedTank: {
        // The tank coil from the supply (cold end, top) to the network (hot
        // end); the collector on the tap a third of the turns from the cold end.
        const double cold = 200, tap = cold + (kRail - cold) / 3;
        npnTransistor(p, QPointF(1100, 2300), 300);
        wire(p, {{1200, 2000}, {1200, tap}, {2200, tap}});
        wire(p, {{1200, 2600}, {1200, kGround}});
        wire(p, {{800, 2300}, {300, 2300}});
        terminal(p, {300, 2300});
        dot(p, {1200, kGround});
        coil(p, {2200, cold}, {2200, kRail}, 6);  // turns bulging right, clear of the tap wire
        dot(p, {2200, tap});
        wire(p, {{2200, kRail}, {node, kRail}});
        terminal(p, {2200, cold});
        text(p, {1450, cold + 70}, texts.value(0), kLegend);  // + Vcc
        text(p, {2450, cold + 70}, texts.value(1), kLegend);  // the coil's turns
        text(p, {2450, tap + 70}, texts.value(2), kLegend);   // the tap
        break;
    }
    case StageSide::TransistorInput: {
        const QPointF centre(7800, kRail);
        npnTransistor(p, centre, 300);
        wire(p, {{node, kRail}, {7500, kRail}});
        wire(p, {{7900, kRail + 300}, {7900, kGround}});
        dot(p, {7900, kGround});
        dot(p, {7900, 800});
        wire(p, {{7900, kRail - 300}, {7900, 800}, {9100, 800}});
        terminal(p, {9100, 800});
        coil(p, {7900, 800}, {7900, 150}, 3);
        terminal(p, {7900, 150});
        text(p, {8050, 230}, texts.value(0), kLegend);      // + Vcc
        text(p, {7000, 600}, texts.value(1), kLegend);      // JAF
        text(p, {6400, kGround + 300}, texts.value(2), kLegend);
        break;
    }
    case StageSide::Coax:
        if (left) {
            coax(p, {300, kRail}, {2400, kRail});
            wire(p, {{2400, kRail}, {node, kRail}});
            text(p, {300, kRail + 500}, texts.value(0), kLegend);
        } else {
            wire(p, {{node, kRail}, {6800, kRail}});
            coax(p, {6800, kRail}, {9000, kRail});
            terminal(p, {9000, kRail});
            text(p, {6900, kRail + 500}, texts.value(0), kLegend);
        }
        break;
    }
}

} // namespace

Drawing *CouplingStageWindow::stageDrawing(StageSide source, StageSide load, const QStringList &sourceTexts,
                                           const QStringList &loadTexts, const LegendCaptions &captions,
                                           Legends &legends,
                                           const std::vector<std::pair<QPointF, QString>> &notes)
{
    // The painter captures everything by value, so each repaint uses copies of the sides, texts
    // and notes as they were on this call.
    Drawing *picture = drawing("Picture1", kStage, [=](QPainter &p) {
        wire(p, {{300, kGround}, {9100, kGround}});
        paintSide(p, source, true, sourceTexts);
        paintSide(p, load, false, loadTexts);
        // The network: C1, the coil, C2.
        variableCapacitor(p, {kA, kRail}, {kA, kGround});
        coil(p, {kA, kRail}, {kB, kRail}, 6);
        variableCapacitor(p, {kB, kRail}, {kB, kGround});
        for (double x : {kA, kB}) {
            dot(p, {x, kRail});
            dot(p, {x, kGround});
        }
        // The notes are painted last, so they sit on top of the schematic.
        for (const auto &[at, note] : notes)
            text(p, at, note, kLegend);
    });
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    legends.coil = result("lblbobina", Unit("µH"), captions.coil, {}, picture);
    // The coil's legend spans the whole gap between the two nodes above the coil and uses the
    // default alignment; the other legends are left-aligned.
    picture->place(legends.coil, QRect(int(kA), 720, int(kB - kA), 320));
    legends.c1 = result("lblc1", Unit("pF"), captions.c1, {}, picture);
    picture->place(legends.c1, QRect(int(kA) + 300, 2200, 1700, 320), left);
    legends.c2 = result("lblc2", Unit("pF"), captions.c2, {}, picture);
    // A coaxial load leaves the room right of C2 free; a transistor's
    // emitter lead stands there otherwise.
    const int c2Width = load == StageSide::Coax ? 2600 : 1600;
    picture->place(legends.c2, QRect(int(kB) + 300, 2200, c2Width, 320), left);
    // Without a jaf caption no label is made and legends.jaf stays nullptr.
    if (captions.jaf) {
        legends.jaf = result("lbljaf", Unit::text(), *captions.jaf, {}, picture);
        picture->place(legends.jaf, QRect(2350, 740, 1150, 320), left);
    }
    // Legends empty until calculated name their parts when copied.
    for (auto [legend, caption, part] : {std::tuple(legends.coil, captions.coil, "L"),
                                         std::tuple(legends.c1, captions.c1, "C1"),
                                         std::tuple(legends.c2, captions.c2, "C2")})
        if (caption.isEmpty())
            partName(legend, QString::fromLatin1(part));
    // The caller keeps the labels through `legends` and writes the results into them.
    return picture;
}

QPushButton *CouplingStageWindow::coilDesignerButton(std::optional<QPoint> self)
{
    QPushButton *cmdchiamabobine = button("cmdchiamabobine", tr("Costruzione bobine"));
    onClick(cmdchiamabobine, [this, self] {
        // The coil designer opens modeless at a fixed position, with `self` passed on.
        openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless, self, QPoint(4100, 2800));
    });
    return cmdchiamabobine;
}

bool CouplingStageWindow::outputFrequencyGiven(double F, QLineEdit *field)
{
    // Zero is tested first, so a zero frequency gets the missing-data message rather than the
    // range message.
    if (F == 0) {
        message(missingDataMessage(), field);
        return false;
    }
    // Written negated so that a NaN, as well as a value below 1.6, is rejected.
    if (!(F >= 1.6)) {
        message(invalidDataMessage(inRegionalFormat(tr("minima frequenza 1.6 MHz"), QLatin1Char('.'))), field);
        return false;
    }
    return true;
}

QString CouplingStageWindow::valueUsedText(double value, const QString &unit)
{
    // Windows also pass this text to reserve() so the label is wide enough for the longest one.
    return tr("calcolato per %1 %2").arg(formatGeneral(value), unit);
}

void CouplingStageWindow::showValueUsed(QLabel *used, double value, const QString &unit)
{
    put(used, value, valueUsedText(value, unit));
}

QString CouplingStageWindow::picofarad(double C) { return formatFixed(C, -1) + QStringLiteral(" pF"); }

std::optional<Circuit> CouplingStageWindow::transistorLineCircuit(const QLabel *coil, const QLabel *lineCapacitor,
                                                                 std::pair<const char *, const char *> names,
                                                                 double transistorOhm,
                                                                 double transistorPicofarad, double megahertz,
                                                                 bool transistorDrives) const
{
    // The negated tests also reject NaN. Members still at zero before any calculation make this
    // return none.
    if (!(transistorOhm > 0) || !(transistorPicofarad >= 0) || !(megahertz > 0))
        return std::nullopt;
    // The input is node 1, the output node 2: the coil between them.
    const int transistor = transistorDrives ? 1 : 2, line = transistorDrives ? 2 : 1;
    // The coil runs between the two nodes and the line capacitor from the line node to ground
    // (node 0). A label with no value makes the whole circuit none.
    const auto parts = partsShown(this, {{"L1", coil, 1, 2}, {names.first, lineCapacitor, line, 0}});
    if (!parts)
        return std::nullopt;
    Circuit c;
    c.parts = *parts;
    CircuitPart own;
    own.kind = CircuitPart::Kind::Capacitor;
    own.name = QString::fromLatin1(names.second);
    own.from = transistor;
    // pF to farad.
    own.value = transistorPicofarad * 1e-12;
    c.parts.push_back(own);
    // The 50 Ω line is always the end that the transistor is not on.
    c.sourceImpedance = transistorDrives ? transistorOhm : 50;
    c.loadImpedance = transistorDrives ? 50 : transistorOhm;
    // MHz to Hz.
    c.designFrequency = megahertz * 1e6;
    c.assumed = tr("il transistor come %1 Ω in parallelo alla sua capacità di %2 pF, al posto del compensatore %3")
                    .arg(formatGeneral(transistorOhm), formatGeneral(transistorPicofarad), QString::fromLatin1(names.second));
    return c;
}

} // namespace zf
