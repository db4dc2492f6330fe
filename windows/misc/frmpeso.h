#pragma once

#include "windows/misc/listsheet.h"

namespace zf {

// Specific weights of common materials.
class frmpeso : public ListSheet
{
    Q_DECLARE_TR_FUNCTIONS(frmpeso)

public:
    frmpeso();
};

} // namespace zf
