/*
 * Implements the common window: each control declaration hands the work to a `controls::` factory,
 * with the window as parent unless a frame or drawing is given. Handlers are routed through
 * `guarded`, so `m_faults` sees every fault, what each handler read and what it wrote. Results go
 * through `put`, which checks the label against `m_quantities` before `writeResult` sets its text.
 * Order matters: controls, inputs and `results` are declared while the window is built, and
 * `settleLayout` then connects and fixes everything once, before the window is first shown.
 */
#include "calc/calculatorwindow.h"

#include "calc/accessibility.h"
#include "calc/circuitdesign.h"
#include "calc/copying.h"
#include "calc/drawing.h"
#include "calc/help.h"
#include "calc/netlist.h"
#include "calc/numberfield.h"
#include "calc/numbers.h"
#include "calc/plotting.h"
#include "calc/style.h"
#include "calc/windowprint.h"
#include "calc/windowregistry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace zf {

// `m_results` gets a callback that runs each Change handler guarded, with `Trigger::Change` and
// the edited field. `m_faults` holds `m_focus` and `m_results`, which it can take only because
// both are declared, and so built, before it in the class. Only a Live window is passed true by
// both.
CalculatorWindow::CalculatorWindow(Kind kind, const QString &caption, QSize clientTwips)
    : QWidget(nullptr, Qt::Window), m_kind(kind), m_clientTwips(clientTwips), m_focus(this), m_placement(this),
      m_results(this, kind == Kind::Live, [this](const std::function<void()> &handler,
                             const QLineEdit *field) { guarded(handler, Trigger::Change, field); }),
      m_faults(this, m_focus, m_results, kind == Kind::Live)
{
    setWindowTitle(caption);
    // Called as each window is built, so it has run before the first window opens.
    accessibility::install();
    style::useControlStyle();
}

void CalculatorWindow::setFormName(const QString &form)
{
    m_form = form;
    // The object name is the form name, which `undeclaredWrite` prints to identify the window.
    setObjectName(form);
}

// ---- declaring controls (declarations.h) ---------------------------------

static QWidget *holder(QWidget *in, QWidget *window) { return in ? in : window; }

QLabel *CalculatorWindow::label(Id name, Caption caption, Tip tip, QWidget *in)
{
    // `holder` falls back to the window itself when `in` is null, as in every declaration below.
    return controls::makeLabel(holder(in, this), name, caption, tip);
}

QLabel *CalculatorWindow::result(Id name, Caption caption, Tip tip, QWidget *in)
{
    // Every result's copy action copies all the window's results, not just this one.
    return controls::makeResult(holder(in, this), name, caption, tip, [this] { copyResults(); });
}

QLabel *CalculatorWindow::result(Id name, Unit unit, Caption caption, Tip tip, QWidget *in)
{
    // Builds the plain result first, then declares its unit, so both overloads produce the same
    // label.
    QLabel *l = result(std::move(name), std::move(caption), std::move(tip), in);
    quantity(l, std::move(unit));
    return l;
}

void CalculatorWindow::quantity(QLabel *result, Unit unit) { m_quantities.declareResult(result, std::move(unit)); }

void CalculatorWindow::input(QLineEdit *field, QLabel *prompt, Unit unit, Range range)
{
    // A prompt given as a label passes an empty text; one given as a text passes no label.
    m_quantities.declareInput(field, prompt, {}, std::move(unit), range);
}

void CalculatorWindow::input(QLineEdit *field, const QString &prompt, Unit unit, Range range)
{
    m_quantities.declareInput(field, nullptr, prompt, std::move(unit), range);
}

QLabel *CalculatorWindow::note(Id name, Caption text, QWidget *in)
{
    return controls::makeNote(holder(in, this), name, text);
}

QLabel *CalculatorWindow::hint(Id name, Caption text, QWidget *in)
{
    return controls::makeHint(holder(in, this), name, text);
}

QLineEdit *CalculatorWindow::field(Id name, Text text, Tip tip, QWidget *in)
{
    return controls::makeField(holder(in, this), name, text, tip);
}

QPushButton *CalculatorWindow::button(Id name, Caption caption, Tip tip, QWidget *in)
{
    return controls::makeButton(holder(in, this), name, caption, tip);
}

QPushButton *CalculatorWindow::calculateCommand(Id name, Caption caption, Tip tip, QWidget *in)
{
    QPushButton *b = button(std::move(name), std::move(caption), std::move(tip), in);
    controls::markCalculateCommand(b);
    return b;
}

std::vector<QAbstractButton *> CalculatorWindow::calculateButtons() const
{
    std::vector<QAbstractButton *> found;
    // Calculate buttons are known by the mark `calculateCommand` sets, searched among all
    // descendants, so buttons inside frames count too.
    for (QAbstractButton *b : findChildren<QAbstractButton *>())
        if (controls::isCalculateCommand(b))
            found.push_back(b);
    return found;
}

