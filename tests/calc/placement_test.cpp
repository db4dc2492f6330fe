// Placement under a real X server with a window manager, which adds the frame
// only after the window is shown. Run by tests/calc/under-window-manager.sh;
// skipped elsewhere.

#include "calc/calculatorwindow.h"
#include "calc/help.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/twips.h"
#include "calc/windowlibrary.h"
#include "calc/windowregistry.h"
#include "shell/language.h"
#include "tests/testwindows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <QXmlStreamReader>

#include "tests/testwindows.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zf;

namespace {

class Placed : public CalculatorWindow
{
public:
    Placed() : CalculatorWindow(Kind::Reference, QStringLiteral("PLACED"), {2000, 1000})
    {
        setFormName(QStringLiteral("frmplaced"));
        setBody(column({label("lbl", QStringLiteral("A small window"))}));
    }
    using CalculatorWindow::placeTwips;
};

bool underWindowManager() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Lets the window manager and the program talk until `done` holds. A window
// manager answers when it gets to it, which on a busy machine takes a while:
// the limit only ends a wait for something that never comes.
bool eventually(const std::function<bool()> &done)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 60000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

bool framed(QWidget &w)
{
    return eventually([&] { return w.frameGeometry() != w.geometry(); });
}

// A window manager names itself on the root window before it has finished
// starting, and a window mapped in between is taken in where it stands, with
// no move that would tell the program of its frame. A first window, framed
// as the platform sees it, shows that the manager has started.
bool windowManagerStarted()
{
    static const bool started = [] {
        QWidget probe;
        probe.resize(100, 50);
        probe.show();
        return eventually([&] { return probe.windowHandle() && !probe.windowHandle()->frameMargins().isNull(); });
    }();
    return started;
}

// Openbox's title font, as its configuration names it.
struct OpenboxTitleFont {
    QString error;  // why the font could not be read, or empty
    QFont font;
};

QString firstExisting(const QStringList &paths)
{
    for (const QString &p : paths)
        if (QFile::exists(p))
            return p;
    return {};
}

OpenboxTitleFont readOpenboxTitleFont()
{
    OpenboxTitleFont bar;
    const QString home = QDir::homePath();
    const QString config = firstExisting({qEnvironmentVariable("XDG_CONFIG_HOME", home + QStringLiteral("/.config")) +
                                              QStringLiteral("/openbox/rc.xml"),
                                          QStringLiteral("/etc/xdg/openbox/rc.xml")});
    QFile rc(config);
    if (config.isEmpty() || !rc.open(QIODevice::ReadOnly)) {
        bar.error = QStringLiteral("no openbox configuration (rc.xml) found");
        return bar;
    }
    QString family;
    double points = 0;
    bool bold = false, inActiveFont = false;
    QXmlStreamReader xml(&rc);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == QLatin1String("font"))
                inActiveFont = xml.attributes().value(QLatin1String("place")) == QLatin1String("ActiveWindow");
            else if (inActiveFont && name == QLatin1String("name"))
                family = xml.readElementText().trimmed();
            else if (inActiveFont && name == QLatin1String("size"))
                points = xml.readElementText().toDouble();
            else if (inActiveFont && name == QLatin1String("weight"))
                bold = xml.readElementText().trimmed() == QLatin1String("bold");
        } else if (xml.isEndElement() && xml.name() == QLatin1String("font")) {
            inActiveFont = false;
        }
    }
    if (family.isEmpty() || points <= 0) {
        bar.error = QStringLiteral("%1 names no font for the active window's title").arg(config);
        return bar;
    }
    // Openbox sizes its font in points at the display's own resolution, as
    // its text library reads it from the X server.
    const double dpi = QGuiApplication::primaryScreen()->physicalDotsPerInchY();
    bar.font = QFont(family);
    bar.font.setPointSizeF(points * dpi / QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    bar.font.setBold(bold);
    return bar;
}

// The title bar of a framed window as the screen shows it.
QImage titleBarOf(const QWidget &w)
{
    const QRect frame = w.frameGeometry();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), w.geometry().top() - frame.top())
        .toImage();
}

// The room openbox's title bar leaves the caption of a window `width` pixels
// wide, measured on the screen: a probe's caption far too long for its title
// bar runs, shortened, from one end of the label to the other, between the
// window's icon and its buttons, whatever the theme draws there; the label
// grows with the window.
struct TitleRoom {
    QString error;
    int probeWidth = 0, probeRoom = 0;
    int at(int width) const { return probeRoom + width - probeWidth; }
};

TitleRoom measureTitleRoom()
{
    TitleRoom measured;
    QWidget probe;
    probe.setWindowTitle(QStringLiteral(" "));
    probe.resize(400, 60);
    probe.show();
    if (!framed(probe)) {
        measured.error = QStringLiteral("the probe window got no frame");
        return measured;
    }
    QImage blank;
    eventually([&] {
        QApplication::processEvents(QEventLoop::AllEvents, 200);
        const QImage now = titleBarOf(probe);
        const bool settled = now == blank && !now.isNull();
        blank = now;
        return settled;
    });
    probe.setWindowTitle(QString(300, QLatin1Char('M')));
    QImage titled;
    if (!eventually([&] {
            titled = titleBarOf(probe);
            return titled.size() == blank.size() && titled != blank;
        })) {
        measured.error = QStringLiteral("openbox drew no caption on the probe's title bar");
        return measured;
    }
    int first = titled.width(), last = -1;
    for (int y = 0; y < titled.height(); ++y)
        for (int x = 0; x < titled.width(); ++x)
            if (titled.pixel(x, y) != blank.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    measured.probeWidth = probe.width();
    measured.probeRoom = last - first + 1;
    return measured;
}

} // namespace

