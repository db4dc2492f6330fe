#pragma once

#include "calc/calculatorwindow.h"

#include <QColor>

namespace zf {

// Shows which option of a group is chosen: the option numbered `chosen` (as
// Click numbers it) in `colour`, every other one in `others`, or in the
// system's button text when `others` is not given.
void colourChosenOption(const OptionGroup &group, int chosen, const QColor &colour);
void colourChosenOption(const OptionGroup &group, int chosen, const QColor &colour, const QColor &others);

} // namespace zf
