/*
 * Times a spawned program from posix_spawn to the X server's MapNotify for a window whose
 * _NET_WM_PID equals the child's pid, then samples the child's resident memory and thread run time
 * from /proc at that moment. The constructor opens one xcb connection, selects substructure
 * notifications on the chosen screen's root and interns the pid atom. measure reuses that
 * connection, drains stale events first, and kills and reaps any child it spawned before
 * returning. If the constructor fails, m_error is set and measure returns a Start with every field
 * at -1.
 */
#include "bench/mapnotify.h"

#include <xcb/xcb.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace zf::bench {

struct MapWatch::Connection {
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t pidAtom = XCB_ATOM_NONE;
};

namespace {

// Monotonic milliseconds, so a clock adjustment during a run does not skew the difference; 2 s and
// 500000 ns give 2000.5.
double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// VmRSS is given in kB; strtol skips the spaces after the six-character prefix, so "VmRSS:   51234
// kB" gives 51234, and -1 means no such line or file.
long residentKiBOf(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The time the process's threads have run, from the scheduler's statistics.
double cpuMsOf(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    const auto close = [](DIR *d) { closedir(d); };
    std::unique_ptr<DIR, decltype(close)> folder(opendir(tasks.c_str()), close);
    if (!folder)
        return -1;
    // Sums the first schedstat field of each thread, its run time in nanoseconds; a thread that
    // exits before its file is read adds nothing.
    double ns = 0;
    while (const dirent *task = readdir(folder.get())) {
        if (task->d_name[0] == '.')
            continue;
        std::ifstream schedstat(tasks + "/" + task->d_name + "/schedstat");
        double running = 0;
        if (schedstat >> running)
            ns += running;
    }
    return ns / 1e6;
}

// The process id a window declares (_NET_WM_PID, which Qt sets on its windows); 0 if none.
pid_t windowPid(xcb_connection_t *c, xcb_atom_t pidAtom, xcb_window_t window)
{
    // Asks for one 32-bit CARDINAL; a reply under 4 bytes (no such property, or another type)
    // gives 0, which no spawned pid equals.
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(c, cookie, nullptr),
                                                                          &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return static_cast<pid_t>(*static_cast<const uint32_t *>(xcb_get_property_value(reply.get())));
}

} // namespace

MapWatch::MapWatch() : m_x(new Connection)
{
    // xcb_connect fills screenNumber from DISPLAY; the loop below steps the roots iterator to that
    // screen.
    int screenNumber = 0;
    m_x->connection = xcb_connect(nullptr, &screenNumber);
    if (!m_x->connection || xcb_connection_has_error(m_x->connection)) {
        m_error = QStringLiteral("cannot connect to the X server named by DISPLAY (\"%1\")")
                      .arg(qEnvironmentVariable("DISPLAY"));
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_x->connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    m_x->root = screens.data->root;
    // Every window mapped as a child of the root is told to us.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // A checked request, so a refused event selection is reported here rather than as a silent
    // lack of events.
    xcb_void_cookie_t selected =
        xcb_change_window_attributes_checked(m_x->connection, m_x->root, XCB_CW_EVENT_MASK, &events);
    if (xcb_generic_error_t *failed = xcb_request_check(m_x->connection, selected)) {
        std::free(failed);
        m_error = QStringLiteral("cannot watch the root window's children");
        return;
    }
    const char name[] = "_NET_WM_PID";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(m_x->connection, xcb_intern_atom(m_x->connection, 0, sizeof name - 1, name), nullptr),
        &std::free);
    if (atom)
        m_x->pidAtom = atom->atom;
}

// m_x is allocated in the initializer even when connecting failed, so it is deleted
// unconditionally.
MapWatch::~MapWatch()
{
    if (m_x->connection)
        xcb_disconnect(m_x->connection);
    delete m_x;
}

MapWatch::Start MapWatch::measure(const QString &program, const QStringList &arguments,
                                  const QStringList &environment)
{
    Start start;
    if (!m_error.isEmpty())
        return start;
    xcb_connection_t *c = m_x->connection;
    // Events of an earlier run are of no interest.
    while (xcb_generic_event_t *stale = xcb_poll_for_event(c))
        std::free(stale);

    // argv and envp point into these strings' buffers, so the vector must outlive posix_spawn.
    // Program "/bin/x", arguments {"-a"} and environment {"A=1"} give argv {"/bin/x", "-a", null}
    // and envp {"A=1", null}.
    std::vector<std::string> strings;
    strings.push_back(program.toStdString());
    for (const QString &a : arguments)
        strings.push_back(a.toStdString());
    const std::size_t argumentCount = strings.size();
    for (const QString &e : environment)
        strings.push_back(e.toStdString());
    std::vector<char *> argv, envp;
    for (std::size_t i = 0; i < strings.size(); ++i)
        (i < argumentCount ? argv : envp).push_back(strings[i].data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    // The child's output would only mix with the table.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const double started = nowMs();
    // posix_spawn does not search PATH, so program must be a path; envp replaces the whole
    // environment, and an empty list gives the child none.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return start;

    // Waits at most 10000 ms; with no event queued it sleeps on the socket up to 100 ms instead of
    // spinning, and a broken connection ends the wait with ms still -1.
    pollfd x{xcb_get_file_descriptor(c), POLLIN, 0};
    while (start.ms < 0 && nowMs() - started < 10000) {
        xcb_generic_event_t *event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c))
                break;
            poll(&x, 1, 100);
            continue;
        }
        const double at = nowMs();
        // The high bit marks events sent by SendEvent; masking it accepts those as well.
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            // The first matching map sets ms and ends the loop; memory and run time are read at
            // once, while the child still runs.
            if (windowPid(c, m_x->pidAtom, map->window) == pid) {
                start.ms = at - started;
                start.residentKiB = residentKiBOf(pid);
                start.cpuMs = cpuMsOf(pid);
            }
        }
        std::free(event);
    }
    // Killed and reaped whether or not a window appeared, so no process lingers into the next run.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return start;
}

} // namespace zf::bench
