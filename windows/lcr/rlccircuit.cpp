/*
 * Draws the R L C networks of the branch windows, and declares, reads and lays out RlcWindow's
 * shared R, L, C and f inputs. placeElements fixes where each part goes. paintNetwork draws those
 * parts with their wires, dots and terminals, and networkDrawing places the matching letters and
 * the spoken description from networkShown. readValues turns the inputs into reactances, and
 * partsGiven builds the circuit parts while a result is shown.
 */
#include "windows/lcr/rlccircuit.h"

#include "calc/circuitdesign.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace zf {

namespace {

namespace sc = schematic;

// Drawing geometry, in twips.
const double kTerminal = 250;             // the open ends, from the left edge
// Series layout: the parts sit in 800-twip slots from x 450 along the line at y 600, with a
// 200-twip lead to the right terminal.
const double kSeriesY = 600, kSeriesSlot = 800, kSeriesFirst = 450, kSeriesLead = 200;
// Parallel layout: the top rail is at y 300, the branches stand 1000 twips apart from x 1000, and
// each part of the longest branch gets 800 twips of height.
const double kRailTop = 300, kBranchSlot = 800, kBranchGap = 1000, kFirstBranch = 1000;

QString letterOf(NetworkPart part)
{
    switch (part) {
    case NetworkPart::Resistor: return QStringLiteral("R");
    case NetworkPart::Coil: return QStringLiteral("L");
    case NetworkPart::Capacitor: return QStringLiteral("C");
    }
    // Reached only for a value outside the three cases, which gets an empty letter.
    return {};
}

bool isSeries(const Network &n) { return n.size() == 1; }

int longestBranch(const Network &n)
{
    // Starts at 1, so a network of empty branches still has one slot of height.
    std::size_t m = 1;
    for (const Branch &b : n)
        m = std::max(m, b.size());
    return int(m);
}

// Example: a longest branch of 3 parts puts the bottom rail at 300 + 2400 + 300 = 3000.
double railBottom(const Network &n) { return kRailTop + longestBranch(n) * kBranchSlot + 300; }

double branchX(std::size_t i) { return kFirstBranch + double(i) * kBranchGap; }

QSize networkSize(const Network &n)
{
    // Example: a chain of 3 parts measures 450 + 2400 + 200 + 250 = 3300 by 900. Three branches
    // make the drawing branchX(2) + 800 = 3800 wide.
    if (isSeries(n))
        return QSize(int(kSeriesFirst + n.front().size() * kSeriesSlot + kSeriesLead + kTerminal), int(kSeriesY + 300));
    return QSize(int(branchX(n.size() - 1) + 800), int(railBottom(n) + 300));
}

// Where each element of the network goes: its two ends and the box of its letter.
struct Placed {
    NetworkPart part;
    QPointF a, b;
    QRect letter;
};

std::vector<Placed> placeElements(const Network &n)
{
    std::vector<Placed> placed;
    if (isSeries(n)) {
        double x = kSeriesFirst;
        for (NetworkPart e : n.front()) {
            // The letter box spans 520 to 220 twips above the line, over the middle of its slot.
            placed.push_back({e, {x, kSeriesY}, {x + kSeriesSlot, kSeriesY},
                              QRect(int(x), int(kSeriesY - 520), int(kSeriesSlot), 300)});
            x += kSeriesSlot;
        }
        return placed;
    }
    const double bottom = railBottom(n);
    for (std::size_t i = 0; i < n.size(); ++i) {
        const double x = branchX(i);
        // Every branch spans the whole height between the rails, so its parts share it equally.
        // Beside a 3-part branch with 800-twip slots, a 1-part branch gets one slot of 2400.
        const double slot = (bottom - kRailTop) / double(n[i].size());
        double y = kRailTop;
        for (NetworkPart e : n[i]) {
            placed.push_back({e, {x, y}, {x, y + slot},
                              QRect(int(x + 230), int(y + slot / 2 - 150), 500, 300)});
            y += slot;
        }
    }
    return placed;
}

void paintNetwork(QPainter &p, const Network &n)
{
    for (const Placed &e : placeElements(n))
        network::paintPart(p, e.part, e.a, e.b);
    if (isSeries(n)) {
        const double end = kSeriesFirst + n.front().size() * kSeriesSlot;
        const QPointF left(kTerminal, kSeriesY), right(end + kSeriesLead, kSeriesY);
        sc::wire(p, {left, QPointF(kSeriesFirst, kSeriesY)});
        sc::wire(p, {QPointF(end, kSeriesY), right});
        sc::terminal(p, left);
        sc::terminal(p, right);
        return;
    }
    const double bottom = railBottom(n), last = branchX(n.size() - 1);
    // Both rails run from the terminals to the last branch. Dots mark the junction of every branch
    // except the last, where each rail ends in a corner.
    for (double y : {kRailTop, bottom}) {
        sc::wire(p, {QPointF(kTerminal, y), QPointF(last, y)});
        for (std::size_t i = 0; i + 1 < n.size(); ++i)
            sc::dot(p, QPointF(branchX(i), y));
        sc::terminal(p, QPointF(kTerminal, y));
    }
}

// The parts of a branch, or of single-part branches, as a list ("R, L e C").
QString partList(const std::vector<NetworkPart> &parts)
{
    QStringList letters;
    for (NetworkPart part : parts)
        letters << letterOf(part);
    // With no part or one part there is nothing to join with "e".
    if (letters.size() < 2)
        return letters.join(QString());
    const QString last = letters.takeLast();
    // Example: R, L and C give "R, L e C"; two parts give "R e L".
    return QCoreApplication::translate("rlccircuit", "%1 e %2").arg(letters.join(QStringLiteral(", ")), last);
}

// What the network shows, as a screen reader says it: "R, L e C in serie",
// "R, L e C in parallelo", "R e L in serie, in parallelo a C".
QString networkShown(const Network &network)
{
    const auto inSeries = [](const Branch &branch) {
        return branch.size() < 2 ? partList(branch)
                                 : QCoreApplication::translate("rlccircuit", "%1 in serie").arg(partList(branch));
    };
    if (network.size() == 1)
        return inSeries(network.front());
    // When every branch holds one part, the parts together form the parallel list. Otherwise the
    // first branch is named and the others are set in parallel to it.
    if (std::all_of(network.begin(), network.end(), [](const Branch &b) { return b.size() == 1; })) {
        std::vector<NetworkPart> parts;
        for (const Branch &b : network)
            parts.push_back(b.front());
        return QCoreApplication::translate("rlccircuit", "%1 in parallelo").arg(partList(parts));
    }
    QStringList others;
    // Starts at 1 because the first branch is the subject of the sentence.
    for (std::size_t i = 1; i < network.size(); ++i)
        others << inSeries(network[i]);
    return QCoreApplication::translate("rlccircuit", "%1, in parallelo a %2")
        .arg(inSeries(network.front()), others.join(QCoreApplication::translate("rlccircuit", " e a ")));
}

} // namespace

