#pragma once

#include <QString>
#include <QStringList>

namespace zf::bench {

// The start as the user sees it: from starting a process to the X server's
// MapNotify of its first top-level window, with the process's resident memory
// at that moment. Needs an X server without a window manager (a reparenting
// one maps a frame of its own instead), such as xvfb-run's.
class MapWatch
{
public:
    MapWatch();
    ~MapWatch();
    MapWatch(const MapWatch &) = delete;
    MapWatch &operator=(const MapWatch &) = delete;

    // Empty when the display can be watched; else why not.
    QString error() const { return m_error; }

    struct Start {
        double ms = -1;  // negative when the window was not mapped in time
        long residentKiB = -1;
        // The processor time its threads have run until then, which a busy
        // machine, sharing its processors, changes far less than the time.
        double cpuMs = -1;
    };
    // Starts `program` with `arguments` in an environment of `environment`
    // ("NAME=VALUE" each), times it to the map of a window carrying its
    // process id, then ends it.
    Start measure(const QString &program, const QStringList &arguments, const QStringList &environment);

private:
    struct Connection;
    Connection *m_x = nullptr;
    QString m_error;
};

} // namespace zf::bench
