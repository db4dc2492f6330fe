#pragma once

#include "windows/lines/coaxbalun.h"

namespace zf {

// The 1:1 balun of a quarter-wave and a three-quarter-wave section of coaxial cable.
class frmbaluncoax3quarti : public CoaxBalunWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmbaluncoax3quarti)

public:
    frmbaluncoax3quarti();
};

} // namespace zf
