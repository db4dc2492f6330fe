#include "calc/calculatorwindow.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/printing.h"
#include "calc/style.h"
#include "calc/twips.h"
#include "calc/windowregistry.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <cassert>
#include <exception>

namespace zf {

// ---- option groups -------------------------------------------------------

int OptionGroup::selected() const
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]->isChecked())
            return m_first + int(i);
    return -1;
}

void OptionGroup::select(int index) { (*this)[index]->setChecked(true); }

void OptionGroup::preselect(int index)
{
    m_silent = true;
    select(index);
    m_silent = false;
}

// Only the selected option (or the first, while none is) is a tab stop.
void OptionGroup::updateTabStop()
{
    const int current = std::max(selected() - m_first, 0);
    for (int i = 0; i < size(); ++i)
        m_buttons[std::size_t(i)]->setFocusPolicy(i == current ? Qt::StrongFocus : Qt::ClickFocus);
}

namespace {

// An option is selected by the focus only when a Tab, Shift-Tab or arrow key
// brings it there; focus coming back from another window or leaving a hidden
// control selects nothing, and a mouse press leaves that to the click itself.
class OptionFocusFilter : public QObject
{
public:
    OptionFocusFilter(CalculatorWindow *window, const std::vector<QRadioButton *> &group)
        : QObject(window), m_window(window), m_group(group) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *option = qobject_cast<QRadioButton *>(watched);
        if (!option)
            return false;  // being destroyed
        if (event->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (m_window->tabbing() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                && !option->isChecked())
                option->setChecked(true);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
            if (back || key == Qt::Key_Down || key == Qt::Key_Right) {
                moveWithinGroup(option, back);
                return true;
            }
        }
        return false;
    }

private:
    // The arrows go round the group's usable options and select the one reached.
    void moveWithinGroup(QRadioButton *from, bool back)
    {
        const auto n = int(m_group.size());
        const int at = int(std::find(m_group.begin(), m_group.end(), from) - m_group.begin());
        for (int step = 1; step < n; ++step) {
            QRadioButton *candidate = m_group[std::size_t(((back ? at - step : at + step) % n + n) % n)];
            if (candidate->isVisibleTo(m_window) && candidate->isEnabled()) {
                m_window->focusControl(candidate);
                return;
            }
        }
    }

    CalculatorWindow *m_window;
    std::vector<QRadioButton *> m_group;
};

// Enter and keypad Enter press a focused button, as Space does.
class EnterPressesButton : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                static_cast<QAbstractButton *>(watched)->click();
                return true;
            }
        }
        return false;
    }
};

bool isFocusableControl(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractButton *>(w)
           || qobject_cast<const QComboBox *>(w);
}

QMargins frameMarginsOf(const QWidget *w)
{
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QSize reservedSize(const QWidget *control, const QString &caption)
{
    const QFontMetrics fm(control->font());
    const QSize text = fm.size(0, caption);
    if (auto *b = qobject_cast<const QPushButton *>(control))
        return text + QSize(2 * fm.averageCharWidth() + 12, 12).expandedTo(b->sizeHint() - fm.size(0, b->text()));
    return text;
}

const char *const kReserved = "zfReserved";
const char *const kResult = "zfResult";

} // namespace

// ---- the window ----------------------------------------------------------

CalculatorWindow::CalculatorWindow(Kind kind, const QString &caption, QSize clientTwips)
    : QWidget(nullptr, Qt::Window), m_kind(kind), m_clientTwips(clientTwips)
{
    setWindowTitle(caption);
}

void CalculatorWindow::setFormName(const QString &form)
{
    m_form = form;
    setObjectName(form);
}

void CalculatorWindow::setBody(QLayout *content, ButtonBar bar)
{
    auto *body = new QVBoxLayout;
    body->addLayout(content, 1);
    if (bar.hint || !bar.buttons.empty())
        body->addSpacing(style::kBarGap);
    if (bar.hint)
        body->addWidget(bar.hint);
    if (!bar.buttons.empty()) {
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        for (QPushButton *b : bar.buttons)
            buttons->addWidget(b);
        body->addLayout(buttons);
    }
    setLayout(body);
}