QPushButton *CalculatorWindow::exitPicture(Id name, Tip tip, QWidget *in)
{
    // The default tip, "Esci", in the language in use.
    static const char *const exit = QT_TRANSLATE_NOOP("calculatorwindow", "Esci");
    // Only the untranslated default tip is translated; a tip the caller gave is used as it is.
    if (tip.text == QLatin1String(exit))
        tip.text = QCoreApplication::translate("calculatorwindow", exit);
    return controls::makePictureButton(holder(in, this), name, QStringLiteral(":/pictures/exit.png"), tip);
}

QGroupBox *CalculatorWindow::frame(Id name, Caption caption, Tip tip, QWidget *in)
{
    return controls::makeFrame(holder(in, this), name, caption, tip);
}

QComboBox *CalculatorWindow::list(Id name, Placeholder placeholder, Tip tip, QWidget *in)
{
    return controls::makeList(holder(in, this), name, placeholder, tip);
}

OptionGroup &CalculatorWindow::options(Id baseName, const QStringList &captions, QWidget *in,
                                       std::function<void(int)> click, const QStringList &tips, int firstIndex)
{
    // A deque, so the reference returned stays valid when later groups are added.
    OptionGroup &group = m_optionGroups.emplace_back();
    auto choose = [this, click = std::move(click)](int index) {
        // The results are emptied before the window's own Click handler runs, so the handler
        // starts from empty results.
        m_results.emptyBeforeChoice();
        click(index);
    };
    group.build(this, m_focus, baseName, captions, holder(in, this), tips, firstIndex, std::move(choose),
                [this](const std::function<void()> &handler) { guarded(handler); });
    return group;
}

Drawing *CalculatorWindow::drawing(Id name, QSize twips, std::function<void(QPainter &)> paint, QWidget *in)
{
    return controls::makeDrawing(holder(in, this), name, twips, std::move(paint));
}

QGridLayout *CalculatorWindow::ruledTable(Id name, QWidget *in) { return controls::makeRuledTable(holder(in, this), name); }

void CalculatorWindow::tabOrder(std::initializer_list<QWidget *> controls)
{
    // Links each control to the next in the list, so {a, b, c} sets a→b and b→c. A list of one or
    // none sets nothing.
    QWidget *previous = nullptr;
    for (QWidget *w : controls) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

// ---- settling the layout (settling.h) and placement (placement.h) --------

void CalculatorWindow::setBody(QLayout *content, ButtonBar bar) { setLayout(bodyWithBar(content, bar)); }

void CalculatorWindow::settleLayout()
{
    // A second call, or a call before `setBody` gave a layout, does nothing. The flag is set
    // first, so anything that checks it during the steps below sees the window as settled.
    if (m_settled || !layout())
        return;
    m_settled = true;
    m_results.connectEveryField();
    settleWindowLayout(this);
    accessibility::namePrompted(this);
    // The window is placed last, once its layout is settled and its fields and prompts are linked.
    m_placement.apply();
}

bool CalculatorWindow::event(QEvent *e)
{
    // A deferred delete ends with the window gone: after it, nothing of the
    // window may be read, so only the events that can move it go on.
    const QEvent::Type type = e->type();
    const bool handled = QWidget::event(e);
    // Placement sees only move, resize and show events, after Qt has handled them, and is told
    // whether the layout is settled yet.
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)
        m_placement.afterEvent(e, m_settled);
    return handled;
}

void CalculatorWindow::placeTwips(int left, int top, int width, int height)
{
    m_placement.placeTwips(left, top, width, height, m_settled);
}

void CalculatorWindow::moveTwips(int left, int top) { m_placement.moveTwips(left, top); }
QPoint CalculatorWindow::positionTwips() const { return m_placement.positionTwips(); }
void CalculatorWindow::centreOnScreen() { m_placement.centreOnScreen(); }

CalculatorWindow *CalculatorWindow::openCompanion(const QString &form, OpenMode mode, std::optional<QPoint> self,
                                                  std::optional<QPoint> at)
{
    return openCompanionOf(this, form, mode, self, at);
}

// ---- the keyboard and the focus (focuspolicy.h) --------------------------

bool CalculatorWindow::focusNextPrevChild(bool next)
{
    // The focus policy decides and receives Qt's default move as the fallback it may call.
    return m_focus.focusNextPrevChild(next, [this](bool forward) { return QWidget::focusNextPrevChild(forward); });
}

