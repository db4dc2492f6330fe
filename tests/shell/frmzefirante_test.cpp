#include "shell/frmzefirante.h"

#include "calc/calculatorwindow.h"
#include "calc/grouping.h"
#include "calc/messages.h"
#include "calc/windowregistry.h"
#include "shell/finder.h"
#include "shell/language.h"
#include "shell/menucatalogue.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zf {
namespace {

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void closeEverything()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    settle();
}

QList<QWidget *> openWindows()
{
    QList<QWidget *> open;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            open << w;
    return open;
}

int openCopies(const QString &form)
{
    int copies = 0;
    for (QWidget *w : openWindows())
        copies += w->objectName() == form;
    return copies;
}

// Each catalogue entry with its captions from the menu bar down.
struct Entry {
    const MenuEntry *data;
    QStringList path;
    QString form() const { return QString::fromUtf8(data->form); }
};

std::vector<Entry> catalogue()
{
    std::vector<Entry> all;
    QStringList path;
    for (std::size_t i = 0; i < menuCatalogueSize(); ++i) {
        const MenuEntry &e = menuCatalogue()[i];
        path = path.mid(0, e.depth);
        path << QString::fromUtf8(e.caption);
        all.push_back({&e, path});
    }
    return all;
}

// Windows open meanwhile answer messages at once instead of waiting for a user.
class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        closeEverything();
        setMessagePresenter([](QWidget *, const Message &) {});
    }
    void TearDown() override
    {
        closeEverything();
        setMessagePresenter(nullptr);
    }
};

struct ShownEntry {
    int depth;
    QString text, name;
    bool leaf, visible, enabled;
    bool operator==(const ShownEntry &o) const
    {
        return depth == o.depth && text == o.text && name == o.name && leaf == o.leaf && visible == o.visible
               && enabled == o.enabled;
    }
};

void PrintTo(const ShownEntry &e, std::ostream *os)
{
    *os << e.depth << " \"" << e.text.toStdString() << "\" " << e.name.toStdString() << (e.leaf ? " leaf" : " menu")
        << (e.visible ? "" : " hidden") << (e.enabled ? "" : " disabled");
}

// Opens every submenu as a user would: a submenu's entries are made when it
// first opens.
void collect(const QList<QAction *> &actions, int depth, std::vector<ShownEntry> &out)
{
    for (QAction *a : actions) {
        out.push_back({depth, menuCaption(a), a->objectName(), a->menu() == nullptr, a->isVisible(), a->isEnabled()});
        if (QMenu *submenu = a->menu()) {
            submenu->popup(QPoint());
            collect(submenu->actions(), depth + 1, out);
            submenu->hide();
        }
    }
}

TEST_F(ShellTest, MenuBarShowsTheCatalogueEntryForEntry)
{
    FRMZEFIRANTE *main = openMainWindow();
    std::vector<ShownEntry> shown;
    collect(main->menuBar()->actions(), 0, shown);

    std::vector<ShownEntry> expected;
    for (const Entry &e : catalogue())
        expected.push_back({e.data->depth, QString::fromUtf8(e.data->caption), QString::fromUtf8(e.data->name),
                            e.data->form != nullptr, true, !e.data->form || isWindowBuilt(e.form())});
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], expected[i]) << "entry " << i;
}

// The background is drawn from the picture shipped for the screen's scale (the
// build's stored pixels, or the double-size one on a high-DPI screen; the
// test also runs at double scale): sky at the top, the green hills along the
// whole bottom edge, also where the English menu bar makes the window wider
// than the picture, which then is scaled to cover it.
TEST_F(ShellTest, TheBackdropShowsItsPicture)
{
    for (const Language language : {Language::Italian, Language::English}) {
        useLanguage(language);
        FRMZEFIRANTE *main = openMainWindow();
        settle();
        const QImage shown = main->centralWidget()->grab().toImage();
        const QColor sky = shown.pixelColor(shown.width() - 20, 20 * int(shown.devicePixelRatio()));
        EXPECT_GT(sky.lightness(), 220) << sky.name().toStdString();
        for (const int x : {0, shown.width() / 2, shown.width() - 1}) {
            const QColor hills = shown.pixelColor(x, shown.height() - 2);
            EXPECT_GT(hills.green(), hills.red() + 15) << x << " " << hills.name().toStdString();
            EXPECT_GT(hills.green(), hills.blue() + 15) << x << " " << hills.name().toStdString();
        }
        closeEverything();
    }
    useLanguage(Language::Italian);
}

