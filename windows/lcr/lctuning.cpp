#include "windows/lcr/lctuning.h"

namespace zf {

double tuningPartner(double frequencyMHz, double known)
{
    return 25300 / (known * frequencyMHz * frequencyMHz);
}

} // namespace zf
