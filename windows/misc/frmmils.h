#pragma once

#include "windows/misc/twowayconverter.h"

namespace zf {

// Millimetres to mils and back, while the user types.
class frmmils : public TwoWayConverter
{
public:
    frmmils();
};

} // namespace zf
