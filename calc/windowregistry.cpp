#include "calc/windowregistry.h"

#include "calc/textslanguage.h"

#include "calc/calculatorwindow.h"
#include "calc/messages.h"
#include "calc/translations.h"
#include "calc/windowlibrary.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QPluginLoader>
#include <QPointer>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace zf {

namespace {

struct Entry {
    WindowFactory factory;
    QPointer<CalculatorWindow> open;
    std::optional<QString> caption;
    QString captionLanguage;  // the language it was read in
};

QMap<QString, Entry> &entries()
{
    static QMap<QString, Entry> map;
    return map;
}

struct WindowLibraryState {
    bool tried = false;
    bool reported = false;
    QString error;  // empty once loaded
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> whenMissing;
};

WindowLibraryState &windowLibrary()
{
    static WindowLibraryState state;
    return state;
}

Message windowLibraryMissingMessage(const QString &reason)
{
    return {QCoreApplication::translate("windowregistry", "IMPOSSIBILE CARICARE LE FINESTRE DI CALCOLO\n%1").arg(reason), errorTitle(), MessageIcon::Stop};
}

// The windows library sits beside this one, in the build tree as once installed.
QString windowLibraryPath()
{
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void *>(&registerWindow), &self) || !self.dli_fname)
        return QStringLiteral("libzefirante_windows.so");
    return QFileInfo(QString::fromLocal8Bit(self.dli_fname)).dir().filePath(QStringLiteral("libzefirante_windows.so"));
}

// The registration of a form, loading the windows library when the form is
// not registered yet.
QMap<QString, Entry>::iterator registered(const QString &form)
{
    auto it = entries().find(form);
    if (it == entries().end() && !windowLibrary().tried) {
        requireWindowLibrary();
        it = entries().find(form);
    }
    return it;
}

} // namespace

// Quiet: the monkey and the bench load it at their start, so that no step pays
// for it; a failure is on stderr, and the user reads it at the first window
// asked for (requireWindowLibrary).
void loadWindowLibrary()
{
    WindowLibraryState &state = windowLibrary();
    if (state.tried)
        return;
    state.tried = true;
    // Kept for the life of the program: the windows' code must stay loaded.
    static QPluginLoader loader;
    const QString path = windowLibraryPath();
    loader.setFileName(path);
    QObject *plugin = loader.instance();
    if (!qobject_cast<WindowLibrary *>(plugin)) {
        state.error = path + QStringLiteral(": ")
                      + (plugin ? QStringLiteral("it is not the calculator windows' library") : loader.errorString());
        std::fprintf(stderr, "zefirante: cannot load the calculator windows: %s\n", qPrintable(state.error));
        return;
    }
    // The windows' texts in the language in use came with the library.
    installArrivedTranslations();
}

bool requireWindowLibrary()
{
    WindowLibraryState &state = windowLibrary();
    loadWindowLibrary();
    // Reported once, whoever tried to load the library first.
    if (!state.error.isEmpty() && !state.reported) {
        state.reported = true;
        // Whatever offers the windows is disabled before the message is read.
        for (const auto &[receiver, handler] : state.whenMissing)
            if (receiver)
                handler();
        present(QApplication::activeWindow(), windowLibraryMissingMessage(state.error));
    }
    return state.error.isEmpty();
}

void onWindowLibraryMissing(QObject *receiver, std::function<void()> handler)
{
    windowLibrary().whenMissing.emplace_back(receiver, std::move(handler));
}

QString windowLibraryError() { return windowLibrary().error; }

bool registerWindow(const QString &form, WindowFactory factory)
{
    if (entries().contains(form)) {
        std::fprintf(stderr, "zefirante: two windows are registered as \"%s\"; each form name must be unique\n",
                     qPrintable(form));
        std::abort();
    }
    entries()[form].factory = std::move(factory);
    return true;
}

// Before the windows library is loaded any form may be one of its windows: the
// menu offers its entries, whose forms a unit test keeps in step with the
// library. Once it is loaded, or failed to, only registered windows are built.
bool isWindowBuilt(const QString &form) { return entries().contains(form) || !windowLibrary().tried; }

QStringList builtWindows()
{
    loadWindowLibrary();
    return entries().keys();
}

QStringList registeredWindows() { return entries().keys(); }
QString windowCaption(const QString &form)
{
    auto it = registered(form);
    if (it == entries().end())
        return {};
    if (!it->caption || it->captionLanguage != textsLanguage()) {
        it->captionLanguage = textsLanguage();
        if (it->open) {
            it->caption = it->open->windowTitle();
        } else {
            try {
                std::unique_ptr<CalculatorWindow> copy(it->factory());
                it->caption = copy ? copy->windowTitle() : QString();
            } catch (...) {
                it->caption = QString();
            }
        }
    }
    return *it->caption;
}

std::unique_ptr<CalculatorWindow> buildHiddenWindow(const QString &form)
{
    auto it = registered(form);
    if (it == entries().end())
        return nullptr;
    std::unique_ptr<CalculatorWindow> w(it->factory());
    w->setFormName(form);
    w->takeInitialFocus();
    w->settleLayout();
    return w;
}

CalculatorWindow *findOpenWindow(const QString &form)
{
    auto it = entries().find(form);
    return it == entries().end() ? nullptr : it->open.data();
}

void forgetWindow(CalculatorWindow *window)
{
    auto it = entries().find(window->formName());
    if (it != entries().end() && it->open == window)
        it->open = nullptr;
}

CalculatorWindow *openWindow(const QString &form, OpenMode mode)
{
    auto it = registered(form);
    if (it == entries().end())
        return nullptr;
    if (CalculatorWindow *w = it->open) {
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->show();
        w->raise();
        w->activateWindow();
        return w;
    }
    CalculatorWindow *w = nullptr;
    try {
        w = it->factory();
        w->setFormName(form);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowModality(mode == OpenMode::Modal ? Qt::ApplicationModal : Qt::NonModal);
        // The window opens in the state its first control sets up, laid out for good.
        w->takeInitialFocus();
        w->settleLayout();
    } catch (...) {
        delete w;
        present(nullptr, internalErrorMessage());
        return nullptr;
    }
    it->open = w;
    QWidget *focus = w->focusWidget();
    w->show();
    w->raise();
    w->activateWindow();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    return w;
}

} // namespace zf