// Submenus are filled when first opened: a click on the menu bar, then a
// hover on a nested submenu, shows their catalogue entries.
TEST_F(ShellTest, AMenuOpenedFromTheMenuBarShowsItsEntries)
{
    FRMZEFIRANTE *main = openMainWindow();
    settle();
    const std::vector<Entry> all = catalogue();
    const auto childrenOf = [&all](const QStringList &path) {
        QStringList captions;
        for (const Entry &e : all)
            if (e.path.size() == path.size() + 1 && e.path.mid(0, path.size()) == path)
                captions << e.path.back();
        return captions;
    };
    const auto plain = [](QAction *a) { return menuCaption(a); };
    const auto captionsOf = [&plain](QMenu *menu) {
        QStringList captions;
        for (QAction *a : menu->actions())
            captions << plain(a);
        return captions;
    };

    // A menu of the menu bar that holds a submenu.
    const auto folder = std::find_if(all.begin(), all.end(), [](const Entry &e) { return e.data->depth == 1 && !e.data->form; });
    ASSERT_NE(folder, all.end());
    QMenuBar *bar = main->menuBar();
    const QList<QAction *> topLevel = bar->actions();
    const auto top = std::find_if(topLevel.begin(), topLevel.end(), [&](QAction *a) { return plain(a) == folder->path[0]; });
    ASSERT_NE(top, topLevel.end());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(*top).center());
    settle();
    QMenu *menu = (*top)->menu();
    ASSERT_TRUE(menu && menu->isVisible());
    EXPECT_EQ(captionsOf(menu), childrenOf({folder->path[0]}));

    const QList<QAction *> entries = menu->actions();
    const auto nested = std::find_if(entries.begin(), entries.end(), [&](QAction *a) { return plain(a) == folder->path[1]; });
    ASSERT_NE(nested, entries.end());
    QTest::mouseMove(menu, menu->actionGeometry(*nested).center());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*nested).center());
    settle();
    ASSERT_TRUE((*nested)->menu());
    EXPECT_TRUE((*nested)->menu()->isVisible());
    EXPECT_EQ(captionsOf((*nested)->menu()), childrenOf(folder->path));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    settle();
}

// Every leaf, chosen as a user would: a built window opens once, with the
// catalogue's mode; an unbuilt one is disabled and cannot be chosen. New
// windows are covered as they register.
TEST_F(ShellTest, EveryLeafOpensItsBuiltWindowOnce)
{
    const std::vector<Entry> all = catalogue();
    for (const Entry &leaf : all) {
        if (!leaf.data->form)
            continue;
        SCOPED_TRACE(leaf.path.join(QLatin1String(" -> ")).toStdString());
        FRMZEFIRANTE *main = openMainWindow();
        for (QWidget *w : openWindows())
            if (w != main)
                w->close();
        settle();
        const QList<QWidget *> before = openWindows();
        const MenuChoice choice = chooseMenu(leaf.path);
        settle();
        if (!isWindowBuilt(leaf.form())) {
            EXPECT_FALSE(choice.ok);
            EXPECT_TRUE(choice.error.contains(QLatin1String("disabled"))) << choice.error.toStdString();
            EXPECT_EQ(openWindows(), before);
            continue;
        }
        ASSERT_TRUE(choice.ok) << choice.error.toStdString();
        CalculatorWindow *w = choice.opened;
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), leaf.form());
        EXPECT_EQ(w->formName(), leaf.form());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->parentWidget(), nullptr) << "a calculator must outlive the main window";
        EXPECT_FALSE(w->windowTitle().trimmed().isEmpty());
        const bool modal = leaf.data->mode == OpenMode::Modal;
        EXPECT_EQ(w->windowModality(), modal ? Qt::ApplicationModal : Qt::NonModal);
        const QString caption = w->windowTitle();

        if (modal) {
            EXPECT_EQ(QApplication::activeModalWidget(), w);
            // The menu is out of reach until the window closes.
            const MenuChoice blocked = chooseMenu(leaf.path);
            EXPECT_FALSE(blocked.ok);
            EXPECT_TRUE(blocked.error.contains(leaf.form())) << blocked.error.toStdString();
            EXPECT_EQ(openWindow(leaf.form(), leaf.data->mode), w);
        } else {
            // Every entry that leads to this window brings back the same one.
            for (const Entry &other : all)
                if (other.data->form && other.form() == leaf.form()) {
                    const MenuChoice again = chooseMenu(other.path);
                    EXPECT_TRUE(again.ok) << again.error.toStdString();
                    EXPECT_EQ(again.opened, w) << other.path.join(QLatin1String(" -> ")).toStdString();
                }
        }
        settle();
        EXPECT_EQ(openCopies(leaf.form()), 1);
        EXPECT_EQ(w->windowTitle(), caption) << "bringing the window back must leave it as it is";
        w->close();
        settle();
        EXPECT_EQ(findOpenWindow(leaf.form()), nullptr);
    }
}

