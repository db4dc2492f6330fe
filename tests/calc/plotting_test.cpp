// The plot of a calculator, reached from its context menu: offered where the
// window has a number field and a numeric result, opened beside it and owned
// by it, and closed with it.
#include "calc/plotting.h"

#include "tests/testwindows.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zf;

namespace {

// The entries of the window's context menu; the one named `choose`, if any, is chosen.
QStringList contextMenu(QWidget *window, const QString &choose = {})
{
    QStringList entries;
    QTimer::singleShot(0, [&entries, choose] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        QAction *chosen = nullptr;
        for (QAction *a : menu->actions()) {
            entries << a->text();
            if (a->text() == choose)
                chosen = a;
        }
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), window->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(window, &event);
    return entries;
}

} // namespace

TEST(Plotting, TheContextMenuOpensThePlotBesideTheCalculator)
{
    QPointer<QWidget> plot;
    {
        testwindows::OpenWindow lc("frmrisonanza");
        ASSERT_TRUE(lc.window);
        EXPECT_TRUE(canPlot(lc.window));
        const QStringList entries = contextMenu(lc.window, QStringLiteral("Grafico\u2026"));
        EXPECT_TRUE(entries.contains(QStringLiteral("Grafico\u2026")));
        plot = lc.window->findChild<QWidget *>(QStringLiteral("frmgrafico"));
        ASSERT_TRUE(plot);
        EXPECT_TRUE(plot->isWindow());
        EXPECT_TRUE(plot->isVisible());
        EXPECT_FALSE(plot->isModal());
        EXPECT_EQ(plot->parentWidget(), lc.window);
        // Asked again, the same window comes to the front.
        EXPECT_EQ(openPlot(lc.window), plot.data());
        EXPECT_TRUE(plotModuleLoaded());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(plot) << "the plot closes with its calculator";
}

// A window of lists alone (the coaxial cables' table) has nothing to vary.
TEST(Plotting, AWindowWithoutANumberFieldOffersNoPlot)
{
    testwindows::OpenWindow cables("frmcaviRG");
    ASSERT_TRUE(cables.window);
    EXPECT_FALSE(canPlot(cables.window));
    EXPECT_FALSE(contextMenu(cables.window).contains(QStringLiteral("Grafico\u2026")));
}
