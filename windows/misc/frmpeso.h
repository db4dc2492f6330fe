#pragma once

#include "windows/misc/listsheet.h"

namespace zf {

// Specific weights of common materials.
class frmpeso : public ListSheet
{
public:
    frmpeso();
};

} // namespace zf