// In a larger font the main window widens with its menu bar: every menu stays
// in view, none behind an overflow arrow.
TEST_F(ShellTest, TheWholeMenuBarFitsInTheUsersFont)
{
    const QFont original = QApplication::font();
    for (int points : {9, 12, 16}) {
        SCOPED_TRACE(points);
        QFont font = original;
        font.setPointSize(points);
        QApplication::setFont(font);
        auto *main = new FRMZEFIRANTE;
        main->show();
        settle();
        QMenuBar *bar = main->menuBar();
        EXPECT_GE(main->width(), 671);
        for (QAction *a : bar->actions()) {
            const QRect at = bar->actionGeometry(a);
            EXPECT_TRUE(at.isValid() && at.right() < bar->width()) << a->text().toStdString();
        }
        main->close();
        settle();
    }
    QApplication::setFont(original);
}

// The window takes the size its menu bar needed on the last start, without
// measuring it before it is on the screen; a remembered size that no longer
// fits (other fonts installed, say) is corrected before the first paint, where
// the window is the size that measuring gives, with its menu bar and contents.
TEST_F(ShellTest, TheRememberedSizeOfTheMenuBarIsCorrectedWhereItNoLongerFits)
{
    FRMZEFIRANTE *measured = openMainWindow();
    settle();
    const QSize measuredSize = measured->size();
    closeEverything();

    const QString setting = QStringLiteral("mainWindow/menuBarRoom-it");
    const QStringList remembered = QSettings(QSettings::UserScope, settingsName(), settingsName())
                                       .value(setting)
                                       .toStringList();
    ASSERT_EQ(remembered.size(), 3);
    const struct {
        const char *what;
        QString width, height;
    } cases[] = {
        {"as measured", remembered[1], remembered[2]},
        {"too small", QStringLiteral("100"), QStringLiteral("3")},
        {"too large", QStringLiteral("2000"), QStringLiteral("90")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QSettings(QSettings::UserScope, settingsName(), settingsName())
            .setValue(setting, QStringList{remembered[0], c.width, c.height});
        FRMZEFIRANTE *main = openMainWindow();
        // What the window is at its first paint, which is what the user first sees.
        struct FirstPaint : QObject {
            bool seen = false, menuBarShown = false, contentsShown = false;
            QSize size;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Paint && !seen) {
                    auto *window = static_cast<QMainWindow *>(watched);
                    seen = true;
                    size = window->size();
                    menuBarShown = window->menuBar()->isVisible();
                    contentsShown = window->centralWidget()->isVisible();
                }
                return false;
            }
        } firstPaint;
        main->installEventFilter(&firstPaint);
        settle();
        main->removeEventFilter(&firstPaint);
        ASSERT_TRUE(firstPaint.seen);
        EXPECT_EQ(firstPaint.size, measuredSize);
        EXPECT_TRUE(firstPaint.menuBarShown);
        EXPECT_TRUE(firstPaint.contentsShown);
        EXPECT_EQ(main->size(), measuredSize);
        QMenuBar *bar = main->menuBar();
        for (QAction *a : bar->actions()) {
            const QRect at = bar->actionGeometry(a);
            EXPECT_TRUE(at.isValid() && at.right() < bar->width()) << a->text().toStdString();
        }
        EXPECT_EQ(QSettings(QSettings::UserScope, settingsName(), settingsName()).value(setting),
                  QVariant(remembered));
        closeEverything();
    }
}

