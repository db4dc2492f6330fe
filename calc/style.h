#pragma once

class QLabel;
class QLineEdit;
class QPainter;
class QPalette;
class QRect;

namespace zf::style {

// One look for every window: result values, notes and the decimal-point hint,
// numeric fields and the button bar. A colour or font that a window's own
// design names is set after these and wins.
void applyResult(QLabel *label);
void applyNote(QLabel *label);
int fieldWidth(const QLineEdit *field);  // room for twelve digits and more
// Painted over a field whose text is read only in part: a warm tint and a
// frame, readable on light and dark palettes alike.
void paintPartialReadingMark(QPainter &painter, const QRect &field, const QPalette &palette);

inline constexpr int kMinimumButtonWidth = 80;
inline constexpr int kBarGap = 6;  // between the content and the button bar

} // namespace zf::style
