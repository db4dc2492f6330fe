#pragma once

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace zf::bench {

inline long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Once the widget has painted for the first time, prints "shown <resident KiB>"
// for the parent that timed the start, and quits.
inline int reportFirstPaint(QApplication &app, QWidget *widget)
{
    class Watch : public QObject
    {
    public:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && !m_seen) {
                m_seen = true;
                // After the paint itself, before anything else happens.
                QTimer::singleShot(0, [] {
                    std::printf("shown %ld\n", residentKiB());
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
            return false;
        }

    private:
        bool m_seen = false;
    } watch;
    widget->installEventFilter(&watch);
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    const int code = app.exec();
    widget->removeEventFilter(&watch);
    return code;
}

} // namespace zf::bench
