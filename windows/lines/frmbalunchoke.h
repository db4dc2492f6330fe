#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The choke balun: a few turns of the downlead at the feed point, with the
// lengths and turns recommended for each band.
class frmbalunchoke : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmbalunchoke)

public:
    frmbalunchoke();
};

} // namespace zf
