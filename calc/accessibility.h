#pragma once

// What assistive technology (a screen reader, over Qt's accessibility
// bridge) is told about a calculator window, from the shared declarations:
// - a field or list is named by its prompt, the label on its left or above
//   it (which becomes its buddy), else by its tool tip;
// - a result is named by its prompt and its value ("OHM : 6");
// - a drawing is a graphic named by its window's caption, described by its
//   legends with their current values;
// - a calculator window is a dialog named by its caption.

class QWidget;

namespace zf::accessibility {

// Installs the interfaces above; once, before any window opens.
void install();

// Links the prompts of a settled window to its fields, lists and results.
void namePrompted(QWidget *window);

} // namespace zf::accessibility