namespace {

// Every control in the window's layouts keeps the size it has now, or the room
// it reserved, whatever it shows later.
void settleControls(QLayout *layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QLayout *inner = item->layout()) {
            settleControls(inner);
            continue;
        }
        QWidget *w = item->widget();
        if (!w)
            continue;
        if (w->layout())
            settleControls(w->layout());
        const QSize reserved = w->property(kReserved).toSize();
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->wordWrap())
                continue;  // a fixed text: its height follows the width it is given
            const QSize size = l->sizeHint().expandedTo(l->minimumSize()).expandedTo(reserved).expandedTo(
                QSize(0, l->fontMetrics().height()));
            // A result takes the room its place gives it and never widens the
            // window: a value too long for it is cut. Any other label keeps at
            // least its size and fills its cell, as a table's do.
            const bool isResult = l->property(kResult).toBool();
            QSizePolicy policy(isResult ? QSizePolicy::Ignored : QSizePolicy::Minimum, QSizePolicy::Fixed);
            policy.setRetainSizeWhenHidden(l->sizePolicy().retainSizeWhenHidden());
            l->setSizePolicy(policy);
            l->setMinimumWidth(size.width());
            l->setFixedHeight(size.height());
        } else if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)) {
            w->setFixedSize(w->sizeHint().expandedTo(w->minimumSize()).expandedTo(reserved));
        }
    }
}

} // namespace

void CalculatorWindow::settleLayout()
{
    if (m_settled || !layout())
        return;
    m_settled = true;
    // Sizes as the style gives them, hidden controls included.
    ensurePolished();
    for (QWidget *w : findChildren<QWidget *>())
        w->ensurePolished();
    settleControls(layout());
    layout()->activate();
    QSize size = layout()->totalSizeHint().expandedTo(layout()->totalMinimumSize());
    if (layout()->hasHeightForWidth())
        size.setHeight(std::max(layout()->totalMinimumSize().height(), layout()->totalHeightForWidth(size.width())));
    // The window keeps this size: neither the user nor a later layout changes it.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setFixedSize(size);
    layout()->activate();
    // Frames and areas hidden now get their controls placed too, so that
    // showing them later moves nothing.
    std::vector<QWidget *> containers;
    for (QWidget *w : findChildren<QWidget *>())
        if (w->layout())
            containers.push_back(w);
    auto depth = [this](const QWidget *w) {
        int d = 0;
        for (; w && w != this; w = w->parentWidget())
            ++d;
        return d;
    };
    std::stable_sort(containers.begin(), containers.end(),
                     [&](const QWidget *a, const QWidget *b) { return depth(a) < depth(b); });
    for (QWidget *w : containers)
        w->layout()->activate();
    applyPlacement();
}

void CalculatorWindow::applyPlacement()
{
    m_frameUsed = frameMarginsOf(this);
    if (m_sizeTwips) {
        const QSize border(m_frameUsed.left() + m_frameUsed.right(), m_frameUsed.top() + m_frameUsed.bottom());
        layout()->invalidate();
        layout()->activate();
        const QSize wanted = twipsToPixels(*m_sizeTwips) - border;
        const QSize need = layout()->totalMinimumSize();
        int w = std::max(wanted.width(), need.width());
        int h = std::max(wanted.height(), need.height());
        if (layout()->hasHeightForWidth())
            h = std::max(h, layout()->totalHeightForWidth(w));
        setFixedSize(w, h);
    }
    if (m_placedTwips)
        move(twipsToPixels(*m_placedTwips));
    else if (m_centred)
        centreOnScreen();
}

// The window manager adds the frame after the window is shown: placement and
// size are made again with the real frame once it is known.
bool CalculatorWindow::event(QEvent *e)
{
    const bool handled = QWidget::event(e);
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show) && m_settled
        && isVisible() && frameMarginsOf(this) != m_frameUsed)
        applyPlacement();
    return handled;
}

void CalculatorWindow::placeTwips(int left, int top, int width, int height)
{
    m_resizesItself = true;
    m_placedTwips = QPoint(left, top);
    m_sizeTwips = QSize(width, height);
    if (m_settled)
        applyPlacement();
}

