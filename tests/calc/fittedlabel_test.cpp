#include "calc/numberfield.h"
#include "calc/calculatorwindow.h"
#include "calc/cutcheck.h"
#include "calc/fittedlabel.h"
#include "calc/messages.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zf {
namespace {

const QChar kMark(0x2026);

// A window of a fixed size holding one label at a fixed rectangle.
struct NarrowPlace {
    explicit NarrowPlace(QLabel *label, QRect at = QRect(10, 10, 60, 20))
    {
        window.resize(200, 100);
        label->setParent(&window);
        label->setGeometry(at);
        window.show();
        QApplication::processEvents();
    }
    QWidget window;
};

// What a user sees of a label that shortens its text is the part that fits
// and the mark; its text and its tool tip stay whole.
void expectMarked(const QLabel *label, const QString &whole)
{
    auto *fitted = qobject_cast<const FittedLabel *>(label);
    ASSERT_NE(fitted, nullptr) << label->objectName().toStdString();
    EXPECT_EQ(label->text(), whole);
    const QString shown = fitted->shownText();
    EXPECT_TRUE(shown.endsWith(kMark)) << shown.toStdString();
    EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), visibleContentsRect(label).width());
    EXPECT_TRUE(label->toolTip().startsWith(whole)) << label->toolTip().toStdString();
}

TEST(FittedLabel, ShowsTheWholeTextWhereItFits)
{
    auto *label = new FittedLabel(QStringLiteral("114,7"));
    label->setToolTip(QStringLiteral("in cm"));
    NarrowPlace place(label);
    EXPECT_EQ(label->shownText(), QStringLiteral("114,7"));
    EXPECT_EQ(label->toolTip(), QStringLiteral("in cm"));
    EXPECT_EQ(labelCutWithoutMark(&place.window), QString());
}

// Right-aligned and centred texts too long for their place used to lose their
// leading digits ("02910,73" for 102910,73): the shown part starts where the
// text starts, and the cut is marked at its end.
TEST(FittedLabel, ShortensWithTheMarkWhateverTheAlignment)
{
    const QString whole = QStringLiteral("102910,73 ohm di resistenza");
    for (Qt::Alignment alignment : {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
                                    Qt::Alignment(Qt::AlignCenter)}) {
        auto *label = new FittedLabel(whole);
        label->setAlignment(alignment);
        label->setToolTip(QStringLiteral("resistenza in serie"));
        NarrowPlace place(label);
        SCOPED_TRACE(int(alignment));
        expectMarked(label, whole);
        EXPECT_EQ(label->toolTip(), whole + QStringLiteral("\nresistenza in serie"));
        EXPECT_EQ(labelCutWithoutMark(&place.window), QString());
        // Once the text fits again, the label's own tip is all the tip.
        label->setText(QStringLiteral("10"));
        QApplication::processEvents();
        EXPECT_EQ(label->shownText(), QStringLiteral("10"));
        EXPECT_EQ(label->toolTip(), QStringLiteral("resistenza in serie"));
    }
}

// A label that reaches past the control holding it is cut at that control's
// edge: the room is what the holders leave visible.
TEST(FittedLabel, CountsOnlyTheRoomItsHoldersLeaveVisible)
{
    const QString whole = QStringLiteral("spaziatura cm 114,7");
    auto *label = new FittedLabel(whole);
    NarrowPlace place(label, QRect(120, 10, 300, 20));
    EXPECT_EQ(visibleContentsRect(label).width(), 80);
    expectMarked(label, whole);
    EXPECT_EQ(labelCutWithoutMark(&place.window), QString());
    // A short text centred out of sight is shown whole inside the room.
    label->setText(QStringLiteral("114,7"));
    label->setAlignment(Qt::AlignCenter);
    EXPECT_EQ(label->shownText(), QStringLiteral("114,7"));
    EXPECT_EQ(labelCutWithoutMark(&place.window), QString());
    auto *plain = new QLabel(QStringLiteral("114,7"));
    plain->setAlignment(Qt::AlignCenter);
    NarrowPlace plainPlace(plain, QRect(120, 10, 300, 20));
    EXPECT_FALSE(labelCutWithoutMark(&plainPlace.window).isEmpty());
}