// Every window's caption shows whole in openbox's title bar, in Italian and
// in English, with a few pixels to spare for a font drawn a little wider.
TEST(WindowManager, EveryCaptionIsWholeInTheTitleBar)
{
    if (!underWindowManager())
        GTEST_SKIP() << "needs a real X server with a window manager";
    ASSERT_TRUE(windowManagerStarted());
    const OpenboxTitleFont bar = readOpenboxTitleFont();
    ASSERT_TRUE(bar.error.isEmpty()) << bar.error.toStdString();
    const TitleRoom titleRoom = measureTitleRoom();
    ASSERT_TRUE(titleRoom.error.isEmpty()) << titleRoom.error.toStdString();
    loadWindowLibrary();
    ASSERT_TRUE(windowLibraryError().isEmpty()) << windowLibraryError().toStdString();
    constexpr int kSpare = 6;
    const QFontMetricsF title(bar.font);
    for (const QLocale &regional : {QLocale(QLocale::Italian, QLocale::Italy), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        setRegional(regional);
        useLanguage(regional.language() == QLocale::English ? Language::English : Language::Italian);
        for (const QString &form : builtWindows()) {
            testwindows::OpenWindow open(form.toUtf8().constData());
            ASSERT_NE(open.window, nullptr) << form.toStdString();
            const CalculatorWindow &w = *open.window;
            const int room = titleRoom.at(w.width());
            const int needed = std::ceil(title.horizontalAdvance(w.windowTitle()));
            EXPECT_LE(needed + kSpare, room)
                << form.toStdString() << " (" << regional.name().toStdString() << "): its caption \""
                << w.windowTitle().toStdString() << "\" takes " << needed << " pixels of " << room
                << " in the title bar of a window " << w.width() << " pixels wide";
        }
    }
    setRegionalFromSystem();
    useLanguage(Language::Italian);
}

TEST(WindowManager, ACentredWindowIsCentredWithItsFrame)
{
    if (!underWindowManager())
        GTEST_SKIP() << "needs a real X server with a window manager";
    ASSERT_TRUE(windowManagerStarted());
    Placed w;
    w.settleLayout();
    w.show();
    ASSERT_TRUE(framed(w));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The frame arrives first, the move that centres the framed window after it.
    eventually([&] { return (w.frameGeometry().center() - centre).manhattanLength() <= 2; });
    EXPECT_LE((w.frameGeometry().center() - centre).manhattanLength(), 2);
}

TEST(WindowManager, APlacedWindowHasItsOuterSizeAndPositionInTwips)
{
    if (!underWindowManager())
        GTEST_SKIP() << "needs a real X server with a window manager";
    ASSERT_TRUE(windowManagerStarted());
    Placed w;
    w.placeTwips(2100, 2000, 6000, 4000);
    w.settleLayout();
    w.show();
    ASSERT_TRUE(framed(w));
    eventually([&] {
        return w.frameGeometry().size() == twipsToPixels(QSize(6000, 4000)) && w.positionTwips() == QPoint(2100, 2000);
    });
    EXPECT_EQ(w.frameGeometry().size(), twipsToPixels(QSize(6000, 4000)));
    EXPECT_EQ(w.positionTwips(), QPoint(2100, 2000));
    // Placed again, as an option click does: nothing changes.
    const QRect before = w.frameGeometry();
    w.placeTwips(2100, 2000, 6000, 4000);
    QApplication::processEvents();
    EXPECT_EQ(w.frameGeometry(), before);
}

// Old Radio › Transformers near the screen's right edge: F1 puts its help on
// its left, frame and all, never over its secondary results.
TEST(WindowManager, TheHelpStandsBesideItsCalculatorFramesIncluded)
{
    if (!underWindowManager())
        GTEST_SKIP() << "needs a real X server with a window manager";
    ASSERT_TRUE(windowManagerStarted());
    testwindows::OpenWindow transformers("frmtrasformatori");
    ASSERT_TRUE(transformers.window);
    CalculatorWindow &w = *transformers.window;
    ASSERT_TRUE(framed(w));
    const QRect room = w.screen()->availableGeometry();
    const QPoint nearTheRightEdge(room.right() + 1 - w.frameGeometry().width() - 10, room.top() + 20);
    w.move(nearTheRightEdge);
    eventually([&] { return w.frameGeometry().topLeft() == nearTheRightEdge; });
    help::showPage(&w, QStringLiteral("frmtrasformatori"));
    QWidget *help = w.findChild<QWidget *>(QStringLiteral("frmguida"));
    ASSERT_TRUE(help);
    ASSERT_TRUE(framed(*help));
    QApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_FALSE(help->frameGeometry().intersects(w.frameGeometry()))
        << "help " << help->frameGeometry().x() << "," << help->frameGeometry().width() << " calculator "
        << w.frameGeometry().x() << "," << w.frameGeometry().width();
    EXPECT_LT(help->frameGeometry().right(), w.frameGeometry().left());
    help->close();
}
