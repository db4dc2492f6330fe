/*
 * Declares the VHF S-meter scale: an SMeterSheet whose constructor supplies every text.
 */
#pragma once

#include "windows/volt/smetersheet.h"

namespace zf {

class frmsmetervhf : public SMeterSheet
{
    Q_DECLARE_TR_FUNCTIONS(frmsmetervhf)

public:
    frmsmetervhf();
};

} // namespace zf
