#pragma once

// Printing a window: the printer is chosen first, then the window is printed
// with some controls hidden and others shown only while the page is drawn; a
// failure shows the print-failed message. Afterwards the focus is back on the
// control that had it.

#include <vector>

class QWidget;

namespace zf {

class FaultPolicy;

void printWindowImage(QWidget *window, FaultPolicy &messages, const std::vector<QWidget *> &hiddenWhilePrinting,
                      const std::vector<QWidget *> &shownWhilePrinting);

} // namespace zf
