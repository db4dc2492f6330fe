// Measures the program's start, the opening and closing of every built window,
// and the memory with all of them open. Not a test: its figures vary with the machine.
#include "calc/calculatorwindow.h"
#include "calc/evaluation.h"
#include "calc/messages.h"
#include "calc/numbers.h"
#include "calc/numberfield.h"
#include "calc/plotting.h"
#include "calc/sweep.h"
#include "calc/windowregistry.h"
#include "driver/support.h"
#include "shell/frmzefirante.h"
#include "shell/language.h"
#include "bench/firstpaint.h"
#include "bench/mapnotify.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Notes the first paint of a widget, which is when the user sees it.
class PaintWatch : public QObject
{
public:
    // The QPointer lets the destructor skip the removal when the widget was destroyed first, for
    // example a window deleted while its watch still exists.
    explicit PaintWatch(QWidget *w) : m_widget(w) { w->installEventFilter(this); }
    ~PaintWatch() override
    {
        if (m_widget)
            m_widget->removeEventFilter(this);
    }
    bool painted() const { return m_painted; }
    // Only records the paint. Returning false lets every event reach the widget unchanged.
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

// Pumps events in slices of at most 5 ms until every watch has seen a paint, giving up after 10
// seconds. It returns whether all of them painted in time, and an empty list counts as painted
// after the first slice.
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
    // Works on a sorted copy. An odd size takes the middle element; an even size takes the mean of
    // the two middle ones, so {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5. An empty vector gives 0.
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Elapsed nanoseconds as fractional milliseconds, so sub-millisecond openings still show.
double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

// The processor time of all the bench's threads, which other work on a busy
// machine changes far less than the time it takes.
double processCpuMs()
{
    timespec t{};
    // CLOCK_PROCESS_CPUTIME_ID adds up the time of every thread of this process. Seconds and
    // nanoseconds are combined into milliseconds.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

using zf::bench::residentKiB;

// The child of the start-up measure: the program's own start, as app/main.cpp
// does it, until the main window's first paint.
int startupChild(QApplication &app)
{
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zefirante.zefirante"));
    zf::setRegionalFromSystem();
    zf::useLanguage(zf::desktopLanguage());
    zf::FRMZEFIRANTE *main = zf::openMainWindow();
    // Watches the central widget, whose first paint prints "shown <KiB>" for measureStart to read,
    // then quits.
    return zf::bench::reportFirstPaint(app, main->centralWidget());
}

// A value of -1 in either field means the run gave no usable report.
struct Start {
    double ms = -1;
    long residentKiB = -1;
};

// From starting the process to its report of the first paint.
Start measureStart(const QString &program, const QStringList &arguments, const QStringList &environment)
{
    QProcess child;
    QProcessEnvironment variables;
    for (const QString &variable : environment)
        variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    child.setProcessEnvironment(variables);
    QElapsedTimer t;
    t.start();
    child.start(program, arguments);
    QByteArray output;
    Start start;
    // Reads until the first complete line, or until 10 s pass without output. The elapsed time is
    // taken at that point, so it runs from the start to the first-paint report, not to the child's
    // exit.
    while (child.waitForReadyRead(10000)) {
        output += child.readAllStandardOutput();
        if (output.contains('\n'))
            break;
    }
    const double elapsed = ms(t);
    child.waitForFinished(10000);
    // Only a zero exit whose output begins with "shown " counts. The KiB follow those six
    // characters, so "shown 52340\n" gives 52340.
    if (child.exitCode() == 0 && output.startsWith("shown ")) {
        start.ms = elapsed;
        start.residentKiB = output.mid(6).trimmed().toLong();
    }
    return start;
}

// The desktops the start is measured on: the environment of the bench without
// its language and regional settings, then those of an English or an Italian
// desktop.
struct Desktop {
    const char *name;
    QStringList environment;
};

std::vector<Desktop> desktops()
{
    QStringList common;
    // Drops LANG, LANGUAGE and every LC_ variable, then sets LANG=C.UTF-8. The second desktop adds
    // LANGUAGE=it on top of the same list.
    for (const QString &variable : QProcessEnvironment::systemEnvironment().toStringList()) {
        const QString name = variable.section(QLatin1Char('='), 0, 0);
        if (name != QLatin1String("LANG") && name != QLatin1String("LANGUAGE") && !name.startsWith(QLatin1String("LC_")))
            common << variable;
    }
    common << QStringLiteral("LANG=C.UTF-8");
    return {{"English desktop (LANG=C.UTF-8)", common},
            {"Italian desktop (LANGUAGE=it)", common + QStringList{QStringLiteral("LANGUAGE=it")}}};
}

struct StartFigures {
    std::vector<double> programMs, bareMs, programKiB, bareKiB, programCpuMs, bareCpuMs;
    // Fills the time and memory lists side by side. The caller pushes the processor times itself,
    // because only the map measure has them, so the paint figures leave those lists empty.
    void add(const Start &program, const Start &bare)
    {
        programMs.push_back(program.ms);
        bareMs.push_back(bare.ms);
        programKiB.push_back(program.residentKiB);
        bareKiB.push_back(bare.residentKiB);
    }
};

// The start as the user sees it, to the X server's map of the main window, for
// each desktop, beside the first paint as the bench's own child reaches it:
// the program, the bare program and the two alternated run by run.
int measureStartToMap(int runs)
{
    // The map can only be observed on xcb; any other platform stops with the command line to run
    // instead.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::printf("--map-notify needs an X server without a window manager: run it under\n"
                    "xvfb-run -a -s '-screen 0 1280x1024x24' build/zefirante-bench --map-notify\n");
        return 1;
    }
    zf::bench::MapWatch watch;
    // The watch reports a setup failure as text. If that text is nonempty, no measure can be
    // taken.
    if (!watch.error().isEmpty()) {
        std::printf("%s\n", qPrintable(watch.error()));
        return 1;
    }
    const QDir here(QCoreApplication::applicationDirPath());
    const QString program = here.filePath(QStringLiteral("zefirante"));
    const QString bare = here.filePath(QStringLiteral("zefirante-bench-bare"));
    const std::vector<Desktop> all = desktops();
    std::vector<StartFigures> mapped(all.size()), painted(all.size());
    for (int i = 0; i < runs; ++i) {
        // In each run and for each desktop, four starts follow one another: the program and the
        // bare program to the map, then both to the first paint. This keeps each pair close in
        // time on the same machine, and any failed start ends with status 1.
        for (std::size_t d = 0; d < all.size(); ++d) {
            QStringList xcb = all[d].environment;
            xcb << QStringLiteral("QT_QPA_PLATFORM=xcb");
            const zf::bench::MapWatch::Start p = watch.measure(program, {}, xcb);
            const zf::bench::MapWatch::Start b = watch.measure(bare, {QStringLiteral("--stay")}, xcb);
            // The program's first paint is timed through this bench's own --startup-child, which
            // reproduces the program's start inside this executable.
            const Start pp = measureStart(QCoreApplication::applicationFilePath(), {QStringLiteral("--startup-child")}, xcb);
            const Start bp = measureStart(bare, {}, xcb);
            if (p.ms < 0 || b.ms < 0 || pp.ms < 0 || bp.ms < 0) {
                std::printf("a start-up run failed (%s)\n", all[d].name);
                return 1;
            }
            // Only the time and the memory of each MapWatch start go into Start; its processor
            // time is pushed separately just below.
            mapped[d].add({p.ms, p.residentKiB}, {b.ms, b.residentKiB});
            mapped[d].programCpuMs.push_back(p.cpuMs);
            mapped[d].bareCpuMs.push_back(b.cpuMs);
            painted[d].add(pp, bp);
        }
    }
    std::printf("start-up, %d alternated runs each (median)\n"
                "                                    to the map   processor time   first paint   resident memory\n"
                "                                                 to the map                     at the map\n",
                runs);
    for (std::size_t d = 0; d < all.size(); ++d) {
        const StartFigures &m = mapped[d], &p = painted[d];
        std::printf("%s\n", all[d].name);
        std::printf("  ZEFIRANTE, main window          %8.1f ms    %8.1f ms    %8.1f ms   %8.0f KiB\n",
                    median(m.programMs), median(m.programCpuMs), median(p.programMs), median(m.programKiB));
        std::printf("  bare Qt program, one label      %8.1f ms    %8.1f ms    %8.1f ms   %8.0f KiB\n",
                    median(m.bareMs), median(m.bareCpuMs), median(p.bareMs), median(m.bareKiB));
        // Each ratio divides the program's median by the bare program's, so 2.00 means twice the
        // bare figure.
        std::printf("  ratio                           %8.2f       %8.2f       %8.2f      %8.2f\n",
                    median(m.programMs) / median(m.bareMs), median(m.programCpuMs) / median(m.bareCpuMs),
                    median(p.programMs) / median(p.bareMs), median(m.programKiB) / median(m.bareKiB));
    }
    return 0;
}

} // namespace

