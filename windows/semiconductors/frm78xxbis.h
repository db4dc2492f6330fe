#pragma once

#include "windows/semiconductors/regulator78xx.h"

namespace zf {

// A 78xx raised by a divider that carries 15 mA, with 5 mA out of the common pin.
class frm78xxbis : public Regulator78xxWindow
{
    Q_DECLARE_TR_FUNCTIONS(frm78xxbis)

public:
    frm78xxbis();
};

} // namespace zf
