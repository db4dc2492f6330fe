#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The G5RV antenna in three versions, each with the length of its arms and of
// its matching line.
class frmantg5rv : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmantg5rv)

public:
    frmantg5rv();

private:
    void versionClick(int index);

    QGroupBox *Frame1;
    OptionGroup *versions;  // Option1, Option2, Option3
    QLabel *lblbraccio, *lblbraccio2, *lbladattamento, *Label1;
    QPushButton *cmdesci;
};

} // namespace zf
