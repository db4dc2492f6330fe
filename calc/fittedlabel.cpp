#include "calc/fittedlabel.h"

#include <QEvent>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>

namespace zf {

const QChar FittedLabel::kMark(0x2026);

namespace {

// `line` shortened with the mark to `width` pixels; the mark alone where
// nothing more has room, so that a cut is never silent.
QString elided(const QFontMetrics &metrics, const QString &line, int width)
{
    if (metrics.horizontalAdvance(line) <= width)
        return line;
    const QString shortened = metrics.elidedText(line, Qt::ElideRight, std::max(width, 0));
    return shortened.contains(FittedLabel::kMark) ? shortened : QString(FittedLabel::kMark);
}

// The lines of `text` wrapped at `width` as the label wraps them.
QStringList wrappedLines(const QFont &font, const QString &text, int width)
{
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        bool any = false;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
            any = true;
        }
        layout.endLayout();
        if (!any)
            lines << QString();
    }
    return lines;
}

// Everything QLabel's measure of a plain or rich text reads from the label.
struct MeasureKey {
    QString text;
    QFont font;
    const QStyle *style = nullptr;
    int flags = 0;  // alignment, word wrap, text format, interaction, direction, buddy
    int margin = 0, indent = 0, frameWidth = 0, maximumWidth = 0;
    int dpi = 0;  // of the screen the label is on, which the font's metrics follow
    QMargins contents;
    QSize minimum;
    int width = 0;  // of a height for a width; -1 for the two size hints

    bool operator==(const MeasureKey &other) const
    {
        return text == other.text && font == other.font && style == other.style && flags == other.flags
               && margin == other.margin && indent == other.indent && frameWidth == other.frameWidth
               && maximumWidth == other.maximumWidth && dpi == other.dpi && contents == other.contents
               && minimum == other.minimum && width == other.width;
    }
};

size_t qHash(const MeasureKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.flags, key.margin, key.minimum.width(), key.minimum.height(),
                      key.width);
}

struct Measures {
    QSize hint, minimum;
};

// Bounded: a label whose text changes at every calculation would fill it.
constexpr qsizetype kMeasuresKept = 20000;

QHash<MeasureKey, Measures> &sizeMeasures()
{
    static QHash<MeasureKey, Measures> measures;
    return measures;
}

QHash<MeasureKey, int> &heightMeasures()
{
    static QHash<MeasureKey, int> measures;
    return measures;
}

// What fitsInPlace measures: a text's size in a font, or the rectangle a
// wrapped text takes in a place; the same for every label alike.
struct TextKey {
    QString text;
    QFont font;
    int dpi = 0;
    QRect place;     // of a wrapped text; empty for a text on its own lines
    int flags = -1;  // a wrapped text's alignment and wrapping

    bool operator==(const TextKey &other) const
    {
        return text == other.text && font == other.font && dpi == other.dpi && place == other.place
               && flags == other.flags;
    }
};

size_t qHash(const TextKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.place.width(), key.flags);
}

QHash<TextKey, QRect> &textMeasures()
{
    static QHash<TextKey, QRect> measures;
    return measures;
}

template <typename Key, typename Value, typename Compute>
Value remembered(QHash<Key, Value> &measures, const Key &key, Compute compute)
{
    if (auto found = measures.constFind(key); found != measures.constEnd())
        return *found;
    if (measures.size() >= kMeasuresKept)
        measures.clear();
    return *measures.insert(key, compute());
}

} // namespace

QSize textSize(const QFontMetrics &metrics, const QString &text)
{
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {width, int(lines.size()) * metrics.height()};
}

QRect visibleContentsRect(const QLabel *label)
{
    const int m = label->margin();
    QRect room = label->contentsRect().adjusted(m, m, -m, -m);
    // The controls that hold the label clip it to their own rectangles.
    for (const QWidget *holder = label->parentWidget(); holder; holder = holder->parentWidget()) {
        room &= QRect(label->mapFrom(holder, QPoint(0, 0)), holder->size());
        if (holder->isWindow())
            break;
    }
    return room;
}

FittedLabel::FittedLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

namespace {

MeasureKey measureKey(const QLabel *label, int width)
{
    label->ensurePolished();
    const int flags = int(label->alignment()) | (label->wordWrap() ? 1 << 16 : 0) | int(label->textFormat()) << 17
                      | int(label->textInteractionFlags()) << 20 | int(label->layoutDirection()) << 28
                      | (label->buddy() ? 1 << 30 : 0);
    return {label->text(), label->font(), label->style(), flags, label->margin(), label->indent(),
            label->frameWidth(), label->maximumWidth(), label->logicalDpiY(), label->contentsMargins(),
            label->minimumSize(), width};
}

bool measuresText(const QLabel *label) { return label->pixmap().isNull() && !label->movie(); }

// A label's size and least size, as a plain label measures them, remembered
// for every label alike.
Measures rememberedSizes(const QLabel *label)
{
    return remembered(sizeMeasures(), measureKey(label, -1), [label] {
        return Measures{label->QLabel::sizeHint(), label->QLabel::minimumSizeHint()};
    });
}

} // namespace

