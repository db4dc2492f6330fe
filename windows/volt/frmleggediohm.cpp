/*
 * Converts between volts, amperes, ohms and watts: the user picks which two are known, types them,
 * and CALCOLA gives the other two. One table, kKnown, drives both halves. optionClick copies a
 * row's prompts, formulas and input units onto the labels and fields. calculate() uses the
 * selected row's index to pick the formulas, and the row's x and y units for the results. The
 * names of the results stay hidden until a calculation shows them.
 */
#include "windows/volt/frmleggediohm.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// Marked with QT_TRANSLATE_NOOP so they stay untranslated source text in the table and pass
// through tr() where they are shown; the context must match the class for that lookup to find
// them.
const char *const V = QT_TRANSLATE_NOOP("frmleggediohm", "VOLT :"), *const I = QT_TRANSLATE_NOOP("frmleggediohm", "AMPER :"),
                 *const R = QT_TRANSLATE_NOOP("frmleggediohm", "OHM :"), *const W = QT_TRANSLATE_NOOP("frmleggediohm", "WATT :");

// Per option: its caption, the formulas shown, the prompts of A and B, and the
// names of the two results X and Y, each with its unit.
struct Named {
    const char *prompt;
    const char *unit;
};
const Named kV{V, "V"}, kI{I, "A"}, kR{R, "Ω"}, kW{W, "W"};
struct Known {
    const char *caption;
    const char *formulas;
    Named a, b, x, y;
};
// The row order is both the option order and the case order of the switch in calculate(): a and b
// are the two typed values, x and y the two results, e.g. row 3 takes amperes and ohms and gives
// volts, then watts.
const Known kKnown[6] = {
    {QT_TRANSLATE_NOOP("frmleggediohm", "VOLT  e  AMPERE"), QT_TRANSLATE_NOOP("frmleggediohm", "R = V : I     W= V x I"), kV, kI, kR, kW},
    {QT_TRANSLATE_NOOP("frmleggediohm", "VOLT e  OHM"), QT_TRANSLATE_NOOP("frmleggediohm", "I = V : R     W = (V x V) : R"), kV, kR, kI, kW},
    {QT_TRANSLATE_NOOP("frmleggediohm", "VOLT e  WATT"), QT_TRANSLATE_NOOP("frmleggediohm", "I = W : V     R = (V x V) : W"), kV, kW, kI, kR},
    {QT_TRANSLATE_NOOP("frmleggediohm", "AMPERE e OHM"), QT_TRANSLATE_NOOP("frmleggediohm", "V = I x R     W = (I x I) x R"), kI, kR, kV, kW},
    {QT_TRANSLATE_NOOP("frmleggediohm", "AMPERE e  WATT"), QT_TRANSLATE_NOOP("frmleggediohm", "V = W : I     R = W : (I x I)"), kI, kW, kV, kR},
    {QT_TRANSLATE_NOOP("frmleggediohm", "OHM e  WATT"), QT_TRANSLATE_NOOP("frmleggediohm", "V = radice(R x W)   I = radice( W : R)"), kR, kW, kV, kI},
};

} // namespace

