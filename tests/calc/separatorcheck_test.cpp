#include "calc/drawing.h"
#include "calc/numbers.h"
#include "calc/separatorcheck.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace zf {
namespace {

const QLocale kItalian(QLocale::Italian, QLocale::Italy);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

struct Under {
    explicit Under(const QLocale &locale) { setRegional(locale); }
    ~Under() { setRegionalFromSystem(); }
};

// The separators of a number as each setting writes it: Italian 1.234,5 and
// English 1,234.5, both grouping from a thousand (their regional rule).
TEST(SeparatorCheck, FindsTheNumbersNotInTheRegionalFormat)
{
    const struct { const char *text; bool italianFault; bool englishFault; } cases[] = {
        // Fixed texts written once with one separator.
        {"15.55 m", true, false},
        {"fatt.vel. 0.66", true, false},
        {"da 0.4 a 3 Watt", true, false},
        {"0,66 ?", false, true},
        {"1,588 mm", false, false},  // reads as grouped in English: see AlikeUnderBothSettings
        {"7,2x17", false, true},
        {".66", true, false},
        // Grouping: whole parts from four digits are grouped, fewer never.
        {"13922,25", true, true},
        {"13922.25", true, true},
        {"12900 cm.", true, true},
        {"13.944,6", false, true},
        {"13,944.6", true, false},
        {"1.234.567", false, true},
        {"1,234,567", true, false},
        {"1.23.456", true, true},
        {"1,234.5", true, false},
        {"1.234,5", false, true},
        {"999", false, false},
        {"0,25 / 0.25", true, true},
        // Not quantities: names, ratios, times, dates, exponents, versions.
        {"RG 58", false, false}, {"RG 8", false, false}, {"E12", false, false}, {"T-200-2", false, false},
        {"FT-2400", false, false}, {"2N3055", false, false}, {"1:4", false, false}, {"12:30", false, false},
        {"14/12/2026", false, false}, {"IARU DEL 1978", false, false}, {"2200 Hz", true, true}, {"1,5E-03", false, true}, {"versione 1.2.0", false, false},
        {"vers. 2.16", false, false}, {"VERSIONE CORRENTE : 2.16  del 2015", false, false}, {"H 1000", false, false}, {"7805", false, false}, {"N 1500", false, false}, {"DA 1000 A 2000", true, true},
        // A separator after the last digit is not the regional format's matter.
        {"10, 20 e 30", false, false}, {"CALCOLA.", false, false}, {"6.", false, false},
    };
    for (const auto &c : cases) {
        {
            Under it(kItalian);
            EXPECT_EQ(!numberOutOfRegionalFormat(QString::fromUtf8(c.text)).isEmpty(), c.italianFault)
                << "Italian: " << c.text << " " << numberOutOfRegionalFormat(QString::fromUtf8(c.text)).toStdString();
        }
        Under en(kEnglish);
        EXPECT_EQ(!numberOutOfRegionalFormat(QString::fromUtf8(c.text)).isEmpty(), c.englishFault)
            << "English: " << c.text << " " << numberOutOfRegionalFormat(QString::fromUtf8(c.text)).toStdString();
    }
}

TEST(SeparatorCheck, NamesTheSeparatorFound)
{
    Under en(kEnglish);
    EXPECT_EQ(numberOutOfRegionalFormat(QStringLiteral("0,66")),
              QStringLiteral("\"0,66\" has the decimal separator \",\"; the regional one is \".\""));
    EXPECT_EQ(numberOutOfRegionalFormat(QStringLiteral("12900 cm.")),
              QStringLiteral("\"12900\" has no grouping separator; the regional settings group its whole part with \",\""));
}

// A small window as the windows are made: a result label, a list of fixed
// entries and a drawing that paints a value of its own.
struct SmallWindow {
    explicit SmallWindow(QString drawn)
    {
        window.setObjectName(QStringLiteral("frmprova"));
        window.setWindowTitle(QStringLiteral("PROVA 1:4"));
        result = new QLabel(QStringLiteral("L = ") + formatFixed(2.5, 1) + QStringLiteral(" µH"), &window);
        result->setObjectName(QStringLiteral("lblL"));
        list = new QComboBox(&window);
        list->setObjectName(QStringLiteral("Combo1"));
        list->addItems({QStringLiteral("RG 58"), QStringLiteral("RG 213")});
        auto *drawing = new Drawing(QSize(3000, 1500), [drawn](QPainter &p) {
            p.drawLine(0, 750, 3000, 750);
            p.drawText(QRect(0, 0, 3000, 700), Qt::AlignCenter, drawn);
        }, &window);
        drawing->setObjectName(QStringLiteral("Picture1"));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(result);
        layout->addWidget(list);
        layout->addWidget(drawing);
        window.show();
        QApplication::processEvents();
    }
    QWidget window;
    QLabel *result = nullptr;
    QComboBox *list = nullptr;
};

TEST(SeparatorCheck, NamesTheControlAndTheTextOfAPlantedFault)
{
    Under it(kItalian);
    SmallWindow window(QStringLiteral("15,55 m"));
    EXPECT_EQ(numberNotInRegionalFormat(&window.window), QString());

    window.list->addItem(QStringLiteral("RG 8, 0.66"));
    EXPECT_TRUE(numberNotInRegionalFormat(&window.window).startsWith(QStringLiteral("Combo1 shows \"RG 8, 0.66\"")))
        << numberNotInRegionalFormat(&window.window).toStdString();
}

TEST(SeparatorCheck, ReadsWhatADrawingPaints)
{
    Under it(kItalian);
    SmallWindow window(QStringLiteral("15.55 m"));
    EXPECT_TRUE(numberNotInRegionalFormat(&window.window).startsWith(QStringLiteral("Picture1 shows \"15.55 m\"")))
        << numberNotInRegionalFormat(&window.window).toStdString();
}

// "5,012 nW" is a good English number, five thousand and twelve: shown alike
// under Italian settings it is a text written once, not a converted value.
TEST(SeparatorCheck, FindsANumberShownAlikeUnderBothSettings)
{
    NumbersSeen seen;
    {
        Under it(kItalian);
        SmallWindow window(QStringLiteral("5,012 nW"));
        EXPECT_EQ(numberNotInRegionalFormat(&window.window, &seen), QString());
    }
    Under en(kEnglish);
    SmallWindow window(QStringLiteral("5,012 nW"));
    EXPECT_EQ(numberNotInRegionalFormat(&window.window), QString());
    EXPECT_TRUE(numberNotInRegionalFormat(&window.window, &seen).startsWith(QStringLiteral("Picture1 shows \"5,012 nW\"")))
        << numberNotInRegionalFormat(&window.window, &seen).toStdString();

    // A value converted under each setting changes with it.
    NumbersSeen converted;
    {
        Under it(kItalian);
        SmallWindow italian(formatFixed(5.012, 3) + QStringLiteral(" nW"));
        EXPECT_EQ(numberNotInRegionalFormat(&italian.window, &converted), QString());
    }
    SmallWindow english(formatFixed(5.012, 3) + QStringLiteral(" nW"));
    EXPECT_EQ(numberNotInRegionalFormat(&english.window, &converted), QString());
}

} // namespace
} // namespace zf
