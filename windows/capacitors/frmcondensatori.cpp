/*
 * Computes the total capacitance of two capacitors, entered in picofarads, in series and in
 * parallel. The constructor builds the two fields, the drawing, two result labels sized for the
 * widest total, and the buttons. calculate() checks the inputs, forms both totals and lets
 * showCapacitance pick the unit each one is shown in. totalText formats a total the same way for
 * the reserved width and for the shown result.
 */
#include "windows/capacitors/frmcondensatori.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"
#include "windows/capacitors/capacitanceunits.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

namespace sc = schematic;

// C1 and C2 in series on the left, in parallel on the right.
void paintCombinations(QPainter &p)
{
    // Left network: C1 above C2 in one chain between the terminals at y 300 and 1900, the series
    // connection.
    p.setPen(QPen(Qt::black, 15));
    sc::terminal(p, {400, 300});
    sc::capacitor(p, {400, 300}, {400, 1100});
    sc::capacitor(p, {400, 1100}, {400, 1900});
    sc::terminal(p, {400, 1900});
    sc::text(p, {650, 760}, QStringLiteral("C1"));
    sc::text(p, {650, 1560}, QStringLiteral("C2"));

    // Right network: the two capacitors side by side between rails at y 600 and 1600, each rail
    // joined to its terminal with a dot at the junction.
    sc::terminal(p, {2100, 300});
    sc::wire(p, {{2100, 300}, {2100, 600}, {1700, 600}});
    sc::wire(p, {{2100, 600}, {2500, 600}});
    sc::capacitor(p, {1700, 600}, {1700, 1600});
    sc::capacitor(p, {2500, 600}, {2500, 1600});
    sc::wire(p, {{1700, 1600}, {2500, 1600}});
    sc::wire(p, {{2100, 1600}, {2100, 1900}});
    sc::dot(p, {2100, 600});
    sc::dot(p, {2100, 1600});
    sc::terminal(p, {2100, 1900});
    sc::text(p, {1200, 1160}, QStringLiteral("C1"));
    sc::text(p, {2750, 1160}, QStringLiteral("C2"));
}

QString totalText(const QString &prefix, const ShownCapacitance &shown)
{
    // One decimal while the total stays in picofarads, two in any larger unit.
    return prefix + formatFixed(shown.value, shown.picofarad() ? 1 : 2) + QStringLiteral("  ") + shown.shownUnit();
}

const char *const kSeries = QT_TRANSLATE_NOOP("frmcondensatori", "TOTALE SERIE =  "),
                 *const kParallel = QT_TRANSLATE_NOOP("frmcondensatori", "TOTALE PARALLELO =  ");

} // namespace

frmcondensatori::frmcondensatori()
    : CalculatorWindow(Kind::OnDemand, tr("CONDENSATORI IN SERIE E IN PARALLELO"), {7000, 3600})
{
    QLabel *Label1 = label("Label1", tr("PRIMO CONDENSATORE in pF :"));
    txtc1 = field("txtc1");
    input(txtc1, Label1, Unit("pF"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("SECONDO CONDENSATORE in pF :"));
    txtc2 = field("txtc2");
    input(txtc2, Label2, Unit("pF"), {0, HUGE_VAL});
    Drawing *Picture1 = drawing("Picture1", QSize(3100, 2200), paintCombinations);
    Picture1->setShows(tr("Condensatori in serie e in parallelo"));
    lblserie = result("lblserie", Unit("pF"));
    lblparallelo = result("lblparallelo", Unit("pF"));
    const double widest = 999999.99e6;  // picofarad, shown as 999.999,99 microfarad
    // Both labels are sized for the same largest total passed through showCapacitance, so the
    // width matches the longest text calculate can write.
    reserve(lblserie, {totalText(tr(kSeries), showCapacitance(widest))});
    reserve(lblparallelo, {totalText(tr(kParallel), showCapacitance(widest))});
    QPushButton *cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"), Tip(tr("abilita il calcolo")));
    QPushButton *cmdesci = exitPicture("cmdesci", Tip(tr("chiude l'applicazione")));

    // The totals under the inputs, beside the drawing: no band waits empty for them.
    setBody(column({row({column({grid({{Label1, txtc1}, {Label2, txtc2}}), lblserie, lblparallelo, nullptr}),
                         Picture1})}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lblserie, lblparallelo}, {txtc1, txtc2}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmcondensatori::calculate()
{
    const double c1 = read(txtc1), c2 = read(txtc2);
    // The NonPositive rule decides what counts as missing; on failure the focus goes to txtc1.
    if (!dataPresent({c1, c2}, MissingRule::NonPositive, txtc1))
        return;
    // Two negative values pass the check, but no capacitor has a negative capacitance.
    if (c1 < 0) {
        message(invalidDataMessage(), txtc1);
        return;
    }
    // Example: c1 = c2 = 100 pF give a parallel total of 200 pF and a series total of 100·100/200
    // = 50 pF.
    const double parallel = checkFinite(c1 + c2), series = checkFinite(c1 * c2 / (c1 + c2));
    // Each total is converted on its own, so the series and parallel results may show different
    // units.
    const ShownCapacitance seriesShown = showCapacitance(series), parallelShown = showCapacitance(parallel);
    // put receives the converted value with its quantity unit, along with the text for the label.
    put(lblserie, {seriesShown.value, seriesShown.quantityUnit()}, totalText(tr(kSeries), seriesShown));
    put(lblparallelo, {parallelShown.value, parallelShown.quantityUnit()}, totalText(tr(kParallel), parallelShown));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmcondensatori)
