#pragma once

// The keyboard and focus policy of a window. Tab and Shift-Tab go through
// fields, buttons, lists and one option per group; an option becomes selected
// when the focus reaches it by Tab, Shift-Tab or an arrow key, never when the
// focus comes back from another window, leaves a hidden control or follows a
// mouse press. The arrows go round a group's usable options. Enter and keypad
// Enter press a focused button, and in a field they press the window's
// calculate button; Escape closes the window. After a message the focus goes
// into the field it names with the cursor at the end and nothing selected, so
// that the next key adds to the input instead of replacing it.

#include <QPointer>

#include <functional>
#include <initializer_list>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace zf {

class FocusPolicy
{
public:
    explicit FocusPolicy(QWidget *window) : m_window(window) {}

    // The next control that Tab (or Shift-Tab) reaches from `from`, or from
    // the start of the window for nullptr.
    QWidget *nextTabStop(QWidget *from, bool forward = true) const;
    // Focus as the Tab key gives it: an unselected option becomes selected.
    void focusControl(QWidget *control);
    void takeInitialFocus() { focusControl(nextTabStop(nullptr)); }

    // True while a Tab, Shift-Tab or arrow key moves the focus.
    bool tabbing() const { return m_tabbing; }
    // Tab and Shift-Tab come here, and so does Qt when the focused control is
    // hidden or disabled: only the first may select an option. `move` is the
    // window system's own move.
    bool focusNextPrevChild(bool next, const std::function<bool(bool)> &move);
    // True when the key closes the window (Escape).
    static bool closesWindow(const QKeyEvent *event);

    // The arrows and the focus rule for the options of one group.
    void watchOptions(const std::vector<QRadioButton *> &group);
    // Enter and keypad Enter press this button, as Space does.
    static void pressOnEnter(QAbstractButton *button);

    // The button that Enter in `field` presses: the one the window names for
    // that field (or for all of its fields), or else the one usable button
    // declared as the window's calculate command. None where the named one
    // cannot be used, or where no button or several are so declared: Enter
    // in the field then does nothing.
    void setCalculateButton(QAbstractButton *button, std::initializer_list<const QLineEdit *> fields = {});
    QAbstractButton *calculateButton(const QLineEdit *field) const;
    // Enter or keypad Enter in a field presses the calculate button; true
    // when the key was taken.
    bool pressCalculateOnEnter(const QKeyEvent *event);

    // The focus given after a message: a field keeps its text as typed, with
    // the cursor at its end; any other control takes it as from the Tab key.
    void focusAfterMessage(QWidget *control);

private:
    void moveFocusWithoutSelecting(QWidget *from, bool forward);

    QWidget *m_window;
    bool m_tabbing = false;  // a Tab, Shift-Tab or arrow key is moving the focus
    struct NamedCalculate {
        QPointer<QAbstractButton> button;
        std::vector<const QLineEdit *> fields;  // none: every field
    };
    std::vector<NamedCalculate> m_calculate;  // named by the window
};

} // namespace zf
