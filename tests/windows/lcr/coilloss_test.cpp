#include "calc/accessibility.h"
#include "calc/windowlibrary.h"
#include "tests/testwindows.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace zf {
namespace {

// The warning near self-resonance is a result like the others: a screen
// reader hears it with the Q when the calculation ends. 5 turns of 1 mm wire,
// 1 mm apart, on 8 mm, at 700 MHz, above 0,7 × 955,2 MHz; by hand (Medhurst's factor 1,34 at l/D 1), 0,4183 Ω
// and Q = 2π · 700 · 0,139784 / 0,4183 = 1470.
TEST(CoilLoss, TheSelfResonanceWarningIsAnnounced)
{
    loadWindowLibrary();
    setRegional(QLocale(QLocale::Italian, QLocale::Italy));
    {
        testwindows::OpenWindow coil("frmmicrobobine");
        ASSERT_TRUE(coil.window);
        coil.control<QAbstractButton>("Option1(1)")->click();
        for (const auto &[field, value] : {std::pair{"txtinput", "5"}, {"txtdiametrobobina", "8"},
                                           {"txtdiametrofilo", "1"}, {"txtspazio", "1"}, {"txtfrequenza", "700"}})
            coil.control<QLineEdit>(field)->setText(QString::fromLatin1(value));
        coil.control<QAbstractButton>("cmdcalcola")->click();
        const QString said = accessibility::lastAnnouncement(coil.window);
        EXPECT_TRUE(said.contains(QStringLiteral("Q della bobina : 1.470"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("ATTENZIONE: oltre 0,7 volte l'autorisonanza"))) << said.toStdString();
    }
    setRegionalFromSystem();
}

} // namespace
} // namespace zf
