/*
 * Declares the HF S-meter scale: an SMeterSheet whose constructor supplies every text.
 */
#pragma once

#include "windows/volt/smetersheet.h"

namespace zf {

class frmsmeterhf : public SMeterSheet
{
    Q_DECLARE_TR_FUNCTIONS(frmsmeterhf)

public:
    frmsmeterhf();
};

} // namespace zf
