#pragma once

#include "calc/messages.h"
#include "calc/openmode.h"

#include <QWidget>

#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zf {

class Drawing;

// The strings of a control declaration each have their own type, so that a
// swapped pair does not compile: the object name is a plain literal (or an
// explicit Id), every text a QString in its own wrapper.
struct Id {
    Id() = default;
    template <std::size_t N>
    Id(const char (&literal)[N]) : name(QString::fromLatin1(literal, N - 1)) {}
    explicit Id(QString text) : name(std::move(text)) {}
    QString name;
};
struct Caption {
    Caption() = default;
    Caption(const QString &t) : text(t) {}
    Caption(const char *) = delete;  // a plain literal here is most likely a swapped name
    QString text;
};
struct Tip {
    Tip() = default;
    explicit Tip(QString t) : text(std::move(t)) {}
    QString text;
};
struct Text {
    Text() = default;
    explicit Text(QString t) : text(std::move(t)) {}
    QString text;
};
struct Placeholder {
    Placeholder() = default;
    explicit Placeholder(QString t) : text(std::move(t)) {}
    QString text;
};

// An indexed group of option buttons (`Option1(0)`, `Option1(1)` ...): at most
// one selected, one Click handler with the index, one tab stop.
class OptionGroup
{
public:
    QRadioButton *operator[](int index) const { return m_buttons.at(std::size_t(index - m_first)); }
    int size() const { return int(m_buttons.size()); }
    int first() const { return m_first; }
    int selected() const;                 // -1 when none is selected
    bool isSelected(int index) const { return selected() == index; }
    void select(int index);               // as a click would: runs Click if it was not selected
    void preselect(int index);            // a design-time selection: runs nothing

private:
    friend class CalculatorWindow;
    void updateTabStop();
    std::vector<QRadioButton *> m_buttons;
    QButtonGroup *m_group = nullptr;
    std::function<void(int)> m_click;
    bool m_silent = false;
    int m_first = 0;
};

enum class MissingRule { Zero, NonPositive };

// What editing a field does to a result that depends on it.
enum class OnEdit {
    Clear,      // the result is emptied
    Hide,       // the result is hidden
    Keep,       // the field has no clearing handler: the result stays until the next calculation
    Recompute,  // the field's own Change handler writes the result anew
    Restore,    // the result goes back to the caption it had when declared
};

// The results of a window, declared once with the fields they depend on.
struct ResultDeclaration {
    QWidget *result;
    std::vector<QLineEdit *> fields;
    OnEdit onEdit;
    QString designCaption;  // what Restore puts back
};

// The buttons at the bottom of a window, with the decimal-point hint above them.
struct ButtonBar {
    QLabel *hint = nullptr;
    std::vector<QPushButton *> buttons;
};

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
    void openWhereTheSystemPlaces() { m_centred = false; }
    // True for a window that sets its own size while in use: its controls may move.
    bool resizesItself() const { return m_resizesItself; }

    // Focus as the Tab key gives it: an unselected option becomes selected.
    void takeInitialFocus();
    void focusControl(QWidget *control);
    QWidget *nextTabStop(QWidget *from, bool forward = true) const;

    // Called once, when the window is about to be shown for the first time:
    // the size of every control and of the window is fixed from here on.
    void settleLayout();

    const std::vector<ResultDeclaration> &declaredResults() const { return m_declared; }

    // The results on screen as text, a "prompt value" line each, and the same
    // put on the clipboard (the window's context menu does this).
    QString resultsAsText() const;
    void copyResults() const;
    // True while a Tab, Shift-Tab or arrow key moves the focus: only then does
    // an option that takes the focus become selected.
    bool tabbing() const { return m_tabbing; }

protected:
    CalculatorWindow(Kind kind, const QString &caption, QSize clientTwips);

    // Controls; `in` is the frame or drawing that holds them (the window by default).
    QLabel *label(Id name, Caption caption = {}, Tip tip = {}, QWidget *in = nullptr);   // a prompt
    QLabel *result(Id name, Caption caption = {}, Tip tip = {}, QWidget *in = nullptr);  // a result value
    QLabel *note(Id name, Caption text, QWidget *in = nullptr);  // a fixed, wrapped text
    QLabel *hint(Id name, Caption text, QWidget *in = nullptr);  // the decimal-point hint
    QLineEdit *field(Id name, Text text = {}, Tip tip = {}, QWidget *in = nullptr);
    QPushButton *button(Id name, Caption caption, Tip tip = {}, QWidget *in = nullptr);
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
        control->setObjectName(name.name);
        control->setToolTip(tip.text);
        QSizePolicy policy = control->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        control->setSizePolicy(policy);
        return control;
    }
    // A label or button keeps room for the widest of the captions it takes.
    static void reserve(QWidget *control, const QStringList &captions);
    // The content above, the hint and the buttons at the bottom.
    void setBody(QLayout *content, ButtonBar bar = {});
    void tabOrder(std::initializer_list<QWidget *> controls);

    // Results: declared once with the fields they depend on. The framework
    // applies `onEdit` when one of the fields changes, and empties them when a
    // handler that read those fields meets a fault.
    void results(std::initializer_list<QWidget *> labels, std::initializer_list<QLineEdit *> dependOn,
                 OnEdit onEdit = OnEdit::Clear);

    // Handlers; each runs guarded.
    void onClick(QAbstractButton *button, std::function<void()> handler);
    void onClick(Drawing *picture, std::function<void()> handler);  // a picture the user clicks to choose
    void onChange(QLineEdit *field, std::function<void()> handler);
    void onChoose(QComboBox *list, std::function<void(int)> handler);
    void exitButton(QPushButton *button);

    // Calculation steps.
    double read(const QLineEdit *field);
    // The missing-data check: false (after the message, focus to `focus`) when
    // the inputs are missing; false silently for a negative product under the
    // zero rule.
    bool dataPresent(std::initializer_list<double> inputs, MissingRule rule, QWidget *focus,
                     const Message &missing = missingDataMessage());
    // Shows a message; afterwards the focus moves to `focus` when given.
    void message(const Message &message, QWidget *focus = nullptr);
    // Writes a result; a fault later in the same handler empties it again.
    void put(QLabel *label, const QString &text);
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

    enum class Trigger { Click, Change };
    // Runs a handler so that no fault leaves it: an arithmetic fault empties
    // the results it concerns (after the invalid-data message for a click in a
    // calculate-on-demand window), anything else shows the internal-error message.
    void guarded(const std::function<void()> &handler, Trigger trigger = Trigger::Click,
                 const QLineEdit *changed = nullptr);

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent *event) override;

private:
    void emptyResultsOf(const std::vector<const QLineEdit *> &fields);
    void connectField(QLineEdit *field);
    void moveFocusWithoutSelecting(QWidget *from, bool forward);
    void applyPlacement();

    QString m_form;
    Kind m_kind;
    QSize m_clientTwips;
    std::optional<QPoint> m_placedTwips;
    std::optional<QSize> m_sizeTwips;
    QMargins m_frameUsed;
    bool m_resizesItself = false;
    bool m_settled = false;
    bool m_centred = true;
    bool m_tabbing = false;  // a Tab, Shift-Tab or arrow key is moving the focus
    std::deque<OptionGroup> m_optionGroups;
    std::vector<ResultDeclaration> m_declared;
    std::map<const QLineEdit *, std::vector<std::function<void()>>> m_changeHandlers;

    // What the running handler wrote and read.
    struct Running {
        std::vector<QLabel *> written;
        std::vector<const QLineEdit *> read;
    };
    Running *m_running = nullptr;
};

} // namespace zf
