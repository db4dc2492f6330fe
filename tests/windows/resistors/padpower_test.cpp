// The pads' power tables as a user sees them: every dissipation and rating
// whole in a place of its own, at the widest values the pads give.
#include "calc/calculatorwindow.h"
#include "calc/fittedlabel.h"
#include "calc/messages.h"
#include "calc/numberfield.h"
#include "calc/numbers.h"
#include "calc/windowlibrary.h"
#include "calc/windowregistry.h"
#include "driver/input.h"
#include "driver/support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace zf;

namespace {

// Loads the window library and collects every message prompt instead of showing it. Each test can
// then require that no message appeared.
class PadPower : public ::testing::Test
{
protected:
    void SetUp() override
    {
        loadWindowLibrary();
        ASSERT_TRUE(windowLibraryError().isEmpty()) << windowLibraryError().toStdString();
        // Prompts gathered here are checked after each calculation and cleared between cases.
        setMessagePresenter([this](QWidget *, const Message &m) { messages << m.prompt; });
    }
    void TearDown() override
    {
        // The presenter is removed and the system's regional format restored before the windows
        // close, so the next test starts from defaults.
        setMessagePresenter(nullptr);
        setRegionalFromSystem();
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        // Settling lets the closes finish before the next test opens windows.
        settle();
    }
    QStringList messages;
};

} // namespace

// A dissipation of ten characters ("0,000998 W", "9,98E-10 W") under the
// narrower heading "DISSIPATA" ran into its rating beside it: each value
// must lie clear of every other and show its whole text.
TEST_F(PadPower, EveryDissipationAndRatingHasRoomOfItsOwn)
{
    struct Case {
        const char *form;
        std::vector<std::pair<const char *, const char *>> fields;
    };
    // 1 mW into pads whose light arms take a millionth of it and less.
    const std::vector<Case> cases = {
        {"frmretiaTePgreco", {{"txtZI", "50"}, {"txtZO", "50"}, {"txtLD", "60"}, {"txtpotenzaW", "0.001"}}},
        {"frmretiaTePgrecobilanciate", {{"txtZI", "50"}, {"txtZO", "50"}, {"txtLD", "60"}, {"txtpotenzaW", "0.001"}}},
        {"frmretiadL", {{"txtRH", "100000"}, {"txtRL", "50"}, {"txtpotenzaW", "0.001"}}},
        {"frmretiadLbilanciata", {{"txtRH", "100000"}, {"txtRL", "50"}, {"txtpotenzaW", "0.001"}}},
        {"frmretiaTponte", {{"txtR0", "50"}, {"txtattenuazione", "60"}, {"txtpotenzaW", "0.001"}}},
        {"frmattimpcost",
         {{"txtdb1", "60"}, {"txtdb2", "3"}, {"txtdb3", "0.5"}, {"txtdb4", "20"}, {"txtpotenzaW", "0.001"}}},
    };
    // Matches object names that begin with "lbl", then P or W, then T or P: the dissipation and
    // rating labels.
    const QRegularExpression power(QStringLiteral("^lbl[PW][TP]"));
    // Both the comma and the point formats are tried, since the shown texts, and so their widths,
    // differ.
    for (const QLocale &locale : {QLocale(QLocale::Italian, QLocale::Italy), QLocale(QLocale::English, QLocale::UnitedStates)})
        for (const Case &c : cases) {
            SCOPED_TRACE(locale.name().toStdString() + " " + c.form);
            setRegional(locale);
            CalculatorWindow *w = openWindow(QString::fromUtf8(c.form), OpenMode::Modeless);
            ASSERT_NE(w, nullptr);
            // The window is made active and pending events settled before its fields are typed
            // into.
            QApplication::setActiveWindow(w);
            settle();
            for (const auto &[name, text] : c.fields) {
                auto *f = w->findChild<QLineEdit *>(QString::fromUtf8(name));
                ASSERT_NE(f, nullptr) << name;
                replaceAsTyped(f, QString::fromUtf8(text));
            }
            input::click(w->findChild<QPushButton *>(QStringLiteral("cmdcalcola")));
            settle();
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char(' ')).toStdString();
            // Each place is mapped into the window's coordinates, so labels under different
            // parents can be compared.
            std::vector<std::pair<const FittedLabel *, QRect>> values;
            for (const auto *l : w->findChildren<FittedLabel *>())
                if (power.match(l->objectName()).hasMatch())
                    values.push_back({l, QRect(l->mapTo(w, QPoint(0, 0)), l->size())});
            ASSERT_FALSE(values.empty());
            int longest = 0;
            for (std::size_t i = 0; i < values.size(); ++i) {
                const auto &[label, at] = values[i];
                EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
                EXPECT_TRUE(label->showsWholeText()) << label->objectName().toStdString() << " shows \""
                                                     << label->shownText().toStdString() << "\"";
                // Tracks the longest text shown, to confirm that wide values really appeared.
                longest = std::max(longest, int(label->text().size()));
                // Starting from i + 1 compares each pair of labels once.
                for (std::size_t j = i + 1; j < values.size(); ++j)
                    EXPECT_FALSE(at.intersects(values[j].second))
                        << label->objectName().toStdString() << " and " << values[j].first->objectName().toStdString()
                        << " overlap";
            }
            // The widest texts were there to be placed.
            EXPECT_GE(longest, 10);
            // The window is closed and the messages cleared, so the next locale or form starts
            // with none.
            w->close();
            settle();
            messages.clear();
        }
}
