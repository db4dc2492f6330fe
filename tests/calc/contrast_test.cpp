#include "calc/calculatorwindow.h"
#include "calc/drawing.h"
#include "calc/style.h"
#include "calc/windowlibrary.h"
#include "calc/windowregistry.h"
#include "driver/support.h"
#include "shell/frmzefirante.h"

#include "tests/testwindows.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

namespace zf {
namespace {

const QColor kLightWindow(239, 239, 239), kDarkWindow(53, 53, 53);  // as the two palettes have them

struct UnderPalette {
    explicit UnderPalette(const QPalette &p) : saved(QApplication::palette()) { QApplication::setPalette(p); }
    ~UnderPalette() { QApplication::setPalette(saved); }
    QPalette saved;
};

TEST(Contrast, TheDesignsColoursStayOnALightPaletteAndReadOnADarkOne)
{
    for (const QColor designed : {QColor(128, 0, 0), QColor(64, 64, 64), QColor(0, 0, 255), QColor(0, 0, 160)}) {
        EXPECT_EQ(style::readableOn(designed, kLightWindow), designed) << designed.name().toStdString();
        const QColor onDark = style::readableOn(designed, kDarkWindow);
        EXPECT_GE(style::contrast(onDark, kDarkWindow), style::kReadableContrast) << designed.name().toStdString();
        if (designed.hslSaturation() > 0)
            EXPECT_NEAR(onDark.hslHue(), designed.hslHue(), 2) << designed.name().toStdString();
    }
    EXPECT_NEAR(style::contrast(Qt::black, Qt::white), 21.0, 0.01);
}

// Every text a window shows reads on what stands behind it under a dark
// palette; drawings keep their light paper.
TEST(Contrast, EveryWindowReadsUnderADarkPalette)
{
    loadWindowLibrary();
    ASSERT_TRUE(windowLibraryError().isEmpty()) << windowLibraryError().toStdString();
    const UnderPalette dark(darkPalette());
    for (const QString &form : builtWindows()) {
        testwindows::OpenWindow open(form.toUtf8().constData());
        CalculatorWindow *w = open.window;
        ASSERT_NE(w, nullptr) << form.toStdString();
        for (QLabel *label : w->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(w) || label->text().trimmed().isEmpty() || !label->pixmap().isNull())
                continue;
            const QColor text = label->palette().color(QPalette::WindowText);
            EXPECT_GE(style::contrast(text, style::backgroundOf(label)), style::readableContrastFor(label->font()))
                << form.toStdString() << " " << label->objectName().toStdString() << " " << text.name().toStdString()
                << " on " << style::backgroundOf(label).name().toStdString();
        }
        for (QWidget *c : w->findChildren<QWidget *>())
            if (dynamic_cast<Drawing *>(c))
                EXPECT_GT(style::backgroundOf(c).lightness(), 200) << form.toStdString() << " " << c->objectName().toStdString();
    }
}

// An outline stands out from what is around it and inside it (the window and
// a field's or button's colour) by 3:1, the norm for a control's edge, under
// the light and the dark palette alike. The light palette's colours are the
// usual style's (window 239, field white); worked by hand, a grey of 140 on
// the dark window of 53 is 3,6:1, one of 38 (the style's own shade) 1,2:1.
TEST(Contrast, AControlsOutlineStandsOutFromItsGrounds)
{
    QPalette light(QColor(239, 239, 239));
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::WindowText, Qt::black);
    struct Case {
        const char *name;
        QPalette palette;
    };
    for (const Case &c : {Case{"light", light}, Case{"dark", darkPalette()}}) {
        const QColor outline = style::controlOutline(c.palette);
        for (const QPalette::ColorRole ground : {QPalette::Window, QPalette::Base, QPalette::Button})
            EXPECT_GE(style::contrast(outline, c.palette.color(ground)), style::kOutlineContrast)
                << c.name << " palette, role " << ground << ": " << outline.name().toStdString();
    }
    EXPECT_NEAR(style::contrast(QColor(140, 140, 140), kDarkWindow), 3.64, 0.01);
}

// frmmils's options as drawn under either palette: the ring of an unchecked
// radio button shows against the window at 3:1 at least.
TEST(Contrast, AnUncheckedRadioButtonShowsItsRing)
{
    loadWindowLibrary();
    ASSERT_TRUE(windowLibraryError().isEmpty()) << windowLibraryError().toStdString();
    QPalette light(kLightWindow);
    for (const QPalette &palette : {light, darkPalette()}) {
        const UnderPalette under(palette);
        testwindows::OpenWindow open("frmmils");
        ASSERT_NE(open.window, nullptr);
        int unchecked = 0;
        for (QRadioButton *option : open.window->findChildren<QRadioButton *>()) {
            if (option->isChecked() || !option->isVisibleTo(open.window))
                continue;
            ++unchecked;
            QStyleOptionButton o;
            o.initFrom(option);
            const QRect ring = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, option);
            const QImage drawn = option->grab(ring).toImage();
            const QColor ground = palette.color(QPalette::Window);
            double best = 1;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    best = std::max(best, style::contrast(drawn.pixelColor(x, y), ground));
            EXPECT_GE(best, style::kOutlineContrast) << option->objectName().toStdString() << " on "
                                                     << ground.name().toStdString();
        }
        EXPECT_GT(unchecked, 0) << "frmmils shows no unchecked option";
    }
}

// The main window's labels stand on its picture, the same under any palette.
TEST(Contrast, TheMainWindowsLabelsReadOnItsPicture)
{
    const UnderPalette dark(darkPalette());
    FRMZEFIRANTE *main = openMainWindow();
    main->show();
    QApplication::processEvents();
    QWidget *backdrop = main->centralWidget();
    QImage picture(backdrop->size(), QImage::Format_ARGB32);
    backdrop->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    for (const char *name : {"lblrisoluzione", "LBLVERSIONE", "lbltitolo"}) {
        auto *label = main->findChild<QLabel *>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        const QRect at(label->mapTo(backdrop, QPoint(0, 0)), label->size());
        const QColor behind = picture.pixelColor(at.center());
        EXPECT_GE(style::contrast(label->palette().color(QPalette::WindowText), behind),
                  style::readableContrastFor(label->font()))
            << name << " on " << behind.name().toStdString();
    }
    main->close();
    QApplication::processEvents();
}

} // namespace
} // namespace zf
