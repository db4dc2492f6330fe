/*
 * Builds a window that finds the resistor extending a meter's range n times. It draws either the
 * shunt or the series circuit and places the Rm and Rs/Rv labels on the drawing, with fields for
 * the meter's resistance and n and one result label. `calculate` checks the two values and passes
 * them to the `Calculate` function given to the constructor, then shows the ohms and text that
 * function returns.
 */
#include "windows/misc/meterextension.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/schematic.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

using namespace schematic;

// The drawing's extent; every point and label position below falls inside 4200 by 1500.
const QSize kPicture(4200, 1500);

// The meter between the two junctions, the shunt on a branch below it.
void shuntCircuit(QPainter &p)
{
    // The meter lies on the upper branch (y 400) and the resistor on the lower one (y 1150), both
    // between the junctions at x 1000 and 3200 on the terminals' line at y 750.
    const double mid = 750, top = 400, bottom = 1150, left = 1000, right = 3200;
    terminal(p, {300, mid});
    terminal(p, {3900, mid});
    wire(p, {{300, mid}, {left, mid}});
    wire(p, {{right, mid}, {3900, mid}});
    wire(p, {{left, top}, {left, bottom}});
    wire(p, {{right, top}, {right, bottom}});
    dot(p, {left, mid});
    dot(p, {right, mid});
    meter(p, {left, top}, {right, top});
    resistor(p, {left, bottom}, {right, bottom});
}

// The series resistor, then the meter.
void seriesCircuit(QPainter &p)
{
    const double mid = 850;
    terminal(p, {300, mid});
    terminal(p, {3900, mid});
    resistor(p, {300, mid}, {2100, mid});
    meter(p, {2100, mid}, {3900, mid});
}

} // namespace

MeterExtension::MeterExtension(const QString &caption, QSize clientTwips, Circuit circuit, const Names &names,
                               const QString &explanation, const QStringList &longest, Calculate calculate)
    : CalculatorWindow(Kind::OnDemand, caption, clientTwips), m_calculate(std::move(calculate))
{
    QLabel *Label1 = note("Label1", explanation);
    Drawing *picture = drawing("Picture1", kPicture, circuit == Circuit::Shunt ? shuntCircuit : seriesCircuit);
    picture->setShows(circuit == Circuit::Shunt ? tr("Strumento con la resistenza in parallelo") : tr("Strumento con la resistenza in serie"));
    QLabel *lblRm = label("lblRm", QStringLiteral("Rm"), {}, picture);
    QLabel *lblR = label(circuit == Circuit::Shunt ? Id("lblRs") : Id("lblRv"),
                         circuit == Circuit::Shunt ? QStringLiteral("Rs") : QStringLiteral("Rv"), {}, picture);
    if (circuit == Circuit::Shunt) {
        // Rm sits above the meter's branch (y 20 to 270, clear of y 400), and Rs below the
        // resistor (y 1250 to 1500, the drawing's bottom edge).
        picture->place(lblRm, QRect(2300, 20, 500, 250));
        picture->place(lblR, QRect(1850, 1250, 500, 250));
    } else {
        // Each label is centred over its element: the resistor spans x 300 to 2100 and Rv covers
        // 950 to 1450 around 1200; the meter spans 2100 to 3900 and Rm covers 2750 to 3250 around
        // 3000.
        picture->place(lblR, QRect(950, 420, 500, 250));
        picture->place(lblRm, QRect(2750, 320, 500, 250));
    }
    QLabel *lblinput = label("lblinput", tr("Resistenza interna dello strumento :"));
    m_rm = field(names.meterField);
    input(m_rm, lblinput, Unit("Ω"), {0, HUGE_VAL});
    QLabel *lblnr = label("lblnr", tr("Nr. di volte per cui si vuole estendere la portata della scala"));
    lblnr->setWordWrap(true);
    txtnr = field("txtnr");
    input(txtnr, lblnr, Unit(), {1, HUGE_VAL});
    m_result = result(names.result, Unit("Ω"));
    // The result label is sized for the longest texts it can show.
    reserve(m_result, longest);
    QPushButton *calculateButton = calculateCommand(names.calculateButton, tr("CALCOLA"));
    QPushButton *cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({Label1, row({nullptr, picture, nullptr}), grid({{lblinput, m_rm}, {lblnr, txtnr}}), m_result,
                    nullptr}),
            {nullptr, {calculateButton, cmdesci}});

    results({m_result}, {m_rm, txtnr}, OnEdit::Restore);
    onClick(calculateButton, [this] { this->calculate(); });
    exitButton(cmdesci);
}

void MeterExtension::calculate()
{
    const double rm = read(m_rm), n = read(txtnr);
    // A range extended by a factor of 1 or less needs no resistor, and no meter
    // has a negative resistance: both are refused, not worked out.
    if (rm != 0 && n != 0) {
        if (rm < 0) {
            message(invalidDataMessage(), m_rm);
            return;
        }
        if (n <= 1) {
            message(invalidDataMessage(), txtnr);
            return;
        }
    }
    if (!dataPresent({rm, n}, MissingRule::Zero, m_rm))
        return;
    // The calculating function gives both the value in ohms and its display text; `put` shows the
    // text alongside the value.
    const Found found = m_calculate(rm, n);
    put(m_result, found.ohms, found.text);
}

} // namespace zf
