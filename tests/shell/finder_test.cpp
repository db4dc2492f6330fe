#include "shell/finder.h"

#include "calc/calculatorwindow.h"
#include "calc/messages.h"
#include "calc/windowregistry.h"
#include "driver/input.h"
#include "driver/support.h"
#include "shell/frmzefirante.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

#include <gtest/gtest.h>

using namespace zf;

namespace {

QStringList pathsFound(const QString &query)
{
    static const std::vector<FinderEntry> entries = finderEntries();
    QStringList paths;
    for (const FinderEntry *e : findEntries(entries, query))
        paths << e->pathText();
    return paths;
}

QStringList formsFound(const QString &query)
{
    static const std::vector<FinderEntry> entries = finderEntries();
    QStringList forms;
    for (const FinderEntry *e : findEntries(entries, query))
        if (!forms.contains(e->form))
            forms << e->form;
    return forms;
}

} // namespace

TEST(Finder, FoldsCaseAccentsAndPunctuation)
{
    const struct { const char *text, *folded; } cases[] = {
        {"R.O.S. - Return Loss", "ros return loss"},
        {"Capacità", "capacita"},
        {"Adattatori Imp a PI-GRECO", "adattatori imp a pi greco"},
        {"DELL'INDUTTANZA", "dellinduttanza"},
        {"  µH :", "µh"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(foldForSearch(QString::fromUtf8(c.text)), QString::fromUtf8(c.folded)) << c.text;
}

// Queries and what they must and must not list, over the windows built so far.
TEST(Finder, ListsTheEntriesThatHoldEveryWord)
{
    const struct {
        const char *query;
        QStringList mustList, mustNotList;
    } cases[] = {
        {"ohm", {QStringLiteral("frmleggediohm")}, {QStringLiteral("frmamidon")}},
        {"toroide", {QStringLiteral("frmamidon"), QStringLiteral("frmsintoniatoro"), QStringLiteral("frmadattatoritoroidali")},
         {QStringLiteral("frmbobine")}},
        {"bobina toroide", {QStringLiteral("frmamidon")}, {QStringLiteral("frmbobine"), QStringLiteral("frmleggediohm")}},
        {"DECIBEL", {QStringLiteral("frmdB")}, {QStringLiteral("frmawg")}},
        {"awg", {QStringLiteral("frmawg")}, {}},
        {"s meter vhf", {QStringLiteral("frmsmetervhf")}, {QStringLiteral("frmsmeterhf")}},
        {"", {}, {QStringLiteral("frmleggediohm")}},
        {"zzz", {}, {QStringLiteral("frmleggediohm"), QStringLiteral("frmdB")}},
    };
    for (const auto &c : cases) {
        const QStringList found = formsFound(QString::fromUtf8(c.query));
        for (const QString &form : c.mustList)
            if (isWindowBuilt(form))
                EXPECT_TRUE(found.contains(form)) << c.query << " should list " << form.toStdString();
        for (const QString &form : c.mustNotList)
            EXPECT_FALSE(found.contains(form)) << c.query << " should not list " << form.toStdString();
    }
}

TEST(Finder, ListsEveryPathOfAWindowAndNoUnbuiltOne)
{
    for (const FinderEntry &e : finderEntries()) {
        EXPECT_TRUE(isWindowBuilt(e.form)) << e.form.toStdString();
        EXPECT_FALSE(e.caption.isEmpty()) << e.form.toStdString();
    }
    // frmamidon stands under two menus.
    const QStringList paths = pathsFound(QStringLiteral("nuclei toroidali"));
    EXPECT_GE(paths.size(), 2) << paths.join(QStringLiteral(", ")).toStdString();
}

class FinderWindow : public ::testing::Test
{
protected:
    void SetUp() override { setMessagePresenter([](QWidget *, const Message &) {}); }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        settle();
        setMessagePresenter(nullptr);
    }
};

// Ctrl+F, a query, the arrows and Enter open the window as its menu entry does.
TEST_F(FinderWindow, OpensTheChosenEntryInItsMenuMode)
{
    const struct { const char *query; const char *form; Qt::WindowModality modality; } cases[] = {
        {"volt amp ohm watt", "frmleggediohm", Qt::ApplicationModal},
        {"awg", "frmawg", Qt::NonModal},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        FRMZEFIRANTE *main = openMainWindow();
        QApplication::setActiveWindow(main);
        settle();
        QTest::keyClick(main, Qt::Key_F, Qt::ControlModifier);
        settle();
        QPointer<frmcerca> finder = dynamic_cast<frmcerca *>(QApplication::activeWindow());
        ASSERT_FALSE(finder.isNull());
        input::replace(finder->field(), QString::fromUtf8(c.query));
        ASSERT_GE(finder->list()->count(), 1);
        QTest::keyClick(finder->field(), Qt::Key_Down);
        QTest::keyClick(finder->field(), Qt::Key_Up);
        QTest::keyClick(finder->field(), Qt::Key_Return);
        settle();
        CalculatorWindow *w = findOpenWindow(QString::fromUtf8(c.form));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowModality(), c.modality);
        EXPECT_TRUE(finder.isNull() || !finder->isVisible());
        w->close();
        settle();
    }
}

TEST_F(FinderWindow, EscapeClosesIt)
{
    FRMZEFIRANTE *main = openMainWindow();
    QPointer<frmcerca> finder = openFinder(main);
    settle();
    QTest::keyClick(finder->field(), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(finder.isNull() || !finder->isVisible());
}
