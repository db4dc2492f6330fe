#pragma once

// The help: one page per window, `help/it/<form>.md` compiled in, found by
// the form's name alone; and the help window that shows a page, or the index
// of every calculator. F1 in a calculator window shows its page, F1 in the
// main window the index.

#include <QRect>
#include <QString>

#include <functional>

class QWidget;

namespace zf::help {

// The page as written (empty for a window without one).
QString pageSource(const QString &form);
// The page as the reader sees it: the worked example's machine-readable block
// left out.
QString pageText(const QString &form);
// The page's title and the first sentence of what the window is for.
QString titleOf(const QString &form);
QString purposeOf(const QString &form);

// The index in Markdown, for what is typed in its query box (all of it for
// nothing typed). The main window gives it, as it knows the menu and the
// finder; its links are `guida:<form>`.
void setIndex(std::function<QString(const QString &query)> index);

// Where the help window goes beside a calculator (both frames, in screen
// pixels), never over it: on its right, else on its left, at its top, as
// large as wanted; else narrower (not below `least`) on the side with more
// room; else below it, or above, as high as the room allows; only where the
// screen has no room at all does it cover part of the calculator.
QRect placeBeside(QSize wanted, QSize least, const QRect &calculator, const QRect &screen);

// Shows the page of `form` in the help window, which opens beside `from` (or
// moves there) and stays with it: over it, usable while it is modal, closed
// with it.
void showPage(QWidget *from, const QString &form);
// Shows the index, with its query box, the same way.
void showIndex(QWidget *from);

} // namespace zf::help
