#include "calc/style.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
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

namespace {

// The window colour `ground` brought toward the text colour `ink` as little as
// keeps the outline's contrast with every one of `grounds`.
QColor outlineBetween(const QColor &ground, const QColor &ink, const QColor (&grounds)[3])
{
    // With room for the softening of a curved edge, whose smoothed pixels
    // only partly take the colour.
    const double wanted = kOutlineContrast * 1.4;
    for (int step = 8; step >= 0; --step) {
        const double t = step / 10.0;  // the share of the window colour
        const QColor tried = QColor::fromRgbF(t * ground.redF() + (1 - t) * ink.redF(), t * ground.greenF() + (1 - t) * ink.greenF(),
                                              t * ground.blueF() + (1 - t) * ink.blueF());
        if (std::all_of(std::begin(grounds), std::end(grounds),
                        [&](const QColor &g) { return contrast(tried, g) >= wanted; }))
            return tried;
    }
    return ink;
}

} // namespace

QColor controlOutline(const QPalette &palette)
{
    const QColor ground = palette.color(QPalette::Window), ink = palette.color(QPalette::WindowText);
    const QColor grounds[] = {ground, palette.color(QPalette::Base), palette.color(QPalette::Button)};
    // Asked at every paint of every outlined control, nearly always with the
    // same colours: the last answer is kept (the style paints in the GUI
    // thread only).
    static QRgb lastAskedFor[4] = {};
    static QColor lastAnswer;
    const QRgb askedFor[4] = {ground.rgba(), ink.rgba(), grounds[1].rgba(), grounds[2].rgba()};
    if (!lastAnswer.isValid() || !std::equal(std::begin(askedFor), std::end(askedFor), std::begin(lastAskedFor))) {
        std::copy(std::begin(askedFor), std::end(askedFor), std::begin(lastAskedFor));
        lastAnswer = outlineBetween(ground, ink, grounds);
    }
    return lastAnswer;
}

void ControlStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Only these get an outline; the others (a table's every cell among
    // them) are left without working out its colour.
    if (element != PE_IndicatorRadioButton && element != PE_IndicatorCheckBox && element != PE_FrameLineEdit
        && element != PE_PanelButtonCommand)
        return;
    const bool focused = option->state & State_HasFocus;
    QRectF edge = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(controlOutline(option->palette), 1));
    painter->setBrush(Qt::NoBrush);
    switch (element) {
    case PE_IndicatorRadioButton:
        if (!(focused && (option->state & State_KeyboardFocusChange)))
            painter->drawEllipse(edge);
        break;
    case PE_IndicatorCheckBox:
        if (!(focused && (option->state & State_KeyboardFocusChange)))
            painter->drawRect(edge.adjusted(0, 0, -1, -1));
        break;
    case PE_FrameLineEdit:
        if (!focused)
            painter->drawRoundedRect(edge.adjusted(0, 0, -1, -1), 2, 2);
        break;
    case PE_PanelButtonCommand: {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        const bool flat = button && (button->features & QStyleOptionButton::Flat);
        const bool highlighted = button && (button->features & QStyleOptionButton::DefaultButton);
        if (!flat && !highlighted && !focused)
            painter->drawRoundedRect(edge.adjusted(0, 0, -1, -1), 2, 2);
        break;
    }
    default: break;
    }
    painter->restore();
}

void useControlStyle()
{
    if (!dynamic_cast<const ControlStyle *>(QApplication::style()))
        QApplication::setStyle(new ControlStyle);
}

} // namespace zf::style
