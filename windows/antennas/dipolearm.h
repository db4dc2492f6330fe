#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// What the shortened and two-band dipole windows share: the note that one arm
// stands for both, the notice button, and the test that the two bands are far
// enough apart for a trap.
class DipoleArmWindow : public CalculatorWindow
{
protected:
    using CalculatorWindow::CalculatorWindow;

    // "The other arm is the same as the one drawn".
    QLabel *oneArmNote(Id name);
    // Opens the notice on how far results are from practice.
    void noticeButton(QPushButton *button);
    // The higher frequency must be at least 1.2 times the lower one; after the
    // message, the focus goes to `focus`.
    bool bandsApart(double higher, double lower, QWidget *focus);
    void bandsTooClose(QWidget *focus);
};

} // namespace zf
