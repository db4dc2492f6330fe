/*
 * Shared window for RC and RL circuits. The user picks one of three known pairs and types two
 * values; a subclass's solve returns the third value plus the resistor and element legends for the
 * drawing. The three input rows change their prompts and units with the selected option.
 * optionClick rewrites those prompts and units and blanks the results. calculate validates the
 * inputs, calls solve and turns an ArithmeticFault into a message; the coil flag fixes the element
 * letter and the units written on the drawing.
 */
#include "windows/capacitors/timeconstant.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

namespace sc = schematic;

// The supply on the left, the resistor along the top, the capacitor or coil
// down the right.
const QSize kCircuit(5400, 2200);
// kRight is where the capacitor or coil stands; the element legend's rectangle starts 260 to its
// right.
const double kLeft = 400, kRight = 2400, kTop = 500, kBottom = 1800;

// The coil flag only chooses the element down the right side; the rest of the loop is the same for
// both windows.
void paintCircuit(QPainter &p, bool coil)
{
    sc::battery(p, {kLeft, kTop}, {kLeft, kBottom});
    sc::wire(p, {{kLeft, kTop}, {800, kTop}});
    sc::resistor(p, {800, kTop}, {2000, kTop});
    sc::wire(p, {{2000, kTop}, {kRight, kTop}});
    if (coil)
        sc::coil(p, {kRight, kTop}, {kRight, kBottom}, 4);
    else
        sc::capacitor(p, {kRight, kTop}, {kRight, kBottom});
    sc::wire(p, {{kLeft, kBottom}, {kRight, kBottom}});
}

} // namespace

