#include "calc/numberfield.h"

#include "calc/numbers.h"
#include "calc/style.h"

#include <QCoreApplication>
#include <QAction>
#include <QAccessible>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace zf {

namespace {

// On the clipboard beside a text copied out of a numeric field.
const QString kFieldText = QStringLiteral("application/x-zefirante-field-text");

// Whether a menu entry's trigger runs one of the field's own slots (given as
// "copy()"); the connection is made anew, so that what is connected after it
// runs after the slot.
bool runsSlot(QAction *action, QLineEdit *field, const char *slot)
{
    const QByteArray method = QByteArray("1") + slot;  // what the SLOT() macro writes
    if (!QObject::disconnect(action, SIGNAL(triggered()), field, method.constData()))
        return false;
    QObject::connect(action, SIGNAL(triggered()), field, method.constData());
    return true;
}

// The value read, written as a field takes it: the point, no grouping.
QString plainText(double value)
{
    QString text = formatGeneral(value);
    text.replace(regional().decimalSeparator, QStringLiteral("."));
    text.replace(regional().negativeSign, QStringLiteral("-"));
    return text;
}

} // namespace

QString pastedNumber(const QString &pasted)
{
    const QString text = pasted.trimmed();
    if (text.isEmpty())
        return pasted;
    const RegionalSettings &r = regional();
    const QString sign = QStringLiteral("(?<sign>%1|-)?").arg(QRegularExpression::escape(r.negativeSign));
    // Grouped digits never start with a zero: "0.005" is no Italian thousand.
    const QString whole = QStringLiteral("(?<whole>[1-9]\\d{0,2}(?:%1\\d{3})+|\\d*)")
                              .arg(QRegularExpression::escape(r.groupSeparator));
    const QString fraction = QStringLiteral("(?:%1(?<fraction>\\d*))?").arg(QRegularExpression::escape(r.decimalSeparator));
    const QString exponent = QStringLiteral("(?<exponent>[Ee][+-]?\\d+)?");
    const QRegularExpression number(QLatin1Char('^') + sign + whole + fraction + exponent + QLatin1Char('$'));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch() || (m.captured(u"whole").isEmpty() && m.captured(u"fraction").isEmpty()))
        return pasted;
    QString plain = m.captured(u"sign").isEmpty() ? QString() : QStringLiteral("-");
    plain += m.captured(u"whole").remove(r.groupSeparator);
    if (!m.captured(u"fraction").isEmpty())
        plain += QLatin1Char('.') + m.captured(u"fraction");
    plain += m.captured(u"exponent");
    return plain;
}

QString partialReadingTip(const QString &text)
{
    QString value;
    try {
        value = plainText(parseLeadingNumber(text));
    } catch (const ArithmeticFault &) {
        value = QCoreApplication::translate("numberfield", "un numero troppo grande");
    }
    return QCoreApplication::translate("numberfield", "letto come %1").arg(value);
}

NumberValidator::State NumberValidator::validate(QString &input, int &position) const
{
    const QString &separator = regional().decimalSeparator;
    if (m_writing || separator == QLatin1String("."))
        return Acceptable;
    // What came in ends at the cursor and starts where the text kept before it
    // ends: a separator typed alone is just that one character.
    const qsizetype end = std::min<qsizetype>(position, input.size());
    qsizetype start = 0;
    while (start < end && start < m_previous.size() && input[start] == m_previous[start])
        ++start;
    if (input.mid(start, end - start) == separator)
        input.replace(start, separator.size(), QStringLiteral("."));  // as long as the point: the cursor stays
    return Acceptable;
}

QString NumberValidator::readingMark(const QString &text)
{
    return readsWhole(text) ? QString() : partialReadingTip(text);
}

void replaceAsTyped(QLineEdit *field, const QString &text)
{
    if (field->text() == text)
        return;
    field->selectAll();
    if (text.isEmpty())
        field->del();
    else
        field->insert(text);
}

NumberField::NumberField(const QString &text, QWidget *parent)
    : QLineEdit(text, parent), m_validator(new NumberValidator(this))
{
    setValidator(m_validator);
    // Typed, pasted or written by the window: the mark follows every change.
    connect(this, &QLineEdit::textChanged, this, &NumberField::updateMark);
    updateMark();
}

void NumberField::holdFreeText()
{
    m_numeric = false;
    setValidator(nullptr);
    updateMark();
}

void NumberField::write(const QString &text)
{
    m_readAs.clear();
    m_readAsText = QString();
    m_validator->setWriting(true);
    setText(text);
    m_validator->setWriting(false);
}

bool NumberField::event(QEvent *event)
{
    // A tool tip given by the window is the field's own: kept for when the
    // text reads whole again.
    if (event->type() == QEvent::ToolTipChange && !m_settingTip) {
        m_ownTip = toolTip();
        if (m_marked)
            showTip(partialReadingTip(text()));
    }
    return QLineEdit::event(event);
}

