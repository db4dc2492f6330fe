// Placement under a real X server with a window manager, which adds the frame
// only after the window is shown. Run by tests/calc/under-window-manager.sh;
// skipped elsewhere.

#include "calc/calculatorwindow.h"
#include "calc/layout.h"
#include "calc/twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>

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

// Waits until the window manager has framed the window and the window has
// settled again.
bool framed(QWidget &w)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 3000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (w.frameGeometry() != w.geometry()) {
            for (int i = 0; i < 20; ++i)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            return true;
        }
    }
    return false;
}

} // namespace

TEST(WindowManager, ACentredWindowIsCentredWithItsFrame)
{
    if (!underWindowManager())
        GTEST_SKIP() << "needs a real X server with a window manager";
    Placed w;
    w.settleLayout();
    w.show();
    ASSERT_TRUE(framed(w));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((w.frameGeometry().center() - centre).manhattanLength(), 2);
}

TEST(WindowManager, APlacedWindowHasItsOuterSizeAndPositionInTwips)
{
    if (!underWindowManager())
        GTEST_SKIP() << "needs a real X server with a window manager";
    Placed w;
    w.placeTwips(2100, 2000, 6000, 4000);
    w.settleLayout();
    w.show();
    ASSERT_TRUE(framed(w));
    EXPECT_EQ(w.frameGeometry().size(), twipsToPixels(QSize(6000, 4000)));
    EXPECT_EQ(w.positionTwips(), QPoint(2100, 2000));
    // Placed again, as an option click does: nothing changes.
    const QRect before = w.frameGeometry();
    w.placeTwips(2100, 2000, 6000, 4000);
    QApplication::processEvents();
    EXPECT_EQ(w.frameGeometry(), before);
}
