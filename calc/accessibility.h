#pragma once

// What assistive technology (a screen reader, over Qt's accessibility
// bridge) is told about a calculator window, from the shared declarations:
// - a field or list is named by its prompt, the label on its left or above
//   it (which becomes its buddy), else by its tool tip;
// - a result is named by its prompt and its value ("OHM : 6");
// - a drawing is a graphic named by what it shows (else by its window's
//   caption), described by its legends; a value on it reads with its part,
//   what it is there and its unit ("R1, ramo serie: 48,63 Ω");
// - the end of a calculation is announced: the values it left, each with
//   its name and unit, said as a notification.
// - a calculator window is a dialog named by its caption.

class QLabel;
class QString;
class QWidget;

namespace zf::accessibility {

// Installs the interfaces above; once, before any window opens.
void install();

// A caption as a screen reader should say it: one spelt out letter by letter
// for the eye ("E S C I", "I N F O") reads as its word, capitalised ("Esci",
// "Info"); words stand apart by wider gaps. Any other caption stays as it is.
QString spokenCaption(const QString &caption);

// The values on screen as said after a calculation: "name: value unit",
// in reading order, parted by semicolons.
QString resultsSpoken(const QWidget *window);
// A value on a drawing as a screen reader names it.
QString drawingValueSpoken(const QLabel *value);
// Says `text` once to a screen reader, whatever has the focus; and the text
// said last in `window` (empty before any).
void announce(QWidget *window, const QString &text);
QString lastAnnouncement(const QWidget *window);

// Links the prompts of a settled window to its fields, lists and results.
void namePrompted(QWidget *window);

// Names a result by this prompt whatever namePrompted finds: for a prompt
// that has no text yet when the window settles (it takes one at the first
// calculation, with the result).
void bindPrompt(QWidget *result, QLabel *prompt);
// The prompt bound to a result by either of the above, or nullptr.
QLabel *boundPrompt(const QWidget *result);

} // namespace zf::accessibility
