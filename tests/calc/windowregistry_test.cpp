#include "calc/calculatorwindow.h"
#include "calc/windowforms.h"
#include "calc/windowregistry.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <type_traits>

using namespace zf;

TEST(WindowRegistryDeathTest, ASecondWindowWithTheSameNameStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(registerWindow(QStringLiteral("frmleggediohm"), [] { return nullptr; }),
                 "two windows are registered as \"frmleggediohm\"");
}

TEST(WindowRegistry, TheRegistryNamesTheWindowAndForgetsItOnClose)
{
    const QString form = QStringLiteral("frmleggediohm");
    CalculatorWindow *first = openWindow(form, OpenMode::Modeless);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), form);
    EXPECT_EQ(first->formName(), form);
    first->close();
    // Opened again before the closed one is deleted: a new window, shown.
    CalculatorWindow *second = openWindow(form, OpenMode::Modeless);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->isVisible());
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The strings of a declaration cannot be swapped: a literal is only a name,
// a caption or tip only a QString in its own type.
static_assert(!std::is_convertible_v<const char *, Caption>);
static_assert(!std::is_convertible_v<QString, Id>);
static_assert(!std::is_convertible_v<QString, Tip>);
static_assert(!std::is_convertible_v<QString, Text>);
static_assert(!std::is_convertible_v<Caption, Tip>);

// The menu knows the windows library's forms before it loads: the list that
// the build reads from the registrations must name each window it registers,
// and nothing else.
TEST(WindowRegistry, TheBuildListsExactlyTheWindowLibrarysForms)
{
    QStringList listed;
    for (const char *const *form = kWindowLibraryForms; *form; ++form)
        listed << QString::fromUtf8(*form);
    // The windows that the shared code and the main window register themselves.
    QStringList expected = registeredWindows();
    expected.removeOne(QStringLiteral("frmavvertenza"));
    expected.removeOne(QStringLiteral("frmabaut"));
    listed.sort();
    expected.sort();
    EXPECT_EQ(listed, expected);
}
