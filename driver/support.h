#pragma once

// What the scenario driver, the monkey test and the bench share.

#include "calc/messages.h"
#include "calc/openmode.h"
#include "shell/menucatalogue.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QWidget>

namespace zf {

// Lets what a step queued happen, deferred deletes included, as it would
// before the user's next action.
inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Before a test program returns: its windows closed, and every thread that Qt
// started (the workers of the global thread pool, which converts and scales
// large images, as printing does) finished and joined. The exit handlers, and
// the sanitizer's leak check among them, then find one quiet thread: a leak
// check that stops threads which are still ending can fail at random.
inline void quietenBeforeExit()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    settle();
    QThreadPool::globalInstance()->waitForDone();
}

// Settings (the finder's recent calculators) go to a folder of this run, never
// to the user's own, and every run starts without any. Called before anything
// reads a setting.
inline void useTemporarySettings()
{
    static QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}

// The icon of a message as scenario files name it.
inline QString iconName(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Exclamation: return QStringLiteral("exclamation");
    case MessageIcon::Stop: return QStringLiteral("stop");
    case MessageIcon::None: break;
    }
    return QStringLiteral("none");
}

// How the menu opens a form; modeless for one that it does not list.
// A desktop's dark colour scheme, for the tests of what reads under it.
inline QPalette darkPalette()
{
    const QColor window(53, 53, 53);
    QPalette dark{window};
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    return dark;
}

inline OpenMode menuMode(const QString &form)
{
    for (std::size_t i = 0; i < menuCatalogueSize(); ++i) {
        const MenuEntry &e = menuCatalogue()[i];
        if (e.form && QString::fromUtf8(e.form) == form)
            return e.mode;
    }
    return OpenMode::Modeless;
}

} // namespace zf