void CalculatorWindow::moveTwips(int left, int top)
{
    m_placedTwips = QPoint(left, top);
    move(twipsToPixels(*m_placedTwips));
}

QPoint CalculatorWindow::positionTwips() const
{
    if (m_placedTwips && pos() == twipsToPixels(*m_placedTwips))
        return *m_placedTwips;
    return {pixelsToTwips(pos().x()), pixelsToTwips(pos().y())};
}

void CalculatorWindow::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

QWidget *CalculatorWindow::nextTabStop(QWidget *from, bool forward) const
{
    QWidget *w = from ? from : const_cast<CalculatorWindow *>(this);
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == from || (w == this && from == nullptr))
            break;
        if (w != this && isFocusableControl(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(const_cast<CalculatorWindow *>(this)))
            return w;
    }
    return nullptr;
}

void CalculatorWindow::focusControl(QWidget *control)
{
    if (!control)
        return;
    if (auto *option = qobject_cast<QRadioButton *>(control); option && !option->isChecked())
        option->setChecked(true);
    control->setFocus(Qt::TabFocusReason);
}

void CalculatorWindow::takeInitialFocus() { focusControl(nextTabStop(nullptr)); }

void CalculatorWindow::moveFocusWithoutSelecting(QWidget *from, bool forward)
{
    if (QWidget *next = nextTabStop(from, forward))
        next->setFocus(Qt::OtherFocusReason);
    else if (from)
        from->clearFocus();
}

// Tab and Shift-Tab come here, and so does Qt when the focused control is
// hidden or disabled: only the first may select an option.
bool CalculatorWindow::focusNextPrevChild(bool next)
{
    QWidget *current = focusWidget();
    if (current && (!current->isVisible() || !current->isEnabled())) {
        moveFocusWithoutSelecting(current, next);
        return true;
    }
    m_tabbing = true;
    const bool moved = QWidget::focusNextPrevChild(next);
    m_tabbing = false;
    return moved;
}

void CalculatorWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- controls ------------------------------------------------------------

static QWidget *holder(QWidget *in, QWidget *window) { return in ? in : window; }

