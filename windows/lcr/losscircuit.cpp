#include "windows/lcr/losscircuit.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

const char *const kCondensatore = QT_TRANSLATE_NOOP("losscircuit", "condensatore"),
                 *const kInduttanza = QT_TRANSLATE_NOOP("losscircuit", "induttanza");

QString translated(const char *text) { return QCoreApplication::translate("losscircuit", text); }

// The drawings, in twips: the generator on the left between two rails.
const double kTop = 400, kBottom = 1900, kSourceX = 600;

// The coil with its loss resistance in one branch, the capacitor in the other.
const QSize kParallelSize(4400, 2350);
const double kBranchX = 2100, kCapacitorX = 3700, kCoilTop = 1150;

void paintParallel(QPainter &p)
{
    namespace s = schematic;
    s::source(p, {kSourceX, kBottom}, {kSourceX, kTop});
    s::wire(p, {{kSourceX, kTop}, {kCapacitorX, kTop}});
    s::wire(p, {{kSourceX, kBottom}, {kCapacitorX, kBottom}});
    s::resistor(p, {kBranchX, kTop}, {kBranchX, kCoilTop});
    s::coil(p, {kBranchX, kCoilTop}, {kBranchX, kBottom});
    s::capacitor(p, {kCapacitorX, kTop}, {kCapacitorX, kBottom});
    s::dot(p, {kBranchX, kTop});
    s::dot(p, {kBranchX, kBottom});
}

// The loss resistance, the coil and the capacitor in one loop.
const QSize kSeriesSize(5000, 2350);
const double kResistorFrom = 850, kResistorTo = 1650, kCoilFrom = 1850, kCoilTo = 2850, kSeriesCapacitorX = 3300;

void paintSeries(QPainter &p)
{
    namespace s = schematic;
    s::source(p, {kSourceX, kBottom}, {kSourceX, kTop});
    s::wire(p, {{kSourceX, kTop}, {kResistorFrom, kTop}});
    s::resistor(p, {kResistorFrom, kTop}, {kResistorTo, kTop});
    s::wire(p, {{kResistorTo, kTop}, {kCoilFrom, kTop}});
    s::coil(p, {kCoilFrom, kTop}, {kCoilTo, kTop});
    s::wire(p, {{kCoilTo, kTop}, {kSeriesCapacitorX, kTop}});
    s::capacitor(p, {kSeriesCapacitorX, kTop}, {kSeriesCapacitorX, kBottom});
    s::wire(p, {{kSeriesCapacitorX, kBottom}, {kSourceX, kBottom}});
}

// The results stand in a column beside the inputs and the circuit, wide
// enough for a value of twelve digits and its unit on a line with the words
// around it.
int resultColumnWidth(const QLabel *result)
{
    return result->fontMetrics().horizontalAdvance(QCoreApplication::translate(
               "losscircuit", "CORRENTE SULLA BOBINA : 999.999.999,999 Amp, IN OPPOSIZIONE AI"))
           + 4;
}

// A result of a sentence or more: it wraps within a fixed number of lines, so
// that nothing below it moves whatever its length.
QLabel *wrapped(QLabel *result, int lines)
{
    result->setWordWrap(true);
    result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    result->setFixedSize(resultColumnWidth(result), lines * result->fontMetrics().lineSpacing() + 2);
    return result;
}

} // namespace

