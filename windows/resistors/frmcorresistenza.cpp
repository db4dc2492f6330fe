/*
 * Computes the largest current a resistor can carry from its resistance and a chosen power rating,
 * as I = √(P/R). The constructor builds the form and ties the Calculate button to calculate().
 * calculate() reads the resistance, looks up the watts of the selected option in kWatt, and writes
 * the current into lblmaxcorr in a unit suited to its size. Picking a different wattage hides any
 * earlier result.
 */
#include "windows/resistors/frmcorresistenza.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zf {

namespace {

// Watts of each rating option, in the order of the option captions, so option index i reads
// kWatt[i]; 1/4 W is 0.25.
const double kWatt[11] = {0.25, 0.5, 1, 2, 3, 5, 7, 10, 12, 15, 20};

} // namespace

frmcorresistenza::frmcorresistenza()
    : CalculatorWindow(Kind::OnDemand, tr("MASSIMA CORRENTE CHE PUO' SCORRERE IN UNA RESISTENZA"),
                       {8000, 4500})
{
    QLabel *Label1 = note("Label1", tr("LA MASSIMA CORRENTE CHE PUO' SCORRERE IN UNA RESISTENZA E' "
                                                   "DETERMINATA DAL WATTAGGIO E DAL VALORE OHMICO"));
    QLabel *Label2 = label("Label2", tr("VALORE DELLA RESISTENZA IN OHM"));
    txtohm = field("txtohm");
    input(txtohm, Label2, Unit("Ω"), {0, HUGE_VAL});
    Frame1 = frame("Frame1", tr("WATT"));
    // The click handler hides the shown current, because a different wattage makes it stale until
    // the next calculation.
    Option1 = &options("Option1",
                       {tr("1/4 WATT"), tr("1/2 WATT"), tr("1 WATT"),
                        tr("2 WATT"), tr("3 WATT"), tr("5 WATT"),
                        tr("7 WATT"), tr("10 WATT"), tr("12 WATT"),
                        tr("15 WATT"), tr("20 WATT")},
                       Frame1, [this](int) { hide({lblmaxcorr}); });
    Option1->preselect(0);
    const OptionGroup &o = *Option1;
    // Four rows of three place options 0–3 down the first column, 4–7 down the second and 8–10
    // down the third, leaving the last cell empty.
    Frame1->setLayout(grid({{o[0], o[4], o[8]}, {o[1], o[5], o[9]}, {o[2], o[6], o[10]}, {o[3], o[7], nullptr}}));
    lblmaxcorr = result("lblmaxcorr", Unit("A"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({Label1, row({Label2, txtohm, nullptr}), Frame1, lblmaxcorr, nullptr}),
            {nullptr, {cmdcalcola, cmdesci}});
    tabOrder({txtohm, Option1->operator[](0), cmdcalcola, cmdesci});

    results({lblmaxcorr}, {txtohm}, OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmcorresistenza::calculate()
{
    const double r = read(txtohm);
    if (r <= 0) {
        message({tr("INSERIRE UN VALORE"), tr("messaggio di errore")}, txtohm);
        return;
    }
    const int selected = Option1->selected();
    if (selected < 0)
        return;
    // P = R·I²; a small current is shown in mA or µA, with three digits.
    const Quantity imax = inFittingUnit({std::sqrt(kWatt[selected] / r), Unit("A")}, {"A", "mA", "µA"});
    // Example: 100 Ω at 1/4 W gives √(0.25/100) = 0.05 A; amperes take 3 as the digit argument, mA
    // and µA take 0.
    const QString amount = formatFixedDigits(imax.value, imax.unit.symbol() == QLatin1String("A") ? 3 : 0);
    put(lblmaxcorr, imax,
        imax.unit.symbol() == QLatin1String("A")    ? tr("LA CORRRENTE MASSIMA E' DI AMPERE %1").arg(amount)
        : imax.unit.symbol() == QLatin1String("mA") ? tr("LA CORRRENTE MASSIMA E' DI MILLIAMPERE %1").arg(amount)
                                                    : tr("LA CORRRENTE MASSIMA E' DI MICROAMPERE %1").arg(amount));
    show({lblmaxcorr});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmcorresistenza)