QLabel *CalculatorWindow::label(Id name, Caption caption, Tip tip, QWidget *in)
{
    auto *l = declare(new QLabel(caption.text, holder(in, this)), name, tip);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel *CalculatorWindow::result(Id name, Caption caption, Tip tip, QWidget *in)
{
    QLabel *l = label(std::move(name), std::move(caption), std::move(tip), in);
    style::applyResult(l);
    l->setProperty(kResult, true);
    // A value can be selected and copied; a click on it takes the focus only
    // to copy, and no Tab stops there.
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(l, &QWidget::customContextMenuRequested, this, [this, l](const QPoint &at) {
        QMenu menu(l);
        menu.addAction(QStringLiteral("Copia"), l, [l] {
            QGuiApplication::clipboard()->setText(l->hasSelectedText() ? l->selectedText() : l->text());
        });
        menu.addAction(QStringLiteral("Copia tutti i risultati"), this, [this] { copyResults(); });
        menu.exec(l->mapToGlobal(at));
    });
    // Room for a value of twelve characters before any is shown.
    l->setProperty(kReserved, QSize(l->fontMetrics().horizontalAdvance(QString(12, QLatin1Char('0'))), 0));
    return l;
}

QLabel *CalculatorWindow::note(Id name, Caption text, QWidget *in)
{
    QLabel *l = label(std::move(name), std::move(text), {}, in);
    l->setWordWrap(true);
    style::applyNote(l);
    return l;
}

QLabel *CalculatorWindow::hint(Id name, Caption text, QWidget *in)
{
    QLabel *l = note(std::move(name), std::move(text), in);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QLineEdit *CalculatorWindow::field(Id name, Text text, Tip tip, QWidget *in)
{
    auto *f = declare(new QLineEdit(text.text, holder(in, this)), name, tip);
    f->setFixedWidth(style::fieldWidth(f));
    return f;
}

QPushButton *CalculatorWindow::button(Id name, Caption caption, Tip tip, QWidget *in)
{
    auto *b = declare(new QPushButton(caption.text, holder(in, this)), name, tip);
    b->setAutoDefault(false);
    b->setMinimumWidth(style::kMinimumButtonWidth);
    b->installEventFilter(new EnterPressesButton(b));
    return b;
}

QGroupBox *CalculatorWindow::frame(Id name, Caption caption, Tip tip, QWidget *in)
{
    return declare(new QGroupBox(caption.text, holder(in, this)), name, tip);
}

QComboBox *CalculatorWindow::list(Id name, Placeholder placeholder, Tip tip, QWidget *in)
{
    auto *c = declare(new QComboBox(holder(in, this)), name, tip);
    c->setPlaceholderText(placeholder.text);
    c->setMaxVisibleItems(20);
    // As wide as the longest entry, whichever is chosen.
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

OptionGroup &CalculatorWindow::options(Id baseName, const QStringList &captions, QWidget *in,
                                       std::function<void(int)> click, const QStringList &tips, int firstIndex)
{
    OptionGroup &group = m_optionGroups.emplace_back();
    group.m_group = new QButtonGroup(this);
    group.m_click = std::move(click);
    group.m_first = firstIndex;
    for (int i = 0; i < captions.size(); ++i) {
        auto *option = declare(new QRadioButton(captions[i], holder(in, this)),
                               Id(QStringLiteral("%1(%2)").arg(baseName.name).arg(firstIndex + i)),
                               Tip(i < tips.size() ? tips[i] : QString()));
        group.m_group->addButton(option, firstIndex + i);
        group.m_buttons.push_back(option);
    }
    auto *filter = new OptionFocusFilter(this, group.m_buttons);
    for (QRadioButton *option : group.m_buttons)
        option->installEventFilter(filter);
    group.updateTabStop();
    OptionGroup *g = &group;
    connect(group.m_group, &QButtonGroup::idToggled, this, [this, g](int id, bool checked) {
        if (!checked)
            return;
        g->updateTabStop();
        if (!g->m_silent && g->m_click)
            guarded([g, id] { g->m_click(id); });
    });
    return group;
}

Drawing *CalculatorWindow::drawing(Id name, QSize twips, std::function<void(QPainter &)> paint, QWidget *in)
{
    return declare(new Drawing(twips, std::move(paint), holder(in, this)), name, {});
}

QGridLayout *CalculatorWindow::ruledTable(Id name, QWidget *in)
{
    auto *table = declare(new QFrame(holder(in, this)), name);
    table->setAutoFillBackground(true);
    QPalette rules = table->palette();
    rules.setColor(QPalette::Window, rules.color(QPalette::Mid));
    table->setPalette(rules);
    auto *cells = new QGridLayout(table);
    cells->setSpacing(1);
    cells->setContentsMargins(1, 1, 1, 1);
    return cells;
}

void CalculatorWindow::reserve(QWidget *control, const QStringList &captions)
{
    QSize size = control->property(kReserved).toSize();
    for (const QString &c : captions)
        size = size.expandedTo(reservedSize(control, c));
    control->setProperty(kReserved, size);
}

void CalculatorWindow::tabOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *w : controls) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

// ---- results -------------------------------------------------------------

void CalculatorWindow::results(std::initializer_list<QWidget *> labels, std::initializer_list<QLineEdit *> dependOn,
                               OnEdit onEdit)
{
    assert(!m_settled && "results are declared while the window is built");
    for (QWidget *l : labels) {
        auto *label = qobject_cast<QLabel *>(l);
        m_declared.push_back({l, std::vector<QLineEdit *>(dependOn), onEdit, label ? label->text() : QString()});
    }
    for (QLineEdit *f : dependOn)
        connectField(f);
}

// One connection per field: the declared results are dealt with first, then
// the window's own Change handlers run in the order they were given.
void CalculatorWindow::connectField(QLineEdit *field)
{
    if (m_changeHandlers.count(field))
        return;
    m_changeHandlers[field];
    connect(field, &QLineEdit::textChanged, this, [this, field] {
        for (const ResultDeclaration &d : m_declared) {
            if (std::find(d.fields.begin(), d.fields.end(), field) == d.fields.end())
                continue;
            if (d.onEdit == OnEdit::Clear) {
                if (auto *l = qobject_cast<QLabel *>(d.result))
                    l->clear();
            } else if (d.onEdit == OnEdit::Hide) {
                d.result->hide();
            } else if (d.onEdit == OnEdit::Restore) {
                if (auto *l = qobject_cast<QLabel *>(d.result))
                    l->setText(d.designCaption);
            }
        }
        const auto handlers = m_changeHandlers[field];  // a handler may add another
        for (const auto &handler : handlers)
            guarded(handler, Trigger::Change, field);
    });
}

void CalculatorWindow::emptyResultsOf(const std::vector<const QLineEdit *> &fields)
{
    for (const ResultDeclaration &d : m_declared) {
        const bool concerned = std::any_of(d.fields.begin(), d.fields.end(), [&](const QLineEdit *f) {
            return std::find(fields.begin(), fields.end(), f) != fields.end();
        });
        if (!concerned)
            continue;
        if (d.onEdit == OnEdit::Hide)
            d.result->hide();
        else if (auto *l = qobject_cast<QLabel *>(d.result))
            l->setText(d.onEdit == OnEdit::Restore ? d.designCaption : QString());
    }
}

// ---- handlers ------------------------------------------------------------

void CalculatorWindow::guarded(const std::function<void()> &handler, Trigger trigger, const QLineEdit *changed)
{
    Running running;
    if (changed)
        running.read.push_back(changed);
    struct Restore {
        Running *&slot;
        Running *outer;
        ~Restore() { slot = outer; }
    } restore{m_running, std::exchange(m_running, &running)};
    auto emptyResults = [&] {
        for (QLabel *l : running.written)
            l->clear();
        emptyResultsOf(running.read);  // after the above: a declared caption wins
    };
    try {
        handler();
    } catch (const ArithmeticFault &) {
        // A value that cannot exist is never shown: its results stay empty.
        emptyResults();
        if (trigger == Trigger::Click && m_kind != Kind::Live)
            message(invalidDataMessage());
    } catch (...) {
        emptyResults();
        message(internalErrorMessage());
    }
}

void CalculatorWindow::onClick(QAbstractButton *button, std::function<void()> handler)
{
    connect(button, &QAbstractButton::clicked, this, [this, handler] { guarded(handler); });
}

void CalculatorWindow::onClick(Drawing *picture, std::function<void()> handler)
{
    picture->setClickHandler([this, handler] { guarded(handler); });
}

void CalculatorWindow::onChange(QLineEdit *field, std::function<void()> handler)
{
    connectField(field);
    m_changeHandlers[field].push_back(std::move(handler));
}

void CalculatorWindow::onChoose(QComboBox *list, std::function<void(int)> handler)
{
    connect(list, &QComboBox::currentIndexChanged, this, [this, handler](int index) {
        guarded([&] { handler(index); });
    });
}

void CalculatorWindow::exitButton(QPushButton *button)
{
    connect(button, &QAbstractButton::clicked, this, &QWidget::close);
}

// ---- calculation steps ---------------------------------------------------

double CalculatorWindow::read(const QLineEdit *field)
{
    if (m_running)
        m_running->read.push_back(field);
    return parseLeadingNumber(field->text());
}

bool CalculatorWindow::dataPresent(std::initializer_list<double> inputs, MissingRule rule, QWidget *focus,
                                   const Message &missing)
{
    // The product's sign, taken factor by factor so that an underflow of tiny
    // values is not mistaken for a missing one.
    bool zero = false;
    bool negative = false;
    for (double x : inputs) {
        zero = zero || x == 0;
        negative = negative != (x < 0);
    }
    if (zero || (negative && rule == MissingRule::NonPositive)) {
        message(missing, focus);
        return false;
    }
    return !negative;
}

void CalculatorWindow::message(const Message &m, QWidget *focus)
{
    present(this, m);
    // Closing the box leaves no window active; taking the activation back
    // makes the focus given below reach the keyboard.
    if (isVisible())
        activateWindow();
    if (focus)
        focusControl(focus);
}

void CalculatorWindow::put(QLabel *label, const QString &text)
{
    if (m_running)
        m_running->written.push_back(label);
    label->setText(text);
}

void CalculatorWindow::clear(std::initializer_list<QLabel *> labels)
{
    for (QLabel *l : labels)
        l->clear();
}

void CalculatorWindow::show(std::initializer_list<QWidget *> controls)
{
    for (QWidget *w : controls)
        w->setVisible(true);
}

void CalculatorWindow::hide(std::initializer_list<QWidget *> controls)
{
    for (QWidget *w : controls)
        w->setVisible(false);
}

void CalculatorWindow::setColor(QWidget *control, const QColor &color)
{
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::ButtonText, color);
    p.setColor(QPalette::Text, color);
    control->setPalette(p);
}

void CalculatorWindow::setBold(QWidget *control)
{
    QFont f = control->font();
    f.setBold(true);
    control->setFont(f);
}

// ---- copying results -----------------------------------------------------

QString CalculatorWindow::resultsAsText() const
{
    auto place = [this](const QWidget *w) { return QRect(w->mapTo(this, QPoint(0, 0)), w->size()); };
    std::vector<const QLabel *> values, prompts;
    for (const QLabel *l : findChildren<QLabel *>()) {
        if (!l->isVisibleTo(this) || l->text().trimmed().isEmpty())
            continue;
        (l->property(kResult).toBool() ? values : prompts).push_back(l);
    }
    std::sort(values.begin(), values.end(), [&](const QLabel *a, const QLabel *b) {
        const QRect pa = place(a), pb = place(b);
        return pa.top() != pb.top() ? pa.top() < pb.top() : pa.left() < pb.left();
    });
    QStringList lines;
    for (const QLabel *value : values) {
        // Its prompt: the nearest label on its left, on the same line.
        const QRect at = place(value);
        const QLabel *prompt = nullptr;
        for (const QLabel *p : prompts) {
            const QRect pp = place(p);
            if (pp.right() <= at.left() && pp.top() < at.bottom() && pp.bottom() > at.top()
                && (!prompt || pp.right() > place(prompt).right()))
                prompt = p;
        }
        const QString text = value->text().simplified();
        lines << (prompt ? prompt->text().simplified() + QLatin1Char(' ') + text : text);
    }
    return lines.join(QLatin1Char('\n'));
}

void CalculatorWindow::copyResults() const { QGuiApplication::clipboard()->setText(resultsAsText()); }

void CalculatorWindow::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *copy = menu.addAction(QStringLiteral("Copia i risultati"), this, [this] { copyResults(); });
    copy->setEnabled(!resultsAsText().isEmpty());
    menu.exec(event->globalPos());
}

