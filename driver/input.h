#pragma once

// What a user does, as the input events a user's mouse and keyboard make:
// the scenario driver, the monkey test and the unit tests act through these,
// so that focus, activation and blocking by modal windows behave as for a user.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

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

inline void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton, {}, aimAt(control)); }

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
