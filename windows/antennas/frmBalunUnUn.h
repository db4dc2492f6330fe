#pragma once

#include "calc/calculatorwindow.h"

#include <vector>

class QGroupBox;

namespace zf {

// The 4:1 voltage balun and unun on iron-powder toroids: the windings and
// the power each core takes.
class frmBalunUnUn : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmBalunUnUn)

public:
    frmBalunUnUn();

private:
    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLabel *lblspire;
    QPushButton *cmdesci;
    std::vector<Drawing *> m_cores;
};

} // namespace zf
