#include "calc/style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace zf::style {

namespace {

double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &designed, const QColor &background)
{
    // The design's colours were chosen for a light ground, where they stay
    // as designed; on a dark one they are lightened until they read.
    const bool darkGround = luminance(background) < 0.18;
    if (!darkGround || contrast(designed, background) >= kReadableContrast)
        return designed;
    QColor c = designed.toHsl();
    for (int lightness = c.lightness(); lightness <= 255; lightness += 5) {
        const QColor tried = QColor::fromHsl(c.hslHue(), c.hslSaturation(), lightness);
        if (contrast(tried, background) >= kReadableContrast)
            return tried.toRgb();
    }
    return QColor(Qt::white);
}

double readableContrastFor(const QFont &font)
{
    const double points = font.pointSizeF();
    return points >= 18 || (font.bold() && points >= 14) ? 3.0 : kReadableContrast;
}

QColor backgroundOf(const QWidget *control) { return control->palette().color(QPalette::Window); }

void applyResult(QLabel *label)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, readableOn(QColor(128, 0, 0), backgroundOf(label)));
    label->setPalette(p);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
}

void applyNote(QLabel *label)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, readableOn(QColor(64, 64, 64), backgroundOf(label)));
    label->setPalette(p);
    QFont f = label->font();
    f.setItalic(true);
    label->setFont(f);
}

int fieldWidth(const QLineEdit *field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    const QFontMetrics fm = field->fontMetrics();
    const QSize text(fm.horizontalAdvance(QString(13, QLatin1Char('0'))), fm.height());
    return field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text + QSize(4, 2), field).width();
}

void paintPartialReadingMark(QPainter &painter, const QRect &field, const QPalette &palette)
{
    // Half way between the text colour and a warning orange: dark on a light
    // field, light on a dark one, and a warning hue on both.
    const QColor warning(230, 90, 0);
    const QColor text = palette.color(QPalette::Text);
    const QColor frame(qMin(255, (warning.red() + text.red()) / 2 + 40), (warning.green() + text.green()) / 2,
                       (warning.blue() + text.blue()) / 2);
    QColor tint = warning;
    tint.setAlpha(40);
    painter.fillRect(field.adjusted(2, 2, -2, -2), tint);
    painter.setPen(QPen(frame, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(field).adjusted(1, 1, -1, -1));
}

} // namespace zf::style
