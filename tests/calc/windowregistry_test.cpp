#include "calc/calculatorwindow.h"
#include "calc/windowlibrary.h"
#include "calc/windowregistry.h"
#include "shell/menucatalogue.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <type_traits>

using namespace zf;

TEST(WindowRegistryDeathTest, ASecondWindowWithTheSameNameStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    loadWindowLibrary();
    ASSERT_TRUE(windowLibraryError().isEmpty()) << windowLibraryError().toStdString();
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

// The menu offers its entries before the windows library loads: once loaded
// through its plugin interface, the library must build every form the menu
// names, and a form that nothing registers is then not built.
TEST(WindowRegistry, TheWindowsLibraryBuildsEveryFormOfTheMenu)
{
    loadWindowLibrary();
    ASSERT_TRUE(windowLibraryError().isEmpty()) << windowLibraryError().toStdString();
    const QStringList built = builtWindows();
    for (std::size_t i = 0; i < menuCatalogueSize(); ++i)
        if (const char *form = menuCatalogue()[i].form)
            EXPECT_TRUE(built.contains(QString::fromUtf8(form))) << form << " is in the menu but not built";
    EXPECT_FALSE(isWindowBuilt(QStringLiteral("frmnotbuilt")));
    EXPECT_EQ(openWindow(QStringLiteral("frmnotbuilt"), OpenMode::Modeless), nullptr);
}
