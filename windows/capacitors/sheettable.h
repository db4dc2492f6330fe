#pragma once

#include <Qt>

class QLabel;

namespace zf {

// Gives a cell of a ruled table its ground and margins, and a heading its bold type.
void styleTableCell(QLabel *cell, bool heading, Qt::Alignment alignment);

} // namespace zf
