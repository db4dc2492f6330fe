#pragma once

#include "windows/misc/twowayconverter.h"

namespace zf {

// Millimetres to mils and back, while the user types.
class frmmils : public TwoWayConverter
{
    Q_DECLARE_TR_FUNCTIONS(frmmils)

public:
    frmmils();
};

} // namespace zf
