#pragma once

// A check for the tests: no label or legend that a window shows cuts its text
// without a mark. A label passes when its whole text lies inside the room it
// has on screen, or when what it shows is shortened with "…" to that room.

#include <QString>

class QWidget;

namespace zf {

// The first label shown in `window` whose text is cut without the mark,
// described for a test's failure; empty when there is none.
QString labelCutWithoutMark(const QWidget *window);

} // namespace zf
