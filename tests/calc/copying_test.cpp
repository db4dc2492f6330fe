// Copying and printing real windows as a user does: "Copia i risultati" of
// windows whose values are written on their drawings, Ctrl+C on one such
// value, and "Stampa…" from the window's context menu.
#include "calc/numberfield.h"
#include "calc/calculatorwindow.h"
#include "calc/messages.h"
#include "calc/numbers.h"
#include "calc/printing.h"
#include "calc/windowlibrary.h"
#include "calc/windowregistry.h"
#include "driver/input.h"
#include "driver/support.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace zf;

namespace {

struct Inputs {
    const char *form;
    std::vector<std::pair<const char *, const char *>> fields;
    const char *calculate;
};

class Copying : public ::testing::Test
{
protected:
    void SetUp() override
    {
        loadWindowLibrary();
        ASSERT_TRUE(windowLibraryError().isEmpty()) << windowLibraryError().toStdString();
        setMessagePresenter([this](QWidget *, const Message &m) { messages << m.prompt; });
    }
    void TearDown() override
    {
        setMessagePresenter(nullptr);
        setRegionalFromSystem();
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        settle();
    }

    // Opens the window as its menu does, types the inputs and calculates.
    CalculatorWindow *calculated(const Inputs &in)
    {
        CalculatorWindow *w = openWindow(QString::fromUtf8(in.form), OpenMode::Modeless);
        if (!w)
            return nullptr;
        QApplication::setActiveWindow(w);
        settle();
        for (const auto &[name, text] : in.fields)
            if (auto *f = w->findChild<QLineEdit *>(QString::fromUtf8(name)))
                replaceAsTyped(f, QString::fromUtf8(text));
        if (auto *b = in.calculate[0] ? w->findChild<QPushButton *>(QString::fromUtf8(in.calculate)) : nullptr)
            input::click(b);
        settle();
        return w;
    }

    QStringList messages;
};

const Inputs kPiPad{"frmretiaTePgreco", {{"txtZI", "100000"}, {"txtZO", "50"}, {"txtLD", "40"}}, "cmdcalcola"};

} // namespace

