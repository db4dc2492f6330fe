#include "calc/windowregistry.h"

#include "calc/calculatorwindow.h"

#include <QMap>
#include <QPointer>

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

} // namespace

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

bool isWindowBuilt(const QString &form) { return entries().contains(form); }

QStringList builtWindows() { return entries().keys(); }

QString windowCaption(const QString &form)
{
    auto it = entries().find(form);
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
    auto it = entries().find(form);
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
