#pragma once

// The common shape of every window but the main one. This class is the
// interface the windows use; each concern lives in a part of its own:
//   declarations.h        declaring controls (names, tips, the shared look)
//   optiongroup.h         option groups (one tab stop, the first Click)
//   settling.h            settling the layout (reserved captions, fixed sizes)
//   focuspolicy.h         the keyboard and the focus
//   resultdependencies.h  results and the fields they depend on
//   faultpolicy.h         faults in handlers, messages, the missing-data check
//   copying.h             copying results
//   placement.h           where a window opens, companions
//   windowprint.h         printing a window

#include "calc/circuit.h"
#include "calc/declarations.h"
#include "calc/faultpolicy.h"
#include "calc/focuspolicy.h"
#include "calc/messages.h"
#include "calc/openmode.h"
#include "calc/optiongroup.h"
#include "calc/placement.h"
#include "calc/quantities.h"
#include "calc/resultdependencies.h"
#include "calc/settling.h"

#include <QWidget>

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace zf {

class Drawing;

// The common shape of every window but the main one.
class CalculatorWindow : public QWidget
{
public:
    enum class Kind { OnDemand, Live, Selection, Reference };

    using QWidget::hide;
    using QWidget::show;

    const QString &formName() const { return m_form; }
    void setFormName(const QString &form);
    Kind kind() const { return m_kind; }

    // Position of the outer window in twips from the top left of the screen.
    void moveTwips(int left, int top);
    QPoint positionTwips() const;
    void centreOnScreen();
    // Moves and sizes the outer window in twips, never smaller than its content needs.
    void placeTwips(int left, int top, int width, int height);
    // A window opens centred unless it is placed; this one opens where the
    // window system puts it.
    void openWhereTheSystemPlaces() { m_placement.openWhereTheSystemPlaces(); }
    // True for a window that sets its own size while in use: its controls may move.
    bool resizesItself() const { return m_placement.resizesItself(); }

    // Focus as the Tab key gives it: an unselected option becomes selected.
    void takeInitialFocus() { m_focus.takeInitialFocus(); }
    void focusControl(QWidget *control) { m_focus.focusControl(control); }
    QWidget *nextTabStop(QWidget *from, bool forward = true) const { return m_focus.nextTabStop(from, forward); }
    // The button that Enter in this field presses, if any (focuspolicy.h).
    QAbstractButton *calculateButton(const QLineEdit *field) const { return m_focus.calculateButton(field); }

    // Called once, when the window is about to be shown for the first time:
    // the size of every control and of the window is fixed from here on.
    void settleLayout();

    const std::vector<ResultDeclaration> &declaredResults() const { return m_results.declared(); }
    // The inputs and results as quantities (quantities.h).
    const Quantities &quantities() const { return m_quantities; }
    // The circuit the window has designed from its current results
    // (circuit.h), for its response, standard parts and netlist; none where
    // the window designs no circuit or shows no results.
    virtual std::optional<Circuit> circuit() const { return std::nullopt; }
    // Called when `opener` opens this window beside itself, or brings it
    // forward: a window may take a value the opener holds as its default.
    virtual void openedBy(const CalculatorWindow &opener) { (void)opener; }
    // The buttons that run the calculation, known by their role.
    std::vector<QAbstractButton *> calculateButtons() const;
    // Controls whose text or visibility keeps a state of the window's own
    // history on purpose (a shape chosen earlier), not a result of old inputs.
    const std::vector<QWidget *> &keptOnPurpose() const { return m_keptOnPurpose; }

    // The results on screen as text, a "prompt value" line each, and the same
    // put on the clipboard (the window's context menu does this).
    QString resultsAsText() const;
    void copyResults() const;
    // Prints the window as its context menu's "Stampa…" does: every button
    // hidden while the page is drawn.
    void printSheet();
    // True while a Tab, Shift-Tab or arrow key moves the focus: only then does
    // an option that takes the focus become selected.
    bool tabbing() const { return m_focus.tabbing(); }

protected:
    CalculatorWindow(Kind kind, const QString &caption, QSize clientTwips);

    // Controls; `in` is the frame or drawing that holds them (the window by default).
    QLabel *label(Id name, Caption caption = {}, Tip tip = {}, QWidget *in = nullptr);   // a prompt
    QLabel *result(Id name, Caption caption = {}, Tip tip = {}, QWidget *in = nullptr);  // a result value
    // A result value that is a quantity in `unit` (Unit::text() for a result
    // that is a text: a part's name, a warning).
    QLabel *result(Id name, Unit unit, Caption caption = {}, Tip tip = {}, QWidget *in = nullptr);
    // Declares the unit of a result made otherwise (a legend that shows a value).
    void quantity(QLabel *result, Unit unit);
    // Declares a number field: the prompt that names it (bound to it, for a
    // screen reader and the copied text), its unit and the range the window
    // is meant for. A field whose prompt is no label (a drawing's caption)
    // is named by a text.
    void input(QLineEdit *field, QLabel *prompt, Unit unit, Range range = {});
    void input(QLineEdit *field, const QString &prompt, Unit unit, Range range = {});
    // The unit of a field that changes with an option.
    void setUnit(QLineEdit *field, Unit unit) { m_quantities.setInputUnit(field, std::move(unit)); }
    QLabel *note(Id name, Caption text, QWidget *in = nullptr);  // a fixed, wrapped text
    QLabel *hint(Id name, Caption text, QWidget *in = nullptr);  // the decimal-point hint
    QLineEdit *field(Id name, Text text = {}, Tip tip = {}, QWidget *in = nullptr);
    QPushButton *button(Id name, Caption caption, Tip tip = {}, QWidget *in = nullptr);
    // A button that runs the calculation: Enter in a field presses it, and
    // a calculation run without the window presses it.
    QPushButton *calculateCommand(Id name, Caption caption, Tip tip = {}, QWidget *in = nullptr);
    // The exit button that shows the exit picture and no caption, named by its tip.
    QPushButton *exitPicture(Id name, Tip tip = Tip(QStringLiteral("Esci")), QWidget *in = nullptr);
    QGroupBox *frame(Id name, Caption caption = {}, Tip tip = {}, QWidget *in = nullptr);
    QComboBox *list(Id name, Placeholder placeholder = {}, Tip tip = {}, QWidget *in = nullptr);
    // Elements are numbered from `firstIndex`; Click receives that number.
    OptionGroup &options(Id baseName, const QStringList &captions, QWidget *in, std::function<void(int)> click,
                         const QStringList &tips = {}, int firstIndex = 0);
    Drawing *drawing(Id name, QSize twips, std::function<void(QPainter &)> paint, QWidget *in = nullptr);
    // A ruled table: its cells, added to the returned grid (their parent is
    // grid->parentWidget()), sit one pixel apart on a darker ground, which
    // draws the rules at any font size.
    QGridLayout *ruledTable(Id name, QWidget *in = nullptr);
    // A control of a class of its own, declared as the others: named, with
    // its tip, keeping its place while hidden.
    template <typename Control>
    static Control *declare(Control *control, const Id &name, const Tip &tip = {})
    {
        return declareControl(control, name, tip);
    }
    // A label or button keeps room for the widest of the captions it takes.
    static void reserve(QWidget *control, const QStringList &captions) { reserveCaptions(control, captions); }
    // The content above, the hint and the buttons at the bottom.
    void setBody(QLayout *content, ButtonBar bar = {});
    void tabOrder(std::initializer_list<QWidget *> controls);
    // Names the button that Enter in these fields (in every field, when none
    // is given) presses, where the rule by its caption finds none or several.
    void setCalculateButton(QAbstractButton *button, std::initializer_list<const QLineEdit *> fields = {})
    {
        m_focus.setCalculateButton(button, fields);
    }

    // Results: declared once with the fields they depend on. The framework
    // applies `onEdit` when one of the fields changes, and empties them when a
    // handler that read those fields meets a fault. A result declared to go
    // back to its caption keeps room for that caption.
    void results(std::initializer_list<QWidget *> labels, std::initializer_list<QLineEdit *> dependOn,
                 OnEdit onEdit = OnEdit::Clear);

    // Declares controls that keep a state of the window's history on purpose.
    void keepOnPurpose(std::initializer_list<QWidget *> controls)
    {
        m_keptOnPurpose.insert(m_keptOnPurpose.end(), controls);
    }

    // Handlers; each runs guarded.
    void onClick(QAbstractButton *button, std::function<void()> handler);
    void onClick(Drawing *picture, std::function<void()> handler);  // a picture the user clicks to choose
    void onChange(QLineEdit *field, std::function<void()> handler);
    void onChoose(QComboBox *list, std::function<void(int)> handler);
    void exitButton(QPushButton *button);
    // This window's own answer to an arithmetic fault in any of its handlers,
    // instead of emptying the results concerned and the invalid-data message.
    void onArithmeticFault(std::function<void()> reaction) { m_faults.setArithmeticFaultReaction(std::move(reaction)); }

    // Calculation steps.
    double read(const QLineEdit *field);
    // The missing-data check: false (after the message, focus to `focus`) when
    // the inputs are missing; false silently for a negative product under the
    // zero rule.
    bool dataPresent(std::initializer_list<double> inputs, MissingRule rule, QWidget *focus,
                     const Message &missing = missingDataMessage())
    {
        return m_faults.dataPresent(inputs, rule, focus, missing);
    }
    // Shows a message; afterwards the focus moves to `focus` when given.
    void message(const Message &message, QWidget *focus = nullptr) { m_faults.message(message, focus); }
    // Writes a result; a fault later in the same handler empties it again.
    // A quantity is written with its value (in the unit it was declared with,
    // or in the one given) and the text that shows it; a text result with
    // its text alone.
    void put(QLabel *label, double value, const QString &text);
    void put(QLabel *label, const Quantity &value, const QString &text);
    void put(QLabel *label, const QString &text);
    // The name of the part a value on a drawing belongs to, copied before it
    // ("R 230 ohm"), where no caption names it (copying.h).
    static void partName(QLabel *value, const QString &part);
    // Writes a field's text as the program, not as the user: no edit, so the
    // results that depend on the field stay as they are and its Change
    // handlers do not run; a handler that needs them calls them itself,
    // where the write changed the text (the result is true then). The text
    // goes in as given (a regional separator is not converted).
    static bool write(QLineEdit *field, const QString &text);
    static void clear(std::initializer_list<QLabel *> labels);
    // Hidden controls keep their place; the focus leaving a hidden control
    // selects no option.
    static void show(std::initializer_list<QWidget *> controls);
    static void hide(std::initializer_list<QWidget *> controls);
    static void setColor(QWidget *control, const QColor &color);
    static void setBold(QWidget *control);

    // Link buttons: moves this window (when `self` is given), then opens the
    // companion (or brings it forward) and moves it (when `at` is given). A
    // modal window opens its companions modal, or they could not be used.
    CalculatorWindow *openCompanion(const QString &form, OpenMode mode,
                                    std::optional<QPoint> self = std::nullopt,
                                    std::optional<QPoint> at = std::nullopt);

    // Prints the window's image with these controls hidden, and those shown,
    // only while the page is drawn (after the printer is chosen).
    void printImage(std::initializer_list<QWidget *> hiddenWhilePrinting = {},
                    std::initializer_list<QWidget *> shownWhilePrinting = {});

    // Runs a handler so that no fault leaves it (faultpolicy.h).
    void guarded(const std::function<void()> &handler, Trigger trigger = Trigger::Click,
                 const QLineEdit *changed = nullptr)
    {
        m_faults.run(handler, trigger, changed);
    }

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent *event) override;

private:
    void writeResult(QLabel *label, const QString &text);

    QString m_form;
    Kind m_kind;
    QSize m_clientTwips;
    bool m_settled = false;
    FocusPolicy m_focus;
    Placement m_placement;
    std::deque<OptionGroup> m_optionGroups;
    ResultDependencies m_results;
    Quantities m_quantities;
    FaultPolicy m_faults;
    std::vector<QWidget *> m_keptOnPurpose;
};

} // namespace zf
