#pragma once

// Checks of the digits a window shows, for the tests: each result shown is
// compared with the value it carries. Each gives the first fault it finds,
// described for a test's failure, or an empty text.

#include <QString>

class QWidget;

namespace zf {

// How `text` (in the regional format) shows `value`: empty when one number in
// the text agrees with the value to at least three significant digits, else
// what is wrong (a non-zero value shown as zero, or too few digits). A text
// with no number in it is not judged.
QString digitsFault(const QString &text, double value);

// A result shown, carrying its value, whose text shows fewer than three
// significant digits of it, or a non-zero value as zero. Results that count
// whole things (declared `Unit::count`) are not judged.
QString resultWithTooFewDigits(const QWidget *window);

// A number in `text` that ends on the regional decimal separator with no
// decimal after it ("10,", "15, SPIRE", "6."), or an empty text.
QString hangingSeparatorIn(const QString &text);

// A result or a value on a drawing shown with such a separator.
QString resultWithHangingSeparator(const QWidget *window);

} // namespace zf
