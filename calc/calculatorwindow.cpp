#include "calc/calculatorwindow.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/printing.h"
#include "calc/twips.h"
#include "calc/windowregistry.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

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

// Focus reaching an unselected option by keyboard (or at opening) selects it,
// which runs its Click; a mouse press leaves that to the click itself.
class OptionFocusFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto *option = static_cast<QRadioButton *>(watched);
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason && !option->isChecked())
                option->setChecked(true);
        }
        return false;
    }
};

bool isFocusableControl(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractButton *>(w)
           || qobject_cast<const QComboBox *>(w);
}

} // namespace

// ---- the window ----------------------------------------------------------

CalculatorWindow::CalculatorWindow(const QString &form, Kind kind, const QString &caption, QSize clientTwips)
    : QWidget(nullptr, Qt::Window), m_form(form), m_kind(kind), m_clientTwips(clientTwips)
{
    setObjectName(form);
    setWindowTitle(caption);
}

void CalculatorWindow::setBody(QLayout *layout)
{
    setLayout(layout);
    resize(twipsToPixels(m_clientTwips).expandedTo(layout->totalMinimumSize()));
    centreOnScreen();
}

void CalculatorWindow::placeTwips(int left, int top, int width, int height)
{
    moveTwips(left, top);
    const QSize border = frameGeometry().size() - geometry().size();
    // The layout first takes in the parts just shown or hidden.
    layout()->invalidate();
    layout()->activate();
    resize(twipsToPixels(QSize(width, height)) - border);
    const QSize need = minimumSizeHint();
    const int w = std::max(this->width(), need.width());
    int h = std::max(this->height(), need.height());
    if (layout()->hasHeightForWidth())
        h = std::max(h, layout()->totalHeightForWidth(w));
    resize(w, h);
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

// ---- controls ------------------------------------------------------------

static QWidget *holder(QWidget *in, QWidget *window) { return in ? in : window; }

QLabel *CalculatorWindow::label(const QString &name, const QString &caption, const QString &tip, QWidget *in)
{
    auto *l = new QLabel(caption, holder(in, this));
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setToolTip(tip);
    return l;
}

QLabel *CalculatorWindow::note(const QString &text, QWidget *in)
{
    auto *l = label(QString(), text, {}, in);
    l->setWordWrap(true);
    return l;
}

QLineEdit *CalculatorWindow::field(const QString &name, const QString &tip, const QString &text, QWidget *in)
{
    auto *f = new QLineEdit(text, holder(in, this));
    f->setObjectName(name);
    f->setToolTip(tip);
    return f;
}

QPushButton *CalculatorWindow::button(const QString &name, const QString &caption, const QString &tip, QWidget *in)
{
    auto *b = new QPushButton(caption, holder(in, this));
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
}

QGroupBox *CalculatorWindow::frame(const QString &name, const QString &caption, const QString &tip, QWidget *in)
{
    auto *f = new QGroupBox(caption, holder(in, this));
    f->setObjectName(name);
    f->setToolTip(tip);
    return f;
}

QComboBox *CalculatorWindow::list(const QString &name, const QString &placeholder, const QString &tip, QWidget *in)
{
    auto *c = new QComboBox(holder(in, this));
    c->setObjectName(name);
    c->setToolTip(tip);
    c->setPlaceholderText(placeholder);
    c->setMaxVisibleItems(20);
    return c;
}

OptionGroup &CalculatorWindow::options(const QString &baseName, const QStringList &captions, QWidget *in,
                                       std::function<void(int)> click, const QStringList &tips, int firstIndex)
{
    OptionGroup &group = m_optionGroups.emplace_back();
    group.m_group = new QButtonGroup(this);
    group.m_click = std::move(click);
    group.m_first = firstIndex;
    auto *filter = new OptionFocusFilter(this);
    for (int i = 0; i < captions.size(); ++i) {
        auto *option = new QRadioButton(captions[i], holder(in, this));
        option->setObjectName(QStringLiteral("%1(%2)").arg(baseName).arg(firstIndex + i));
        if (i < tips.size())
            option->setToolTip(tips[i]);
        option->installEventFilter(filter);
        group.m_group->addButton(option, firstIndex + i);
        group.m_buttons.push_back(option);
    }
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

Drawing *CalculatorWindow::drawing(const QString &name, QSize twips, std::function<void(QPainter &)> paint, QWidget *in)
{
    auto *d = new Drawing(twips, std::move(paint), holder(in, this));
    d->setObjectName(name);
    return d;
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

// ---- handlers ------------------------------------------------------------

void CalculatorWindow::guarded(const std::function<void()> &handler)
{
    std::vector<QLabel *> written;
    std::vector<QLabel *> *outer = std::exchange(m_written, &written);
    try {
        handler();
    } catch (const ArithmeticFault &) {
        // A value that cannot exist is never shown: its results stay empty.
        for (QLabel *l : written)
            l->clear();
        if (m_kind != Kind::Live)
            message(invalidDataMessage());
    }
    m_written = outer;
}

void CalculatorWindow::onClick(QAbstractButton *button, std::function<void()> handler)
{
    connect(button, &QAbstractButton::clicked, this, [this, handler] { guarded(handler); });
}

void CalculatorWindow::onChange(QLineEdit *field, std::function<void()> handler)
{
    connect(field, &QLineEdit::textChanged, this, [this, handler] { guarded(handler); });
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

void CalculatorWindow::clearOnEdit(std::initializer_list<QLineEdit *> fields, std::initializer_list<QLabel *> labels)
{
    std::vector<QLabel *> targets(labels);
    for (QLineEdit *f : fields)
        connect(f, &QLineEdit::textChanged, this, [targets] {
            for (QLabel *l : targets)
                l->clear();
        });
}

void CalculatorWindow::hideOnEdit(std::initializer_list<QLineEdit *> fields, std::initializer_list<QWidget *> labels)
{
    std::vector<QWidget *> targets(labels);
    for (QLineEdit *f : fields)
        connect(f, &QLineEdit::textChanged, this, [targets] {
            for (QWidget *w : targets)
                w->hide();
        });
}

// ---- calculation steps ---------------------------------------------------

double CalculatorWindow::read(const QLineEdit *field) { return parseLeadingNumber(field->text()); }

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

void CalculatorWindow::results(std::initializer_list<QLabel *> labels)
{
    if (m_written)
        m_written->insert(m_written->end(), labels);
}

void CalculatorWindow::put(QLabel *label, const QString &text)
{
    if (m_written)
        m_written->push_back(label);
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

// ---- companions, printing, closing ---------------------------------------

CalculatorWindow *CalculatorWindow::openCompanion(const QString &form, OpenMode mode, std::optional<QPoint> self,
                                                  std::optional<QPoint> at)
{
    if (self)
        moveTwips(self->x(), self->y());
    CalculatorWindow *companion = openWindow(form, mode);
    if (companion && at)
        companion->moveTwips(at->x(), at->y());
    return companion;
}

void CalculatorWindow::printImage(std::initializer_list<QWidget *> hiddenWhilePrinting)
{
    std::vector<QWidget *> hidden;
    for (QWidget *w : hiddenWhilePrinting)
        if (w->isVisibleTo(this)) {
            w->hide();
            hidden.push_back(w);
        }
    printWidgetImage(this);
    for (QWidget *w : hidden)
        w->show();
}

void CalculatorWindow::closeEvent(QCloseEvent *event)
{
    forgetWindow(this);
    QWidget::closeEvent(event);
}

} // namespace zf
