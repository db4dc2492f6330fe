#pragma once

#include "windows/misc/listsheet.h"

namespace zf {

// Contact potentials of some materials against copper.
class frmddpcontatto : public ListSheet
{
public:
    frmddpcontatto();
};

} // namespace zf
