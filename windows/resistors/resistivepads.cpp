/*
 * Builds the schematics of resistive pads as PadNetwork geometry in twips, and gives PadWindow the
 * parts every pad dialog shares. The pad builders lay out wires, resistors, junctions and
 * terminals around the two lines at kTop and kBottom. The order in which each builder pushes its
 * resistors is the index that legends() and the windows use to pair labels with resistors.
 * PadWindow turns each resistor into a result label on the drawing and rebuilds a Circuit from the
 * values those labels show. Through showPower, it analyses that circuit for the power typed in W
 * or dBm, filling the rows that powerTable and powerRow registered.
 */
#include "windows/resistors/resistivepads.h"

#include "calc/circuitanalysis.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/standardparts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <cmath>
#include <optional>

namespace zf {

namespace sc = schematic;

namespace {

constexpr double kTop = 500, kBottom = 1700, kMiddle = (kTop + kBottom) / 2;
const Qt::Alignment kCentre = Qt::AlignCenter, kLeft = Qt::AlignLeft | Qt::AlignVCenter,
                    kRight = Qt::AlignRight | Qt::AlignVCenter;

// A series arm from x1 to x2 on the line at y, its legend above (top line) or below.
PadNetwork::Resistor seriesArm(QPointF at, double x1, double x2, double y)
{
    // Only an arm exactly on kTop gets its legend above. The legend is 300 wider than the arm and
    // 300 high: for an arm from 800 to 1900 on the top line with `at` at (700, 100), it spans x
    // 1350 to 2750 and y 120 to 420.
    const bool top = y == kTop;
    const QRect legend(int(at.x() + x1 - 150), int(at.y() + (top ? y - 480 : y + 160)), int(x2 - x1 + 300), 300);
    return {at + QPointF(x1, y), at + QPointF(x2, y), legend, kCentre, PadNetwork::Arm::Series};
}

// A shunt arm at x between the lines, its legend on the left or the right.
PadNetwork::Resistor shuntArm(QPointF at, double x, bool legendLeft, double room)
{
    // The legend is 300 high, centred on kMiddle, `room` wide and kept 120 clear of the wire; on
    // the left it is right-aligned, so its text ends next to the resistor.
    const QRect legend = legendLeft ? QRect(int(at.x() + x - 120 - room), int(at.y() + kMiddle - 150), int(room), 300)
                                    : QRect(int(at.x() + x + 120), int(at.y() + kMiddle - 150), int(room), 300);
    return {at + QPointF(x, kTop), at + QPointF(x, kBottom), legend, legendLeft ? kRight : kLeft, PadNetwork::Arm::Shunt};
}

void line(PadNetwork &n, QPointF at, std::initializer_list<QPointF> points)
{
    QPolygonF polyline;
    for (QPointF p : points)
        polyline << at + p;
    n.wires.push_back(polyline);
}

// Four terminals, at both ends of both lines: left top, left bottom, right top, right bottom.
void ends(PadNetwork &n, QPointF at, double width)
{
    for (double x : {0.0, width})
        for (double y : {kTop, kBottom})
            n.terminals.push_back(at + QPointF(x, y));
}

} // namespace

// Resistors are drawn after the wires and dots after the resistors, so each sits on what came
// before. Names come last in their own font, between save and restore, so the caller's font comes
// back.
void PadNetwork::paint(QPainter &p) const
{
    for (const QPolygonF &w : wires)
        p.drawPolyline(w);
    for (const Resistor &r : resistors)
        sc::resistor(p, r.a, r.b);
    for (QPointF j : junctions)
        sc::dot(p, j);
    for (QPointF t : terminals)
        sc::terminal(p, t);
    for (const auto &[where, what] : texts)
        sc::text(p, where, what, 160);
    QFont font = p.font();
    font.setPixelSize(kNameHeight);
    p.save();
    p.setFont(font);
    for (const Resistor &r : resistors)
        if (!r.name.isEmpty())
            p.drawText(nameBox(r, QFontMetricsF(font)).bottomLeft() - QPointF(0, QFontMetricsF(font).descent()), r.name);
    p.restore();
}

// Each resistor's name, so that its row in the power table is found on the
// drawing: across a series arm from its value; on a shunt's value side, low
// by the wire, as the other side may be a neighbouring cell's shunt.
QRectF PadNetwork::nameBox(const Resistor &r, const QFontMetricsF &metrics)
{
    // An arm is horizontal when its ends share a y; its name then goes 150 from the wire on the
    // side away from its legend. A vertical arm's name goes 150 from the wire on its legend's
    // side, with its baseline 100 above the lower end: at y 1700 for a shunt from kTop to kBottom
    // with `at` at y 100.
    const double width = metrics.horizontalAdvance(r.name), height = metrics.ascent() + metrics.descent();
    const QPointF middle = (r.a + r.b) / 2;
    QPointF baseline;
    if (r.a.y() == r.b.y()) {
        const bool valueAbove = r.legend.center().y() < middle.y();
        baseline = {middle.x() - width / 2, valueAbove ? middle.y() + 90 + 60 + metrics.ascent() : middle.y() - 90 - 60};
    } else {
        const bool valueRight = r.legend.center().x() > middle.x();
        baseline = {valueRight ? middle.x() + 150 : middle.x() - 150 - width, std::max(r.a.y(), r.b.y()) - 100};
    }
    return {baseline.x(), baseline.y() - metrics.ascent(), width, height};
}

// The other network's items are added after this one's, so its resistors' indices are offset by
// this one's count.
void PadNetwork::append(const PadNetwork &other)
{
    wires.insert(wires.end(), other.wires.begin(), other.wires.end());
    resistors.insert(resistors.end(), other.resistors.begin(), other.resistors.end());
    terminals.insert(terminals.end(), other.terminals.begin(), other.terminals.end());
    junctions.insert(junctions.end(), other.junctions.begin(), other.junctions.end());
    texts.insert(texts.end(), other.texts.begin(), other.texts.end());
}

namespace pad {

// The names the circuits give the resistors, in the order they are drawn.
void nameResistors(PadNetwork &n, std::initializer_list<const char *> names)
{
    // Names go to the resistors in order; names beyond the resistor count are dropped, which is
    // how the unbalanced L leaves out "R1a".
    std::size_t i = 0;
    for (const char *name : names)
        if (i < n.resistors.size())
            n.resistors[i++].name = QString::fromLatin1(name);
}

// R1 is the series arm from 800 to 1900 on the top line, and R2 the shunt at 2600 with its
// 1050-wide legend on the right. A balanced pad adds R1a under R1 and breaks the bottom line
// around it.
PadNetwork lSection(QPointF at, bool balanced)
{
    const double width = 3800, shunt = 2600;
    PadNetwork n;
    n.resistors.push_back(seriesArm(at, 800, 1900, kTop));
    n.resistors.push_back(shuntArm(at, shunt, false, 1050));
    line(n, at, {{0, kTop}, {800, kTop}});
    line(n, at, {{1900, kTop}, {width, kTop}});
    if (balanced) {
        n.resistors.push_back(seriesArm(at, 800, 1900, kBottom));
        line(n, at, {{0, kBottom}, {800, kBottom}});
        line(n, at, {{1900, kBottom}, {width, kBottom}});
    } else {
        line(n, at, {{0, kBottom}, {width, kBottom}});
    }
    n.junctions = {at + QPointF(shunt, kTop), at + QPointF(shunt, kBottom)};
    ends(n, at, width);
    // The captions sit 750 under the bottom line, the higher-impedance side on the left, where R1
    // is.
    n.texts = {{at + QPointF(-600, kBottom + 750), QCoreApplication::translate("resistivepads", "lato impedenza maggiore")},
               {at + QPointF(2300, kBottom + 750), QCoreApplication::translate("resistivepads", "lato impedenza minore")}};
    nameResistors(n, {"R1", "R2", "R1a"});
    return n;
}

PadNetwork tSection(QPointF at, double width, bool balanced, bool withEnds)
{
    // Each series arm is at most 1000 long, and the two leave a 300 gap around the shunt. For
    // width 4400: mid 2200, arm 1000, x1 1050 and x2 3350, so the arms run 1050–2050 and 2350–3350
    // and the shunt stands at 2200.
    const double mid = width / 2, arm = std::min(1000.0, mid - 300);
    const double x1 = mid - 150 - arm, x2 = mid + 150 + arm;
    PadNetwork n;
    n.resistors.push_back(seriesArm(at, x1, x1 + arm, kTop));
    n.resistors.push_back(seriesArm(at, x2 - arm, x2, kTop));
    // The shunt's legend goes right and is mid − 200 wide: for width 4400 it is 2000 wide, ending
    // at 4320 inside the section.
    n.resistors.push_back(shuntArm(at, mid, false, mid - 200));
    line(n, at, {{0, kTop}, {x1, kTop}});
    line(n, at, {{x1 + arm, kTop}, {x2 - arm, kTop}});
    line(n, at, {{x2, kTop}, {width, kTop}});
    if (balanced) {
        n.resistors.push_back(seriesArm(at, x1, x1 + arm, kBottom));
        n.resistors.push_back(seriesArm(at, x2 - arm, x2, kBottom));
        line(n, at, {{0, kBottom}, {x1, kBottom}});
        line(n, at, {{x1 + arm, kBottom}, {x2 - arm, kBottom}});
        line(n, at, {{x2, kBottom}, {width, kBottom}});
    } else {
        line(n, at, {{0, kBottom}, {width, kBottom}});
    }
    n.junctions = {at + QPointF(mid, kTop), at + QPointF(mid, kBottom)};
    if (withEnds)
        ends(n, at, width);
    // R1a and R2a exist only when balanced; for an unbalanced T their names are dropped.
    nameResistors(n, {"R1", "R2", "R3", "R1a", "R2a"});
    return n;
}

PadNetwork piSection(QPointF at, double width, bool balanced, bool withEnds)
{
    // Each shunt's legend has room for a six-digit resistor with its decimals.
    const double inset = withEnds ? 1350 : 300, room = withEnds ? inset - 120 : width / 2 - inset - 200;
    const double s1 = inset, s2 = width - inset;
    PadNetwork n;
    // The shunts' legends face outwards where the ends leave room, inwards in a chain.
    n.resistors.push_back(shuntArm(at, s1, withEnds, room));
    n.resistors.push_back(shuntArm(at, s2, !withEnds, room));
    // The series arm spans the shunts less 300 at each side: with ends and width 4400, from 1650
    // to 2750.
    const double a = s1 + 300, b = s2 - 300;
    n.resistors.push_back(seriesArm(at, a, b, kTop));
    line(n, at, {{0, kTop}, {a, kTop}});
    line(n, at, {{b, kTop}, {width, kTop}});
    if (balanced) {
        n.resistors.push_back(seriesArm(at, a, b, kBottom));
        line(n, at, {{0, kBottom}, {a, kBottom}});
        line(n, at, {{b, kBottom}, {width, kBottom}});
    } else {
        line(n, at, {{0, kBottom}, {width, kBottom}});
    }
    for (double x : {s1, s2})
        for (double y : {kTop, kBottom})
            n.junctions.push_back(at + QPointF(x, y));
    if (withEnds)
        ends(n, at, width);
    nameResistors(n, {"R1", "R2", "R3", "R3a"});
    return n;
}

PadNetwork bridgedT(QPointF at)
{
    // The bridge runs at y 100 below `at`, 400 above the top line. Wires from x 500 and 3700 on
    // the top line climb to it, so R3 spans both series arms and the shunt point at 2100.
    const double width = 4200, mid = 2100, bridge = kTop - 400;
    PadNetwork n;
    n.resistors.push_back(seriesArm(at, 800, 1800, kTop));
    n.resistors.push_back(seriesArm(at, 2400, 3400, kTop));
    // The bridge runs above the series arms, its legend above it.
    PadNetwork::Resistor r3 = seriesArm(at, 1500, 2700, kTop);
    // R3 starts as a top-line arm, which gives its legend the series width; then its ends and
    // legend are lifted to the bridge, keeping the 480 between legend top and wire.
    r3.a.setY(at.y() + bridge);
    r3.b.setY(at.y() + bridge);
    r3.legend.moveTop(int(at.y() + bridge - 480));
    r3.arm = PadNetwork::Arm::Bridge;
    n.resistors.push_back(r3);
    n.resistors.push_back(shuntArm(at, mid, false, 1500));
    // The series arms' legends go below the top line, clear of the bridge.
    for (int i : {0, 1})
        n.resistors[std::size_t(i)].legend.moveTop(int(at.y() + kTop + 130));
    n.resistors[0].legend.adjust(-300, 0, -300, 0);
    n.resistors[1].legend.adjust(300, 0, 300, 0);
    line(n, at, {{0, kTop}, {800, kTop}});
    line(n, at, {{1800, kTop}, {2400, kTop}});
    line(n, at, {{3400, kTop}, {width, kTop}});
    line(n, at, {{500, kTop}, {500, bridge}, {1500, bridge}});
    line(n, at, {{2700, bridge}, {3700, bridge}, {3700, kTop}});
    line(n, at, {{0, kBottom}, {width, kBottom}});
    n.junctions = {at + QPointF(500, kTop), at + QPointF(3700, kTop), at + QPointF(mid, kTop),
                   at + QPointF(mid, kBottom)};
    ends(n, at, width);
    // No names are assigned here, so paint writes none beside these resistors.
    return n;
}

} // namespace pad

// Names pair with the network's resistors by position, and resistors.at throws std::out_of_range
// when more names are given than resistors. Each label is a result in Ω, placed in its resistor's
// legend box with its alignment. Any arm that is neither series nor shunt is described as the
// bridge.
std::vector<QLabel *> PadWindow::legends(Drawing *picture, const PadNetwork &network,
                                         std::initializer_list<std::pair<Id, QString>> names)
{
    std::vector<QLabel *> made;
    std::size_t i = 0;
    for (const auto &[name, caption] : names) {
        const PadNetwork::Resistor &r = network.resistors.at(i++);
        // A value on the drawing, in the result style like every other.
        QLabel *legend = result(name, Unit("Ω"), caption, {}, picture);
        picture->place(legend, r.legend, r.alignment);
        Drawing::describeValue(legend, r.arm == PadNetwork::Arm::Series  ? QCoreApplication::translate("PadWindow", "ramo serie")
                                       : r.arm == PadNetwork::Arm::Shunt ? QCoreApplication::translate("PadWindow", "ramo in derivazione")
                                                                         : QCoreApplication::translate("PadWindow", "ponte"));
        made.push_back(legend);
    }
    return made;
}

bool PadWindow::impossible(std::initializer_list<double> values)
{
    // NaN and both infinities fail isfinite, and a negative fails the second test; zero passes,
    // and an empty list is never impossible.
    for (double v : values)
        if (!std::isfinite(v) || v < 0)
            return true;
    return false;
}

void PadWindow::rejectImpossible(QLineEdit *focus) { message(invalidDataMessage(), focus); }

// Parts follow the order of `arms`, not the drawing's, and each keeps its legend's objectName as
// `result`. A single legend with no value shown discards the whole circuit.
std::optional<Circuit> PadWindow::padCircuit(const std::vector<Arm> &arms, Circuit terminals) const
{
    for (const Arm &arm : arms) {
        const std::optional<double> value = quantities().valueShown(arm.legend);
        if (!value)
            return std::nullopt;
        CircuitPart part;
        part.name = QString::fromLatin1(arm.name);
        part.from = arm.from;
        part.to = arm.to;
        part.value = *value;
        part.result = arm.legend->objectName();
        terminals.parts.push_back(part);
    }
    return terminals;
}

// Unbalanced, the return nodes keep Circuit's own defaults and the two node arguments are ignored.
Circuit PadWindow::terminals(double source, double load, bool balanced, int inputReturn, int outputReturn)
{
    Circuit c;
    c.sourceImpedance = source;
    c.loadImpedance = load;
    if (balanced) {
        c.inputReturn = inputReturn;
        c.outputReturn = outputReturn;
    }
    return c;
}

namespace {
// Three significant digits: a dissipation is known no better than its resistors.
double threeDigits(double x)
{
    // Zero, negatives and NaN pass unchanged, since !(x > 0) is true for NaN. For 0.000998765:
    // log10 is about −3.0005, its floor −4, the scale 10^6, and the result 999/10^6 = 0.000999;
    // 1234.5 gives 1230.
    if (!(x > 0) || !std::isfinite(x))
        return x;
    const double scale = std::pow(10.0, 2 - std::floor(std::log10(x)));
    return std::round(x * scale) / scale;
}
} // namespace

QLayout *PadWindow::powerInputs()
{
    QLabel *watts = label("lblpotenzaW", tr("POTENZA D'INGRESSO in W"));
    // The defaults agree: 1 W is 10·log10(1000) = 30 dBm.
    txtpotenzaW = field("txtpotenzaW", Text(QStringLiteral("1")), Tip(tr("potenza offerta dalla sorgente in W")));
    input(txtpotenzaW, watts, Unit("W"), {0, HUGE_VAL});
    QLabel *dBm = label("lblpotenzadBm", tr("POTENZA D'INGRESSO in dBm"));
    txtpotenzadBm = field("txtpotenzadBm", Text(QStringLiteral("30")), Tip(tr("potenza offerta dalla sorgente in dBm")));
    input(txtpotenzadBm, dBm, Unit("dBm"), {-HUGE_VAL, HUGE_VAL});
    // Each field follows the other; one that cannot be read leaves the other as it is.
    onChange(txtpotenzaW, [this] {
        const double w = read(txtpotenzaW);
        // 0.5 W becomes 26.99 dBm; zero, negative or unreadable watts have no logarithm and leave
        // the dBm field alone.
        if (w > 0 && std::isfinite(w))
            write(txtpotenzadBm, formatGeneral(roundedFixed(10 * std::log10(w * 1000), 2)));
    });
    onChange(txtpotenzadBm, [this] {
        // 20 dBm gives 10²/1000 = 0.1 W; an unreadable entry makes w NaN, and nothing is written.
        const double w = std::pow(10.0, read(txtpotenzadBm) / 10) / 1000;
        if (std::isfinite(w) && w > 0)
            write(txtpotenzaW, formatGeneral(threeDigits(w)));
    });
    return row({grid({{watts, txtpotenzaW}, {dBm, txtpotenzadBm}}), nullptr});
}

QLayout *PadWindow::powerTable(const QString &title, int network, const QString &networkName,
                               std::initializer_list<const char *> parts)
{
    auto *table = new QGridLayout;
    // Network 0 keys its widget names with T and every other network with P, so only network 0 and
    // one other get distinct names.
    const QString key = network == 0 ? QStringLiteral("T") : QStringLiteral("P");
    table->addWidget(label(Id(QStringLiteral("lbltitolo%1").arg(key)), title), 0, 0);
    table->addWidget(label(Id(QStringLiteral("lbldissipata%1").arg(key)), tr("DISSIPATA")), 0, 1);
    table->addWidget(label(Id(QStringLiteral("lblnominale%1").arg(key)), tr("NOMINALE")), 0, 2);
    int r = 1;
    for (const char *part : parts) {
        const QString name = QString::fromLatin1(part);
        table->addWidget(label(Id(QStringLiteral("lblparte%1%2").arg(key, name)), name), r, 0);
        const auto [dissipated, rating] =
            powerRow(network, name, networkName.isEmpty() ? name : name + QLatin1Char(' ') + networkName);
        table->addWidget(dissipated, r, 1);
        table->addWidget(rating, r, 2);
        ++r;
    }
    keepRoomForValues(table, {1, 2});
    // Row 0 holds the headings and the parts start at row 1. Column 3 is empty and takes the spare
    // width, so the used columns stay packed to the left.
    table->setColumnStretch(3, 1);
    table->setHorizontalSpacing(18);
    return table;
}

void PadWindow::keepRoomForValues(QGridLayout *table, std::initializer_list<int> columns) const
{
    // A result in a grid takes its column's width, and a column is as wide as
    // its heading: "0,000998 W" under "DISSIPATA" ran into its rating. Each
    // column keeps the room of twelve digits that every result reserves.
    QLabel *value = nullptr;
    // The first label that quantities() knows as a result sets the font to measure; a table
    // without one is left as it is.
    for (int i = 0; i < table->count() && !value; ++i)
        if (auto *l = qobject_cast<QLabel *>(table->itemAt(i)->widget()); l && quantities().result(l))
            value = l;
    if (!value)
        return;
    const int room = value->fontMetrics().horizontalAdvance(QString(12, QLatin1Char('0')));
    for (int column : columns)
        table->setColumnMinimumWidth(column, room);
}

std::pair<QLabel *, QLabel *> PadWindow::powerRow(int network, const QString &part, const QString &spoken)
{
    const QString key = network == 0 ? QStringLiteral("T") : QStringLiteral("P");
    QLabel *dissipated = result(Id(QStringLiteral("lblP%1%2").arg(key, part)), Unit("W"));
    QLabel *rating = result(Id(QStringLiteral("lblW%1%2").arg(key, part)), Unit("W"));
    partName(dissipated, spoken + QLatin1Char(' ') + tr("POTENZA DISSIPATA"));
    partName(rating, spoken + QLatin1Char(' ') + tr("POTENZA NOMINALE"));
    // Registering the row here is what makes showPower fill it. A row for network n is filled only
    // if the window has an n-th circuit.
    m_powerRows.push_back({network, part, dissipated, rating});
    return {dissipated, rating};
}

void PadWindow::showPower()
{
    // A power that is not positive and finite leaves every row as it was.
    const double watts = read(txtpotenzaW);
    if (!(watts > 0) || !std::isfinite(watts))
        return;
    const std::vector<NamedCircuit> circuits = circuitsOf(this);
    // Each network is analysed once for all its rows.
    std::vector<std::optional<std::vector<double>>> powers(circuits.size());
    for (const PowerRow &row : m_powerRows) {
        // Rows of a network the window does not offer are skipped, for instance while its circuit
        // list is empty.
        if (std::size_t(row.network) >= circuits.size())
            continue;
        const Circuit &c = circuits[std::size_t(row.network)].circuit;
        std::optional<std::vector<double>> &analysed = powers[std::size_t(row.network)];
        // The first row of each network runs partDissipation and stores the result in `powers`;
        // later rows of that network reuse it.
        if (!analysed) {
            try {
                analysed = partDissipation(c, watts);
            } catch (const CircuitModuleMissing &missing) {
                // The pad's values stand; without the analysis its powers stay empty.
                qWarning("%s", missing.what());
                // Returning here also leaves the rows of every later network unfilled.
                return;
            }
        }
        const std::vector<double> &power = *analysed;
        // Parts are matched by name because padCircuit orders them by its arms, not by the table.
        // A row named "R1" matches only R1, so a balanced pad shows one half's dissipation.
        for (std::size_t i = 0; i < c.parts.size(); ++i) {
            if (c.parts[i].name != row.part)
                continue;
            // A millionth of a millionth of the power offered is none: what is
            // left there is the arithmetic's rounding (the bridged T's output arm).
            const double p = power[i] < 1e-12 * watts ? 0 : threeDigits(power[i]);
            // The label keeps the unrounded power as its value, or zero when it was cut to none;
            // only the text is rounded to three digits.
            put(row.dissipated, p == 0 ? 0.0 : power[i], formatGeneral(p) + QStringLiteral(" W"));
            // Without a rating from powerRating, the rating label keeps its earlier text.
            if (const std::optional<double> rating = powerRating(power[i]))
                put(row.rating, *rating, ratingText(*rating) + QStringLiteral(" W"));
        }
    }
}

} // namespace zf
