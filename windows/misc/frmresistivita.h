#pragma once

#include "windows/misc/listsheet.h"

namespace zf {

// Resistivities of some metals.
class frmresistivita : public ListSheet
{
public:
    frmresistivita();
};

} // namespace zf
