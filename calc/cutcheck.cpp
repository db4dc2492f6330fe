#include "calc/cutcheck.h"

#include "calc/fittedlabel.h"

#include <QLabel>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>

namespace zf {

namespace {

// True when the whole text of `label` lies inside the room it has.
bool wholeTextFits(const QLabel *label, const QRect &room)
{
    const int m = label->margin();
    const QRect own = label->contentsRect().adjusted(m, m, -m, -m);
    const QFontMetrics metrics = label->fontMetrics();
    if (label->wordWrap())
        return room.contains(metrics.boundingRect(own, int(label->alignment()) | Qt::TextWordWrap, label->text()));
    const QRect placed = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                             textSize(metrics, label->text()), own);
    return placed.left() >= room.left() && placed.right() <= room.right();
}

// True when what the label shows lies within the room, line by line, and is
// either its whole text, which a fitted label draws inside its room, or
// carries the mark.
bool shownWithinRoom(const QLabel *label, const QRect &room)
{
    const auto *fitted = qobject_cast<const FittedLabel *>(label);
    if (!fitted)
        return false;  // a plain label draws its text in place, cut
    const QString shown = fitted->shownText();
    if (shown != label->text() && !shown.contains(FittedLabel::kMark))
        return false;
    const QFontMetrics metrics = label->fontMetrics();
    const QStringList lines = shown.split(QLatin1Char('\n'));
    return std::all_of(lines.begin(), lines.end(),
                       [&](const QString &line) { return metrics.horizontalAdvance(line) <= room.width(); });
}

} // namespace

QString labelCutWithoutMark(const QWidget *window)
{
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            continue;  // laid out as a document of its own
        const QRect room = visibleContentsRect(label);
        if (wholeTextFits(label, room) || shownWithinRoom(label, room))
            continue;
        const QString name = label->objectName().isEmpty() ? QStringLiteral("a label") : label->objectName();
        return QStringLiteral("%1 cuts \"%2\" without a mark (room %3 pixels wide)")
            .arg(name, label->text())
            .arg(std::max(room.width(), 0));
    }
    return {};
}

} // namespace zf
