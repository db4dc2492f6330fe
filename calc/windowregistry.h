#pragma once

#include "calc/openmode.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace zf {

class CalculatorWindow;

using WindowFactory = std::function<CalculatorWindow *()>;

// Each window registers itself once, so that menus and link buttons can open
// it by its form name without knowing its class; the registry gives the window
// that name. A second window with the same name stops the program at start-up.
bool registerWindow(const QString &form, WindowFactory factory);
// Built windows include those of the windows library before it is loaded.
bool isWindowBuilt(const QString &form);
QStringList builtWindows();
// The windows registered so far in this process.
QStringList registeredWindows();
// The calculator windows' library is loaded when the first of them opens;
// this loads it now (the test programs do, so that no step pays for it).
void loadWindowLibrary();

// One instance per window: opens it, or brings the open one to the front as it
// is. Returns nullptr for a window that is not built, or that failed to build
// (after the internal-error message).
CalculatorWindow *openWindow(const QString &form, OpenMode mode);
CalculatorWindow *findOpenWindow(const QString &form);
// A window built as it opens, in the state its first control sets up and laid
// out, but not shown nor counted as open: for a calculation run without the
// window on screen. nullptr for a form that is not built; a fault is thrown on.
std::unique_ptr<CalculatorWindow> buildHiddenWindow(const QString &form);
// The caption of a built window, read once from a copy that is never shown;
// empty for a window that is not built or fails to build.
QString windowCaption(const QString &form);
void forgetWindow(CalculatorWindow *window);

} // namespace zf

#define ZF_CONCAT_(a, b) a##b
#define ZF_CONCAT(a, b) ZF_CONCAT_(a, b)
// Registers the window class zf::Class under its form name, written once: the
// class's own name, or `form` where the form's name has letters a C++ name cannot.
#define ZF_REGISTER_WINDOW_AS(Class, form)                                                         \
    static const bool ZF_CONCAT(zfRegistered_, __LINE__) = zf::registerWindow(                     \
        QString::fromUtf8(form), []() -> zf::CalculatorWindow * { return new zf::Class; });
#define ZF_REGISTER_WINDOW(Class) ZF_REGISTER_WINDOW_AS(Class, #Class)
