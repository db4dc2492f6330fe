#include "calc/calculatorwindow.h"
#include "calc/cutcheck.h"
#include "calc/drawing.h"
#include "calc/fittedlabel.h"
#include "calc/numbers.h"
#include "calc/separatorcheck.h"
#include "calc/settling.h"
#include "calc/windowlibrary.h"
#include "calc/windowregistry.h"

#include "shell/language.h"
#include "tests/testwindows.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace zf {
namespace {

// A small window with one drawing: a horizontal line across its middle, and
// one legend placed on the drawing.
struct DrawingWithLegend {
    explicit DrawingWithLegend(QRect legendTwips)
    {
        auto *drawing = new Drawing(QSize(3000, 1500), [](QPainter &p) { p.drawLine(0, 750, 3000, 750); }, &window);
        drawing->setObjectName(QStringLiteral("Picture1"));
        legend = new FittedLabel(QStringLiteral("50 ohm"), drawing);
        legend->setObjectName(QStringLiteral("lblz"));
        drawing->place(legend, legendTwips);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(drawing);
        window.setObjectName(QStringLiteral("frmprova"));
        window.show();
        QApplication::processEvents();
    }
    QWidget window;
    QLabel *legend = nullptr;
};

TEST(LayoutChecks, ALegendOnALineOfItsDrawingIsFoundAndOneClearOfItPasses)
{
    DrawingWithLegend onTheLine(QRect(0, 600, 3000, 300));
    EXPECT_TRUE(legendOnDrawnLine(&onTheLine.window).startsWith(QStringLiteral("lblz \"50 ohm\" lies on a line of Picture1")))
        << legendOnDrawnLine(&onTheLine.window).toStdString();

    DrawingWithLegend above(QRect(0, 300, 3000, 300));
    EXPECT_EQ(legendOnDrawnLine(&above.window), QString());

    // The label's room may cross the line; only its text counts.
    DrawingWithLegend roomAcross(QRect(0, 200, 3000, 700));
    roomAcross.legend->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    EXPECT_EQ(legendOnDrawnLine(&roomAcross.window), QString());
}

TEST(LayoutChecks, AValueShortenedWithTheMarkIsNotWhole)
{
    QWidget window;
    auto *value = new FittedLabel(QStringLiteral("12.500.000,0000 ohm"), &window);
    value->setObjectName(QStringLiteral("lblresult"));
    value->setGeometry(10, 10, 40, 20);
    window.resize(200, 60);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(labelCutWithoutMark(&window), QString());
    EXPECT_TRUE(labelNotWhole(&window).startsWith(QStringLiteral("lblresult cuts \"12.500.000,0000 ohm\" with a mark")))
        << labelNotWhole(&window).toStdString();

    value->setGeometry(10, 10, 180, 20);
    QApplication::processEvents();
    EXPECT_EQ(labelNotWhole(&window), QString());
}

TEST(LayoutChecks, AWindowNarrowerThanItsCaptionIsFound)
{
    QWidget window;
    window.setObjectName(QStringLiteral("frmprova"));
    window.setWindowTitle(QStringLiteral("RETE A T A PONTE: R1 = R4 = Z, R2 = R3 CALCOLATE PER L'ATTENUAZIONE"));
    window.resize(200, 100);
    EXPECT_TRUE(windowNarrowerThanCaption(&window).startsWith(QStringLiteral("frmprova is 200 pixels wide")))
        << windowNarrowerThanCaption(&window).toStdString();

    // A settled window is made wide enough for it.
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("R"), &window));
    settleWindowLayout(&window);
    EXPECT_EQ(windowNarrowerThanCaption(&window), QString());
}

// Every window at opening, under both regional settings: texts whole, legends
// clear of the lines, the caption whole in the title bar. The scenarios'
// inputs are checked by the layout tests of the scenario driver.
TEST(LayoutChecks, EveryWindowAtOpening)
{
    loadWindowLibrary();
    ASSERT_TRUE(windowLibraryError().isEmpty()) << windowLibraryError().toStdString();
    // In Italian, and in English: language and regional settings.
    NumbersSeen seen;
    for (const QLocale &regional : {QLocale(QLocale::Italian, QLocale::Italy), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        setRegional(regional);
        useLanguage(regional.language() == QLocale::English ? Language::English : Language::Italian);
        for (const QString &form : builtWindows()) {
            testwindows::OpenWindow open(form.toUtf8().constData());
            ASSERT_NE(open.window, nullptr) << form.toStdString();
            QApplication::processEvents();
            for (const QString &fault : {labelNotWhole(open.window), legendOnDrawnLine(open.window),
                                         windowNarrowerThanCaption(open.window),
                                         numberNotInRegionalFormat(open.window, &seen)})
                EXPECT_TRUE(fault.isEmpty()) << form.toStdString() << " (" << regional.name().toStdString() << "): " << fault.toStdString();
        }
    }
    setRegionalFromSystem();
    useLanguage(Language::Italian);
}

} // namespace
} // namespace zf