// A registration under a name that no entry uses would leave its entry dead.
TEST_F(ShellTest, EveryBuiltWindowIsReachable)
{
    const QStringList companionsOnly{QStringLiteral("frmavvertenza"), QStringLiteral("frmaltreconversioni"),
                                     QStringLiteral("frmwwl"),        QStringLiteral("frmuniel"),
                                     QStringLiteral("frmhelpcondensatore"), QStringLiteral("frminfoloop")};
    QStringList targets;
    for (const Entry &e : catalogue())
        if (e.data->form)
            targets << e.form();
    for (const QString &form : builtWindows())
        EXPECT_TRUE(targets.contains(form) || companionsOnly.contains(form))
            << form.toStdString() << " is opened by no menu entry";
}

TEST_F(ShellTest, MainWindowLabels)
{
    FRMZEFIRANTE *main = openMainWindow();
    EXPECT_EQ(main->windowTitle(), QStringLiteral("ZEFIRANTE    -   IL MAREVOLO"));
    struct Case {
        const char *name, *caption, *tip;
    };
    const Case cases[] = {
        {"lbltitolo", "ZEFIRANTE", "clicca per fermare"},
        {"LBLVERSIONE", " vers. 2.16", "maggio 2002"},
        {"lblrisoluzione", "RISOLUZIONE 1280 x 1024", ""},  // in the regional format, as every number
    };
    for (const Case &c : cases) {
        auto *label = main->findChild<QLabel *>(QString::fromLatin1(c.name));
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->text(), inRegionalFormat(QString::fromLatin1(c.caption)));
        EXPECT_EQ(label->toolTip(), QString::fromLatin1(c.tip));
    }
    auto *cdmexit = main->findChild<QPushButton *>(QStringLiteral("cdmexit"));
    ASSERT_NE(cdmexit, nullptr);
    EXPECT_TRUE(cdmexit->text().isEmpty());
    EXPECT_FALSE(cdmexit->icon().isNull());
    auto *title = main->findChild<QLabel *>(QStringLiteral("lbltitolo"));
    EXPECT_EQ(title->fontInfo().styleHint(), QFont::Serif);
    EXPECT_GE(title->fontInfo().pointSize(), 24);
    EXPECT_EQ(openMainWindow(), main) << "one main window at a time";
}

// The exit button closes the main window only; the calculators left open go
// on working, and the program ends when the last of them closes.
TEST_F(ShellTest, ExitLeavesCalculatorsUsableAndTheLastWindowEndsTheProgram)
{
    if (!isWindowBuilt(QStringLiteral("frmleggediohm")))
        GTEST_SKIP() << "needs the Ohm's law window";
    FRMZEFIRANTE *main = openMainWindow();
    CalculatorWindow *calc = openWindow(QStringLiteral("frmleggediohm"), OpenMode::Modeless);
    settle();

    bool mainClosed = false, calcOpen = false, timedOut = false;
    QString before, after;
    QTimer steps;
    steps.setSingleShot(true);
    QObject::connect(&steps, &QTimer::timeout, [&] {
        main->findChild<QPushButton *>(QStringLiteral("cdmexit"))->click();
        settle();
        mainClosed = findMainWindow() == nullptr;
        calcOpen = findOpenWindow(QStringLiteral("frmleggediohm")) == calc && calc->isVisible();
        if (!calcOpen)
            return;
        auto *result = calc->findChild<QLabel *>(QStringLiteral("lblinput(4)"));
        before = result->text();
        calc->findChild<QLineEdit *>(QStringLiteral("txtinput1"))->setText(QStringLiteral("12"));
        calc->findChild<QLineEdit *>(QStringLiteral("txtinput2"))->setText(QStringLiteral("2"));
        calc->findChild<QPushButton *>(QStringLiteral("cmdcalcola"))->click();
        after = result->text();
        calc->close();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] {
        timedOut = true;
        closeEverything();
        QCoreApplication::quit();
    });
    steps.start(0);
    limit.start(120000);  // only a program that never ends waits this long
    const bool quitOnLast = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(true);
    QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(quitOnLast);

    EXPECT_TRUE(mainClosed);
    EXPECT_TRUE(calcOpen);
    EXPECT_TRUE(before.isEmpty());
    EXPECT_FALSE(after.isEmpty()) << "the calculator no longer computes";
    EXPECT_FALSE(timedOut) << "the program did not end with its last window";
}

