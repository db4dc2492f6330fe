#pragma once

#include <QLocale>
#include <QString>

namespace zf {

// Runs one scenario file; prints each failed step; returns the number of failures.
int runScenarioFile(const QString &path);

// Runs one scenario file for its inputs only, under the given regional
// settings: its locale steps and its expectations are passed over, and after
// every step each window shown is checked for a text that does not show whole,
// a legend on a line of its drawing, a caption wider than the window, a result
// whose text shows fewer than three significant digits of its value, and a
// number left ending on its decimal separator.
// After an `inputs extreme` step, and until the next window is opened, a value
// may be shortened with the mark and shown with fewer digits. Returns the number of layout faults.
int checkLayoutOfScenario(const QString &path, const QLocale &regional, bool digits = true);

} // namespace zf
