#pragma once

// Placement and companions. A window opens centred on the screen unless it is
// placed (moveTwips, placeTwips) or asks to open where the window system puts
// it. The window manager adds its frame after the window is shown: placement
// and size are made again with the real frame once it is known. Only a window
// that sizes itself (placeTwips with a size) may see its controls move.
// A link button opens a companion window; a modal window's companions open
// modal, or they could not be used.

#include "calc/openmode.h"

#include <QMargins>
#include <QPoint>
#include <QSize>

#include <optional>

class QEvent;
class QWidget;

namespace zf {

class CalculatorWindow;

class Placement
{
public:
    explicit Placement(QWidget *window) : m_window(window) {}

    void moveTwips(int left, int top);
    QPoint positionTwips() const;
    void centreOnScreen();
    // Moves and sizes the window in twips, never smaller than its content
    // needs; `settled` tells whether the layout is settled already.
    void placeTwips(int left, int top, int width, int height, bool settled);
    void openWhereTheSystemPlaces() { m_centred = false; }
    bool resizesItself() const { return m_resizesItself; }

    // Once the layout is settled, and again whenever the frame turns out
    // other than it was when placed.
    void apply();
    void afterEvent(const QEvent *event, bool settled);

private:
    QWidget *m_window;
    std::optional<QPoint> m_placedTwips;
    std::optional<QSize> m_sizeTwips;
    QMargins m_frameUsed;
    bool m_resizesItself = false;
    bool m_centred = true;
};

// Moves `window` (when `self` is given), then opens the companion (or brings
// it forward) and moves it (when `at` is given).
CalculatorWindow *openCompanionOf(CalculatorWindow *window, const QString &form, OpenMode mode,
                                  std::optional<QPoint> self, std::optional<QPoint> at);

} // namespace zf
