#pragma once

// What the unit tests that use real windows share: a window opened as the
// menu opens it, and Italian regional settings with the messages recorded.

#include "calc/calculatorwindow.h"
#include "calc/messages.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

namespace zf::testwindows {

// Opens a window as the menu does and closes it at the end; any message fails the test.
class OpenWindow
{
public:
    explicit OpenWindow(const char *form, OpenMode mode = OpenMode::Modeless)
    {
        setMessagePresenter([](QWidget *, const Message &m) { ADD_FAILURE() << "message " << m.prompt.toStdString(); });
        window = openWindow(QString::fromUtf8(form), mode);
    }
    ~OpenWindow()
    {
        if (window)
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setMessagePresenter(nullptr);
    }
    OpenWindow(const OpenWindow &) = delete;
    OpenWindow &operator=(const OpenWindow &) = delete;

    template <typename T>
    T *control(const char *name) const
    {
        T *c = window ? window->findChild<T *>(QString::fromUtf8(name)) : nullptr;
        if (!c)
            ADD_FAILURE() << "no control " << name;
        return c;
    }
    CalculatorWindow *window = nullptr;
};

// Italian regional settings; the prompts of the messages shown are recorded.
class ItalianWithMessages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setRegional(QLocale(QLocale::Italian, QLocale::Italy));
        setMessagePresenter([this](QWidget *, const Message &m) { messages << m.prompt; });
    }
    void TearDown() override
    {
        setMessagePresenter(nullptr);
        setRegionalFromSystem();
    }
    QStringList messages;
};

} // namespace zf::testwindows
