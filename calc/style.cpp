#include "calc/style.h"

#include <QLabel>
#include <QLineEdit>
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

} // namespace zf::style
