/*
 * Shows the contact potentials of eleven materials against copper as a ListSheet list and draws
 * each entry in three aligned columns. entries() translates the table at run time. split() cuts
 * each entry at its first run of blanks into material, sign and volts. ColumnsDelegate measures
 * those parts over all its entries to fix three column widths, then paints each row's parts into
 * them. The constructor gives the delegate the same translated entries it passes to ListSheet.
 */
#include "windows/misc/frmddpcontatto.h"

#include "calc/grouping.h"
#include "calc/windowregistry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QRegularExpression>
#include <QStyledItemDelegate>

#include <algorithm>

namespace zf {

namespace {
// The blanks between name and value line the values up on screen.
const char *const kEntries[] = {
    QT_TRANSLATE_NOOP("frmddpcontatto", "MAGNESIO        + 1,20"),
    QT_TRANSLATE_NOOP("frmddpcontatto", "ALLUMINIO        + 0,95"),
    QT_TRANSLATE_NOOP("frmddpcontatto", "ZINCO                + 0,78"),
    QT_TRANSLATE_NOOP("frmddpcontatto", "PIOMBO             + 0,54"),
    QT_TRANSLATE_NOOP("frmddpcontatto", "STAGNO            + 0,48"),
    QT_TRANSLATE_NOOP("frmddpcontatto", "FERRO               + 0,13"),
    QT_TRANSLATE_NOOP("frmddpcontatto", "MERCURIO        + 0,07"),
    QT_TRANSLATE_NOOP("frmddpcontatto", "RAME                    0,00"),
    QT_TRANSLATE_NOOP("frmddpcontatto", "ARGENTO          - 0,05"),
    QT_TRANSLATE_NOOP("frmddpcontatto", "ORO                    - 0,16"),
    QT_TRANSLATE_NOOP("frmddpcontatto", "PLATINO             - 0,24"),
};

// Each call translates the table afresh, in table order, so all three calls in the constructor
// give the same strings.
QStringList entries()
{
    QStringList shown;
    for (const char *entry : kEntries)
        shown << QCoreApplication::translate("frmddpcontatto", entry);
    return shown;
}
// An entry split where its blanks begin: the material, the sign and the volts.
struct Parts {
    QString name, sign, volts;
};
// For example, "MAGNESIO        + 1,20" gives "MAGNESIO", "+" and "1,20". "RAME
// 0,00" has no sign, so its sign stays empty. A translation with no double blank comes back whole
// as the name.
Parts split(const QString &entry)
{
    static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
    const qsizetype at = entry.indexOf(gap);
    if (at < 0)
        return {entry, {}, {}};
    QString value = entry.mid(at).trimmed();
    QString sign;
    if (value.startsWith(QLatin1Char('+')) || value.startsWith(QLatin1Char('-'))) {
        sign = value.left(1);
        value = value.mid(1).trimmed();
    }
    return {entry.left(at), sign, value};
}

// The list's entries in three columns at fixed stops: the blanks written in
// each entry line the values up only in the font they were counted for.
class ColumnsDelegate : public QStyledItemDelegate
{
public:
    ColumnsDelegate(const QStringList &entries, QObject *parent) : QStyledItemDelegate(parent), m_entries(entries) {}

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const Parts parts = split(o.text);
        // With the text emptied, the style draws only the row's background, selection and focus,
        // so the three columns drawn below are the only text.
        o.text.clear();
        const QWidget *view = option.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, p, view);
        const Stops s = stops(o.fontMetrics);
        const QRect r = o.rect.adjusted(kMargin, 0, -kMargin, 0);
        p->save();
        p->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const int flags = Qt::AlignVCenter | Qt::TextSingleLine;
        p->drawText(QRect(r.left(), r.top(), s.name, r.height()), flags | Qt::AlignLeft, parts.name);
        // The sign is centred in its column and the volts are right-aligned, so values with as
        // many digits line up their decimal commas.
        p->drawText(QRect(r.left() + s.name, r.top(), s.sign, r.height()), flags | Qt::AlignHCenter, parts.sign);
        p->drawText(QRect(r.left() + s.name + s.sign, r.top(), s.volts, r.height()), flags | Qt::AlignRight,
                    parts.volts);
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize base = QStyledItemDelegate::sizeHint(option, index);
        const Stops s = stops(option.fontMetrics);
        return {std::max(base.width(), s.name + s.sign + s.volts + 2 * kMargin), base.height()};
    }

private:
    static constexpr int kMargin = 6;
    struct Stops {
        int name = 0, sign = 0, volts = 0;
    };
    // The widths come from the widest name, sign and volts among all the entries in this font.
    // Three average characters of gap follow the names and one follows the signs. They are
    // measured again on every paint and size hint.
    Stops stops(const QFontMetrics &fm) const
    {
        Stops s;
        for (const QString &e : m_entries) {
            const Parts parts = split(e);
            s.name = std::max(s.name, fm.horizontalAdvance(parts.name));
            s.sign = std::max(s.sign, fm.horizontalAdvance(parts.sign));
            s.volts = std::max(s.volts, fm.horizontalAdvance(parts.volts));
        }
        s.name += 3 * fm.averageCharWidth();
        s.sign += fm.averageCharWidth();
        return s;
    }

    QStringList m_entries;
};

} // namespace

frmddpcontatto::frmddpcontatto()
    : ListSheet(tr("d.d.p. di CONTATTO"), {5475, 3705},
                tr("VALORI DELLA d.d.p. DI CONTATTO ED IL RELATIVO SEGNO DI ALCUNI MATERIALI RISPETTO "
                               "AL RAME, PRESO COME MATERIALE DI RIFERIMENTO"),
                "cbocontatto",
                QLatin1Char('"') + entries().first() + QLatin1Char('"'), entries(), QLatin1Char(','))
{
    // Parented to the box, so the box deletes it.
    m_box->setItemDelegate(new ColumnsDelegate(entries(), m_box));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmddpcontatto)
