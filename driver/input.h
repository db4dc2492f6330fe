#pragma once

// What a user does, as the input events a user's mouse and keyboard make:
// the scenario driver, the monkey test and the unit tests act through these,
// so that focus, activation and blocking by modal windows behave as for a user.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

namespace zf::input {

// The point a user aims at: the mark of an option or check box, the middle of
// anything else.
inline QPoint aimAt(QWidget *control)
{
    if (qobject_cast<QRadioButton *>(control) || qobject_cast<QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(control);
        const auto element = qobject_cast<QRadioButton *>(control) ? QStyle::SE_RadioButtonIndicator
                                                                   : QStyle::SE_CheckBoxIndicator;
        const QRect mark = control->style()->subElementRect(element, &option, control);
        if (mark.isValid())
            return mark.center();
    }
    return control->rect().center();
}

// The window system's own window of a control: its events are blocked by a
// modal window and delivered to whatever lies at the point, as a user's are.
inline QWindow *windowOf(QWidget *control)
{
    QWidget *top = control->window();
    return top->isVisible() ? top->windowHandle() : nullptr;
}

// A click at a point of a control, through the window system when the control
// is on screen: a window that a modal one blocks ignores it.
inline void clickAt(QWidget *control, QPoint at)
{
    if (QWindow *w = windowOf(control); w && control->isVisible())
        QTest::mouseClick(w, Qt::LeftButton, {}, control->mapTo(control->window(), at));
    else
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
}

inline void click(QWidget *control) { clickAt(control, aimAt(control)); }

// Chooses a list entry as a user does: the list's popup opens and the entry
// is clicked, so that choosing the entry already shown counts too.
inline void choose(QComboBox *list, int index)
{
    list->setFocus(Qt::MouseFocusReason);
    list->showPopup();
    QAbstractItemView *view = list->view();
    const QModelIndex item = list->model()->index(index, list->modelColumn(), list->rootModelIndex());
    view->scrollTo(item);
    QCoreApplication::processEvents();  // the popup lays out its entries
    QWidget *viewport = view->viewport();
    // The entry is clicked where it shows whole in height; an entry wider than
    // the popup is clicked on its visible part.
    const QRect entry = view->visualRect(item);
    const QRect shown = entry & viewport->rect();
    if (QWindow *popup = windowOf(viewport); popup && !shown.isEmpty() && shown.height() == entry.height()) {
        const QPoint at = viewport->mapTo(viewport->window(), shown.center());
        QTest::mouseMove(popup, at);
        QTest::mouseClick(popup, Qt::LeftButton, {}, at);
    }
    if (!view->isVisible() && list->currentIndex() != index)
        list->showPopup();  // the click missed: the keyboard chooses
    if (view->isVisible()) {  // the popup did not take the click: the keyboard does it
        view->setCurrentIndex(item);
        QTest::keyClick(view, Qt::Key_Return);
    }
}

// Presses on a control and lets go over another (or outside every control).
inline void pressAndReleaseElsewhere(QWidget *pressed, QWidget *releasedOver)
{
    QTest::mousePress(pressed, Qt::LeftButton, {}, aimAt(pressed));
    const QPoint global = releasedOver ? releasedOver->mapToGlobal(aimAt(releasedOver))
                                       : pressed->mapToGlobal(QPoint(-50, -50));
    QTest::mouseRelease(pressed, Qt::LeftButton, {}, pressed->mapFromGlobal(global));
}

// One key, sent where the keyboard is: the window's focused control.
inline void key(QWidget *window, Qt::Key code, Qt::KeyboardModifiers modifiers = {}, const QString &text = {})
{
    if (QWindow *w = windowOf(window)) {
        QTest::sendKeyEvent(QTest::Click, w, code, text, modifiers);
        return;
    }
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::sendKeyEvent(QTest::Click, target, code, text, modifiers);
}

inline void tab(QWidget *window, bool back = false)
{
    key(window, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
}

// Clicks into a field and puts the caret at its end.
inline void focusField(QLineEdit *field)
{
    click(field);
    QTest::keyClick(field, Qt::Key_End);
}

// Types a text into a field key by key, after what it holds.
inline void type(QLineEdit *field, const QString &text)
{
    focusField(field);
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Replaces a field's text at once, as pasting over a selection does: one Change.
inline void replace(QLineEdit *field, const QString &text)
{
    focusField(field);
    if (field->text() == text)
        return;
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text, Qt::NoModifier);
}

} // namespace zf::input
