#include "calc/cutcheck.h"

#include "calc/drawing.h"
#include "calc/fittedlabel.h"
#include "calc/settling.h"

#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>
#include <optional>

namespace zf {

namespace {

// Antialiased edges fade out; a pixel counts as ink from half its strength.
constexpr int kInkAlpha = 128;

QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QStringLiteral("a label") : w->objectName();
}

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

// What a fitted label shows, when each of its lines lies within the room.
std::optional<QString> shownInRoom(const QLabel *label, const QRect &room)
{
    const auto *fitted = qobject_cast<const FittedLabel *>(label);
    if (!fitted)
        return std::nullopt;  // a plain label draws its text in place, cut
    const QString shown = fitted->shownText();
    const QFontMetrics metrics = label->fontMetrics();
    const QStringList lines = shown.split(QLatin1Char('\n'));
    if (!std::all_of(lines.begin(), lines.end(),
                     [&](const QString &line) { return metrics.horizontalAdvance(line) <= room.width(); }))
        return std::nullopt;
    return shown;
}

QString withoutBlanks(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// True when a fitted label shows all of its text inside the room, on lines
// of its own where a word is longer than the room.
bool showsAllWithinRoom(const QLabel *label, const QRect &room)
{
    const std::optional<QString> shown = shownInRoom(label, room);
    return shown && withoutBlanks(*shown) == withoutBlanks(label->text());
}

// True when what the label shows lies within the room and is either all of
// its text or carries the mark.
bool shownWithinRoom(const QLabel *label, const QRect &room)
{
    const std::optional<QString> shown = shownInRoom(label, room);
    return shown && (shown->contains(FittedLabel::kMark) || withoutBlanks(*shown) == withoutBlanks(label->text()));
}

// Labels shown whose text the window lays out itself, with their room.
template <typename Accept>
QString firstLabelFailing(const QWidget *window, Accept accept)
{
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            continue;  // laid out as a document of its own
        const QRect room = visibleContentsRect(label);
        if (accept(label, room))
            continue;
        return QStringLiteral("%1 cuts \"%2\"%3 (room %4 pixels wide)")
            .arg(nameOf(label), label->text(),
                 shownWithinRoom(label, room) ? QStringLiteral(" with a mark") : QStringLiteral(" without a mark"))
            .arg(std::max(room.width(), 0));
    }
    return {};
}

// What `widget` paints by itself, children and background left out, on a
// transparent image: every pixel with colour is its ink.
QImage inkOf(const QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const_cast<QWidget *>(widget)->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The smallest rectangle around the ink of the label's text, in the label.
QRect textInk(const QLabel *label)
{
    const QImage ink = inkOf(label);
    QRect box;
    for (int y = 0; y < ink.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(ink.constScanLine(y));
        for (int x = 0; x < ink.width(); ++x)
            if (qAlpha(line[x]) >= kInkAlpha)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

// The first pixel of ink in `area` of a drawing that is a line: a legend may
// stand on a surface filled in one colour, as on the body of a part, but not
// on a line or an edge.
std::optional<QPoint> lineUnder(const QImage &drawn, const QRect &area)
{
    std::optional<QPoint> firstInk;
    bool oneFill = true;
    const QRgb fill = drawn.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (line[x] != fill)
                oneFill = false;
            if (!firstInk && qAlpha(line[x]) >= kInkAlpha)
                firstInk = QPoint(x, y);
        }
    }
    return firstInk && !oneFill ? firstInk : std::nullopt;
}

} // namespace

QString labelCutWithoutMark(const QWidget *window)
{
    return firstLabelFailing(window, [](const QLabel *label, const QRect &room) {
        return wholeTextFits(label, room) || shownWithinRoom(label, room);
    });
}

QString labelNotWhole(const QWidget *window)
{
    return firstLabelFailing(window, [](const QLabel *label, const QRect &room) {
        return wholeTextFits(label, room) || showsAllWithinRoom(label, room);
    });
}

QString legendOnDrawnLine(const QWidget *window)
{
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        const auto *drawing = dynamic_cast<const Drawing *>(w);
        if (!drawing || !drawing->isVisibleTo(window))
            continue;
        QImage drawn;
        for (const QLabel *legend : drawing->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            if (!legend->isVisibleTo(window) || legend->text().isEmpty())
                continue;
            const QRect text = textInk(legend).translated(legend->pos()).intersected(drawing->rect());
            if (text.isEmpty())
                continue;
            if (drawn.isNull())
                drawn = inkOf(drawing);
            if (const std::optional<QPoint> at = lineUnder(drawn, text))
                return QStringLiteral("%1 \"%2\" lies on a line of %3 at (%4, %5)")
                    .arg(nameOf(legend), legend->text(), drawing->objectName())
                    .arg(at->x() - legend->x())
                    .arg(at->y() - legend->y());
        }
    }
    return {};
}

QString windowNarrowerThanCaption(const QWidget *window)
{
    const int needed = captionWidth(window);
    if (window->width() >= needed)
        return {};
    return QStringLiteral("%1 is %2 pixels wide; its caption \"%3\" needs %4")
        .arg(window->objectName())
        .arg(window->width())
        .arg(window->windowTitle())
        .arg(needed);
}

} // namespace zf
