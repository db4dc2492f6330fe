/*
 * Holds the thirteen standard sizes in a static table built on first use. Every row keeps the same
 * proportions: for A 30, B is 36, C 12, D 6 and E 18.
 */
#include "windows/oldradio/laminations.h"

#include "calc/numbers.h"

namespace zf {

const std::array<Lamination, kLaminationCount> &laminations()
{
    static const std::array<Lamination, kLaminationCount> sizes = {{
        {30, 36, 12, 6, 18},
        {35, 42, 14, 7, 21},
        {40, 48, 16, 8, 24},
        {45, 54, 18, 9, 27},
        {50, 60, 20, 10, 30},
        {55, 66, 22, 11, 33},
        {62.5, 75, 25, 12.5, 37.5},
        {70, 84, 28, 14, 42},
        {80, 96, 32, 16, 48},
        {90, 108, 36, 18, 54},
        {100, 120, 40, 20, 60},
        {112.5, 135, 45, 22.5, 67.5},
        {125, 150, 50, 25, 75},
    }};
    return sizes;
}

QString laminationText(double mm)
{
    return formatGeneral(mm);
}

} // namespace zf