LossCircuitWindow::LossCircuitWindow(const Design &design)
    : CalculatorWindow(Kind::OnDemand, design.caption, design.clientTwips), m_twoPi(design.twoPi)
{
    QLabel *lblf = label("lblf", design.promptF);
    txtf = field("txtf");
    input(txtf, lblf, Unit("MHz"), {0, HUGE_VAL});
    QLabel *lbll = label("lbll", design.promptL);
    txtl = field("txtl");
    input(txtl, lbll, Unit("µH"), {0, HUGE_VAL});
    QLabel *lblc = label("lblc", design.promptC);
    txtC = field("txtC");
    input(txtC, lblc, Unit("pF"), {0, HUGE_VAL});
    QLabel *lblr = label("lblr", design.promptR);
    txtr = field("txtr", Text(QStringLiteral("0.2")));
    input(txtr, lblr, Unit("Ω"), {0, HUGE_VAL});
    QLabel *lblw = label("lblw", design.promptW);
    txtw = field("txtw", {}, Tip(design.tipW));
    input(txtw, lblw, Unit("W"), {0, HUGE_VAL});

    const bool parallel = design.circuit == Circuit::Parallel;
    Drawing *drwcircuito = drawing("drwcircuito", parallel ? kParallelSize : kSeriesSize,
                                   parallel ? paintParallel : paintSeries);
    drwcircuito->setShows(parallel ? QCoreApplication::translate("losscircuit", "Generatore con la bobina e la sua perdita in parallelo al condensatore")
                                   : QCoreApplication::translate("losscircuit", "Generatore con la perdita, la bobina e il condensatore in serie"));
    lblvc = result("lblvc", translated(kCondensatore), {}, drwcircuito);
    lblvl = result("lblvl", translated(kInduttanza), {}, drwcircuito);
    Label1 = label("Label1", QCoreApplication::translate("losscircuit", "generatore"), {}, drwcircuito);
    const Qt::Alignment beside = Qt::AlignLeft | Qt::AlignVCenter;
    if (parallel) {
        // Each legend under its element.
        const int below = int(kBottom) + 120;
        drwcircuito->place(Label1, QRect(0, below, 1300, 300));
        drwcircuito->place(lblvl, QRect(int(kBranchX) - 780, below, 1560, 300));
        drwcircuito->place(lblvc, QRect(int(kCapacitorX) - 760, below, 1460, 300));
    } else {
        const int middle = int(kTop + kBottom) / 2 - 150;
        drwcircuito->place(Label1, QRect(int(kSourceX) + 300, middle, 1400, 300), beside);
        drwcircuito->place(lblvl, QRect(int(kCoilFrom + kCoilTo) / 2 - 800, int(kTop) + 150, 1600, 300));
        drwcircuito->place(lblvc, QRect(int(kSeriesCapacitorX) + 250, middle, 1450, 300), beside);
    }

    // Each result names itself until it has a value: the column beside the
    // inputs and the circuit is never an empty half of the window.
    const Design::ResultNames &names = design.names;
    lblxl = result("lblxl", Unit("Ω"), names.xl);
    lblxc = result("lblxc", Unit("Ω"), names.xc);
    lblimpedenza = result("lblimpedenza", Unit("Ω"), names.impedance);
    lblanticipo = result("lblanticipo", Unit("°"));
    // Sentences of up to twelve-digit values, with a line to spare.
    lblrisonanza = wrapped(result("lblrisonanza", Unit("MHz"), names.resonance), 4);
    lbltensione = wrapped(result("lbltensione", names.elements), 3);
    lblcorrente = wrapped(result("lblcorrente", names.total), 3);
    m_named = {{lblxl, names.xl}, {lblxc, names.xc}, {lblimpedenza, names.impedance}, {lblanticipo, {}},
               {lblrisonanza, names.resonance}, {lbltensione, names.elements}, {lblcorrente, names.total},
               {lblvc, translated(kCondensatore)}, {lblvl, translated(kInduttanza)}};
    for (QLabel *line : {lblxl, lblxc, lblimpedenza, lblanticipo})
        line->setFixedWidth(resultColumnWidth(line));

    QLabel *Label4 =
        hint("Label4", QCoreApplication::translate("losscircuit", "USARE IL PUNTO PER SEPARARE I DECIMALI"));
    cmdcalcola = calculateCommand("cmdcalcola", QCoreApplication::translate("losscircuit", "CALCOLA"));
    cmdchiamabobine = button("cmdchiamabobine", design.coilButton);
    cmdesci = button("cmdesci", QCoreApplication::translate("losscircuit", "E S C I"));

    QGridLayout *inputs = grid({{lblf, txtf}, {lbll, txtl}, {lblc, txtC}, {lblr, txtr}, {lblw, txtw}});
    // The results beside the inputs and the circuit: no band waits for them.
    setBody(row({column({row({inputs, nullptr}), drwcircuito, nullptr}),
                 column({lblxl, lblxc, lblimpedenza, lblanticipo, lblrisonanza, lbltensione, lblcorrente, nullptr})}),
            {Label4, {cmdcalcola, cmdchiamabobine, cmdesci}});

    results({lblimpedenza, lblanticipo, lblrisonanza, lbltensione, lblcorrente, lblxc, lblxl, lblvc, lblvl},
            {txtf, txtl, txtC, txtr, txtw}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    onArithmeticFault([this] { invalidData(); });
    exitButton(cmdesci);
    onClick(cmdchiamabobine, [this] { openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless); });
}

bool LossCircuitWindow::commonSteps(Common &c)
{
    c.f = read(txtf);
    c.L = read(txtl);
    c.C = read(txtC);
    c.r = read(txtr);
    c.W = read(txtw);
    if (!dataPresent({c.r, c.C, c.L, c.f}, MissingRule::Zero, txtf))
        return false;
    // Two negative inputs pass the check, but no coil, capacitor or loss is
    // negative; nor is a power, whose square root the voltage is.
    for (double quantity : {c.L, c.C, c.r, c.W})
        nonNegative(quantity);
    c.Xl = checkFinite(c.L * c.f * m_twoPi);
    c.Xc = checkFinite(159154.976203 / (c.C * c.f));
    c.resonance = 159.154976203 / std::sqrt(c.L * c.C);
    c.fr = formatPattern(c.resonance, QStringLiteral("##,##0.#####"));
    return true;
}

// A value that cannot exist leaves no result of these inputs on screen: the
// results and the legends name themselves again.
void LossCircuitWindow::invalidData()
{
    for (const auto &[result, name] : m_named)
        result->setText(name);
    message(invalidDataMessage(), txtf);
}

} // namespace zf