// Each calculator evaluated 1,000 times without its window (evaluation.h), as
// a sweep or a script does: every number field it declares takes a value of
// its useful range (1 where it declares none), and the first one alternates
// between two values so that even a window that calculates as the user types
// calculates every time.
int measureEvaluations()
{
    std::printf("%-28s %16s\n", "window", "1,000 evaluations ms");
    std::vector<std::pair<double, QString>> times;
    // Runs over every calculator form in turn; the time for each covers all 1,000 evaluations
    // together, not a single one.
    for (const QString &form : zf::calculatorForms()) {
        zf::Evaluator evaluator(form);
        QString first;
        double firstValue = 1;
        for (const zf::InputDescription &input : evaluator.inputs()) {
            if (input.kind != zf::InputDescription::Kind::Field || !input.numeric)
                continue;
            // With both ends finite, the value is the geometric mean when from > 0 (1 and 100 give
            // 10), else the midpoint (-10 and 30 give 10). With only the lower end finite, it is
            // twice that end but at least 1 (0.2 gives 1, 5 gives 10). Otherwise it is 1.
            double value = 1;
            if (std::isfinite(input.range.from) && std::isfinite(input.range.to))
                value = input.range.from > 0 ? std::sqrt(input.range.from * input.range.to)
                                             : (input.range.from + input.range.to) / 2;
            else if (std::isfinite(input.range.from))
                value = std::max(1.0, input.range.from * 2);
            evaluator.set(input.name, QString::number(value));
            if (first.isEmpty()) {
                first = input.name;
                firstValue = value;
            }
        }
        QElapsedTimer t;
        t.start();
        // Odd passes set the first field 1% higher, so a value of 10 alternates with 10.1. A form
        // without a numeric field is evaluated unchanged each time.
        for (int i = 0; i < 1000; ++i) {
            if (!first.isEmpty())
                evaluator.set(first, QString::number(i % 2 ? firstValue * 1.01 : firstValue));
            evaluator.evaluate();
        }
        times.emplace_back(ms(t), form);
        std::printf("%-28s %16.1f\n", qPrintable(form), times.back().first);
    }
    // The median is taken over the windows' totals.
    std::vector<double> all;
    for (const auto &[time, form] : times)
        all.push_back(time);
    // Pairs compare by time first, so this is the slowest window, with its form name used only to
    // break ties.
    const auto slowest = *std::max_element(times.begin(), times.end());
    std::printf("\n1,000 evaluations: median %.1f ms, slowest %.1f ms (%s), over %zu windows\n", median(all),
                slowest.first, qPrintable(slowest.second), times.size());
    return 0;
}

