#include "calc/windowregistry.h"

#include "calc/calculatorwindow.h"

#include "calc/windowforms.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QSet>

#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <cstdlib>

namespace zf {

namespace {

struct Entry {
    WindowFactory factory;
    QPointer<CalculatorWindow> open;
    std::optional<QString> caption;
};

QMap<QString, Entry> &entries()
{
    static QMap<QString, Entry> map;
    return map;
}

const QSet<QString> &libraryForms()
{
    static const QSet<QString> forms = [] {
        QSet<QString> set;
        for (const char *const *form = kWindowLibraryForms; *form; ++form)
            set.insert(QString::fromUtf8(*form));
        return set;
    }();
    return forms;
}


// The registration of a form, loading the windows library for one of its forms.
QMap<QString, Entry>::iterator registered(const QString &form)
{
    auto it = entries().find(form);
    if (it == entries().end() && libraryForms().contains(form)) {
        loadWindowLibrary();
        it = entries().find(form);
    }
    return it;
}

} // namespace

// The calculator windows' code lives in a library of its own, beside this
// one, loaded when the first of them is needed: the program starts without it.
// A process that links it (the unit tests) has it loaded already.
void loadWindowLibrary()
{
    static bool tried = false;
    if (tried)
        return;
    tried = true;
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void *>(&registerWindow), &self) || !self.dli_fname)
        return;
    const QByteArray path =
        QFileInfo(QString::fromLocal8Bit(self.dli_fname)).dir().filePath(QStringLiteral("libzefirante_windows.so")).toLocal8Bit();
    if (!dlopen(path.constData(), RTLD_NOW | RTLD_NOLOAD) && !dlopen(path.constData(), RTLD_NOW | RTLD_GLOBAL))
        std::fprintf(stderr, "zefirante: cannot load the calculator windows: %s\n", dlerror());
}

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

bool isWindowBuilt(const QString &form) { return entries().contains(form) || libraryForms().contains(form); }

QStringList builtWindows()
{
    QStringList forms = entries().keys();
    for (const QString &form : libraryForms())
        if (!entries().contains(form))
            forms << form;
    forms.sort();
    return forms;
}

QStringList registeredWindows() { return entries().keys(); }

QString windowCaption(const QString &form)
{
    auto it = registered(form);
    if (it == entries().end())
        return {};
    if (!it->caption) {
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
