#pragma once

// Copying results. A result value can be selected and copied; its context menu
// copies it or every result, and the window's context menu copies every
// result. Every result on screen is copied as a "prompt value" line, the
// prompt being the nearest label on its left on the same line, in the order
// they are read (top to bottom, left to right).

#include <QString>

#include <functional>

class QLabel;
class QPoint;
class QWidget;

namespace zf::copying {

// Makes a result selectable, with its own context menu ("Copia", "Copia tutti
// i risultati"); a click on it takes the focus only to copy, and no Tab stops there.
void makeCopyable(QLabel *result, std::function<void()> copyAll);

// The results shown in `window` as text, a "prompt value" line each.
QString resultsAsText(const QWidget *window);
// The same, put on the clipboard.
void copyResults(const QWidget *window);
// The window's context menu at `globalPos`: "Copia i risultati", disabled
// while no result is shown.
void showWindowMenu(QWidget *window, const QPoint &globalPos);

} // namespace zf::copying
