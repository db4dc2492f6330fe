#pragma once

#include "windows/misc/listsheet.h"

namespace zf {

// Resistivities of some metals.
class frmresistivita : public ListSheet
{
    Q_DECLARE_TR_FUNCTIONS(frmresistivita)

public:
    frmresistivita();
};

} // namespace zf
