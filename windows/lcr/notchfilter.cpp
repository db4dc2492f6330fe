/*
 * Supplies the pieces a notch filter window puts together. declareInputs creates the impedance
 * field (default 50) and two frequency fields. declareSections creates a T drawing and a pi
 * drawing with value legends placed on them. declareButtons and connectControls add the buttons
 * and tie the legends to the inputs, so both must run after the declare calls whose pointers they
 * use. inputsValid checks the inputs, showValues writes the legends from the computed section
 * values, and namedCircuits rebuilds both circuits from the shown legends using m_impedance,
 * m_lower and m_upper.
 */
#include "windows/lcr/notchfilter.h"

#include "calc/drawing.h"
#include "calc/layout.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

using namespace ladder;

namespace {

// At audio frequencies and at the lowest intermediate ones the values run to
// millions of picofarads: the T's shunt legends reach the picture's right
// edge, and the pi picture has room on its left for the legends of its shunt
// arms.
constexpr int kPiMargin = 600;

// Shunt legends are stretched to the drawing's right edge so a value of millions of picofarads
// still fits.
Legend tLegend(Place place, int index, Element element)
{
    Legend l = legend(kNotchT, place, index, element);
    if (place == Place::Shunt)
        l.rect.setRight(kSize.width());
    return l;
}

Legend piLegend(Place place, Element element)
{
    Legend l = legend(kNotchPi, place, 0, element);
    // The pi drawing is painted shifted by kPiMargin, so its legends move by the same amount.
    // Shunt legends then reach back to x 0 to use the margin.
    l.rect.translate(kPiMargin, 0);
    if (place == Place::Shunt)
        l.rect.setLeft(0);
    return l;
}

} // namespace

QBoxLayout *NotchFilterWindow::declareInputs(const QString &impedance, const QString &lower, const QString &upper,
                                             const Unit &frequencyUnit)
{
    QLabel *lblr = label("lblr", impedance);
    txtr = field("txtr", Text(QStringLiteral("50")));
    input(txtr, lblr, Unit("Ω"), {0, HUGE_VAL});
    QLabel *lblf1 = label("lblf1", lower);
    txtf1 = field("txtf1");
    input(txtf1, lblf1, frequencyUnit, {0, HUGE_VAL});
    QLabel *lblf2 = label("lblf2", upper);
    txtf2 = field("txtf2");
    input(txtf2, lblf2, frequencyUnit, {0, HUGE_VAL});
    QBoxLayout *inputs = row({grid({{lblr, txtr}, {lblf1, txtf1}, {lblf2, txtf2}}), nullptr});
    // The room left over goes beside the fields, not between prompts and fields.
    inputs->setStretch(1, 1);
    return inputs;
}

QLayout *NotchFilterWindow::declareSections(SectionNames names)
{
    QLabel *tTitle = label(std::move(names.tTitle), QCoreApplication::translate("notchfilter", "FILTRO NOTCH TIPO T"));
    Drawing *drwT = drawing(std::move(names.tDrawing), kSize, [](QPainter &p) { paint(p, kNotchT); });
    drwT->setShows(QCoreApplication::translate("notchfilter", "Filtro notch a T"));
    // Each value comes with the unit its text shows.
    auto unitOf = [](Element element) { return element == Element::Coil ? Unit("µH") : Unit("pF"); };
    auto t = [&](Id name, Place place, int index, Element element) {
        return ladder::place(drwT, result(std::move(name), unitOf(element), {}, {}, drwT),
                             tLegend(place, index, element));
    };
    lbltl1 = t("lbltl1", Place::Series, 0, Element::Coil);
    // The T has a series capacitor in each arm, with a legend for each, but one coil legend serves
    // both arms.
    lbltc1[0] = t("lbltc1(0)", Place::Series, 0, Element::Capacitor);
    lbltc1[1] = t("lbltc1(1)", Place::Series, 1, Element::Capacitor);
    lbltl2 = t("lbltl2", Place::Shunt, 0, Element::Coil);
    lbltc2 = t("lbltc2", Place::Shunt, 0, Element::Capacitor);

    QLabel *piTitle = label(std::move(names.piTitle),
        QCoreApplication::translate("notchfilter", "FILTRO NOTCH TIPO PI GRECO"));
    Drawing *drwpi = drawing(std::move(names.piDrawing), kSize + QSize(kPiMargin, 0), [](QPainter &p) {
        p.translate(kPiMargin, 0);
        paint(p, kNotchPi);
    });
    drwpi->setShows(QCoreApplication::translate("notchfilter", "Filtro notch a π"));
    auto pi = [&](Id name, Place place, Element element) {
        return ladder::place(drwpi, result(std::move(name), unitOf(element), {}, {}, drwpi), piLegend(place, element));
    };
    lblpl1 = pi("lblpl1", Place::Series, Element::Coil);
    lblpc1 = pi("lblpc1", Place::Series, Element::Capacitor);
    // The caller names the pi's shunt legends, while the T's names are fixed here.
    lblpl2 = pi(std::move(names.piShuntCoil), Place::Shunt, Element::Coil);
    lblpc2 = pi(std::move(names.piShuntCapacitor), Place::Shunt, Element::Capacitor);

    for (QLabel *title : {tTitle, piTitle})
        setBold(title);
    QGridLayout *sections = grid({{tTitle, piTitle}, {drwT, drwpi}});
    for (QLabel *title : {tTitle, piTitle})
        sections->setAlignment(title, Qt::AlignHCenter);
    sections->setHorizontalSpacing(30);  // one section's output terminals clear of the next one's input
    return sections;
}

