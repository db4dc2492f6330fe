#pragma once

#include "calc/calculatorwindow.h"

#include <array>

namespace zf {

// A resistor with a capacitor or a coil: two of resistance, reactive element
// and time constant give the third. The RC and RL windows differ only in
// their texts and formulas.
class TimeConstantWindow : public CalculatorWindow
{
protected:
    // Per option: the prompts and units of the two inputs and of the result,
    // the units as shown and as quantities.
    struct Known {
        QString caption;
        std::array<QString, 3> prompts, units;
        std::array<Unit, 3> quantityUnits;
    };
    // What a calculation gives: the result and the drawing's two legends, as
    // shown and as numbers in their units.
    struct Solution {
        QString result, resistor, element;
        double resultValue, resistorValue, elementValue;
    };
    TimeConstantWindow(const QString &caption, const QString &explanation, bool coil,
                       const std::array<Known, 3> &known);
    // The result of the selected option from the two inputs, both positive.
    virtual Solution solve(int option, double x1, double x2) const = 0;

private:
    void optionClick(int index);
    void calculate();
    void showNoResult();

    std::array<Known, 3> m_known;
    QString m_elementName;
    // The units written after the values on the drawing.
    QString m_resistorUnit, m_elementUnit;
    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLabel *lblinput[4], *lblumisura[3];
    QLineEdit *txtinput1, *txtinput2;
    QLabel *lblr, *lblelement;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf
