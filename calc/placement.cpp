/*
 * Keeps a widget's requested position and size in twips and turns them into pixels once its layout
 * and window frame are known. placeTwips and moveTwips record the request, and apply measures the
 * frame, fixes a size no smaller than the layout needs, then moves the window or centres it when
 * no position was given. afterEvent runs apply again when a move, resize or show finds a frame
 * other than the one last used. openCompanionOf moves the opener, opens the companion modal
 * whenever the opener is not non-modal, and then moves the companion.
 */
#include "calc/placement.h"

#include "calc/calculatorwindow.h"
#include "calc/twips.h"
#include "calc/windowregistry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zf {

namespace {

// The width between the outer frame and the client area on each side, zero on any side where the
// two rectangles coincide.
QMargins frameMarginsOf(const QWidget *w)
{
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

void Placement::apply()
{
    // Stored so that afterEvent can tell when the frame has changed since this placement.
    m_frameUsed = frameMarginsOf(m_window);
    if (m_sizeTwips) {
        QLayout *layout = m_window->layout();
        // The twips size covers the whole framed window, so the frame is subtracted to give the
        // client size that setFixedSize takes.
        const QSize border(m_frameUsed.left() + m_frameUsed.right(), m_frameUsed.top() + m_frameUsed.bottom());
        // The layout is refreshed first, so that totalMinimumSize reflects the current content and
        // not a stale cache.
        layout->invalidate();
        layout->activate();
        const QSize wanted = twipsToPixels(*m_sizeTwips) - border;
        const QSize need = layout->totalMinimumSize();
        int w = std::max(wanted.width(), need.width());
        int h = std::max(wanted.height(), need.height());
        // Content such as wrapped text can need more height at the chosen width than its plain
        // minimum allows.
        if (layout->hasHeightForWidth())
            h = std::max(h, layout->totalHeightForWidth(w));
        m_window->setFixedSize(w, h);
    }
    if (m_placedTwips)
        m_window->move(twipsToPixels(*m_placedTwips));
    else if (m_centred)
        centreOnScreen();
}

void Placement::afterEvent(const QEvent *e, bool settled)
{
    // Only once settled and visible, and only when the frame differs, which keeps apply from
    // running on every move.
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show) && settled
        && m_window->isVisible() && frameMarginsOf(m_window) != m_frameUsed)
        apply();
}

void Placement::placeTwips(int left, int top, int width, int height, bool settled)
{
    m_resizesItself = true;
    m_placedTwips = QPoint(left, top);
    m_sizeTwips = QSize(width, height);
    // When the layout is not settled, nothing is applied yet; apply has to be called later.
    if (settled)
        apply();
}

void Placement::moveTwips(int left, int top)
{
    m_placedTwips = QPoint(left, top);
    m_window->move(twipsToPixels(*m_placedTwips));
}

QPoint Placement::positionTwips() const
{
    const QPoint pos = m_window->pos();
    // While the window still sits at the stored position, the stored twips are returned, so a
    // pixel round trip cannot shift them by rounding.
    if (m_placedTwips && pos == twipsToPixels(*m_placedTwips))
        return *m_placedTwips;
    return {pixelsToTwips(pos.x()), pixelsToTwips(pos.y())};
}

void Placement::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, the window stays where it is.
    if (!screen)
        return;
    QRect frame = m_window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    m_window->move(frame.topLeft());
}

CalculatorWindow *openCompanionOf(CalculatorWindow *window, const QString &form, OpenMode mode,
                                  std::optional<QPoint> self, std::optional<QPoint> at)
{
    if (self)
        window->moveTwips(self->x(), self->y());
    if (window->windowModality() != Qt::NonModal)
        mode = OpenMode::Modal;
    CalculatorWindow *companion = openWindow(form, mode);
    if (companion && at)
        companion->moveTwips(at->x(), at->y());
    if (companion)
        companion->openedBy(*window);
    return companion;
}

} // namespace zf
