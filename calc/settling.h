#pragma once

// Settling the layout. A window's layout is settled once, when it is about to
// be shown for the first time: every control keeps the size it has then (or
// the room it reserved), and the window's size is fixed. The rules that
// follow from it:
// - whatever runs before then (the constructor, the first option's Click when
//   the constructor selects it) still counts for the sizes;
// - a label or button whose caption changes afterwards must reserve every
//   caption it can take, or a longer one is cut;
// - a result takes the room its place gives it and never widens the window;
// - a hidden control keeps its place, so that showing it moves nothing.

#include <QStringList>

#include <vector>

class QLabel;
class QLayout;
class QPushButton;
class QSize;
class QWidget;

namespace zf {

// The buttons at the bottom of a window, with the decimal-point hint above them.
struct ButtonBar {
    QLabel *hint = nullptr;
    std::vector<QPushButton *> buttons;
};

// The content above, the hint and the buttons (the exit button last) at the bottom.
QLayout *bodyWithBar(QLayout *content, const ButtonBar &bar);

// A label or button keeps room for the widest of the captions it takes.
void reserveCaptions(QWidget *control, const QStringList &captions);
// ... or for a text of this width.
void reserveWidth(QWidget *control, int width);

// The width a window needs for its whole caption in the title bar: the text,
// a tenth more for a window manager's title font that runs wider than the
// program's own, and room for the icon and buttons, each about a line high.
constexpr int kTitleBarDecorations = 6;
int captionWidth(const QWidget *window);

// Fixes the size of every control in the window's layouts and of the window
// itself; frames hidden now get their controls placed too.
void settleWindowLayout(QWidget *window);

} // namespace zf