void NumberField::keyPressEvent(QKeyEvent *event)
{
    if (m_numeric && (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut))) {
        const bool copies = hasSelectedText();  // otherwise the clipboard keeps what it held
        QLineEdit::keyPressEvent(event);
        if (copies)
            tagCopiedText(QClipboard::Clipboard);
        return;
    }
    if (m_numeric && !isReadOnly()) {
        if (event->matches(QKeySequence::Paste)
            || (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier)) {
            pasteFrom(QClipboard::Clipboard);
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
    tagSelectedText();
}

void NumberField::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_numeric && !isReadOnly() && event->button() == Qt::MiddleButton
        && QGuiApplication::clipboard()->supportsSelection() && rect().contains(event->position().toPoint())) {
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    tagSelectedText();
}

void NumberField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (m_numeric) {
        // The menu's entries are known by the plain slots they are connected
        // to, whichever way the toolkit connected them.
        for (QAction *action : menu->actions()) {
            if (disconnect(action, &QAction::triggered, this, &QLineEdit::paste)
                || disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
                connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
            else if (runsSlot(action, this, "copy()") || runsSlot(action, this, "cut()"))
                connect(action, &QAction::triggered, this, [this] { tagCopiedText(QClipboard::Clipboard); });  // after the copy
        }
    }
    menu->popup(event->globalPos());
    event->accept();
}

void NumberField::dropEvent(QDropEvent *event)
{
    // A text dragged within the field is the field's own.
    const QMimeData *data = event->mimeData();
    if (!m_numeric || isReadOnly() || event->source() == this || !data || !data->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData converted;
    converted.setText(entered(data->text(), data->hasFormat(kFieldText)));
    QDropEvent drop(event->position(), event->possibleActions(), &converted, event->buttons(), event->modifiers());
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
    updateMark();
}

void NumberField::inputMethodEvent(QInputMethodEvent *event)
{
    // A commit of several characters comes in at once, as a paste does.
    if (!m_numeric || isReadOnly() || event->commitString().size() < 2) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent converted(event->preeditString(), event->attributes());
    converted.setCommitString(entered(event->commitString(), false), event->replacementStart(),
                              event->replacementLength());
    QLineEdit::inputMethodEvent(&converted);
    event->setAccepted(converted.isAccepted());
    updateMark();
}

void NumberField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (m_marked) {
        QPainter painter(this);
        style::paintPartialReadingMark(painter, rect(), palette());
    }
}

void NumberField::pasteFrom(QClipboard::Mode mode)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QString pasted = clipboard->text(mode);
    if (pasted.isEmpty())
        return;
    const QMimeData *data = clipboard->mimeData(mode);
    insert(entered(pasted, data && data->hasFormat(kFieldText)));
    updateMark();
}

QString NumberField::entered(const QString &pasted, bool fromAField)
{
    m_readAs.clear();
    m_readAsText = QString();
    if (fromAField)
        return pasted;
    const QString plain = pastedNumber(pasted);
    // "1.250" from outside reads whole as 1.25 but enters as 1250: the user
    // sees which.
    if (plain != pasted && readsWhole(pasted) && parseLeadingNumber(pasted) != parseLeadingNumber(plain))
        m_readAs = partialReadingTip(plain);
    return plain;
}

void NumberField::tagCopiedText(QClipboard::Mode mode)
{
    // A field's text is already written as fields take it ("14.200" is 14.2
    // MHz): tagged, so that pasting it elsewhere does not read it as grouped.
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString copied = clipboard->text(mode);
    const QMimeData *current = clipboard->mimeData(mode);
    if (copied.isEmpty() || (current && current->hasFormat(kFieldText)))
        return;
    auto *data = new QMimeData;
    data->setText(copied);
    data->setData(kFieldText, QByteArray());
    clipboard->setMimeData(data, mode);
}

void NumberField::tagSelectedText()
{
    // Where selecting copies to the selection clipboard, what this field
    // selected is a field's text too.
    if (m_numeric && hasSelectedText() && QGuiApplication::clipboard()->supportsSelection()
        && QGuiApplication::clipboard()->text(QClipboard::Selection) == selectedText())
        tagCopiedText(QClipboard::Selection);
}

void NumberField::updateMark()
{
    m_validator->setPrevious(text());
    // A paste read otherwise than it looks stays marked while its text stands.
    if (!m_readAs.isEmpty() && m_readAsText.isNull())
        m_readAsText = text();
    else if (!m_readAs.isEmpty() && text() != m_readAsText)
        m_readAs.clear();
    if (m_readAs.isEmpty())
        m_readAsText = QString();
    const QString mark = !m_numeric ? QString() : !m_readAs.isEmpty() ? m_readAs : NumberValidator::readingMark(text());
    const bool marked = !mark.isEmpty();
    if (marked)
        showTip(mark);
    else if (m_marked)
        showTip(m_ownTip);
    if (marked != m_marked || (marked && accessibleDescription() != mark)) {
        if (marked && !m_marked)
            m_ownDescription = accessibleDescription();
        m_marked = marked;
        describe(marked ? mark : m_ownDescription);
        update();
    }
}

// A screen reader hears the mark as the field's description when it comes.
void NumberField::describe(const QString &description)
{
    if (accessibleDescription() == description)
        return;
    setAccessibleDescription(description);
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void NumberField::showTip(const QString &tip)
{
    m_settingTip = true;
    setToolTip(tip);
    m_settingTip = false;
}

} // namespace zf
