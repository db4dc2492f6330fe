#pragma once

// Copying results. A result value can be selected and copied; its context menu
// copies it or every result, and the window's context menu copies every
// result or prints the window.
//
// The window's text ("Copia i risultati") is its caption, then the inputs,
// then the results, a "prompt value" line each, in reading order (top to
// bottom, left to right):
// - an input's prompt is the nearest label on its left on the same line, or
//   else the nearest one above it;
// - a result's prompt is the nearest label on its left on the same line;
// - a value written on a drawing takes the name of the part it belongs to:
//   the name the window gave it, or else the caption its legend had when it
//   was declared or first written ("R1" for "R1 102910,73"), or, for a legend
//   declared without one, the nearest caption legend of the same drawing on
//   its left, or else above it. A legend that shows its part's name again
//   holds no value and is left out.

#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QPoint;
class QWidget;

namespace zf::copying {

// Makes a result selectable, by mouse and, once clicked, by keyboard, with its
// own context menu ("Copia", "Copia tutti i risultati"); Ctrl+C copies the
// selection or, without one, the whole value. A click on it takes the focus
// only to copy, and no Tab stops there. Until a click or F6 reaches it, it
// neither takes the focus nor keeps a text document of its value.
void makeCopyable(QLabel *result, std::function<void()> copyAll);

// Names the part that a value on a drawing belongs to, where no caption of
// its own or beside it names it (a legend empty until calculated, beside a
// name painted on the drawing); or names a value in a table, whose prompt on
// its left would not tell it from its neighbours.
void namePart(QLabel *value, const QString &part);

// A calculation wrote `label`: a legend on a drawing becomes a value like the
// results (selectable, copied), named after the caption it showed until then.
void noteWritten(QLabel *label);

// F6 and Shift+F6: the keyboard goes to the next or previous value on
// screen, in reading order and round again, which shows selected; a screen
// reader reads it with its prompt. The Tab order stays as it is.
void focusNextValue(QWidget *window, bool forward);

// The values on screen in reading order, each with the name it is copied
// by: its prompt, or the name of its part on a drawing (empty where none).
struct NamedValue {
    const QLabel *label;
    QString name;
    QString text;
};
std::vector<NamedValue> valuesOnScreen(const QWidget *window);

// The window's caption, inputs and results, a "prompt value" line each.
QString resultsAsText(const QWidget *window);
// The same, put on the clipboard.
void copyResults(const QWidget *window);
// An entry of a window's own in its context menu: its caption and what it does.
struct MenuEntry {
    QString caption;
    std::function<void()> run;
};

// The window's context menu at `globalPos`: "Copia i risultati", the
// window's own entries, "Stampa…", which runs `print`, "Grafico…" (Ctrl+G),
// which runs `plot` where one is given, "Risposta…" (Ctrl+R), which runs
// `response` where one is given, and "Guida  (F1)", which runs `help`.
void showWindowMenu(QWidget *window, const QPoint &globalPos, const std::function<void()> &print,
                    const std::function<void()> &help, const std::function<void()> &plot = {},
                    const std::vector<MenuEntry> &own = {}, const std::function<void()> &response = {});

} // namespace zf::copying