// Values on drawings come with the part they belong to, after the caption
// and the inputs, in either regional format, exactly as shown.
TEST_F(Copying, TheWindowsTextHasCaptionInputsAndTheValuesOnItsDrawings)
{
    struct Case {
        QLocale locale;
        Inputs inputs;
        QString expected;
    };
    const QLocale italian(QLocale::Italian, QLocale::Italy), english(QLocale::English, QLocale::UnitedStates);
    const QString pad = QStringLiteral("ATTENUATORI E ADATTATORI RESISTIVI\n"
                                       "IMPEDENZA D' INGRESSO in OHM 100000\n"
                                       "IMPEDENZA D' USCITA in OHM 50\n"
                                       "ATTENUAZIONE DESIDERATA in DB 40\n"
                                       "POTENZA D'INGRESSO in W 1\n"
                                       "POTENZA D'INGRESSO in dBm 30\n");
    const Inputs lm317{"frmlm317", {{"txtvu", "12"}}, "cmdcalcola"};
    const QString regulator = QStringLiteral("INTEGRATI PER TENSIONI VARIABILI DELLA SERIE LM 317 LM 337\n"
                                             "TENSIONE DESIDERATA IN USCITA : 12\n");
    // The coupling network's legends are empty until calculated: named by the window.
    const Inputs stage{"frmoscill_preampl", {{"txtwatt", "2"}, {"txtfrequenza", "7"}}, "cmdcalcola"};
    const QString coupling = QStringLiteral("COLLEGAMENTO DI UNO STADIO OSCILLATORE AD UNO STADIO PREAMPLIFICATORE AF\n"
                                            "POTENZA MAX DEL TRANSISTOR in WATT 2\n"
                                            "FREQUENZA IN MHz 7\n");
    // A live window: the values come as the field is typed.
    const Inputs led{"frmled", {{"txttensione", "12"}}, ""};
    // Each resistor's power with 1 W offered, the T's and the π's rows side by
    // side, each value named. 100 kΩ → 50 Ω, 40 dB: the input takes 1 W
    // (I² = 1e-5 A², V² = 1e5 V²), the load 1e-4 W (I² = 2e-6, V² = 5e-3).
    // T: R1 1e-5·99975 = 1.00 W, R2 2e-6·5.28 = 1.06e-5 W, R3 the rest
    // 1.37e-4 W; π: R1 1e5/946222 = 0.106 W, R2 5e-3/50.01 = 1e-4 W, R3 the
    // rest 0.894 W. Ratings: the next standard one not below twice that.
    const auto padPower = [](QChar point) {
        return QStringLiteral("R1 T POTENZA DISSIPATA 1 W\nR1 T POTENZA NOMINALE 2 W\n"
                              "R1 π POTENZA DISSIPATA 0,106 W\nR1 π POTENZA NOMINALE 1/4 W\n"
                              "R2 T POTENZA DISSIPATA 1,06E-05 W\nR2 T POTENZA NOMINALE 1/8 W\n"
                              "R2 π POTENZA DISSIPATA 0,0001 W\nR2 π POTENZA NOMINALE 1/8 W\n"
                              "R3 T POTENZA DISSIPATA 0,000137 W\nR3 T POTENZA NOMINALE 1/8 W\n"
                              "R3 π POTENZA DISSIPATA 0,894 W\nR3 π POTENZA NOMINALE 2 W\n")
            .replace(QLatin1Char(','), point);
    };
    // The T pad's drawing first, then the π pad's, then the powers and the loss below them.
    const std::vector<Case> cases = {
        {italian, kPiPad, pad + QStringLiteral("R1 99.975,28 Ω\nR2 5,28 Ω\nR3 44,73 Ω\n"
                                               "R3 111.792,2 Ω\nR1 946.222,48 Ω\nR2 50,01 Ω\n") + padPower(QLatin1Char(','))
                              + QStringLiteral("PERDITA MINIMA 39,03 dB")},
        {english, kPiPad, pad + QStringLiteral("R1 99,975.28 Ω\nR2 5.28 Ω\nR3 44.73 Ω\n"
                                               "R3 111,792.2 Ω\nR1 946,222.48 Ω\nR2 50.01 Ω\n") + padPower(QLatin1Char('.'))
                              + QStringLiteral("PERDITA MINIMA 39.03 dB")},
        {italian, lm317, regulator + QStringLiteral("V. In 15,6 Volt Input\nV. Out 12 Volt Out\n"
                                                    "R1 220 Ohm\nR2 1.892 Ohm\n"
                                                    "LA TENSIONE OTTIMALE IN ENTRATA E' 15,6 VOLT - "
                                                    "LA MASSIMA APPLICABILE E' 42 VOLT")},
        {english, lm317, regulator + QStringLiteral("V. In 15.6 Volt Input\nV. Out 12 Volt Out\n"
                                                    "R1 220 Ohm\nR2 1,892 Ohm\n"
                                                    "LA TENSIONE OTTIMALE IN ENTRATA E' 15.6 VOLT - "
                                                    "LA MASSIMA APPLICABILE E' 42 VOLT")},
        {italian, led, QStringLiteral("ALIMENTAZIONE DIODI LED\nTENSIONE DI ALIMENTAZIONE 12\n"
                                      "R ohm 1.020\nVcc 12 V.\n"
                                      "LA TENSIONE DA APPLICARE AI DIODI ROSSI E' 1,8 VOLT.\n"
                                      "ALIMENTAZIONE MINIMA 1,8 VOLT")},
        {italian, stage, coupling + QStringLiteral("L 2,1001 \u00b5H\nC1 360,94 pF\nC2 79,98 pF")},
        {english, stage, coupling + QStringLiteral("L 2.1001 \u00b5H\nC1 360.94 pF\nC2 79.98 pF")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.inputs.form);
        setRegional(c.locale);
        CalculatorWindow *w = calculated(c.inputs);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(w->resultsAsText().toStdString(), c.expected.toStdString());
        w->close();
        settle();
    }
}

// Before any calculation the legends show their parts' names: no value to copy.
TEST_F(Copying, ALegendShowingItsPartsNameIsNoValue)
{
    setRegional(QLocale(QLocale::Italian, QLocale::Italy));
    CalculatorWindow *w = openWindow(QStringLiteral("frmretiaTePgreco"), OpenMode::Modeless);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->resultsAsText().toStdString(),
              "ATTENUATORI E ADATTATORI RESISTIVI\nPOTENZA D'INGRESSO in W 1\nPOTENZA D'INGRESSO in dBm 30");
}

// A value on a drawing is selected by a click and copied whole with Ctrl+C,
// without becoming a Tab stop.
TEST_F(Copying, CtrlCCopiesTheFocusedValueOfADrawingWhole)
{
    setRegional(QLocale(QLocale::Italian, QLocale::Italy));
    CalculatorWindow *w = calculated(kPiPad);
    ASSERT_NE(w, nullptr);
    auto *r1 = w->findChild<QLabel *>(QStringLiteral("lblR1P"));
    ASSERT_NE(r1, nullptr);
    EXPECT_FALSE(r1->focusPolicy() & Qt::TabFocus);
    QGuiApplication::clipboard()->clear();
    input::click(r1);
    EXPECT_EQ(w->focusWidget(), r1);
    input::key(w, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), r1->text());
    EXPECT_FALSE(r1->text().isEmpty());
}