void CalculatorWindow::keyPressEvent(QKeyEvent *event)
{
    // The closing key is checked before Enter and every shortcut.
    if (FocusPolicy::closesWindow(event)) {
        close();
        return;
    }
    if (m_focus.pressCalculateOnEnter(event))
        return;
    // F1 opens help only with no modifier held.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        help::showPage(this, m_form);
        return;
    }
    // Ctrl+G needs exactly Control held and a window that can be plotted.
    if (event->key() == Qt::Key_G && event->modifiers() == Qt::ControlModifier && canPlot(this)) {
        openPlot(this);
        return;
    }
    // Ctrl+R opens the response only where the window has circuits.
    if (event->key() == Qt::Key_R && event->modifiers() == Qt::ControlModifier && !circuitsOf(this).empty()) {
        openResponse(this);
        return;
    }
    // F6 alone or with Shift only: Shift+F6 leaves no other modifier bit and moves backwards.
    if (event->key() == Qt::Key_F6 && !(event->modifiers() & ~Qt::ShiftModifier)) {
        copying::focusNextValue(this, !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    // Any other key goes to the base class.
    QWidget::keyPressEvent(event);
}

// ---- results and their fields (resultdependencies.h) ---------------------

void CalculatorWindow::results(std::initializer_list<QWidget *> labels, std::initializer_list<QLineEdit *> dependOn,
                               OnEdit onEdit)
{
    // Checked only in builds where `assert` is on.
    assert(!m_settled && "results are declared while the window is built");
    // The caption a result goes back to is one it takes while the window is
    // open: it keeps room for it.
    if (onEdit == OnEdit::Restore)
        for (QWidget *w : labels)
            if (auto *l = qobject_cast<QLabel *>(w))
                reserveCaptions(l, {l->text()});
    m_results.declare(labels, dependOn, onEdit);
}

// ---- handlers (faultpolicy.h) --------------------------------------------

void CalculatorWindow::onClick(QAbstractButton *button, std::function<void()> handler)
{
    connect(button, &QAbstractButton::clicked, this, [this, button, handler] {
        // The message count taken before the handler tells afterwards whether it showed a message.
        const int messages = m_faults.messagesShown();
        guarded(handler);
        // A calculation that ends with its results says them to a screen
        // reader; one that ends with a message has said it in the message box,
        // which a screen reader reads as an alert when it opens.
        // A window never shown (a calculation run from the command line) has no one to tell.
        if (controls::isCalculateCommand(button) && m_faults.messagesShown() == messages && isVisible())
            accessibility::announce(this, accessibility::resultsSpoken(this));
    });
}

void CalculatorWindow::onClick(Drawing *picture, std::function<void()> handler)
{
    // A picture chosen is a choice like an option.
    picture->setClickHandler([this, handler] {
        // Runs with the default Click trigger; the results are emptied before the handler, as for
        // an option.
        guarded([&] {
            m_results.emptyBeforeChoice();
            handler();
        });
    });
}

void CalculatorWindow::onChange(QLineEdit *field, std::function<void()> handler)
{
    // Stored in the dependencies, which run it through the guarded callback given in the
    // constructor.
    m_results.onChange(field, std::move(handler));
}

// The Click runs whenever the user chooses an entry, the one already shown
// included, and when the window changes the entry itself. A user's choice of
// another entry brings both signals: the second is the same choice.
void CalculatorWindow::onChoose(QComboBox *list, std::function<void(int)> handler)
{
    // Shared by both connections: the index `currentIndexChanged` just ran, or -1.
    auto justRan = std::make_shared<int>(-1);
    auto run = [this, handler](int index) {
        guarded([&] {
            m_results.emptyBeforeChoice();
            handler(index);
        });
    };
    // User picking entry 2 while 0 shows: this runs the handler and sets 2, then `activated(2)`
    // finds 2 and skips the repeat. Picking the entry already shown brings only `activated`, which
    // finds -1 and runs the handler.
    connect(list, &QComboBox::currentIndexChanged, this, [list, run, justRan](int index) {
        *justRan = index;
        // Queued, so the mark clears once control returns to the event loop. A change made by the
        // program brings no `activated`, and without the reset its index would wrongly suppress
        // the user's next pick of that entry.
        QMetaObject::invokeMethod(list, [justRan] { *justRan = -1; }, Qt::QueuedConnection);
        run(index);
    });
    connect(list, &QComboBox::activated, this, [run, justRan](int index) {
        if (std::exchange(*justRan, -1) != index)
            run(index);
    });
}

void CalculatorWindow::exitButton(QPushButton *button)
{
    // Closing through `close` runs `closeEvent`, which makes the window forget itself.
    connect(button, &QAbstractButton::clicked, this, &QWidget::close);
}

// ---- calculation steps ---------------------------------------------------

double CalculatorWindow::read(const QLineEdit *field)
{
    // The fault policy records each field read, so a later fault can empty the results that depend
    // on it.
    m_faults.noteRead(field);
    return parseLeadingNumber(field->text());
}

namespace {

// Every result a window writes is declared, with its unit or as a text: a
// write that breaks this stops the sanitizer build, which the tests run (and
// any build run with ZF_STRICT_RESULTS set).
void undeclaredWrite(const QLabel *label, const char *what)
{
#ifdef ZF_SANITIZE
    // The sanitizer build always aborts. Other builds do so only when the variable is set, and
    // otherwise go ahead with the write.
    const bool strict = true;
#else
    const bool strict = qEnvironmentVariableIsSet("ZF_STRICT_RESULTS");
#endif
    if (strict) {
        std::fprintf(stderr, "zefirante: %s written into %s (%s), which is not declared so\n", what,
                     qPrintable(label->objectName()), qPrintable(label->window()->objectName()));
        std::abort();
    }
}

} // namespace

void CalculatorWindow::put(QLabel *label, double value, const QString &text)
{
    // `noteNumber` returning false means the label was not declared as a number. The text is
    // written either way unless the build aborts.
    if (!m_quantities.noteNumber(label, value, std::nullopt, text))
        undeclaredWrite(label, "a number");
    writeResult(label, text);
}

void CalculatorWindow::put(QLabel *label, const Quantity &value, const QString &text)
{
    // As above, but with the value's own unit instead of the declared one.
    if (!m_quantities.noteNumber(label, value.value, value.unit, text))
        undeclaredWrite(label, "a number");
    writeResult(label, text);
}

void CalculatorWindow::put(QLabel *label, const QString &text)
{
    if (!m_quantities.noteText(label))
        undeclaredWrite(label, "a text");
    writeResult(label, text);
}

void CalculatorWindow::writeResult(QLabel *label, const QString &text)
{
    // Noted so a fault later in the same handler empties this result again, and noted for copying.
    m_faults.noteWritten(label);
    copying::noteWritten(label);
    label->setText(text);
}

void CalculatorWindow::partName(QLabel *value, const QString &part) { copying::namePart(value, part); }

bool CalculatorWindow::write(QLineEdit *field, const QString &text)
{
    // Unchanged text is not written and returns false, so callers can skip rerunning dependent
    // handlers.
    if (field->text() == text)
        return false;
    // A NumberField is written through its own `write` rather than `setText`.
    if (auto *numberField = qobject_cast<NumberField *>(field))
        numberField->write(text);
    else
        field->setText(text);
    return true;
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
    // The design's colour, where it reads on the palette in use.
    const QColor readable = style::readableOn(color, style::backgroundOf(control));
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, readable);
    p.setColor(QPalette::ButtonText, readable);
    p.setColor(QPalette::Text, readable);
    control->setPalette(p);
}