// The scenario driver's menu step fails where a user could not choose the entry.
TEST_F(ShellTest, DriverMenuStepFailsWhereTheUserCannotChoose)
{
    const QString driver = QCoreApplication::applicationDirPath() + QStringLiteral("/zefirante-scenario");
    ASSERT_TRUE(QFile::exists(driver)) << driver.toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("menu.scn"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("open FRMZEFIRANTE\n"
               "menu \"Leggimi\"\n"
               "expect-caption \"Informazioni\"\n"
               "menu \"Leggimi\"\n"                        // 4: blocked by the modal window
               "click cmdchiudi\n"
               "menu \"Volt\" \"Nessuna voce\"\n"          // 6: no such entry
               "menu \"Volt\"\n"                           // 7: a submenu
               "menu \"Leggimi\" \"Altro\"\n"              // 8: past a leaf
               "menu\n"                                    // 9: no captions
               "close FRMZEFIRANTE\n"
               "menu \"Leggimi\"\n");                      // 11: no main window
    file.close();

    QProcess run;
    run.start(driver, {path});
    ASSERT_TRUE(run.waitForFinished(300000));  // only a driver that hangs waits this long
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    EXPECT_NE(run.exitCode(), 0) << out.toStdString();
    const QStringList expected{
        QStringLiteral("menu.scn:4: the menu is blocked by the modal window frmabaut"),
        QStringLiteral("menu.scn:6: no menu entry \"Volt\" \"Nessuna voce\""),
        QStringLiteral("menu.scn:7: menu entry \"Volt\" opens a submenu, not a window"),
        QStringLiteral("menu.scn:8: no menu entry \"Leggimi\" \"Altro\""),
        QStringLiteral("menu.scn:9: menu takes the captions of an entry"),
        QStringLiteral("menu.scn:11: the main window is not open"),
        QStringLiteral("11 steps, 6 failed"),
    };
    for (const QString &line : expected)
        EXPECT_TRUE(out.contains(line)) << "missing: " << line.toStdString() << "\nin:\n" << out.toStdString();
}

// The keyboard starts on the finder's button: Space there opens the finder,
// never ends the program; F10 opens the menu bar's first menu.
TEST_F(ShellTest, TheKeyboardStartsAwayFromTheExitAndF10OpensTheMenu)
{
    FRMZEFIRANTE *main = openMainWindow();
    main->activateWindow();
    settle();
    QWidget *focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->objectName(), QStringLiteral("cmdcerca"));
    EXPECT_NE(focused, main->findChild<QPushButton *>(QStringLiteral("cdmexit")));

    QTest::keyClick(main, Qt::Key_F10);
    settle();
    QMenu *first = main->menuBar()->actions().first()->menu();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible() || main->menuBar()->activeAction() == first->menuAction());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : main, Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : main, Qt::Key_Escape);
    settle();

    QTest::keyClick(main->findChild<QPushButton *>(QStringLiteral("cmdcerca")), Qt::Key_Space);
    settle();
    EXPECT_EQ(findMainWindow(), main) << "Space at start ended the program";
}

// Every menu of the menu bar has an access key of its own; within a menu,
// the entries that have one (a long menu may run out of letters) have
// distinct ones. The captions stay the catalogue's.
TEST_F(ShellTest, MenusHaveAccessKeysDistinctWithinTheirMenu)
{
    FRMZEFIRANTE *main = openMainWindow();
    const QRegularExpression accessKey(QStringLiteral("(?<!&)&(?!&)(.)"));
    std::vector<QList<QAction *>> levels{main->menuBar()->actions()};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        QSet<QChar> keys;
        for (QAction *a : levels[i]) {
            const QRegularExpressionMatch key = accessKey.match(a->text());
            if (i == 0)
                EXPECT_TRUE(key.hasMatch()) << "no access key: " << a->text().toStdString();
            if (key.hasMatch()) {
                const QChar letter = key.captured(1)[0].toLower();
                EXPECT_FALSE(keys.contains(letter)) << a->text().toStdString();
                keys.insert(letter);
            }
            if (QMenu *submenu = a->menu()) {
                submenu->popup(QPoint());
                levels.push_back(submenu->actions());
                submenu->hide();
            }
        }
    }
}

} // namespace
} // namespace zf
