#pragma once

// Declaring controls: every control of a window is made here, named, with its
// tip, keeping its place while hidden. The window's declaration calls
// (label, result, field ...) hand their work to these.

#include <QSizePolicy>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <functional>

class QAbstractButton;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;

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

// Names a control, gives it its tip and keeps its place while it is hidden, so
// that showing it later moves nothing.
template <typename Control>
Control *declareControl(Control *control, const Id &name, const Tip &tip = {})
{
    control->setObjectName(name.name);
    control->setToolTip(tip.text);
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
    return control;
}

namespace controls {

// `parent` is the window, or the frame or drawing that holds the control.
QLabel *makeLabel(QWidget *parent, const Id &name, const Caption &caption, const Tip &tip);
// A result value: the shared result style, selectable, room for twelve
// characters, never widening the window; `copyAll` copies every result.
QLabel *makeResult(QWidget *parent, const Id &name, const Caption &caption, const Tip &tip,
                   std::function<void()> copyAll);
QLabel *makeNote(QWidget *parent, const Id &name, const Caption &text);
QLabel *makeHint(QWidget *parent, const Id &name, const Caption &text);
QLineEdit *makeField(QWidget *parent, const Id &name, const Text &text, const Tip &tip);
QPushButton *makeButton(QWidget *parent, const Id &name, const Caption &caption, const Tip &tip);
// A button that shows a picture instead of a caption: the tip names it.
QPushButton *makePictureButton(QWidget *parent, const Id &name, const QString &picture, const Tip &tip);
QGroupBox *makeFrame(QWidget *parent, const Id &name, const Caption &caption, const Tip &tip);
QComboBox *makeList(QWidget *parent, const Id &name, const Placeholder &placeholder, const Tip &tip);
Drawing *makeDrawing(QWidget *parent, const Id &name, QSize twips, std::function<void(QPainter &)> paint);
QGridLayout *makeRuledTable(QWidget *parent, const Id &name);

// True for a label declared as a result.
bool isResult(const QWidget *control);

// The buttons that run a window's calculation carry that role, whatever
// their caption says.
void markCalculateCommand(QAbstractButton *button);
bool isCalculateCommand(const QAbstractButton *button);

} // namespace controls

} // namespace zf
