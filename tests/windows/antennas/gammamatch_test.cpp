#include "calc/calculatorwindow.h"
#include "calc/messages.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zf {
namespace {

template <typename T>
T *controlOf(CalculatorWindow *window, const char *name)
{
    T *c = window->findChild<T *>(QString::fromUtf8(name));
    if (!c)
        ADD_FAILURE() << "no control " << name;
    return c;
}

void closeAll(std::initializer_list<const char *> forms)
{
    for (const char *form : forms)
        if (CalculatorWindow *w = findOpenWindow(QString::fromUtf8(form)))
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The menu opens the gamma match modal, a Yagi's button modeless: asked for in
// the other mode, the open window comes forward as it is, in the mode it has.
// (A user cannot press the Yagi's button while the modal one is open; the
// button is pressed here all the same.)
TEST(GammaMatch, OpenInOneModeComesForwardUnchangedInTheOther)
{
    setRegional(QLocale(QLocale::Italian, QLocale::Italy));
    setMessagePresenter([](QWidget *, const Message &m) { ADD_FAILURE() << "message " << m.prompt.toStdString(); });
    for (bool menuFirst : {false, true}) {
        CalculatorWindow *yagi = openWindow(QStringLiteral("frmyagi3"), OpenMode::Modeless);
        ASSERT_NE(yagi, nullptr);
        auto *button = controlOf<QPushButton>(yagi, "cmdgamma");
        ASSERT_NE(button, nullptr);
        if (menuFirst)
            openWindow(QStringLiteral("frmgammamatch"), OpenMode::Modal);
        else
            button->click();
        CalculatorWindow *gamma = findOpenWindow(QStringLiteral("frmgammamatch"));
        ASSERT_NE(gamma, nullptr);
        const Qt::WindowModality modality = gamma->windowModality();
        EXPECT_EQ(modality, menuFirst ? Qt::ApplicationModal : Qt::NonModal);
        controlOf<QLineEdit>(gamma, "txtfrequenza")->setText(QStringLiteral("28.5"));
        controlOf<QPushButton>(gamma, "cmdcalcola")->click();

        if (menuFirst)
            button->click();
        else
            EXPECT_EQ(openWindow(QStringLiteral("frmgammamatch"), OpenMode::Modal), gamma);
        EXPECT_EQ(findOpenWindow(QStringLiteral("frmgammamatch")), gamma);
        EXPECT_EQ(gamma->windowModality(), modality) << "menu first: " << menuFirst;
        EXPECT_EQ(controlOf<QLineEdit>(gamma, "txtfrequenza")->text(), QStringLiteral("28.5"));
        EXPECT_EQ(controlOf<QLabel>(gamma, "lblpf")->text(), QStringLiteral("CONDENSATORE = pF  74"));
        EXPECT_EQ(controlOf<QLabel>(gamma, "lblc")->text(), QStringLiteral("74 pF"));
        // The button places it, whichever way it was opened.
        EXPECT_EQ(gamma->positionTwips(), QPoint(8000, 8000));
        closeAll({"frmgammamatch", "frmyagi3"});
    }
    setMessagePresenter(nullptr);
}

} // namespace
} // namespace zf
