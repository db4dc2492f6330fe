#pragma once

// What the scenario driver, the monkey test and the bench share.

#include "calc/messages.h"
#include "calc/openmode.h"
#include "shell/menucatalogue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>

namespace zf {

// Lets what a step queued happen, deferred deletes included, as it would
// before the user's next action.
inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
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
