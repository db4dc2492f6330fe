#include "calc/focuspolicy.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace zf {

namespace {

// An option is selected by the focus only when a Tab, Shift-Tab or arrow key
// brings it there; focus coming back from another window or leaving a hidden
// control selects nothing, and a mouse press leaves that to the click itself.
class OptionFocusFilter : public QObject
{
public:
    OptionFocusFilter(QWidget *window, FocusPolicy *policy, const std::vector<QRadioButton *> &group)
        : QObject(window), m_window(window), m_policy(policy), m_group(group) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *option = qobject_cast<QRadioButton *>(watched);
        if (!option)
            return false;  // being destroyed
        if (event->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (m_policy->tabbing() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                && !option->isChecked())
                option->setChecked(true);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
            if (back || key == Qt::Key_Down || key == Qt::Key_Right) {
                moveWithinGroup(option, back);
                return true;
            }
        }
        return false;
    }

private:
    // The arrows go round the group's usable options and select the one reached.
    void moveWithinGroup(QRadioButton *from, bool back)
    {
        const auto n = int(m_group.size());
        const int at = int(std::find(m_group.begin(), m_group.end(), from) - m_group.begin());
        for (int step = 1; step < n; ++step) {
            QRadioButton *candidate = m_group[std::size_t(((back ? at - step : at + step) % n + n) % n)];
            if (candidate->isVisibleTo(m_window) && candidate->isEnabled()) {
                m_policy->focusControl(candidate);
                return;
            }
        }
    }

    QWidget *m_window;
    FocusPolicy *m_policy;
    std::vector<QRadioButton *> m_group;
};

class EnterPressesButton : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                static_cast<QAbstractButton *>(watched)->click();
                return true;
            }
        }
        return false;
    }
};

bool isFocusableControl(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractButton *>(w)
           || qobject_cast<const QComboBox *>(w);
}

} // namespace

QWidget *FocusPolicy::nextTabStop(QWidget *from, bool forward) const
{
    QWidget *w = from ? from : m_window;
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == from || (w == m_window && from == nullptr))
            break;
        if (w != m_window && isFocusableControl(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(m_window))
            return w;
    }
    return nullptr;
}

void FocusPolicy::focusControl(QWidget *control)
{
    if (!control)
        return;
    if (auto *option = qobject_cast<QRadioButton *>(control); option && !option->isChecked())
        option->setChecked(true);
    control->setFocus(Qt::TabFocusReason);
}

void FocusPolicy::moveFocusWithoutSelecting(QWidget *from, bool forward)
{
    if (QWidget *next = nextTabStop(from, forward))
        next->setFocus(Qt::OtherFocusReason);
    else if (from)
        from->clearFocus();
}

bool FocusPolicy::focusNextPrevChild(bool next, const std::function<bool(bool)> &move)
{
    QWidget *current = m_window->focusWidget();
    if (current && (!current->isVisible() || !current->isEnabled())) {
        moveFocusWithoutSelecting(current, next);
        return true;
    }
    m_tabbing = true;
    const bool moved = move(next);
    m_tabbing = false;
    return moved;
}

bool FocusPolicy::closesWindow(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
}

void FocusPolicy::watchOptions(const std::vector<QRadioButton *> &group)
{
    auto *filter = new OptionFocusFilter(m_window, this, group);
    for (QRadioButton *option : group)
        option->installEventFilter(filter);
}

void FocusPolicy::pressOnEnter(QAbstractButton *button) { button->installEventFilter(new EnterPressesButton(button)); }

} // namespace zf