void CalculatorWindow::setBold(QWidget *control)
{
    QFont f = control->font();
    f.setBold(true);
    control->setFont(f);
}

// ---- copying (copying.h), printing (windowprint.h), closing --------------

QString CalculatorWindow::resultsAsText() const { return copying::resultsAsText(this); }
void CalculatorWindow::copyResults() const { copying::copyResults(this); }

void CalculatorWindow::contextMenuEvent(QContextMenuEvent *event)
{
    std::vector<copying::MenuEntry> own;
    std::function<void()> response;
    // The netlist entries and the response action are offered only where the window has circuits.
    // Otherwise empty entries and functions are passed.
    if (!circuitsOf(this).empty()) {
        response = [this] { openResponse(this); };
        own = {{QCoreApplication::translate("copying", "Copia netlist SPICE"), [this] { netlist::copy(this); }},
               {QCoreApplication::translate("copying", "Salva netlist SPICE\u2026"), [this] { netlist::save(this); }}};
    }
    std::function<void()> plot;
    if (canPlot(this))
        plot = [this] { openPlot(this); };
    // Printing from the menu runs guarded, so a fault while printing does not escape the menu.
    copying::showWindowMenu(this, event->globalPos(), [this] { guarded([this] { printSheet(); }); },
                            [this] { help::showPage(this, m_form); }, plot, own, response);
}

void CalculatorWindow::printSheet()
{
    // The buttons do nothing on paper.
    std::vector<QWidget *> buttons;
    // Every push button in the window, including those inside frames, is hidden while the page is
    // drawn.
    for (QPushButton *b : findChildren<QPushButton *>())
        buttons.push_back(b);
    printWindowImage(this, m_faults, buttons, {});
}

void CalculatorWindow::printImage(std::initializer_list<QWidget *> hiddenWhilePrinting,
                                  std::initializer_list<QWidget *> shownWhilePrinting)
{
    printWindowImage(this, m_faults, hiddenWhilePrinting, shownWhilePrinting);
}

void CalculatorWindow::closeEvent(QCloseEvent *event)
{
    // The window is forgotten before the base class handles the close.
    forgetWindow(this);
    QWidget::closeEvent(event);
}

} // namespace zf
