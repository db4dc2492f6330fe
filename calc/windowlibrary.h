#pragma once

#include <QObject>
#include <QString>
#include <QtPlugin>

#include <functional>

namespace zf {

// The calculator windows live in a library of their own, a plugin that the
// program loads beside this library when the first of them is needed
// (openWindow, the finder), so that it starts without their code. Its windows
// register themselves as it loads (ZF_REGISTER_WINDOW). Before that the menu
// offers the entries of its catalogue, which a unit test keeps in step with
// the library.
//
// The plugin's object is a WindowLibrary: the program relies on the windows
// only when the file it loaded says it is this library, of this interface.
class WindowLibrary
{
public:
    virtual ~WindowLibrary() = default;
};

// Loads the windows library for something the user asked for. When it cannot
// be loaded, every receiver of onWindowLibraryMissing is told (so that what
// needs the windows is disabled), then the user reads why, once.
bool requireWindowLibrary();
void onWindowLibraryMissing(QObject *receiver, std::function<void()> handler);
// The loader's reason, after the library's path; empty unless loading failed.
QString windowLibraryError();

} // namespace zf

#define ZF_WINDOW_LIBRARY_IID "io.github.zefirante.WindowLibrary/1"
Q_DECLARE_INTERFACE(zf::WindowLibrary, ZF_WINDOW_LIBRARY_IID)