// The unit strings begin with a space because they are appended directly to solve's formatted
// numbers.
TimeConstantWindow::TimeConstantWindow(const QString &caption, const QString &explanation, bool coil,
                                       const std::array<Known, 3> &known)
    : CalculatorWindow(Kind::OnDemand, caption, {7000, 4200}), m_known(known),
      m_elementName(coil ? QStringLiteral("L") : QStringLiteral("C")),
      m_resistorUnit(coil ? QStringLiteral(" Ω") : QStringLiteral(" MΩ")),
      m_elementUnit(coil ? QStringLiteral(" µH") : QStringLiteral(" µF"))
{
    Frame1 = frame("Frame1", QCoreApplication::translate("timeconstant", "dati conosciuti"));
    QStringList captions;
    for (const Known &k : m_known)
        captions << k.caption;
    // The callback receives the index of the clicked option, which indexes m_known.
    Option1 = &options("Option1", captions, Frame1, [this](int i) { optionClick(i); });
    QStringList prompts, units;
    for (const Known &k : m_known)
        for (int i = 0; i < 3; ++i) {
            prompts << k.prompts[std::size_t(i)];
            units << k.units[std::size_t(i)];
        }
    lblinput[0] = label("lblinput(0)");
    txtinput1 = field("txtinput1");
    // The fields start with the first option's quantity units; optionClick replaces them when
    // another option is chosen.
    input(txtinput1, lblinput[0], m_known[0].quantityUnits[0], {0, HUGE_VAL});
    lblumisura[0] = label("lblumisura(0)");
    lblinput[1] = label("lblinput(1)");
    txtinput2 = field("txtinput2");
    input(txtinput2, lblinput[1], m_known[0].quantityUnits[1], {0, HUGE_VAL});
    lblumisura[1] = label("lblumisura(1)");
    lblinput[2] = label("lblinput(2)");
    // lblinput[3] is the result, not a prompt; it shows "?" until a calculation succeeds.
    lblinput[3] = result("lblinput(3)", m_known[0].quantityUnits[2], QStringLiteral("?"));
    // A value of a dozen digits with all its decimals (the inductance has
    // six); its unit follows it at a fixed place.
    const QString widest = QStringLiteral("999.999.999.999,999999");
    reserve(lblinput[3], {widest});
    // The cap equals the reserved width, so the result label neither grows nor shrinks whatever
    // the value.
    lblinput[3]->setMaximumWidth(lblinput[3]->fontMetrics().horizontalAdvance(widest));
    lblumisura[2] = label("lblumisura(2)");
    for (int i = 0; i < 3; ++i) {
        // prompts and units hold the three texts of all three options (nine each), so each label
        // is sized for the longest text any option will put in it.
        reserve(lblinput[i], prompts);
        reserve(lblumisura[i], units);
    }

    // The lambda captures coil by value, so later repaints do not depend on the constructor's
    // arguments.
    Drawing *Picture1 = drawing("Picture1", kCircuit, [coil](QPainter &p) { paintCircuit(p, coil); });
    Picture1->setShows(coil ? QCoreApplication::translate("timeconstant", "Circuito RL") : QCoreApplication::translate("timeconstant", "Circuito RC"));
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    lblr = result("lblr", Unit(coil ? "Ω" : "MΩ"), QStringLiteral("R"), {}, Picture1);
    // The R legend is centred over x 0 to 2800, which covers the resistor drawn from 800 to 2000.
    Picture1->place(lblr, QRect(0, int(kTop) - 500, 2800, 300), Qt::AlignHCenter | Qt::AlignVCenter);
    lblelement = result(coil ? Id("lbll") : Id("lblc"), Unit(coil ? "µH" : "µF"), m_elementName, {}, Picture1);
    // The element legend runs from kRight+260 = 2660 to 40 short of the 5400-wide drawing's edge.
    Picture1->place(lblelement, QRect(int(kRight) + 260, 850, kCircuit.width() - int(kRight) - 300, 300), left);

    QLabel *Label1 = note("Label1", explanation);
    cmdcalcola = calculateCommand("cmdcalcola", QCoreApplication::translate("timeconstant", "CALCOLA"));
    cmdesci = button("cmdesci", QCoreApplication::translate("timeconstant", "ESCI"));

    // Exactly three buttons, matching the three entries of m_known.
    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1], (*Option1)[2]}));
    // Each unit follows its field or the result, which is wider than a field;
    // the prompts keep to their own width, the values take the rest.
    QGridLayout *values = grid({{lblinput[0], row({txtinput1, lblumisura[0], nullptr})},
                                {lblinput[1], row({txtinput2, lblumisura[1], nullptr})},
                                {lblinput[2], row({lblinput[3], lblumisura[2]})}});
    values->setColumnStretch(1, 1);
    setBody(column({row({Frame1, Picture1}), values, Label1}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lblinput[3], lblr, lblelement}, {txtinput1, txtinput2}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

// Restores the constructor's placeholders: "?" for the result and the bare letters on the drawing.
void TimeConstantWindow::showNoResult()
{
    lblinput[3]->setText(QStringLiteral("?"));
    lblr->setText(QStringLiteral("R"));
    lblelement->setText(m_elementName);
}

// Blanks the results first, since they belong to the previous option's inputs, then loads the new
// option's prompts, units and field quantity units.
void TimeConstantWindow::optionClick(int index)
{
    showNoResult();
    const Known &k = m_known[std::size_t(index)];
    for (int i = 0; i < 3; ++i) {
        lblinput[i]->setText(k.prompts[std::size_t(i)]);
        lblumisura[i]->setText(k.units[std::size_t(i)]);
    }
    setUnit(txtinput1, k.quantityUnits[0]);
    setUnit(txtinput2, k.quantityUnits[1]);
}

void TimeConstantWindow::calculate()
{
    const double x1 = read(txtinput1), x2 = read(txtinput2);
    if (!dataPresent({x1, x2}, MissingRule::Zero, txtinput1))
        return;
    const int option = Option1->selected();
    // With no option selected the calculation ends silently, with no message.
    if (option < 0)
        return;
    // Two negative inputs pass the check, but no resistance, capacitance,
    // inductance or time constant is negative.
    if (x1 < 0 || x2 < 0) {
        message(invalidDataMessage(), txtinput1);
        return;
    }
    Solution s;
    try {
        // solve is the subclass's formula for the chosen option; a product or quotient out of
        // range throws ArithmeticFault.
        s = solve(option, x1, x2);
    } catch (const ArithmeticFault &) {
        // A product or quotient beyond any number: as for a negative input.
        message(invalidDataMessage(), txtinput1);
        return;
    }
    // The result takes the selected option's quantity unit, while the legends get the fixed units
    // chosen for a coil or a capacitor.
    put(lblinput[3], {s.resultValue, m_known[std::size_t(option)].quantityUnits[2]}, s.result);
    put(lblr, s.resistorValue, s.resistor + m_resistorUnit);
    put(lblelement, s.elementValue, s.element + m_elementUnit);
}

} // namespace zf