QSize FittedLabel::sizeHint() const
{
    return measuresText(this) ? rememberedSizes(this).hint : QLabel::sizeHint();
}

QSize FittedLabel::minimumSizeHint() const
{
    return measuresText(this) ? rememberedSizes(this).minimum : QLabel::minimumSizeHint();
}

int FittedLabel::heightForWidth(int width) const
{
    if (!measuresText(this))
        return QLabel::heightForWidth(width);
    return remembered(heightMeasures(), measureKey(this, width), [this, width] { return QLabel::heightForWidth(width); });
}

QRect FittedLabel::room() const { return visibleContentsRect(this); }

bool FittedLabel::fitsInPlace(const QRect &room) const
{
    const int m = margin();
    const QRect own = contentsRect().adjusted(m, m, -m, -m);
    if (m_lastFit && m_lastFit->room == room && m_lastFit->own == own && m_lastFit->alignment == alignment()
        && m_lastFit->wordWrap == wordWrap() && m_lastFit->direction == layoutDirection() && m_lastFit->text == text()
        && m_lastFit->font == font())
        return m_lastFit->fits;
    bool fits;
    if (wordWrap()) {
        const int flags = int(alignment()) | Qt::TextWordWrap;
        const QRect needed = remembered(textMeasures(), TextKey{text(), font(), logicalDpiY(), own, flags},
                                        [&] { return fontMetrics().boundingRect(own, flags, text()); });
        fits = room.contains(needed) || (needed.isEmpty() && room.isValid());
    } else {
        const QSize size = remembered(textMeasures(), TextKey{text(), font(), logicalDpiY(), {}, -1}, [&] {
                               return QRect(QPoint(0, 0), textSize(fontMetrics(), text()));
                           }).size();
        const QRect placed = QStyle::alignedRect(layoutDirection(), alignment(), size, own);
        fits = placed.left() >= room.left() && placed.right() <= room.right();
    }
    m_lastFit = Fit{text(), font(), room, own, alignment(), layoutDirection(), wordWrap(), fits};
    return fits;
}

QStringList FittedLabel::shownLines(const QRect &room) const
{
    if (fitsInPlace(room))
        return {text()};
    const QFontMetrics metrics = fontMetrics();
    if (wordWrap()) {
        QStringList lines = wrappedLines(font(), text(), room.width());
        const int fitting = std::max(1, room.height() / std::max(1, metrics.lineSpacing()));
        if (lines.size() <= fitting)
            return lines;
        // The last line that has room takes the rest of the text, shortened.
        const QString rest = lines.mid(fitting - 1).join(QLatin1Char(' '));
        lines = lines.mid(0, fitting - 1);
        lines << elided(metrics, rest, room.width()).trimmed();
        return lines;
    }
    QStringList lines = text().split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = elided(metrics, line, room.width());
    return lines;
}

QString FittedLabel::shownText() const
{
    if (text().isEmpty())
        return {};
    return shownLines(room()).join(QLatin1Char('\n'));
}

void FittedLabel::updateToolTip()
{
    QString tip = m_ownTip;
    if (!text().isEmpty() && !showsWholeText())
        tip = m_ownTip.isEmpty() ? text() : text() + QLatin1Char('\n') + m_ownTip;
    if (tip == toolTip())
        return;
    m_settingTip = true;
    setToolTip(tip);
    m_settingTip = false;
}

bool FittedLabel::event(QEvent *event)
{
    // Another screen or style measures the same text and font otherwise.
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::StyleChange)
        m_lastFit.reset();
    if (event->type() == QEvent::ToolTipChange && !m_settingTip)
        m_ownTip = toolTip();
    else if (event->type() == QEvent::ToolTip)
        updateToolTip();
    return QLabel::event(event);
}

void FittedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateToolTip();
}

void FittedLabel::paintEvent(QPaintEvent *event)
{
    updateToolTip();
    if (text().isEmpty() || !pixmap().isNull())
        return QLabel::paintEvent(event);
    const QRect visible = room();
    if (fitsInPlace(visible))
        return QLabel::paintEvent(event);  // selection and all as usual
    // A shortened text fills its room; a text as wide as the room but placed
    // partly outside it is drawn inside it.
    QPainter painter(this);
    if (!wordWrap() && painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Picture) {
        // Recorded for a printed page: the page carries the whole text, in a
        // smaller font where the room needs it, never the mark.
        QFont smaller = font();
        const QSize needed = textSize(fontMetrics(), text());
        const double scale = std::min({1.0, double(visible.width()) / std::max(1, needed.width()),
                                       double(visible.height()) / std::max(1, needed.height())});
        if (smaller.pointSizeF() > 0)
            smaller.setPointSizeF(smaller.pointSizeF() * scale);
        else
            smaller.setPixelSize(std::max(1, int(smaller.pixelSize() * scale)));
        painter.setFont(smaller);
        style()->drawItemText(&painter, visible, int(alignment() & ~Qt::AlignJustify), palette(), isEnabled(),
                              text(), foregroundRole());
        return;
    }
    style()->drawItemText(&painter, visible, int(alignment() & ~Qt::AlignJustify), palette(), isEnabled(),
                          shownLines(visible).join(QLatin1Char('\n')), foregroundRole());
}

} // namespace zf
