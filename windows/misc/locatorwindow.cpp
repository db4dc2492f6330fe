/*
 * Places a locator window once, on its first show. The window is centred across the primary
 * screen, and its client area's top is set at the height given to the constructor; `opened()` is
 * then called.
 */
#include "windows/misc/locatorwindow.h"

#include "calc/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace zf {

LocatorWindow::LocatorWindow(const QString &caption, int clientTopTwips)
    : CalculatorWindow(Kind::OnDemand, caption, {5880, 3180}), m_clientTopTwips(clientTopTwips)
{
}

void LocatorWindow::showEvent(QShowEvent *event)
{
    CalculatorWindow::showEvent(event);
    // Later shows keep the window where it already is.
    if (m_opened)
        return;
    m_opened = true;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const int screenWidth = pixelsToTwips(screen->geometry().width());
        const int width = pixelsToTwips(frameGeometry().width());
        // The title bar's height is subtracted so the client area, not the frame, starts at
        // `m_clientTopTwips`; e.g. 2000 with a 300 title bar moves the frame to 1700.
        const int titleBar = pixelsToTwips(geometry().top() - frameGeometry().top());
        moveTwips((screenWidth - width) / 2, m_clientTopTwips - titleBar);
    }
    opened();
}

} // namespace zf
