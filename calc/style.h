#pragma once

#include <QProxyStyle>

class QColor;
class QFont;
class QLabel;
class QWidget;
class QLineEdit;
class QPainter;
class QPalette;
class QRect;

namespace zf::style {

// One look for every window: result values, notes and the decimal-point hint,
// numeric fields and the button bar. A colour or font that a window's own
// design names is set after these and wins.
void applyResult(QLabel *label);
// The contrast of two colours as the accessibility norm measures it, from 1
// (none) to 21 (black on white); text needs at least kReadableContrast.
inline constexpr double kReadableContrast = 4.5;
double contrast(const QColor &a, const QColor &b);
// Large text (18 points, or 14 points bold) reads from 3:1.
double readableContrastFor(const QFont &font);
// `designed` on a light background, where the design's colours stay as they
// are, and wherever it reads; else the same hue, lightened until it reads
// (a dark red on a dark palette becomes a light red).
QColor readableOn(const QColor &designed, const QColor &background);
// The colour behind a control: its palette's window colour.
QColor backgroundOf(const QWidget *control);
void applyNote(QLabel *label);
int fieldWidth(const QLineEdit *field);  // room for twelve digits and more
// Painted over a field whose text is read only in part: a warm tint and a
// frame, readable on light and dark palettes alike.
void paintPartialReadingMark(QPainter &painter, const QRect &field, const QPalette &palette);

// What tells a control from its ground, a field's or a radio button's
// outline, stands out from the window, field and button colours at least
// this much.
inline constexpr double kOutlineContrast = 3.0;
// The palette's text colour brought toward its window colour as far as it
// keeps that contrast: a grey that marks the edge without shouting.
QColor controlOutline(const QPalette &palette);

// The application's style, with every control's outline in controlOutline's
// colour: the usual styles draw it a shade darker than the window, which on a
// dark palette all but vanishes. A focused control keeps the style's own
// highlighted outline.
class ControlStyle : public QProxyStyle
{
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
// Makes the application's style a ControlStyle unless it already is one.
void useControlStyle();

inline constexpr int kMinimumButtonWidth = 80;
inline constexpr int kBarGap = 6;  // between the content and the button bar

} // namespace zf::style
