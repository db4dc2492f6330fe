/*
 * Computes the skin depth and high-frequency resistance of a straight copper or aluminium
 * conductor from its diameter, length and frequency. The constructor lays out the metal choice,
 * the three inputs and two results, and wires CALCOLA to calculate. calculate reads the fields,
 * takes the chosen metal's resistivity and writes both results with put. Changing the metal clears
 * both results.
 */
#include "windows/resistors/frmresistenzarf.h"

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

frmresistenzarf::frmresistenzarf()
    : CalculatorWindow(Kind::OnDemand,
                       tr("EFFETTO PELLE E  RESISTENZA OHMICA IN ALTA FREQUENZA   ( > 1 MHz )"), {8500, 4500})
{
    Frame1 = frame("Frame1", tr(" Tipo di Conduttore "));
    // Both results were worked out with the other metal's resistivity, so a new choice blanks them
    // rather than leave them wrong.
    Option1 = &options("Option1", {tr("R A M E"), tr("A L L U M I N I O")}, Frame1,
                       [this](int) { clear({lblohm, lbldelta}); });
    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1]}));
    QLabel *Label1 = label("Label1", tr("Diametro del conduttore in mm."));
    txtdiametro = field("txtdiametro");
    // Each input is bounded below by 0 and open above through HUGE_VAL.
    input(txtdiametro, Label1, Unit("mm"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("Lunghezza del conduttore in metri"));
    txtlunghezza = field("txtlunghezza");
    input(txtlunghezza, Label2, Unit("m"), {0, HUGE_VAL});
    QLabel *Label3 = label("Label3", tr("Frequenza in MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, Label3, Unit("MHz"), {0, HUGE_VAL});
    lblohm = result("lblohm", Unit("Ω"));
    lbldelta = result("lbldelta", Unit("mm"));
    QLabel *Label4 = note("Label4", tr("SE IL CONDUTTORE E' STESO E NON ARROTOLATO LA RESISTENZA AUMENTA "
                                                   "PROPORZIONALMENTE ALLA RADICE QUADRATA DELLA FREQUENZA"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmnesci = button("cmnesci", tr("E S C I"));

    setBody(column({row({Frame1, grid({{Label1, txtdiametro}, {Label2, txtlunghezza}, {Label3, txtfrequenza}}), nullptr}),
                    lblohm, lbldelta, Label4}),
            {nullptr, {cmdcalcola, cmnesci}});
    tabOrder({(*Option1)[0], txtdiametro, txtlunghezza, txtfrequenza, cmdcalcola, cmnesci});

    results({lblohm, lbldelta}, {txtdiametro, txtlunghezza, txtfrequenza}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmnesci);
}

void frmresistenzarf::calculate()
{
    const double d = read(txtdiametro), l = read(txtlunghezza), f = read(txtfrequenza);
    if (!dataPresent({f, l, d}, MissingRule::NonPositive, txtdiametro))
        return;
    const int selected = Option1->selected();
    // With no metal chosen, the results are left as they were.
    if (selected < 0)
        return;
    // Resistivities in Ohm m: copper 1.678e-8, aluminium 2.6548e-8.
    const double rho = selected == 0 ? 1.678e-8 : 2.6548e-8;  // Ohm m
    // 1.2566 is the permeability of free space for f in MHz.
    const double delta = std::sqrt(nonNegative(rho / (1.2566 * f * 3.14)));
    // Two negative values among d, l and f pass the check but make no conductor.
    const double r = nonNegative(1000 * l * rho / (3.14 * d * delta));
    // The current flows in a ring of circumference π·d and depth delta; d is in mm, hence the
    // factor 1000. For copper at 10 MHz, delta is sqrt(1.678e-8 / 39.457), about 2.062e-5 m; with
    // d 1 mm and l 1 m, r = 1.678e-5 / 6.475e-5, about 0.2591 Ohm.
    put(lblohm, r, tr("LA RESISTENZA OHMICA E' ") + formatFixed(r, 4) + tr("  OHM"));
    // delta is in metres; the label shows millimetres, about 0.0206 in the copper example.
    const double depthMillimetres = 1000 * delta;
    put(lbldelta, depthMillimetres, tr("L'EFFETTO PELLE E' DI mm %1").arg(formatFixed(depthMillimetres, 4)));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmresistenzarf)
