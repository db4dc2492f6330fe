// Placement under a real X server with a window manager, which adds the frame
// only after the window is shown. Run by tests/calc/under-window-manager.sh;
// skipped elsewhere.

#include "calc/calculatorwindow.h"
#include "calc/help.h"
#include "calc/layout.h"
#include "calc/twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QWindow>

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

} // namespace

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
