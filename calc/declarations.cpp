#include "calc/declarations.h"

#include "calc/accessibility.h"
#include "calc/copying.h"
#include "calc/drawing.h"
#include "calc/fittedlabel.h"
#include "calc/focuspolicy.h"
#include "calc/numberfield.h"
#include "calc/settling.h"
#include "calc/style.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QIcon>
#include <QPainter>
#include <QPushButton>

namespace zf::controls {

namespace {
const char *const kResult = "zfResult";
}

bool isResult(const QWidget *control) { return control->property(kResult).toBool(); }

void markCalculateCommand(QAbstractButton *button) { button->setProperty("zfCalculates", true); }
bool isCalculateCommand(const QAbstractButton *button) { return button->property("zfCalculates").toBool(); }

QLabel *makeLabel(QWidget *parent, const Id &name, const Caption &caption, const Tip &tip)
{
    // A text longer than its place is shortened with a mark, never cut silently.
    auto *l = declareControl(new FittedLabel(caption.text, parent), name, tip);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel *makeResult(QWidget *parent, const Id &name, const Caption &caption, const Tip &tip,
                   std::function<void()> copyAll)
{
    QLabel *l = makeLabel(parent, name, caption, tip);
    style::applyResult(l);
    l->setProperty(kResult, true);
    copying::makeCopyable(l, std::move(copyAll));
    // Room for a value of twelve characters before any is shown.
    reserveWidth(l, l->fontMetrics().horizontalAdvance(QString(12, QLatin1Char('0'))));
    return l;
}

QLabel *makeNote(QWidget *parent, const Id &name, const Caption &text)
{
    QLabel *l = makeLabel(parent, name, text, {});
    l->setWordWrap(true);
    style::applyNote(l);
    return l;
}

QLabel *makeHint(QWidget *parent, const Id &name, const Caption &text)
{
    QLabel *l = makeNote(parent, name, text);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QLineEdit *makeField(QWidget *parent, const Id &name, const Text &text, const Tip &tip)
{
    auto *f = declareControl(new NumberField(text.text, parent), name, tip);
    f->setFixedWidth(style::fieldWidth(f));
    return f;
}

namespace {

QPushButton *setUpButton(QPushButton *b)
{
    b->setAutoDefault(false);
    b->setMinimumWidth(style::kMinimumButtonWidth);
    FocusPolicy::pressOnEnter(b);
    return b;
}

// A picture alone shows no focus, and the style marks a button's focus only
// after a key has moved it: a window that opens with the focus here would
// close at Space with nothing on screen saying so. A frame in the highlight
// colour shows it, however the focus came.
class PictureButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPushButton::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(3, 3, -3, -3));
    }
};

} // namespace

QPushButton *makeButton(QWidget *parent, const Id &name, const Caption &caption, const Tip &tip)
{
    auto *b = declareControl(new QPushButton(caption.text, parent), name, tip);
    // A caption spaced out for the eye is no string of letters to the ear.
    if (const QString spoken = accessibility::spokenCaption(caption.text); spoken != caption.text)
        b->setAccessibleName(spoken);
    return setUpButton(b);
}

QPushButton *makePictureButton(QWidget *parent, const Id &name, const QString &picture, const Tip &tip)
{
    QPushButton *b = setUpButton(declareControl(new PictureButton(parent), name, tip));
    b->setIcon(QIcon(picture));
    // As high as a button with a caption, so that the bar's buttons line up.
    const int side = b->fontMetrics().height();
    b->setIconSize(QSize(side, side));
    b->setAccessibleName(accessibility::spokenCaption(tip.text));
    return b;
}

QGroupBox *makeFrame(QWidget *parent, const Id &name, const Caption &caption, const Tip &tip)
{
    return declareControl(new QGroupBox(caption.text, parent), name, tip);
}

QComboBox *makeList(QWidget *parent, const Id &name, const Placeholder &placeholder, const Tip &tip)
{
    auto *c = declareControl(new QComboBox(parent), name, tip);
    c->setPlaceholderText(placeholder.text);
    // The text a list shows before a choice is its caption, in the text's own
    // colour: grey would look disabled.
    QPalette palette = c->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setBrush(group, QPalette::PlaceholderText, palette.brush(group, QPalette::ButtonText));
    c->setPalette(palette);
    c->setMaxVisibleItems(20);
    // As wide as the longest entry, whichever is chosen.
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

Drawing *makeDrawing(QWidget *parent, const Id &name, QSize twips, std::function<void(QPainter &)> paint)
{
    return declareControl(new Drawing(twips, std::move(paint), parent), name, {});
}

QGridLayout *makeRuledTable(QWidget *parent, const Id &name)
{
    auto *table = declareControl(new QFrame(parent), name);
    table->setAutoFillBackground(true);
    QPalette rules = table->palette();
    rules.setColor(QPalette::Window, rules.color(QPalette::Mid));
    table->setPalette(rules);
    auto *cells = new QGridLayout(table);
    cells->setSpacing(1);
    cells->setContentsMargins(1, 1, 1, 1);
    return cells;
}

} // namespace zf::controls
