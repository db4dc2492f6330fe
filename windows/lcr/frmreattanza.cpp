#include "windows/lcr/frmreattanza.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/optioncolour.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zf {

namespace {

// Per option: the formula in words, the prompt of the component, the result's name.
struct Reactance {
    const char *formula, *component, *result;
};
const Reactance kKinds[2] = {
    {QT_TRANSLATE_NOOP("frmreattanza", "XL in Ohm = 6,28 x Mhz x induttanza in µH"),
     QT_TRANSLATE_NOOP("frmreattanza", "microH"), QT_TRANSLATE_NOOP("frmreattanza", "XL Ohm")},
    {QT_TRANSLATE_NOOP("frmreattanza", "XC in Ohm = 159.000 : (Mhz x pF)"), QT_TRANSLATE_NOOP("frmreattanza", "picoF"),
     QT_TRANSLATE_NOOP("frmreattanza", "XC Ohm")},
};

} // namespace

frmreattanza::frmreattanza()
    : CalculatorWindow(Kind::OnDemand, tr("Reattanza "), {7000, 4000})
{
    Frame1 = frame("Frame1", tr("Tipo di Reattanza"));
    Option1 = &options("Option1", {tr("REATTANZA  INDUTTIVA"), tr("REATTANZA CAPACITIVA")},
                       Frame1, [this](int i) { optionClick(i); });
    lblinput[0] = label("lblinput(0)");
    reserve(lblinput[0], {tr("Mhz")});
    txtinput[0] = field("txtinput(0)");
    input(txtinput[0], lblinput[0], Unit("MHz"), {0, HUGE_VAL});
    lblinput[1] = label("lblinput(1)");
    txtinput[1] = field("txtinput(1)");
    // Until a kind is chosen the calculation takes the capacitive one.
    input(txtinput[1], lblinput[1], Unit("pF"), {0, HUGE_VAL});
    lblinput[2] = label("lblinput(2)");
    lblinput[3] = result("lblinput(3)", Unit("Ω"));
    reserve(lblinput[3], {QStringLiteral("999.999.999.999,999")});
    lblfantasma = label("lblfantasma");
    QStringList formulas, components, names;
    for (const Reactance &k : kKinds) {
        formulas << tr(k.formula);
        components << tr(k.component);
        names << tr(k.result);
    }
    reserve(lblfantasma, formulas);
    reserve(lblinput[1], components);
    reserve(lblinput[2], names);
    QLabel *Label1 = note("Label1", tr("L'uso dei Mhz e dei micro Henry ottimizza il calcolo per le HF"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdchiamabobine = button("cmdchiamabobine", tr("Costruzione bobine"));
    cmnesci = button("cmnesci", tr("ESCI"));

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1]}));
    // The reactance on a line of its own, as wide as the window: a value of
    // many digits in the fields' column would run past the window's edge.
    QBoxLayout *reactance = row({lblinput[2], lblinput[3]});
    reactance->setStretch(1, 1);
    setBody(column({row({Frame1, column({grid({{lblinput[0], txtinput[0]}, {lblinput[1], txtinput[1]}}), nullptr})}),
                    reactance, lblfantasma, Label1}),
            {nullptr, {cmdcalcola, cmdchiamabobine, cmnesci}});

    results({lblinput[3]}, {txtinput[0], txtinput[1]});
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdchiamabobine, [this] {
        openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless, QPoint(180, 180), QPoint(4100, 2800));
    });
    exitButton(cmnesci);
}

void frmreattanza::optionClick(int index)
{
    clear({lblinput[3]});
    lblinput[0]->setText(tr("Mhz"));
    // The chosen kind in red.
    colourChosenOption(*Option1, index, QColor(Qt::red), QColor(Qt::black));
    const Reactance &k = kKinds[index];
    lblfantasma->setText(tr(k.formula));
    lblinput[1]->setText(tr(k.component));
    setUnit(txtinput[1], index == 0 ? Unit("µH") : Unit("pF"));
    lblinput[2]->setText(tr(k.result));
}

void frmreattanza::calculate()
{
    const double f = read(txtinput[0]), x = read(txtinput[1]);
    if (!dataPresent({x, f}, MissingRule::NonPositive, txtinput[0]))
        return;
    // Two negative inputs pass the check, but no coil or capacitor has a
    // negative value.
    positive(x);
    const double X = Option1->isSelected(0) ? x * f * 6.28 : 159000 / (x * f);
    put(lblinput[3], X, formatFixed(X, 3));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmreattanza)
