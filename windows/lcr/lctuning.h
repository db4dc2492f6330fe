#pragma once

#include "calc/calculatorwindow.h"
#include "calc/circuit.h"
#include "calc/layout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace zf {

// The tuned circuit of the tuning windows: the capacitance in pF that tunes an
// inductance in µH to a frequency in MHz, or the other way round, by the
// tuning constant 25300 that these windows share.
double tuningPartner(double frequencyMHz, double known);

// Their options: which two of inductance, capacitance and frequency are known
// (0: L and C, 1: f and L, 2: f and C); the third is computed.
QStringList tuningOptionCaptions();
enum class Tuned { Inductance, Capacitance, Frequency };
// The name of a quantity as the prompts show it.
QString tuningName(Tuned quantity);
// Every caption that the name and unit labels take, for the room they keep.
QStringList tuningNames();
QStringList tuningUnits();
// The tuned circuit a tuning window shows: under `option`, the two values
// given in `first` and `second` and the one `computed` shows; its L and C
// loosely coupled, at the frequency. None while `computed` shows no value.
std::optional<Circuit> tunedCircuit(const CalculatorWindow *window, int option, const QLineEdit *first,
                                    const QLineEdit *second, const QLabel *computed);

// The names and units of the two known quantities and of the computed one.
void showTuningPrompts(int option, QLabel *const names[3], QLabel *const units[3]);

// A window that computes the third of them from the other two: the options in
// their frame, and the two fields and the result, each between its name and
// its unit. A template, as the windows have different bases.
template <class Base>
class TuningWindow : public Base
{
public:
    std::optional<Circuit> circuit() const override
    {
        return tunedCircuit(this, Option1 ? Option1->selected() : -1, txtinput1, txtinput2, lblinput[3]);
    }

protected:
    using Base::Base;

    // Declares the options in `frame` and the controls of the grid.
    void declareTuningControls(QGroupBox *frame, std::function<void(int)> optionClick)
    {
        Option1 = &this->options("Option1", tuningOptionCaptions(), frame, std::move(optionClick));
        lblinput[0] = this->label("lblinput(0)");
        txtinput1 = this->field("txtinput1");
        lblumisura[0] = this->label("lblumisura(0)");
        lblinput[1] = this->label("lblinput(1)");
        txtinput2 = this->field("txtinput2");
        lblumisura[1] = this->label("lblumisura(1)");
        lblinput[2] = this->label("lblinput(2)");
        lblinput[3] = this->result("lblinput(3)");
        // Three decimals on up to twelve digits, as a tiny frequency gives.
        Base::reserve(lblinput[3], {QStringLiteral("999.999.999.999,999")});
        lblumisura[2] = this->label("lblumisura(2)");
        for (QLabel *prompt : {lblinput[0], lblinput[1], lblinput[2]})
            Base::reserve(prompt, tuningNames());
        for (QLabel *unit : lblumisura)
            Base::reserve(unit, tuningUnits());
        frame->setLayout(column({(*Option1)[0], (*Option1)[1], (*Option1)[2]}));
    }

    QGridLayout *tuningGrid() const
    {
        return grid({{lblinput[0], txtinput1, lblumisura[0]},
                     {lblinput[1], txtinput2, lblumisura[1]},
                     {lblinput[2], lblinput[3], lblumisura[2]}});
    }

    OptionGroup *Option1 = nullptr;
    QLabel *lblinput[4] = {};
    QLabel *lblumisura[3] = {};
    QLineEdit *txtinput1 = nullptr, *txtinput2 = nullptr;
};

} // namespace zf
