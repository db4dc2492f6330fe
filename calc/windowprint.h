#pragma once

// Printing a window: the printer is chosen first, then the window's image is
// printed with some controls hidden and others shown only while the page is
// drawn; a failure shows the print-failed message.

#include <initializer_list>

class QWidget;

namespace zf {

class FaultPolicy;

void printWindowImage(QWidget *window, FaultPolicy &messages, std::initializer_list<QWidget *> hiddenWhilePrinting,
                      std::initializer_list<QWidget *> shownWhilePrinting);

} // namespace zf