// Any window prints from its context menu, its buttons left off the page, and
// the focus comes back to where it was.
TEST_F(Copying, AnyWindowPrintsFromItsContextMenu)
{
    setRegional(QLocale(QLocale::Italian, QLocale::Italy));
    CalculatorWindow *w = calculated(kPiPad);
    ASSERT_NE(w, nullptr);
    auto *field = w->findChild<QLineEdit *>(QStringLiteral("txtLD"));
    input::click(field);
    ASSERT_EQ(w->focusWidget(), field);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    setPrintToFile(pdf);
    QStringList entries;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *a : menu->actions())
            entries << a->text();
        for (QAction *a : menu->actions())
            if (a->text() == QStringLiteral("Stampa\u2026"))
                menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w, &event);
    settle();
    setPrintToFile(QString());

    // A pad designs a circuit: its netlist can be copied and saved, its response
    // shown; it plots too.
    EXPECT_EQ(entries, QStringList({QStringLiteral("Copia i risultati"), QStringLiteral("Copia netlist SPICE"),
                                    QStringLiteral("Salva netlist SPICE\u2026"), QStringLiteral("Stampa\u2026"),
                                    QStringLiteral("Grafico\u2026"), QStringLiteral("Risposta\u2026"),
                                    QStringLiteral("Guida  (F1)")}));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(w->findChild<QPushButton *>(QStringLiteral("cmdcalcola"))->isVisible());
    EXPECT_EQ(w->focusWidget(), field);
}

// The pads' dissipations and ratings, copied each named by its resistor
// (and the attenuator's by its chain and cell), and printed whole on the
// window's sheet, in either regional format.
// The attenuator, 50 Ω, cells of 10, 20, 3 and 6 dB, 1 W offered: the first
// cell takes 1 W and passes 0.1 W on; R1 of either chain takes
// Pin·(K − 1)/(K + 1) = 2.1623/4.1623 = 0.519 W, the second cell's R2
// 0.001·9/11 = 0.000818 W, the last cell's R3 (Pin = 0.000501 W, K =
// 1.9953) 0.000501·(1 − 0.2512 − 0.3323·1.2512) = 0.000167 W.
// The 100 kΩ → 50 Ω, 40 dB pads: as worked out for the copied text above.
TEST_F(Copying, ThePadsDissipationIsCopiedAndPrinted)
{
    const Inputs attenuator{"frmattimpcost", {{"txtdb1", "10"}, {"txtdb2", "20"}, {"txtdb3", "3"}, {"txtdb4", "6"}},
                            "cmdcalcola"};
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext is not installed (Debian package poppler-utils): "
                                         "the printed sheet cannot be read back";
    struct Case {
        QLocale locale;
        Inputs inputs;
        std::vector<const char *> lines;
    };
    const QLocale italian(QLocale::Italian, QLocale::Italy), english(QLocale::English, QLocale::UnitedStates);
    const std::vector<Case> cases = {
        {italian, attenuator,
         {"R1 T cella 1 POTENZA DISSIPATA 0,519 W", "R1 T cella 1 POTENZA NOMINALE 2 W",
          "R2 T cella 2 POTENZA DISSIPATA 0,000818 W", "R3 π cella 4 POTENZA DISSIPATA 0,000167 W",
          "R3 π cella 4 POTENZA NOMINALE 1/8 W"}},
        {english, attenuator, {"R1 π cella 1 POTENZA DISSIPATA 0.519 W", "R2 π cella 2 POTENZA DISSIPATA 0.000818 W"}},
        {italian, kPiPad,
         {"R2 T POTENZA DISSIPATA 1,06E-05 W", "R3 π POTENZA DISSIPATA 0,894 W", "R3 π POTENZA NOMINALE 2 W"}},
        {english, kPiPad, {"R3 T POTENZA DISSIPATA 0.000137 W", "R1 π POTENZA DISSIPATA 0.106 W"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.inputs.form);
        setRegional(c.locale);
        CalculatorWindow *w = calculated(c.inputs);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char(' ')).toStdString();
        const QStringList copied = w->resultsAsText().split(QLatin1Char('\n'));
        for (const char *line : c.lines)
            EXPECT_TRUE(copied.contains(QString::fromUtf8(line))) << line << " is not among\n"
                                                                  << copied.join(QLatin1Char('\n')).toStdString();

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        setPrintToFile(pdf);
        w->printSheet();
        settle();
        setPrintToFile(QString());
        QProcess read;
        read.start(pdftotext, {pdf, QStringLiteral("-")});
        ASSERT_TRUE(read.waitForFinished(60000));
        // The text read back without its spaces: a reader may take the narrow
        // gap of "2 W" for none.
        const QString page = QString::fromUtf8(read.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
        // Every value of the sheet whole, never shortened with a mark.
        for (const char *line : c.lines) {
            const QString value = QString::fromUtf8(line).section(QLatin1Char(' '), -2).remove(QLatin1Char(' '));
            EXPECT_TRUE(page.contains(value)) << value.toStdString() << " is not on the printed sheet";
        }
        EXPECT_FALSE(page.contains(QChar(0x2026))) << page.toStdString();
        w->close();
        settle();
    }
}
