#include "calc/calculatorwindow.h"
#include "calc/messages.h"
#include "calc/twips.h"
#include "calc/windowregistry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

QSize outerTwips(const QWidget *w)
{
    const QRect f = w->frameGeometry();
    return {zf::pixelsToTwips(f.width()), zf::pixelsToTwips(f.height())};
}

// Every visible control lies wholly inside the window, and wrapped texts get
// the height they need.
void expectNothingClipped(QWidget *window)
{
    QApplication::processEvents();
    for (QWidget *c : window->findChildren<QWidget *>()) {
        if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")) || !c->isVisibleTo(window))
            continue;
        // A control of no size, such as the results' spoken announcement, shows nothing to clip.
        if (c->size().isEmpty())
            continue;
        const QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
        EXPECT_TRUE(window->rect().contains(r)) << qPrintable(c->objectName());
        if (auto *l = qobject_cast<QLabel *>(c); l && l->wordWrap())
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << qPrintable(c->objectName());
    }
}

// The worked example is out of view until a dB calculation enlarges the
// window to show it; choosing an option brings the window back to its
// opening size. The window grows downwards: the options and the inputs keep
// their places meanwhile.
TEST(frmdB, GrowsToShowTheExampleAndShrinksBack)
{
    zf::setMessagePresenter([](QWidget *, const zf::Message &m) { ADD_FAILURE() << qPrintable(m.prompt); });
    zf::CalculatorWindow *w = zf::openWindow(QStringLiteral("frmdB"), zf::OpenMode::Modeless);
    ASSERT_NE(w, nullptr);
    auto *example = w->findChild<QLineEdit *>(QStringLiteral("txtvoltesempio"));
    ASSERT_NE(example, nullptr);

    const std::vector<QWidget *> inputs = {w->findChild<QRadioButton *>(QStringLiteral("Option1(0)")),
                                           w->findChild<QRadioButton *>(QStringLiteral("Option1(2)")),
                                           w->findChild<QLineEdit *>(QStringLiteral("txtinput1"))};
    std::vector<QRect> places;
    for (QWidget *c : inputs) {
        ASSERT_NE(c, nullptr);
        places.emplace_back(c->mapTo(w, QPoint(0, 0)), c->size());
    }
    const auto expectSize = [&](int width, int height) {
        const QSize outer = outerTwips(w);
        EXPECT_NEAR(outer.width(), width, 15);
        EXPECT_NEAR(outer.height(), height, 15);
        expectNothingClipped(w);
        for (std::size_t i = 0; i < inputs.size(); ++i)
            EXPECT_EQ(QRect(inputs[i]->mapTo(w, QPoint(0, 0)), inputs[i]->size()), places[i])
                << qPrintable(inputs[i]->objectName());
    };
    EXPECT_FALSE(example->isVisibleTo(w));
    expectSize(7890, 4900);

    w->findChild<QLineEdit *>(QStringLiteral("txtinput1"))->setText(QStringLiteral("20"));
    w->findChild<QPushButton *>(QStringLiteral("cmdcalcola"))->click();
    EXPECT_TRUE(example->isVisibleTo(w));
    expectSize(7890, 6700);

    w->findChild<QRadioButton *>(QStringLiteral("Option1(2)"))->click();
    EXPECT_FALSE(example->isVisibleTo(w));
    expectSize(7890, 4900);

    w->close();
    QApplication::processEvents();
    zf::setMessagePresenter(nullptr);
}

} // namespace
