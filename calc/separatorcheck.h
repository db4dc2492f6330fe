#pragma once

// The layout tests' check of the number format: every number a window shows
// (labels, buttons, frames, lists, and the texts its drawings paint) is
// written with the regional separators in force.

#include <QString>

#include <map>
#include <set>

class QWidget;

namespace zf {

// Why one number, as it stands in a text, does not follow the regional
// settings in force (decimal and grouping separator, and the regional rule of
// which whole parts are grouped), or an empty text when it does or when it is
// not a quantity at all ("1:4", "RG 58", "E12", "T-200", a version, a time, a
// date, an exponent's digits).
QString numberOutOfRegionalFormat(const QString &text);

// The numbers with a separator that each control has shown, under each
// decimal separator. A number that reads as well under both settings ("5,012"
// is five thousand and twelve in English) is still found when a control shows
// it alike under Italian and English settings: a text written once, not a
// value converted with the regional settings.
struct NumbersSeen {
    std::map<QString, std::set<QString>> byDecimalSeparator;
};

// The first visible number in the window that does not follow the regional
// settings, named with its window, control and text, or an empty text.
// With `seen`, also the first shown alike under other settings before.
QString numberNotInRegionalFormat(const QWidget *window, NumbersSeen *seen = nullptr);

} // namespace zf