// ---- companions, printing, closing ---------------------------------------

CalculatorWindow *CalculatorWindow::openCompanion(const QString &form, OpenMode mode, std::optional<QPoint> self,
                                                  std::optional<QPoint> at)
{
    if (self)
        moveTwips(self->x(), self->y());
    if (windowModality() != Qt::NonModal)
        mode = OpenMode::Modal;
    CalculatorWindow *companion = openWindow(form, mode);
    if (companion && at)
        companion->moveTwips(at->x(), at->y());
    return companion;
}

void CalculatorWindow::printImage(std::initializer_list<QWidget *> hiddenWhilePrinting,
                                  std::initializer_list<QWidget *> shownWhilePrinting)
{
    PrintJob job(this);
    if (job.cancelled())
        return;
    std::vector<QWidget *> hidden, shown;
    for (QWidget *w : hiddenWhilePrinting)
        if (w->isVisibleTo(this)) {
            w->hide();
            hidden.push_back(w);
        }
    for (QWidget *w : shownWhilePrinting)
        if (!w->isVisibleTo(this)) {
            w->show();
            shown.push_back(w);
        }
    const bool printed = job.print();
    for (QWidget *w : hidden)
        w->show();
    for (QWidget *w : shown)
        w->hide();
    if (!printed)
        message(printFailedMessage());
}

void CalculatorWindow::closeEvent(QCloseEvent *event)
{
    forgetWindow(this);
    QWidget::closeEvent(event);
}

} // namespace zf
