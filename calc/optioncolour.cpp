#include "calc/optioncolour.h"

#include <QApplication>
#include <QPalette>

namespace zf {

namespace {
// The window's own colour setting, so that a coloured option looks like any
// other control whose colour a window sets.
struct WindowColour : CalculatorWindow {
    using CalculatorWindow::setColor;
};
} // namespace

void colourChosenOption(const OptionGroup &group, int chosen, const QColor &colour)
{
    colourChosenOption(group, chosen, colour, QApplication::palette().color(QPalette::ButtonText));
}

void colourChosenOption(const OptionGroup &group, int chosen, const QColor &colour, const QColor &others)
{
    for (int i = group.first(); i < group.first() + group.size(); ++i)
        WindowColour::setColor(group[i], i == chosen ? colour : others);
}

} // namespace zf
