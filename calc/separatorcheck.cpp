#include "calc/separatorcheck.h"

#include "calc/drawing.h"
#include "calc/grouping.h"
#include "calc/numbers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

namespace zf {

namespace {

// A paint device that keeps the texts painted on it and nothing else: a
// drawing rendered on it tells what its legends painted in place say.
class TextRecorder : public QPaintEngine
{
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    // The shapes are no texts (the defaults would call one another for ever).
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawLines(const QLineF *, int) override {}
    void drawLines(const QLine *, int) override {}
    void drawRects(const QRectF *, int) override {}
    void drawRects(const QRect *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawPoints(const QPointF *, int) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTextItem(const QPointF &, const QTextItem &item) override { texts << item.text(); }
    Type type() const override { return QPaintEngine::User; }
    QStringList texts;
};

class TextDevice : public QPaintDevice
{
public:
    explicit TextDevice(QSize size) : m_size(size) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QStringList texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmNumColors: return 1 << 24;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    mutable TextRecorder m_engine;
};

QStringList paintedTexts(const QWidget *drawing)
{
    TextDevice device(drawing->size());
    // Its own painting only: the legends placed on it are labels, read as such.
    const_cast<QWidget *>(drawing)->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    return device.texts();
}

QString plainText(const QString &text, Qt::TextFormat format)
{
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    return text;
}

// A caption's access key mark ("&Calcola") is no character of it.
QString withoutAccessMark(QString caption)
{
    caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QChar(1), QLatin1Char('&'));
}

// The texts a user reads in a control, as the control holds them whole.
QStringList shownTexts(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->pixmap().isNull() ? QStringList{plainText(label->text(), label->textFormat())} : QStringList{};
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return {withoutAccessMark(button->text())};
    if (const auto *frame = qobject_cast<const QGroupBox *>(w))
        return {withoutAccessMark(frame->title())};
    if (const auto *list = qobject_cast<const QComboBox *>(w)) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        return entries;
    }
    if (const auto *view = qobject_cast<const QAbstractItemView *>(w)) {
        QStringList entries;
        if (const QAbstractItemModel *model = view->model())
            for (int row = 0; row < model->rowCount(); ++row)
                entries << model->data(model->index(row, 0)).toString();
        return entries;
    }
    if (const auto *field = qobject_cast<const QLineEdit *>(w))
        // Input fields hold what the user typed, always with the point.
        return field->isReadOnly() ? QStringList{field->text()} : QStringList{};
    if (dynamic_cast<const Drawing *>(w))
        return paintedTexts(w);
    return {};
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool isSeparator(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',') || QString(c) == regional().groupSeparator
           || QString(c) == regional().decimalSeparator;
}

// Whether the number that starts at `at` is part of a name or of something
// other than a quantity: written right after a letter ("E12", "RG58",
// "T-200", "FT-240", the exponent of "1,5E-03"), or a ratio, a time or a
// date ("1:4", "12:30", "14/12/2026").
bool notAQuantity(const QString &text, int at, int end)
{
    int before = at - 1;
    if (before >= 0 && (text[before] == QLatin1Char('-') || text[before] == QLatin1Char('+')
                        || text[before] == QLatin1Char('/')))
        --before;
    if (before >= 0 && text[before].isLetter())
        return true;
    auto joinsDigits = [&](int i, int step) {
        const int next = i + step;
        return i >= 0 && i < text.size() && (text[i] == QLatin1Char(':') || text[i] == QLatin1Char('/'))
               && next >= 0 && next < text.size() && isDigit(text[next]);
    };
    if (joinsDigits(at - 1, -1) || joinsDigits(end, 1))
        return true;
    // A version: "versione 1.2.0", "version 1.2", "vers. 2.16".
    const QString lead = text.left(at).trimmed().toLower();
    static const QRegularExpression version(QStringLiteral("\\bvers(ion|ione|\\.)(\\s+corrente)?\\s*:?$"));
    if (version.match(lead).hasMatch())
        return true;
    // A regulator's type standing alone ("7805", "7912").
    static const QRegularExpression regulator(QStringLiteral("^\\s*7[89]\\d\\d\\s*$"));
    if (regulator.match(text).hasMatch())
        return true;
    // A type written with a blank after its letters: the cables "RG 213" and
    // "H 1000", the capacitors' coefficient "N 1500", the toroids "T 200".
    static const QRegularExpression typeCode(QStringLiteral("(^|[^A-Za-z])(RG|H|N|P|NP|T|FT) ?$"));
    return typeCode.match(text.left(at)).hasMatch();
}

QString describeNumber(const QString &number)
{
    const RegionalSettings &r = regional();
    const QString decimal = r.decimalSeparator, group = r.groupSeparator;
    const QString other = decimal == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
    auto wrongDecimal = [&] {
        return QStringLiteral("\"%1\" has the decimal separator \"%2\"; the regional one is \"%3\"")
            .arg(number, other, decimal);
    };
    const QStringList halves = number.split(decimal);
    if (halves.size() > 2)
        return wrongDecimal();
    const QString whole = halves[0];
    if (halves.size() == 2 && halves[1].contains(QRegularExpression(QStringLiteral("\\D"))))
        return wrongDecimal();
    if (whole.contains(other) && other != group)
        return wrongDecimal();
    const QStringList groups = whole.split(group);
    if (groups.size() == 1) {
        // A year ("DEL 1978") is written ungrouped; a quantity of that size
        // ungrouped passes as well, the one blind spot of this rule.
        const bool year = halves.size() == 1 && whole.size() == 4 && whole.toInt() >= 1800 && whole.toInt() < 2100;
        if (whole.size() >= groupedFromDigits() && !whole.startsWith(QLatin1Char('0')) && !year)
            return QStringLiteral("\"%1\" has no grouping separator; the regional settings group its whole part with \"%2\"")
                .arg(number, group);
        return {};
    }
    const bool wellGrouped = !groups[0].isEmpty() && groups[0].size() <= 3 && !groups[0].startsWith(QLatin1Char('0'))
                             && std::all_of(groups.begin() + 1, groups.end(), [](const QString &g) { return g.size() == 3; });
    if (!wellGrouped)
        return wrongDecimal();
    if (whole.size() - (groups.size() - 1) < groupedFromDigits())
        return QStringLiteral("\"%1\" is grouped; the regional settings do not group so few digits").arg(number);
    return {};
}

} // namespace

