/*
 * Finds the capacitance Cx that, placed in series with a given C1, brings the pair down to a
 * wanted C2, using Cx = C1·C2/(C1−C2). The constructor builds two pF inputs, a drawing of the
 * series pair, and a result label sized beforehand for the widest value. The CALCOLA button runs
 * calculate, which refuses any target that is not below C1. calculate then passes the result
 * through showCapacitance, which supplies the number and the unit that are displayed.
 */
#include "windows/capacitors/frmriduzcondensatori.h"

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

// The given capacitor with the one to be found in series.
void paintReduction(QPainter &p)
{
    // The terminals and C1 are drawn in black; Cx alone turns dark red between save and restore,
    // so the pen is black again for the last terminal and the labels.
    p.setPen(QPen(Qt::black, 15));
    sc::terminal(p, {300, 500});
    sc::capacitor(p, {300, 500}, {1500, 500});
    p.save();
    p.setPen(QPen(Qt::darkRed, 15));
    sc::capacitor(p, {1500, 500}, {2700, 500});
    p.restore();
    sc::terminal(p, {2700, 500});
    sc::text(p, {820, 200}, QStringLiteral("C1"));
    sc::text(p, {2020, 200}, QStringLiteral("Cx"));
}

// Marked for translation here and translated with tr where used, so the reserved text and the
// shown result carry the same prefix.
const char *const kPrefix = QT_TRANSLATE_NOOP("frmriduzcondensatori", "CAPACITA' DA APPLICARE IN SERIE =  ");

} // namespace

frmriduzcondensatori::frmriduzcondensatori()
    : CalculatorWindow(Kind::OnDemand, tr("RIDUZIONE DELLA CAPACITA' DI UN CONDENSATORE"), {7500, 4000})
{
    QLabel *Label3 = note("Label3", tr("PER RIDURRE LA CAPACITA' DI UN CONDENSATORE OCCORRE COLLEGARNE UN "
                                       "ALTRO IN SERIE IL CUI VALORE PUO' ESSERE ESATTAMENTE CALCOLATO "));
    Drawing *Picture1 = drawing("Picture1", QSize(3000, 800), paintReduction);
    Picture1->setShows(tr("Condensatore in serie per ridurre la capacità"));
    QLabel *Label1 = label("Label1", tr("CAPACITA' in pF DEL  CONDENSATORE :"));
    txtc1 = field("txtc1");
    input(txtc1, Label1, Unit("pF"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("CAPACITA' in pF CHE SI VUOLE OTTENERE :"));
    txtc2 = field("txtc2");
    input(txtc2, Label2, Unit("pF"), {0, HUGE_VAL});
    lblriduzione = result("lblriduzione", Unit("pF"));
    // Sizes the label by formatting 999999.9e3 pF through the same showCapacitance and formatting
    // path a real result takes, so the reserved width matches actual output.
    const ShownCapacitance widest = showCapacitance(999999.9e3, false);
    reserve(lblriduzione, {tr(kPrefix) + formatFixed(widest.value, 1) + QStringLiteral("  ") + widest.shownUnit()});
    QPushButton *cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"), Tip(tr("abilita il calcolo")));
    QPushButton *cmdesci = exitPicture("cmdesci", Tip(tr("chiude l'applicazione")));

    setBody(column({Label3, row({nullptr, Picture1, nullptr}), row({grid({{Label1, txtc1}, {Label2, txtc2}}), nullptr}),
                    lblriduzione}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lblriduzione}, {txtc1, txtc2}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmriduzcondensatori::calculate()
{
    const double c1 = read(txtc1), c2 = read(txtc2);
    if (!dataPresent({c1, c2}, MissingRule::NonPositive, txtc1))
        return;
    // Equal values would divide by zero, and a target above C1 would need a negative Cx, so both
    // are refused with a message and the focus goes to txtc1.
    if (c1 <= c2) {
        message({tr("IL PRIMO COND.RE HA SEMPRE LA CAPACITA' MAGGIORE"), tr("STAI ATTENTO")}, txtc1);
        return;
    }
    // Two negative values pass both checks, but the capacitance they give is
    // positive: nothing impossible is shown, so it is computed as any other.
    const ShownCapacitance shown = showCapacitance(checkFinite(c1 * c2 / (c1 - c2)), false);
    // For example, C1 100 pF and C2 60 pF give 100·60/40 = 150 pF; the label keeps the number with
    // the unit showCapacitance chose, and the text shows it to one decimal.
    put(lblriduzione, {shown.value, shown.quantityUnit()},
        tr(kPrefix) + formatFixedDigits(shown.value, 1) + QStringLiteral("  ") + shown.shownUnit());
}

} // namespace zf

ZF_REGISTER_WINDOW(frmriduzcondensatori)
