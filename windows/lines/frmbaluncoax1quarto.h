#pragma once

#include "windows/lines/coaxbalun.h"

namespace zf {

// The 1:1 balun of two quarter-wave sections of coaxial cable.
class frmbaluncoax1quarto : public CoaxBalunWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmbaluncoax1quarto)

public:
    frmbaluncoax1quarto();
};

} // namespace zf
