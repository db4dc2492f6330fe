#pragma once

#include <QSize>

class QWidget;

namespace zf {

// Gives a sheet at least the client size its design names (in twips), once
// its body is set: the content above the button bar takes the extra room,
// so that a list or a short table does not open in a window narrower than
// its design.
void keepDesignSize(QWidget *window, QSize clientTwips);

} // namespace zf