namespace {

// A value of a field's useful range, as the evaluations take it.
double usefulValue(const zf::Range &range)
{
    // The same choice the evaluations make: for example from 4 to 9 gives 6, from -2 to 2 gives 0,
    // and a lower end of 3 alone gives 6.
    if (std::isfinite(range.from) && std::isfinite(range.to))
        return range.from > 0 ? std::sqrt(range.from * range.to) : (range.from + range.to) / 2;
    if (std::isfinite(range.from))
        return std::max(1.0, range.from * 2);
    return 1;
}

} // namespace

// The plot of each calculator that has one, at 1,001 points: every declared
// number field at a value of its useful range, the first varied from half to
// twice its value. First the sweep alone, as the command line runs it; then
// the plot window's own: the sweep and the drawing of the plot and its table,
// until painted.
int measurePlots(const QStringList &only)
{
    std::printf("%-28s %12s %16s\n", "window", "sweep ms", "sweep+draw ms");
    std::vector<std::pair<double, QString>> sweeps, plots;
    for (const QString &form : zf::calculatorForms()) {
        // With an empty list every form is measured; otherwise only the forms named after --plots.
        if (!only.isEmpty() && !only.contains(form))
            continue;
        zf::CalculatorWindow *window = zf::openWindow(form, zf::OpenMode::Modeless);
        // A window that opens but cannot plot is closed and skipped.
        if (!window || !zf::canPlot(window)) {
            if (window)
                window->close();
            continue;
        }
        QString first;
        double firstValue = 1;
        for (const zf::InputDeclaration &input : window->quantities().inputs()) {
            // Only fields with an object name that are visible and enabled take a value. The first
            // such field becomes the swept one, since the chart is addressed by that name.
            if (input.field->objectName().isEmpty() || !input.field->isVisibleTo(window) || !input.field->isEnabled())
                continue;
            const double value = usefulValue(input.range);
            // The value is typed in as a user would, with the regional decimal separator in place
            // of the point.
            zf::replaceAsTyped(input.field, zf::asTypedNumber(value).replace(QLatin1Char('.'), zf::regional().decimalSeparator));
            if (first.isEmpty()) {
                first = input.field->objectName();
                firstValue = value;
            }
        }
        if (first.isEmpty()) {
            window->close();
            continue;
        }
        // Lets the window handle the typed values before the evaluator copies its inputs.
        QCoreApplication::processEvents();

        zf::Evaluator evaluator(form);
        evaluator.takeInputsFrom(*window);
        QElapsedTimer t;
        t.start();
        // Sweeps from half to twice the chosen value over 1,001 points, so a value of 10 gives 5
        // to 20. The timer covers the sweep alone.
        const zf::SweepTable table = zf::sweep(evaluator, {first, firstValue / 2, firstValue * 2, 1001, false});
        sweeps.emplace_back(ms(t), form);

        window->focusControl(window->findChild<QLineEdit *>(first));
        QWidget *plot = zf::openPlot(window);
        if (!plot) {
            window->close();
            continue;
        }
        QCoreApplication::processEvents();
        auto *points = plot->findChild<QLineEdit *>(QStringLiteral("txtpunti"));
        auto *draw = plot->findChild<QPushButton *>(QStringLiteral("cmdtraccia"));
        points->setText(QStringLiteral("1001"));
        // The chart is drawn in its view's viewport.
        auto *chart = qobject_cast<QAbstractScrollArea *>(plot->findChild<QWidget *>(QStringLiteral("grfgrafico")));
        // The chart paints in its scroll area's viewport, so the watch goes there when grfgrafico
        // is a scroll area, and on the plot window otherwise.
        PaintWatch watch(chart ? chart->viewport() : plot);
        // The second figure runs from the click through the drawing to the first paint the watch
        // sees.
        t.restart();
        draw->click();
        plot->repaint();
        waitForPaint({&watch});
        plots.emplace_back(ms(t), form);
        std::printf("%-28s %12.1f %16.1f\n", qPrintable(form), sweeps.back().first, plots.back().first);
        std::fflush(stdout);
        plot->close();
        window->close();
        QCoreApplication::processEvents();
    }
    // Status 1 when no window could be plotted, since the summary below would have nothing to take
    // a maximum of.
    if (plots.empty()) {
        std::printf("no window has a plot\n");
        return 1;
    }
    std::vector<double> all;
    for (const auto &[time, form] : plots)
        all.push_back(time);
    const auto slowest = *std::max_element(plots.begin(), plots.end());
    const auto slowestSweep = *std::max_element(sweeps.begin(), sweeps.end());
    std::printf("\n1,001 points: sweep and draw median %.1f ms, slowest %.1f ms (%s); sweep alone slowest %.1f ms (%s); "
                "over %zu windows\n",
                median(all), slowest.first, qPrintable(slowest.second), slowestSweep.first,
                qPrintable(slowestSweep.second), plots.size());
    return 0;
}