Drawing *BranchNetworkWindow::networkDrawing(Id name, const Network &network)
{
    // The lambda holds its own copy of the network, so painting does not depend on the caller's
    // network outliving this call.
    Drawing *d = drawing(std::move(name), networkSize(network), [network](QPainter &p) { paintNetwork(p, network); });
    d->setShows(networkShown(network));
    // Uses the same placements as the painting, so each letter sits by its part: centred above a
    // series chain, or beside a branch.
    for (const Placed &e : placeElements(network))
        d->place(label({}, letterOf(e.part), {}, d), e.letter,
                 isSeries(network) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return d;
}

void RlcWindow::declareInputs()
{
    // Each of the four values may range from 0 upwards.
    m_prompts[0] = label({}, QCoreApplication::translate("rlccircuit", "RESISTENZA  in Ohm"));
    txtr = field("txtr");
    input(txtr, m_prompts[0], Unit("Ω"), {0, HUGE_VAL});
    m_prompts[1] = label({}, QCoreApplication::translate("rlccircuit", "INDUTTANZA in uH"));
    txtl = field("txtl");
    input(txtl, m_prompts[1], Unit("µH"), {0, HUGE_VAL});
    m_prompts[2] = label({}, QCoreApplication::translate("rlccircuit", "CAPACITA' in pF"));
    txtC = field("txtC");
    input(txtC, m_prompts[2], Unit("pF"), {0, HUGE_VAL});
    m_prompts[3] = label({}, QCoreApplication::translate("rlccircuit", "FREQUENZA  in MHz "));
    txtf = field("txtf");
    input(txtf, m_prompts[3], Unit("MHz"), {0, HUGE_VAL});
    cmdcalcola = calculateCommand("cmdcalcola", QCoreApplication::translate("rlccircuit", "CALCOLA"));
    cmdchiudi = button("cmdchiudi", QCoreApplication::translate("rlccircuit", "C H I U D I"));
    exitButton(cmdchiudi);
}

bool RlcWindow::readValues(MissingRule rule, Values &v)
{
    v.R = read(txtr);
    v.L = read(txtl);
    v.C = read(txtC);
    v.f = read(txtf);
    if (!dataPresent({v.R, v.L, v.C, v.f}, rule, txtr))
        return false;
    // With L in µH and f in MHz the powers of ten cancel, so 2πfL comes out in ohms, and
    // 159154.98/(C·f) is 1/(2πfC) for pF and MHz. Example: 1 µH and 100 pF at 10 MHz give Xl =
    // 62.8 Ω and Xc = 159.2 Ω.
    v.Xl = checkFinite(v.L * v.f * 6.2831852);
    v.Xc = checkFinite(159154.976203 / (v.C * v.f));
    return true;
}

void RlcWindow::layOut(Drawing *network, std::initializer_list<QLabel *> resultLabels,
                       std::vector<QPushButton *> buttons)
{
    QBoxLayout *values = column({});
    for (QLabel *l : resultLabels)
        values->addWidget(l);
    // The null entries stand for the stretches that keep the input grid at its own size beside the
    // drawing, with the result column below.
    setBody(column({row({column({grid({{m_prompts[0], txtr}, {m_prompts[1], txtl}, {m_prompts[2], txtC},
                                        {m_prompts[3], txtf}}),
                                  nullptr}),
                         nullptr, network}),
                    values}),
            {nullptr, std::move(buttons)});
}

std::optional<std::vector<CircuitPart>> RlcWindow::partsGiven(const QLabel *shown, PartNodes r, PartNodes l,
                                                              PartNodes c) const
{
    using Kind = CircuitPart::Kind;
    // The caller gives each part its nodes, and all three parts are looked up before any of them
    // is checked.
    const auto R = partGiven(this, Kind::Resistor, QStringLiteral("R"), txtr, shown, r.from, r.to);
    const auto L = partGiven(this, Kind::Inductor, QStringLiteral("L"), txtl, shown, l.from, l.to);
    const auto C = partGiven(this, Kind::Capacitor, QStringLiteral("C"), txtC, shown, c.from, c.to);
    if (!R || !L || !C)
        return std::nullopt;
    return std::vector<CircuitPart>{*R, *L, *C};
}

// Gives 0 when no frequency is given.
double RlcWindow::frequencyGiven() const { return valueGiven(this, txtf).value_or(0); }

// Example: π/2 gives 90.
double RlcWindow::degrees(double radians) { return radians * 180 / 3.14159265358979; }

} // namespace zf
