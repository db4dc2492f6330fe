// Measures the program's start, the opening and closing of every built window,
// and the memory with all of them open. Not a test: its figures vary with the machine.
#include "calc/calculatorwindow.h"
#include "calc/messages.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "driver/support.h"
#include "shell/frmzefirante.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Notes the first paint of a widget, which is when the user sees it.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *w) : m_widget(w) { w->installEventFilter(this); }
    ~PaintWatch() override
    {
        if (m_widget)
            m_widget->removeEventFilter(this);
    }
    bool painted() const { return m_painted; }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    QPointer<QWidget> m_widget;
    bool m_painted = false;
};

bool waitForPaint(const std::vector<PaintWatch *> &watches)
{
    QElapsedTimer limit;
    limit.start();
    while (limit.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (std::all_of(watches.begin(), watches.end(), [](PaintWatch *w) { return w->painted(); }))
            return true;
    }
    return false;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The child of the start-up measure: the program's own start, then "shown".
int startupChild(QApplication &app)
{
    zf::setRegionalFromSystem();
    zf::FRMZEFIRANTE *main = zf::openMainWindow();
    PaintWatch watch(main->centralWidget());
    if (!waitForPaint({&watch}))
        return 1;
    std::printf("shown\n");
    std::fflush(stdout);
    main->close();
    app.processEvents();
    return 0;
}

double measureStartup(const QString &self)
{
    QProcess child;
    QElapsedTimer t;
    t.start();
    child.start(self, {QStringLiteral("--startup-child")});
    while (child.waitForReadyRead(10000))
        if (child.readAllStandardOutput().contains("shown"))
            break;
    const double elapsed = ms(t);
    child.waitForFinished(10000);
    return child.exitCode() == 0 ? elapsed : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty() && qgetenv("DISPLAY").isEmpty() && qgetenv("WAYLAND_DISPLAY").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    if (argc > 1 && QByteArray(argv[1]) == "--startup-child")
        return startupChild(app);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;

    // Nothing may wait for an answer while measuring.
    zf::setMessagePresenter([](QWidget *, const zf::Message &) {});
    zf::setRegionalFromSystem();
    std::printf("ZEFIRANTE benchmark, platform %s, %d runs each (median, and the first run)\n\n",
                qPrintable(QGuiApplication::platformName()), runs);

    std::vector<double> startup;
    for (int i = 0; i < runs; ++i)
        startup.push_back(measureStartup(QCoreApplication::applicationFilePath()));
    std::printf("process start to main window shown: %8.1f ms   (first %.1f ms)\n\n", median(startup), startup.front());

    zf::openMainWindow();
    zf::settle();
    const long mainOnly = residentKiB();

    const QStringList forms = zf::builtWindows();
    std::printf("%-28s %-9s %12s %12s %12s\n", "window", "mode", "open ms", "first open", "close ms");
    for (const QString &form : forms) {
        const zf::OpenMode mode = zf::menuMode(form);
        std::vector<double> opening, closing;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            zf::CalculatorWindow *w = zf::openWindow(form, mode);
            PaintWatch watch(w);
            waitForPaint({&watch});
            opening.push_back(ms(t));
            t.restart();
            w->close();
            zf::settle();
            closing.push_back(ms(t));
        }
        std::printf("%-28s %-9s %12.1f %12.1f %12.1f\n", qPrintable(form),
                    mode == zf::OpenMode::Modal ? "modal" : "modeless", median(opening), opening.front(),
                    median(closing));
    }

    std::vector<PaintWatch *> watches;
    for (const QString &form : forms)
        watches.push_back(new PaintWatch(zf::openWindow(form, zf::menuMode(form))));
    waitForPaint(watches);
    zf::settle();
    const long all = residentKiB();
    qDeleteAll(watches);
    std::printf("\nresident memory, main window only:          %8ld KiB\n", mainOnly);
    std::printf("resident memory, all %3lld built windows open: %8ld KiB\n", static_cast<long long>(forms.size()), all);

    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    zf::settle();
    return 0;
}
