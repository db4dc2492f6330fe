#pragma once

#include "windows/volt/smetersheet.h"

namespace zf {

class frmsmetervhf : public SMeterSheet
{
public:
    frmsmetervhf();
};

} // namespace zf
