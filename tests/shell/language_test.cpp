#include "shell/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace zf {
namespace {

// Qt's own texts follow the user's first language that Qt has them for.
TEST(QtTranslations, TheStandardPartsSpeakTheUsersLanguage)
{
    struct Case {
        QLocale user;
        QString loaded, undo;
    };
    const Case cases[] = {
        {QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("it"), QStringLiteral("Annulla")},
        {QLocale(QLocale::English, QLocale::UnitedStates), QString(), QStringLiteral("Undo")},
        // A language Qt has no texts for here leaves them English.
        {QLocale(QLocale::Welsh, QLocale::UnitedKingdom), QString(), QStringLiteral("Undo")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(loadQtTranslations(c.user), c.loaded) << c.user.name().toStdString();
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo").remove(QLatin1Char('&')), c.undo) << c.user.name().toStdString();
    }
    loadQtTranslations(QLocale(QLocale::English));
}

} // namespace
} // namespace zf
