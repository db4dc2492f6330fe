#pragma once

// Checks of what a window shows, for the tests. Each gives the first fault it
// finds, described for a test's failure, or an empty text.

#include <QString>

class QWidget;

namespace zf {

// A label shown whose text is cut without the mark. A label passes when its
// whole text lies inside the room it has on screen, or when what it shows is
// shortened with "…" to that room (values beyond a window's useful range).
QString labelCutWithoutMark(const QWidget *window);

// A label shown whose whole text does not lie inside its room, mark or no
// mark: at the values of a window's useful range every text shows whole.
QString labelNotWhole(const QWidget *window);

// A legend (a label placed on a drawing) whose text lies on ink that the
// drawing paints beneath it.
QString legendOnDrawnLine(const QWidget *window);

// A window narrower than its caption needs in the title bar.
QString windowNarrowerThanCaption(const QWidget *window);

} // namespace zf
