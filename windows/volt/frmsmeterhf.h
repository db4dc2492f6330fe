#pragma once

#include "windows/volt/smetersheet.h"

namespace zf {

class frmsmeterhf : public SMeterSheet
{
public:
    frmsmeterhf();
};

} // namespace zf
