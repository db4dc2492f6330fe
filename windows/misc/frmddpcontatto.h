#pragma once

#include "windows/misc/listsheet.h"

namespace zf {

// Contact potentials of some materials against copper.
class frmddpcontatto : public ListSheet
{
    Q_DECLARE_TR_FUNCTIONS(frmddpcontatto)

public:
    frmddpcontatto();
};

} // namespace zf