// Whether a text fits is remembered for every label of the same text and
// font: the same figure that fits in the label's own font is marked in a font
// twice as large, in a place that holds it otherwise.
TEST(FittedLabel, MeasuresTheSameTextAnewInAnotherFont)
{
    const QString whole = QStringLiteral("114,7 pF");
    auto *fits = new FittedLabel(whole);
    NarrowPlace fitting(fits);
    EXPECT_EQ(fits->shownText(), whole);
    auto *larger = new FittedLabel(whole);
    QFont twice = larger->font();
    twice.setPointSizeF(twice.pointSizeF() * 2);
    larger->setFont(twice);
    NarrowPlace marked(larger, QRect(10, 10, 60, 60));
    expectMarked(larger, whole);
}

// A wrapped note taller than its place ends its last visible line with the mark.
TEST(FittedLabel, WrappedTextEndsItsLastLineWithTheMark)
{
    const QString whole = QStringLiteral("L'IMPEDENZA D' INGRESSO DEVE ESSERE MAGGIORE O UGUALE ALL'IMPEDENZA "
                                         "D' USCITA  QUANDO E' UGUALE NON SI HANNO PERDITE D' INSERZIONE");
    auto *label = new FittedLabel(whole);
    label->setWordWrap(true);
    NarrowPlace place(label, QRect(10, 10, 150, 2 * QFontMetrics(label->font()).lineSpacing() + 2));
    const QStringList lines = label->shownText().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.back().endsWith(kMark)) << lines.back().toStdString();
    EXPECT_TRUE(label->toolTip().startsWith(whole));
    EXPECT_EQ(labelCutWithoutMark(&place.window), QString());
}

// A label's sizes are remembered from another label of the same text and
// geometry: every change that QLabel's own measure reads must measure anew,
// else a label keeps the size of its former text. Each case changes one thing
// on a label first measured as it was, and compares with a plain QLabel
// given the same.
TEST(FittedLabel, MeasuresAsAPlainLabelAfterEveryChange)
{
    const QString note = QStringLiteral("L'IMPEDENZA D' INGRESSO DEVE ESSERE MAGGIORE O UGUALE ALL'IMPEDENZA D' USCITA");
    const std::vector<std::pair<const char *, void (*)(QLabel *)>> changes = {
        {"text", [](QLabel *l) { l->setText(QStringLiteral("RETURN LOSS = 13,98 dB e oltre")); }},
        {"bold font", [](QLabel *l) { QFont f = l->font(); f.setBold(true); l->setFont(f); }},
        {"word wrap", [](QLabel *l) { l->setWordWrap(!l->wordWrap()); }},
        {"margin", [](QLabel *l) { l->setMargin(7); }},
        {"indent", [](QLabel *l) { l->setIndent(15); }},
        {"frame", [](QLabel *l) { l->setFrameStyle(QFrame::Box | QFrame::Plain); l->setLineWidth(3); }},
        {"minimum width", [](QLabel *l) { l->setMinimumWidth(500); }},
        {"maximum width", [](QLabel *l) { l->setMaximumWidth(120); }},
        {"contents margins", [](QLabel *l) { l->setContentsMargins(3, 4, 5, 6); }},
        {"size policy", [](QLabel *l) { l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed); }},
    };
    for (const bool wrapped : {false, true}) {
        for (const auto &[name, change] : changes) {
            SCOPED_TRACE(std::string(name) + (wrapped ? ", wrapped" : ""));
            FittedLabel fitted(note);
            QLabel plain(note);
            fitted.setWordWrap(wrapped);
            plain.setWordWrap(wrapped);
            (void)fitted.sizeHint();  // measured, and remembered, as it was
            (void)fitted.heightForWidth(200);
            change(&fitted);
            change(&plain);
            EXPECT_EQ(fitted.sizeHint(), plain.sizeHint());
            EXPECT_EQ(fitted.minimumSizeHint(), plain.minimumSizeHint());
            EXPECT_EQ(fitted.heightForWidth(200), plain.heightForWidth(200));
            EXPECT_EQ(fitted.heightForWidth(90), plain.heightForWidth(90));
        }
    }
}

