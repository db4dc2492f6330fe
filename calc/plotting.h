#pragma once

// Plots live in a module of their own, a plugin loaded at the first plot
// (plotmodule/plotmodule.h), so that neither the program's start nor a
// calculator's opening loads the chart library.

#include <QString>

class QWidget;

namespace zf {

class CalculatorWindow;

// Whether a calculator has what a plot needs: a number field and a result
// declared as a number.
bool canPlot(const CalculatorWindow *calculator);

// Opens the plot window of the calculator beside it, or brings it to the
// front. Without the plot module the user reads why, and nothing opens.
QWidget *openPlot(CalculatorWindow *calculator);
// The response of the circuit the calculator designs, the same way.
QWidget *openResponse(CalculatorWindow *calculator);

// Whether the plot module is loaded (it stays loaded once it is).
bool plotModuleLoaded();

// For tests: the file that a plot window's next save dialog returns at once,
// without showing itself, and the choice it makes; empty for the dialog.
void setSaveToFile(const QString &path);
QString saveToFile();

} // namespace zf
