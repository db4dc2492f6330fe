#pragma once

#include "windows/misc/meterextension.h"

namespace zf {

// The series resistor that extends a voltmeter's range n times.
class frmvoltmetro : public MeterExtension
{
    Q_DECLARE_TR_FUNCTIONS(frmvoltmetro)

public:
    frmvoltmetro();
};

} // namespace zf