// The planted fault: a plain label cuts without a mark, and the check says so,
// whether the text is too wide or a wrapped text too tall.
TEST(CutCheck, FindsAPlainLabelCutWithoutAMark)
{
    {
        auto *label = new QLabel(QStringLiteral("796296289129625"));
        label->setObjectName(QStringLiteral("lblrisultato"));
        NarrowPlace place(label);
        EXPECT_TRUE(labelCutWithoutMark(&place.window).startsWith(QStringLiteral("lblrisultato cuts \"796296289129625\"")))
            << labelCutWithoutMark(&place.window).toStdString();
        label->setText(QStringLiteral("7962"));
        EXPECT_EQ(labelCutWithoutMark(&place.window), QString());
        label->hide();
        label->setText(QStringLiteral("796296289129625"));
        EXPECT_EQ(labelCutWithoutMark(&place.window), QString()) << "a hidden label shows nothing";
    }
    {
        auto *label = new QLabel(QString(40, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("ab ")));
        label->setWordWrap(true);
        NarrowPlace place(label, QRect(10, 10, 60, QFontMetrics(label->font()).lineSpacing()));
        EXPECT_FALSE(labelCutWithoutMark(&place.window).isEmpty());
    }
}

void closeWindow(const QString &form)
{
    if (CalculatorWindow *w = findOpenWindow(form))
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Values longer than any of a window's useful range, in windows where long
// values were once cut silently: each shows the mark, the whole value in its
// tool tip, and its text stays whole, under Italian and English settings.
TEST(FittedLabel, LongValuesInWindowsCarryTheMark)
{
    struct Case {
        const char *form;
        std::vector<std::pair<const char *, const char *>> inputs;
        const char *option;  // clicked before the inputs, if any
        const char *press;   // the calculate button, if any
        const char *label;
        const char *italian;
        const char *english;
    };
    const Case cases[] = {
        // A legend on a drawing, at a frequency far below any band.
        {"frmdeltaloop", {{"txtfrequenza", "0.000001"}}, nullptr, nullptr, "lbll", "98.940.000,00 mt.",
         "98,940,000.00 mt."},
        {"frmesempiocostempo",
         {{"txtcapacita", "123456789.123456"}, {"txtohm", "1000"}, {"txtsecondi", "1"}, {"txttensalim", "10"}},
         nullptr, "cmdcalcola", "lblc", "123.456.789,123456 µF", "123,456,789.123456 µF"},
        {"frmretiaTePgreco", {{"txtZI", "1000000000"}, {"txtZO", "50"}, {"txtLD", "90"}}, nullptr, "cmdcalcola",
         "lblR1P", "1.394.394.253,24 Ω", "1,394,394,253.24 Ω"},
        {"frmaltreconversioni", {{"txtinput", "-123456789012345678"}}, "Option1(0)", nullptr, "lblrisultato",
         "-7,9629628912963E+17", "-7.9629628912963E+17"},
    };
    setMessagePresenter([](QWidget *, const Message &m) { ADD_FAILURE() << "message " << m.prompt.toStdString(); });
    for (const bool italian : {true, false}) {
        setRegional(italian ? QLocale(QLocale::Italian, QLocale::Italy) : QLocale(QLocale::English, QLocale::UnitedStates));
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.form) + (italian ? " it" : " en"));
            const QString form = QString::fromLatin1(c.form);
            CalculatorWindow *window = openWindow(form, OpenMode::Modeless);
            ASSERT_NE(window, nullptr);
            if (c.option)
                window->findChild<QRadioButton *>(QString::fromLatin1(c.option))->click();
            for (const auto &[field, text] : c.inputs)
                replaceAsTyped(window->findChild<QLineEdit *>(QString::fromLatin1(field)), QString::fromLatin1(text));
            if (c.press)
                window->findChild<QPushButton *>(QString::fromLatin1(c.press))->click();
            QApplication::processEvents();
            auto *label = window->findChild<QLabel *>(QString::fromLatin1(c.label));
            ASSERT_NE(label, nullptr);
            expectMarked(label, QString::fromUtf8(italian ? c.italian : c.english));
            EXPECT_EQ(labelCutWithoutMark(window), QString());
            closeWindow(form);
        }
    }
    setRegional(QLocale(QLocale::Italian, QLocale::Italy));
    setMessagePresenter(nullptr);
}

} // namespace
} // namespace zf
