#include "calc/windowprint.h"

#include "calc/faultpolicy.h"
#include "calc/printing.h"

#include <QPointer>
#include <QWidget>

namespace zf {

namespace {

// Gives the focus back to the control that had it before the print: hiding a
// focused button during the page, or the print dialog, moves it elsewhere.
class FocusKeeper
{
public:
    explicit FocusKeeper(QWidget *window) : m_window(window), m_had(window->focusWidget()) {}
    ~FocusKeeper()
    {
        if (!m_window || !m_had || !m_had->isVisible() || !m_had->isEnabled())
            return;
        if (m_window->isVisible())
            m_window->activateWindow();
        m_had->setFocus(Qt::OtherFocusReason);
    }

private:
    QPointer<QWidget> m_window, m_had;
};

} // namespace

void printWindowImage(QWidget *window, FaultPolicy &messages, const std::vector<QWidget *> &hiddenWhilePrinting,
                      const std::vector<QWidget *> &shownWhilePrinting)
{
    const FocusKeeper focus(window);
    PrintJob job(window);
    if (job.cancelled())
        return;
    // No focus frame or text cursor on paper, and no focus moving on when
    // the focused button hides.
    if (QWidget *focused = window->focusWidget())
        focused->clearFocus();
    std::vector<QWidget *> hidden, shown;
    for (QWidget *w : hiddenWhilePrinting)
        if (w->isVisibleTo(window)) {
            w->hide();
            hidden.push_back(w);
        }
    for (QWidget *w : shownWhilePrinting)
        if (!w->isVisibleTo(window)) {
            w->show();
            shown.push_back(w);
        }
    const bool printed = job.print();
    for (QWidget *w : hidden)
        w->show();
    for (QWidget *w : shown)
        w->hide();
    if (!printed)
        messages.message(printFailedMessage(), nullptr);
}

} // namespace zf
