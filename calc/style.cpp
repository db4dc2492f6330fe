#include "calc/style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace zf::style {

void applyResult(QLabel *label)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(128, 0, 0));
    label->setPalette(p);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
}

void applyNote(QLabel *label)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(64, 64, 64));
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
