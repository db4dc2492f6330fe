#pragma once

#include <QString>

#include <array>

namespace zf {

// A standard E-I lamination size, in mm: A the height, B the width, C the
// centre leg, D an outer leg, E the window's height.
struct Lamination {
    double a, b, c, d, e;
};

inline constexpr int kLaminationCount = 13;
const std::array<Lamination, kLaminationCount> &laminations();

// A size as the table prints it, in the regional format.
QString laminationText(double mm);

} // namespace zf
