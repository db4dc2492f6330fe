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
