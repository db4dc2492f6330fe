/*
 * Designs a first-order RC high-pass cell and a low-pass cell for one audio cut-off frequency and
 * draws both. paintCell draws a two-line cell with a series element on the top line and a shunt
 * element across the lines. The constructor uses it twice with the elements swapped and places the
 * four result labels as legends on the drawings. CALCOLA hands the frequency field and the
 * resistor and capacitor labels to calculateCells, and namedCircuits turns the values shown into
 * two circuits.
 */
#include "windows/lcr/frmfiltriBF.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

namespace sc = schematic;

// A cell in twips: a series element on the upper line, a shunt element across
// the two lines, the input on the left and the output on the right.
const QSize kCell(4800, 1900);
const double kTop = 600, kBottom = 1700, kInput = 150, kOutput = 4650;
const double kSeriesFrom = 700, kSeriesTo = 2100, kShunt = 2700;
// Series legends sit above the top line at y 600, and shunt legends sit right of the shunt element
// at x 2700. The input legend sits at the left, between the two lines.
const QRect kSeriesLegend(650, 100, 1500, 300), kShuntLegend(2980, 1000, 1600, 300), kInputLegend(30, 1000, 900, 300);

enum class Element { Resistor, Capacitor };

// Maps the choice onto the schematic helpers, so paintCell can draw either kind of cell.
void element(QPainter &p, Element e, QPointF a, QPointF b)
{
    if (e == Element::Resistor)
        sc::resistor(p, a, b);
    else
        sc::capacitor(p, a, b);
}

void paintCell(QPainter &p, Element series, Element shunt)
{
    sc::wire(p, {QPointF(kInput, kTop), QPointF(kSeriesFrom, kTop)});
    element(p, series, QPointF(kSeriesFrom, kTop), QPointF(kSeriesTo, kTop));
    sc::wire(p, {QPointF(kSeriesTo, kTop), QPointF(kOutput, kTop)});
    sc::wire(p, {QPointF(kInput, kBottom), QPointF(kOutput, kBottom)});
    element(p, shunt, QPointF(kShunt, kTop), QPointF(kShunt, kBottom));
    // Each end of the shunt element gets a dot, and each end of each line gets a terminal: two
    // dots and four terminals in all.
    for (double y : {kTop, kBottom}) {
        sc::dot(p, QPointF(kShunt, y));
        sc::terminal(p, QPointF(kInput, y));
        sc::terminal(p, QPointF(kOutput, y));
    }
}

} // namespace

frmfiltriBF::frmfiltriBF()
    : AudioRcWindow(Kind::OnDemand, tr("FILTRI PER BF CON ATTENUAZIONE DI 6 dB PER OTTAVA"), {9800, 4600})
{
    QLabel *lblfrequenza = label("lblfrequenza", tr("FREQUENZA DI TAGLIO in Hz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, lblfrequenza, Unit("Hz"), {audiorc::kLowest, audiorc::kHighest});
    QLabel *lblvalori = note("lblvalori", tr(" VALORI AMMISSIBILI : da 10 Hz A 100 kHz"));

    QLabel *lblpassaalto = label("lblpassaalto", tr("PASSA - ALTO"));
    // The high-pass cell puts the capacitor in series and the resistor across; the low-pass cell
    // swaps them.
    Drawing *drwpassaalto = drawing("drwpassaalto", kCell,
                                    [](QPainter &p) { paintCell(p, Element::Capacitor, Element::Resistor); });
    QLabel *lblpassabasso = label("lblpassabasso", tr("PASSA - BASSO"));
    Drawing *drwpassabasso = drawing("drwpassabasso", kCell,
                                     [](QPainter &p) { paintCell(p, Element::Resistor, Element::Capacitor); });
    drwpassaalto->setShows(tr("Cella RC passa-alto"));
    drwpassabasso->setShows(tr("Cella RC passa-basso"));
    const Qt::Alignment beside = Qt::AlignLeft | Qt::AlignVCenter;
    lblC1 = result("lblC1", Unit("nF"), QStringLiteral("C"), {}, drwpassaalto);
    drwpassaalto->place(lblC1, kSeriesLegend);
    lblR1 = result("lblR1", Unit("kΩ"), QStringLiteral("R"), {}, drwpassaalto);
    drwpassaalto->place(lblR1, kShuntLegend, beside);
    lblR2 = result("lblR2", Unit("kΩ"), QStringLiteral("R"), {}, drwpassabasso);
    drwpassabasso->place(lblR2, kSeriesLegend);
    lblC2 = result("lblC2", Unit("nF"), QStringLiteral("C"), {}, drwpassabasso);
    drwpassabasso->place(lblC2, kShuntLegend, beside);
    for (Drawing *d : {drwpassaalto, drwpassabasso})
        d->place(label({}, QStringLiteral("Input"), {}, d), kInputLegend, beside);
    for (QLabel *title : {lblpassaalto, lblpassabasso})
        setBold(title);

    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    QGridLayout *cells = grid({{lblpassaalto, lblpassabasso}, {drwpassaalto, drwpassabasso}});
    for (QLabel *title : {lblpassaalto, lblpassabasso})
        cells->setAlignment(title, Qt::AlignHCenter);
    cells->setHorizontalSpacing(30);  // one cell's output terminals clear of the next one's input
    setBody(column({row({lblfrequenza, txtfrequenza, nullptr}), lblvalori, cells}), {nullptr, {cmdcalcola, cmdesci}});

    // An edit empties the legends, which do not go back to their letters.
    results({lblR1, lblC1, lblR2, lblC2}, {txtfrequenza});
    // Resistor labels pair with capacitor labels by position: R1 with C1 for the high-pass cell,
    // and R2 with C2 for the low-pass cell.
    onClick(cmdcalcola, [this] { calculateCells(txtfrequenza, {lblR1, lblR2}, {lblC1, lblC2}); });
    exitButton(cmdesci);
}

std::vector<NamedCircuit> frmfiltriBF::namedCircuits() const
{
    // Each cell from the input 1 to the output 2: the series element along
    // the top, the shunt one from the output to the ground.
    std::optional<Circuit> highPass = drivenCircuit(lblR1), lowPass = drivenCircuit(lblR2);
    // Node 1 is the input, 2 the output and 0 the ground. Each cell is a separate circuit, so both
    // reuse these numbers.
    const auto highParts = partsShown(this, {{"C1", lblC1, 1, 2}, {"R1", lblR1, 2, 0}});
    const auto lowParts = partsShown(this, {{"R2", lblR2, 1, 2}, {"C2", lblC2, 2, 0}});
    // If any legend lacks a computed value or either driven circuit is missing, neither circuit is
    // returned, not just the one affected.
    if (!highPass || !lowPass || !highParts || !lowParts)
        return {};
    highPass->parts = *highParts;
    lowPass->parts = *lowParts;
    return {{QStringLiteral("HP"), *highPass}, {QStringLiteral("LP"), *lowPass}};
}

std::optional<Circuit> frmfiltriBF::circuit() const
{
    // The single-circuit view hands off to firstCircuit rather than choosing a cell here.
    return firstCircuit();
}

} // namespace zf

ZF_REGISTER_WINDOW(frmfiltriBF)
