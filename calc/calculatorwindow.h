#pragma once

#include "calc/messages.h"
#include "calc/openmode.h"

#include <QWidget>

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zf {

class Drawing;

// An indexed group of option buttons (`Option1(0)`, `Option1(1)` ...): at most
// one selected, one Click handler with the index, one tab stop.
class OptionGroup
{
public:
    QRadioButton *operator[](int index) const { return m_buttons.at(std::size_t(index - m_first)); }
    int size() const { return int(m_buttons.size()); }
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

// The common shape of every window but the main one.
class CalculatorWindow : public QWidget
{
public:
    enum class Kind { OnDemand, Live, Selection, Reference };

    using QWidget::hide;
    using QWidget::show;

    const QString &formName() const { return m_form; }
    Kind kind() const { return m_kind; }

    // Position of the outer window in twips from the top left of the screen.
    void moveTwips(int left, int top);
    QPoint positionTwips() const;
    void centreOnScreen();

    // Focus as the Tab key gives it: an unselected option becomes selected.
    void takeInitialFocus();
    void focusControl(QWidget *control);
    QWidget *nextTabStop(QWidget *from, bool forward = true) const;

    // Moves and sizes the outer window in twips, never smaller than its content needs.
    void placeTwips(int left, int top, int width, int height);

protected:
    CalculatorWindow(const QString &form, Kind kind, const QString &caption, QSize clientTwips);

    // Controls; `in` is the frame or drawing that holds them (the window by default).
    QLabel *label(const QString &name, const QString &caption = {}, const QString &tip = {},
                  QWidget *in = nullptr);
    QLabel *note(const QString &text, QWidget *in = nullptr);  // a fixed, wrapped text
    QLineEdit *field(const QString &name, const QString &tip = {}, const QString &text = {},
                     QWidget *in = nullptr);
    QPushButton *button(const QString &name, const QString &caption, const QString &tip = {},
                        QWidget *in = nullptr);
    QGroupBox *frame(const QString &name, const QString &caption = {}, const QString &tip = {},
                     QWidget *in = nullptr);
    QComboBox *list(const QString &name, const QString &placeholder = {}, const QString &tip = {},
                    QWidget *in = nullptr);
    // Elements are numbered from `firstIndex`; Click receives that number.
    OptionGroup &options(const QString &baseName, const QStringList &captions, QWidget *in,
                         std::function<void(int)> click, const QStringList &tips = {}, int firstIndex = 0);
    Drawing *drawing(const QString &name, QSize twips, std::function<void(QPainter &)> paint,
                     QWidget *in = nullptr);
    void setBody(QLayout *layout);
    void tabOrder(std::initializer_list<QWidget *> controls);

    // Handlers; each runs guarded against arithmetic faults.
    void onClick(QAbstractButton *button, std::function<void()> handler);
    void onChange(QLineEdit *field, std::function<void()> handler);
    void onChoose(QComboBox *list, std::function<void(int)> handler);
    void exitButton(QPushButton *button);
    // Editing any of the fields empties the labels.
    void clearOnEdit(std::initializer_list<QLineEdit *> fields, std::initializer_list<QLabel *> labels);
    // Editing any of the fields hides the labels.
    void hideOnEdit(std::initializer_list<QLineEdit *> fields, std::initializer_list<QWidget *> labels);

    // Calculation steps.
    static double read(const QLineEdit *field);
    // The missing-data check: false (after the message, focus to `focus`) when
    // the inputs are missing; false silently for a negative product under the
    // zero rule.
    bool dataPresent(std::initializer_list<double> inputs, MissingRule rule, QWidget *focus,
                     const Message &missing = missingDataMessage());
    // Shows a message; afterwards the focus moves to `focus` when given.
    void message(const Message &message, QWidget *focus = nullptr);
    // The results a handler writes; a fault leaves them empty.
    void results(std::initializer_list<QLabel *> labels);
    void put(QLabel *label, const QString &text);
    static void clear(std::initializer_list<QLabel *> labels);
    static void show(std::initializer_list<QWidget *> controls);
    static void hide(std::initializer_list<QWidget *> controls);
    static void setColor(QWidget *control, const QColor &color);
    static void setBold(QWidget *control);

    // Link buttons: moves this window (when `self` is given), then opens the
    // companion (or brings it forward) and moves it (when `at` is given).
    CalculatorWindow *openCompanion(const QString &form, OpenMode mode,
                                    std::optional<QPoint> self = std::nullopt,
                                    std::optional<QPoint> at = std::nullopt);

    // Prints the window's image with these controls hidden meanwhile.
    void printImage(std::initializer_list<QWidget *> hiddenWhilePrinting = {});

    void guarded(const std::function<void()> &handler);
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_form;
    Kind m_kind;
    QSize m_clientTwips;
    std::optional<QPoint> m_placedTwips;
    std::deque<OptionGroup> m_optionGroups;
    std::vector<QLabel *> *m_written = nullptr;  // results of the running handler
};

} // namespace zf