frmleggediohm::frmleggediohm()
    : CalculatorWindow(Kind::OnDemand, tr("POTENZA - TENSIONE - CORRENTE - RESISTENZA"), {8430, 4485})
{
    Frame1 = frame("Frame1", tr("dati conosciuti"), Tip(tr("effettuare una scelta")));
    QStringList captions, formulas;
    for (const Known &k : kKnown) {
        captions << tr(k.caption);
        formulas << tr(k.formulas);
    }
    Option1 = &options("Option1", captions, Frame1, [this](int i) { optionClick(i); });
    const Tip inputTip(tr("immissione dato"));
    lblinput[0] = label("lblinput(0)");
    txtinput1 = field("txtinput1", {}, inputTip);
    lblinput[1] = label("lblinput(1)");
    txtinput2 = field("txtinput2", {}, inputTip);
    // Their units follow the option chosen.
    input(txtinput1, lblinput[0], Unit("V"));
    // V and A are the units of row 0; optionClick replaces them for any other row.
    input(txtinput2, lblinput[1], Unit("A"));
    lblinput[2] = label("lblinput(2)");
    lblinput[3] = label("lblinput(3)");
    for (QLabel *prompt : {lblinput[0], lblinput[1], lblinput[2], lblinput[3]})
        reserve(prompt, {tr(V), tr(I), tr(R), tr(W)});
    lblinput[4] = result("lblinput(4)", Unit("Ω"));
    lblinput[5] = result("lblinput(5)", Unit("W"));
    // Room for a value of a thousand million, which the shorter English hint
    // would otherwise no longer leave.
    for (QLabel *value : {lblinput[4], lblinput[5]})
        reserve(value, {QStringLiteral("1.000.000.000,")});
    // calculate() shows them again once values are put.
    hide({lblinput[2], lblinput[3]});
    lblformule = label("lblformule");
    reserve(lblformule, formulas);
    QLabel *Label1 = hint("Label1", tr("USARE IL PUNTO PER SEPARARE I DECIMALI"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"), Tip(tr("abilita il calcolo")));
    cdmesci = button("cdmesci", tr("CHIUDI"), Tip(tr("esce dall'applicazione")));

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1], (*Option1)[2], (*Option1)[3], (*Option1)[4], (*Option1)[5]}));
    setBody(row({Frame1, column({grid({{lblinput[0], txtinput1}, {lblinput[1], txtinput2}}),
                                 grid({{lblinput[2], lblinput[4]}, {lblinput[3], lblinput[5]}}), lblformule, nullptr})}),
            {Label1, {cmdcalcola, cdmesci}});

    results({lblinput[4], lblinput[5]}, {txtinput1, txtinput2});
    // The names of the two results show with their values only.
    results({lblinput[2], lblinput[3]}, {txtinput1, txtinput2}, OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cdmesci);
}

void frmleggediohm::optionClick(int index)
{
    const Known &k = kKnown[index];
    // Values found for the previous choice are emptied, as the labels beside them are about to
    // name other quantities.
    clear({lblinput[4], lblinput[5]});
    lblformule->setText(tr(k.formulas));
    lblinput[0]->setText(tr(k.a.prompt));
    lblinput[1]->setText(tr(k.b.prompt));
    lblinput[2]->setText(tr(k.x.prompt));
    lblinput[3]->setText(tr(k.y.prompt));
    setUnit(txtinput1, Unit(k.a.unit));
    setUnit(txtinput2, Unit(k.b.unit));
}

void frmleggediohm::calculate()
{
    const double a = read(txtinput1), b = read(txtinput2);
    if (!dataPresent({a, b}, MissingRule::NonPositive, txtinput1))
        return;
    double x = 0, y = 0, r = 0;  // r: the resistance, typed or found
    switch (Option1->selected()) {
    // Volts and amperes: 12 V and 2 A give R = 6 Ω and W = 24 W.
    case 0: x = r = a / b; y = a * b; break;
    case 1: r = b; x = a / b; y = a * a / b; break;
    case 2: x = b / a; y = r = a * a / b; break;
    case 3: r = b; x = a * b; y = a * a * b; break;
    // Amperes and watts: 2 A and 8 W give V = 8 / 2 = 4 V and R = 8 / (2 × 2) = 2 Ω.
    case 4: x = b / a; y = r = b / (a * a); break;
    // Ohms and watts: 8 Ω and 2 W give V = √16 = 4 V and I = √0.25 = 0.5 A.
    case 5: r = a; x = std::sqrt(a * b); y = std::sqrt(b / a); break;
    default: return;
    }
    // Two negative inputs pass the check, but a load has no negative resistance
    // (nor, with it, negative power); volts and amperes keep their sign.
    nonNegative(r);
    const QString pattern = QStringLiteral("#,##0.###");
    // Reached only for a selection of 0 to 5, since the switch returned on any other, so the row
    // lookup stays inside kKnown.
    const Known &k = kKnown[Option1->selected()];
    // The pattern groups thousands and keeps at most three decimals; each unit comes from the
    // row's x or y entry.
    put(lblinput[4], {x, Unit(k.x.unit)}, formatPattern(x, pattern));
    put(lblinput[5], {y, Unit(k.y.unit)}, formatPattern(y, pattern));
    show({lblinput[2], lblinput[3]});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmleggediohm)