void NotchFilterWindow::declareButtons()
{
    cmdcalcola = calculateCommand("cmdcalcola", QCoreApplication::translate("notchfilter", "C A L C O L A"));
    cmdchiamabobine = button("cmdchiamabobine", QCoreApplication::translate("notchfilter", "COSTRUZIONE BOBINE"));
    cmdchiudi = button("cmdchiudi", QCoreApplication::translate("notchfilter", "C H I U D I"));
}

void NotchFilterWindow::connectControls()
{
    // All nine legends are restored when any of the three inputs is edited.
    results({lbltl1, lbltc1[0], lbltc1[1], lbltl2, lbltc2, lblpl1, lblpc1, lblpl2, lblpc2}, {txtr, txtf1, txtf2},
            OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdchiamabobine, [this] {
        openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless, QPoint(180, 250), QPoint(8000, 6250));
    });
    exitButton(cmdchiudi);
}

bool NotchFilterWindow::inputsValid(double R, double f1, double f2)
{
    // A zero or negative value counts as missing, and the focus goes to txtf1.
    if (!dataPresent({f2, f1, R}, MissingRule::NonPositive, txtf1))
        return false;
    // Equal frequencies are rejected as well: f1 must be strictly below f2.
    if (f1 >= f2) {
        message(invalidDataMessage(QCoreApplication::translate("notchfilter", "FREQUENZE INVERTITE")), txtf1);
        return false;
    }
    return true;
}

void NotchFilterWindow::showValues(const SectionValues &t, const SectionValues &pi)
{
    auto showLegend = [this](QLabel *legend, const LegendValue &v) { put(legend, v.value, v.text); };
    showLegend(lbltl1, t.seriesCoil);
    showLegend(lbltl2, t.shuntCoil);
    // Both T series capacitor legends show the same value.
    for (QLabel *c : lbltc1)
        showLegend(c, t.seriesCapacitor);
    showLegend(lbltc2, t.shuntCapacitor);
    showLegend(lblpl1, pi.seriesCoil);
    showLegend(lblpl2, pi.shuntCoil);
    showLegend(lblpc1, pi.seriesCapacitor);
    showLegend(lblpc2, pi.shuntCapacitor);
}

std::vector<NamedCircuit> NotchFilterWindow::namedCircuits() const
{
    const auto build = [this](std::initializer_list<ShownPart> elements) -> std::optional<Circuit> {
        const std::optional<std::vector<CircuitPart>> parts = partsShown(this, elements);
        // !(x > 0) also rejects NaN, which x <= 0 would let through. Either circuit with no valid
        // data makes the lambda return nullopt.
        if (!parts || !(m_impedance > 0) || !(m_lower > 0))
            return std::nullopt;
        Circuit c;
        c.parts = *parts;
        c.sourceImpedance = c.loadImpedance = m_impedance;
        // Geometric mean of the band edges: 4 and 9 give 6.
        c.designFrequency = std::sqrt(m_lower * m_upper);
        return c;
    };
    // T: a parallel resonator from the input 1 to 3 and from 3 to the output
    // 2 (one coil legend for both), the series resonator from 3 through 4.
    const std::optional<Circuit> t = build({{"L1a", lbltl1, 1, 3}, {"C1a", lbltc1[0], 1, 3}, {"L2", lbltl2, 3, 4},
                                            {"C2", lbltc2, 4, 0}, {"L1b", lbltl1, 3, 2}, {"C1b", lbltc1[1], 3, 2}});
    // Pi: a series resonator at each end (sharing their legends), through 3
    // and 4, the parallel resonator between the input 1 and the output 2.
    const std::optional<Circuit> pi = build({{"L2a", lblpl2, 1, 3}, {"C2a", lblpc2, 3, 0}, {"L1", lblpl1, 1, 2},
                                             {"C1", lblpc1, 1, 2}, {"L2b", lblpl2, 2, 4}, {"C2b", lblpc2, 4, 0}});
    // Both circuits are returned or neither is.
    if (!t || !pi)
        return {};
    return {{QStringLiteral("T"), *t}, {QStringLiteral("PI"), *pi}};
}

std::optional<Circuit> NotchFilterWindow::circuit() const
{
    return firstCircuit();
}

} // namespace zf
