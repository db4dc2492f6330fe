#include "shell/language.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

namespace zf {
namespace {

// Italian for a desktop whose first language is Italian, English for any other.
TEST(Language, FollowsTheDesktopsFirstLanguage)
{
    struct Case {
        QLocale user;
        Language expected;
    };
    const Case cases[] = {
        {QLocale(QLocale::Italian, QLocale::Italy), Language::Italian},
        {QLocale(QLocale::Italian, QLocale::Switzerland), Language::Italian},
        {QLocale(QLocale::English, QLocale::UnitedStates), Language::English},
        {QLocale(QLocale::German, QLocale::Germany), Language::English},
        {QLocale(QLocale::Welsh, QLocale::UnitedKingdom), Language::English},
    };
    for (const Case &c : cases)
        EXPECT_EQ(desktopLanguage(c.user), c.expected) << c.user.name().toStdString();
    Language l = Language::English;
    EXPECT_TRUE(languageFromCode(QStringLiteral("it"), &l));
    EXPECT_EQ(l, Language::Italian);
    EXPECT_FALSE(languageFromCode(QStringLiteral("fr"), &l));
}

// Qt's own texts follow the language chosen: the Italian program speaks
// Italian in its standard dialogs and context menus too.
TEST(Language, QtsOwnTextsFollowTheLanguageChosen)
{
    useLanguage(Language::Italian);
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo").remove(QLatin1Char('&')), QStringLiteral("Annulla"));
    useLanguage(Language::English);
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo").remove(QLatin1Char('&')), QStringLiteral("Undo"));
    EXPECT_EQ(QCoreApplication::translate("messages", "MANCANO DATI"), QStringLiteral("MISSING DATA"));
    useLanguage(Language::Italian);
    EXPECT_EQ(QCoreApplication::translate("messages", "MANCANO DATI"), QStringLiteral("MANCANO DATI"));
}

} // namespace
} // namespace zf
