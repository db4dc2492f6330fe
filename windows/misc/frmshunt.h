#pragma once

#include "windows/misc/meterextension.h"

namespace zf {

// The shunt that extends an ammeter's range n times.
class frmshunt : public MeterExtension
{
    Q_DECLARE_TR_FUNCTIONS(frmshunt)

public:
    frmshunt();
};

} // namespace zf