int main(int argc, char **argv)
{
    // With no platform chosen and neither display variable set, runs offscreen so the bench works
    // without a screen.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty() && qgetenv("DISPLAY").isEmpty() && qgetenv("WAYLAND_DISPLAY").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Windows open and close all the time during the measures; without this, closing the last one
    // would end the event loop.
    app.setQuitOnLastWindowClosed(false);
    // The child mode is checked first and only as argv[1], before any other argument is read.
    if (argc > 1 && QByteArray(argv[1]) == "--startup-child")
        return startupChild(app);
    const bool startOnly = app.arguments().contains(QStringLiteral("--start-only"));
    const bool toMap = app.arguments().contains(QStringLiteral("--map-notify"));
    // --open FORM... times the opening of those windows alone, without the start-up.
    const qsizetype openAt = app.arguments().indexOf(QStringLiteral("--open"));
    const QStringList onlyOpen = openAt > 0 ? app.arguments().mid(openAt + 1) : QStringList();
    // The arguments between the program and --open, or all of them without --open, give the run
    // count from their first entry. For example "3 --open A B" gives 3 runs over forms A and B.
    QStringList numbers = app.arguments().mid(1, openAt > 0 ? openAt - 1 : -1);
    numbers.removeAll(QStringLiteral("--start-only"));
    numbers.removeAll(QStringLiteral("--map-notify"));
    // Defaults to 5 runs and never fewer than 1. The start-up comparison uses at least 25 runs.
    const int runs = numbers.isEmpty() ? 5 : std::max(1, numbers.front().toInt());
    const int startRuns = std::max(25, runs);

    // Nothing may wait for an answer while measuring.
    zf::setMessagePresenter([](QWidget *, const zf::Message &) {});
    zf::setRegionalFromSystem();
    std::printf("ZEFIRANTE benchmark, platform %s\n\n", qPrintable(QGuiApplication::platformName()));
    // Special modes are checked in a fixed order: --evaluations, then --map-notify (31 runs by
    // default), then --plots. The first one present decides the run.
    if (app.arguments().contains(QStringLiteral("--evaluations")))
        return measureEvaluations();
    if (toMap)
        return measureStartToMap(numbers.isEmpty() ? 31 : std::max(1, numbers.front().toInt()));
    if (const qsizetype at = app.arguments().indexOf(QStringLiteral("--plots")); at > 0)
        return measurePlots(app.arguments().mid(at + 1));

    // The program against a bare Qt program that shows one label, alternated
    // so that both meet the same machine.
    const QString bare = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zefirante-bench-bare"));
    std::vector<double> programMs, bareMs, programKiB, bareKiB;
    // Skipped when --open names forms. Each pass reads the environment again and starts the
    // program, then the bare program.
    for (int i = 0; onlyOpen.isEmpty() && i < startRuns; ++i) {
        const QStringList environment = QProcessEnvironment::systemEnvironment().toStringList();
        const Start p = measureStart(QCoreApplication::applicationFilePath(), {QStringLiteral("--startup-child")},
                                     environment);
        const Start b = measureStart(bare, {}, environment);
        if (p.ms < 0 || b.ms < 0) {
            std::printf("a start-up run failed\n");
            return 1;
        }
        programMs.push_back(p.ms);
        bareMs.push_back(b.ms);
        programKiB.push_back(p.residentKiB);
        bareKiB.push_back(b.residentKiB);
    }
    if (onlyOpen.isEmpty()) {
        std::printf("start-up, %d alternated runs each (median)   first paint    resident memory\n", startRuns);
        std::printf("  ZEFIRANTE, main window                      %8.1f ms    %8.0f KiB\n", median(programMs),
                    median(programKiB));
        std::printf("  bare Qt program, one label                  %8.1f ms    %8.0f KiB\n", median(bareMs),
                    median(bareKiB));
        std::printf("  ratio                                       %8.2f       %8.2f\n\n",
                    median(programMs) / median(bareMs), median(programKiB) / median(bareKiB));
    }
    if (startOnly)
        return 0;

    // The main window is opened and settled before its memory is read, so mainOnly is the baseline
    // for the all-windows figure.
    zf::openMainWindow();
    zf::settle();
    const long mainOnly = residentKiB();

    const QStringList forms = onlyOpen.isEmpty() ? zf::builtWindows() : onlyOpen;
    std::printf("%-28s %-9s %12s %12s %12s %14s\n", "window", "mode", "open ms", "first open", "close ms",
                "open cpu ms");
    std::vector<std::pair<double, QString>> openings, openingsCpu;
    for (const QString &form : forms) {
        const zf::OpenMode mode = zf::menuMode(form);
        std::vector<double> opening, openingCpu, closing;
        // Each window is opened in its menu mode and closed, runs times over. The opening ends at
        // its first paint, the processor time is the difference of two processCpuMs readings, and
        // the closing includes settle().
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            const double cpuStart = processCpuMs();
            zf::CalculatorWindow *w = zf::openWindow(form, mode);
            PaintWatch watch(w);
            waitForPaint({&watch});
            opening.push_back(ms(t));
            openingCpu.push_back(processCpuMs() - cpuStart);
            t.restart();
            w->close();
            zf::settle();
            closing.push_back(ms(t));
        }
        openings.emplace_back(median(opening), form);
        openingsCpu.emplace_back(median(openingCpu), form);
        // "first open" is the first run alone, while the other columns are medians over all runs.
        std::printf("%-28s %-9s %12.1f %12.1f %12.1f %14.1f\n", qPrintable(form),
                    mode == zf::OpenMode::Modal ? "modal" : "modeless", median(opening), opening.front(),
                    median(closing), median(openingCpu));
    }
    // Summarises the wall times and the processor times the same way, telling them apart by which
    // list is being read.
    for (const auto *figures : {&openings, &openingsCpu}) {
        double sum = 0;
        for (const auto &[time, form] : *figures)
            sum += time;
        std::vector<std::pair<double, QString>> slowestFirst = *figures;
        // Sorting through reverse iterators leaves the list in descending order, slowest first.
        std::sort(slowestFirst.rbegin(), slowestFirst.rend());
        std::vector<double> times;
        for (const auto &[time, form] : *figures)
            times.push_back(time);
        const auto over5 = std::count_if(times.begin(), times.end(), [](double time) { return time >= 5; });
        std::printf("\nopening, %s: mean %.1f ms, median %.1f ms, %lld windows at 5 ms or more; slowest",
                    figures == &openings ? "time" : "processor time", figures->empty() ? 0 : sum / figures->size(),
                    median(times), static_cast<long long>(over5));
        // Names at most the five slowest windows, fewer when fewer were measured.
        for (std::size_t i = 0; i < std::min<std::size_t>(5, slowestFirst.size()); ++i)
            std::printf("%s %.1f ms (%s)", i ? "," : "", slowestFirst[i].first, qPrintable(slowestFirst[i].second));
    }
    std::printf("\n");
    // With --open the run ends here, before the memory measure.
    if (!onlyOpen.isEmpty())
        return 0;

    // Every built window is opened at once and the memory is read after all of them have painted.
    // Deleting the watches afterwards removes only their filters and leaves the windows open.
    std::vector<PaintWatch *> watches;
    for (const QString &form : forms)
        watches.push_back(new PaintWatch(zf::openWindow(form, zf::menuMode(form))));
    waitForPaint(watches);
    zf::settle();
    const long all = residentKiB();
    qDeleteAll(watches);
    std::printf("\nresident memory, main window only:          %8ld KiB\n", mainOnly);
    std::printf("resident memory, all %3lld built windows open: %8ld KiB\n", static_cast<long long>(forms.size()), all);

    // Closes every top-level window, the main window included, before the final settle.
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    zf::settle();
    return 0;
}