namespace {

// Every number of the text, with the fault of the first that has one.
struct NumbersRead {
    QStringList withSeparator;
    QString fault;
};

NumbersRead readNumbers(const QString &text)
{
    NumbersRead read;
    int i = 0;
    while (i < text.size()) {
        // A number starts at a digit, or at a separator before one (".5").
        const bool leadingSeparator = isSeparator(text[i]) && i + 1 < text.size() && isDigit(text[i + 1])
                                      && (i == 0 || !text[i - 1].isLetterOrNumber());
        if (!isDigit(text[i]) && !leadingSeparator) {
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < text.size() && (isDigit(text[end]) || isSeparator(text[end])))
            ++end;
        int last = end;
        // A separator after the last digit ends a sentence or a list, or is
        // left hanging: not a matter of the regional format.
        while (last > i && isSeparator(text[last - 1]))
            --last;
        const QString number = text.mid(i, last - i);
        if (!notAQuantity(text, i, last)) {
            if (read.fault.isEmpty())
                read.fault = describeNumber(number);
            if (std::any_of(number.begin(), number.end(), isSeparator))
                read.withSeparator << number;
        }
        i = end;
    }
    return read;
}

} // namespace

QString numberOutOfRegionalFormat(const QString &text) { return readNumbers(text).fault; }

QString numberNotInRegionalFormat(const QWidget *window, NumbersSeen *seen)
{
    QList<const QWidget *> controls{window};
    for (const QWidget *w : window->findChildren<QWidget *>())
        if (w->isVisibleTo(window))
            controls << w;
    const QString decimal = regional().decimalSeparator;
    QString fault;
    for (const QWidget *w : controls) {
        const QString name = w->objectName().isEmpty()
                                 ? QStringLiteral("a control of %1").arg(w->metaObject()->className())
                                 : w->objectName();
        const QStringList texts = w == window ? QStringList{window->windowTitle()} : shownTexts(w);
        for (const QString &text : texts) {
            const NumbersRead read = readNumbers(text);
            if (fault.isEmpty() && !read.fault.isEmpty())
                fault = QStringLiteral("%1 shows \"%2\": %3").arg(name, text, read.fault);
            if (!seen || w->objectName().isEmpty())
                continue;
            for (const QString &number : read.withSeparator) {
                const QString key = window->objectName() + QLatin1Char('/') + name + QLatin1Char(' ') + number;
                for (const auto &[otherDecimal, numbers] : seen->byDecimalSeparator)
                    if (fault.isEmpty() && otherDecimal != decimal && numbers.count(key))
                        fault = QStringLiteral("%1 shows \"%2\": \"%3\" stands alike under settings whose decimal "
                                               "separator is \"%4\"; a number in the regional format changes with them")
                                    .arg(name, text, number, otherDecimal);
                seen->byDecimalSeparator[decimal].insert(key);
            }
        }
    }
    return fault;
}

} // namespace zf
