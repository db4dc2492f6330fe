// The monkey test: every registered window is opened and driven with hostile
// input from a fixed seed, and must stay orderly: no crash, no nan or inf on
// screen, no handler that runs away, the window still open and answering.
// Each window is a test of its own, found in the registry when the tests run,
// so a new window is covered as soon as it registers itself.
//
// A failure names the window, the step and the values, and prints a scenario
// for zefirante-scenario that reproduces it; every step is also written to a
// scenario file (the trail) so that a crash can be replayed too.

#include "calc/calculatorwindow.h"
#include "calc/cutcheck.h"
#include "calc/messages.h"
#include "calc/numbers.h"
#include "calc/printing.h"
#include "calc/windowlibrary.h"
#include "calc/windowregistry.h"
#include "calc/drawing.h"
#include "driver/input.h"
#include "shell/language.h"
#include "driver/support.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <time.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define ZF_SANITIZED 1
#endif

namespace zf {
namespace {

// ---- settings ------------------------------------------------------------

#ifdef ZF_SANITIZED
constexpr int kDefaultRounds = 8;   // the sanitizer build runs several times slower
constexpr bool kSweepInEnglish = false;
constexpr int kSlowFactor = 4;
#else
constexpr int kDefaultRounds = 32;
constexpr bool kSweepInEnglish = true;
constexpr int kSlowFactor = 1;
#endif
constexpr std::uint64_t kDefaultSeed = 0x5EEDF00DULL;
// A handler that uses more processor time than this runs away: a fault. It is
// processor time, not time on the clock, so that a busy machine cannot trip it.
constexpr qint64 kStepLimitMs = 5000 * kSlowFactor;
constexpr qint64 kHangLimitMs = 60000 * kSlowFactor;  // a step stuck this long ends the run

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

// ---- what a crash or a hang reports ---------------------------------------

// The context of the running step, written out by the crash handlers and the
// watchdog, which must not build text themselves. It is a plain buffer that
// nothing frees: a sanitizer can stop the run from the exit handlers, after
// every object with a destructor is gone, and its report still prints it.
std::mutex g_contextMutex;
char g_context[16384];
std::atomic<qint64> g_stepStartedMs{0};

qint64 nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The processor time of this thread: what a handler that runs away uses up,
// however busy the rest of the machine keeps the processors.
qint64 threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void setContext(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::lock_guard<std::mutex> lock(g_contextMutex);
    const std::size_t n = std::min(std::size_t(bytes.size()), sizeof g_context - 1);
    std::memcpy(g_context, bytes.constData(), n);
    g_context[n] = '\0';
}

void writeText(const char *text) { [[maybe_unused]] auto n = ::write(2, text, std::strlen(text)); }

void writeContext(const char *what)
{
    writeText("\n*** monkey: ");
    writeText(what);
    writeText("\n");
    writeText(g_context);
}

void onFatalSignal(int sig)
{
    writeContext(sig == SIGFPE    ? "arithmetic exception (SIGFPE) during this step"
                 : sig == SIGSEGV ? "segmentation fault during this step"
                 : sig == SIGABRT ? "the program aborted during this step"
                                  : "fatal signal during this step");
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// A drawing that leaves the painter with states it saved and never restored
// draws whatever follows it out of place; Qt only warns about it.
QString &painterWarning()
{
    static QString warning;
    return warning;
}

void watchPainterWarnings()
{
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (text.startsWith(QLatin1String("QPainter::")) && painterWarning().isEmpty())
            painterWarning() = text;
        if (previous)
            previous(type, context, text);
    });
}

// Ends the run when a step hangs. It is joined before the program exits, so
// that the exit handlers (and the leak check among them) find one thread left.
class Watchdog
{
public:
    Watchdog()
        : m_thread([this] {
              std::unique_lock<std::mutex> lock(m_mutex);
              while (!m_stop.wait_for(lock, std::chrono::seconds(1), [this] { return m_stopping; })) {
                  const qint64 started = g_stepStartedMs.load();
                  if (started && nowMs() - started > kHangLimitMs) {
                      std::lock_guard<std::mutex> context(g_contextMutex);
                      writeContext("this step has not finished after the hang limit");
                      std::_Exit(3);
                  }
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_stop.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopping = false;
    std::thread m_thread;  // last: it starts once the members it uses exist
};

void installCrashReports()
{
#ifdef ZF_SANITIZED
    // AddressSanitizer ends the run itself; UndefinedBehaviorSanitizer aborts.
    __sanitizer_set_death_callback([] { writeContext("AddressSanitizer stopped the run during this step"); });
    std::signal(SIGABRT, onFatalSignal);
#else
    for (int sig : {SIGSEGV, SIGFPE, SIGBUS, SIGILL, SIGABRT})
        std::signal(sig, onFatalSignal);
#endif
}

// ---- hostile values -------------------------------------------------------

const char *const kHostile[] = {
    "", " ", "-", "+", ".", "-.", "+.", "e", "E5", "D3", "e-",
    "0", "-0", "+0", "0.0", "-0.0", "00000", "0e999", "0.0D-999", "1", "-1", "0.5", "-0.5", "1.5", "2.5", "-2.5",
    "1E999", "-1E999", "1D999", "1e308", "-1e308", "1.7976931348623157E308", "1.8e308", "9e307",
    "1D-400", "1e-400", "-1e-400", "4.9e-324", "2.2e-308", "1e-300", "1e-30", "1e-12", "1e-9", "-1e-9",
    "1e9", "1e12", "1e15", "1e30", "1e100", "1e300", "3.5E38", "3.4E38", "-3.5E38", "1.2E-38", "1E-45",
    ",5", "3,5", "-,5", "1.234,56", "1,234.56", "12 5", " 2.5 ", "\t7", "5\t", "1 E 3", "- 5", "1.2.3",
    "1e", "1e+", "1E-", "--5", "+-5", "..5", "5..", "0x10", "1/2", "5%", "1_000", "1'000", "12abc",
    "abc", "x", "E", "D", "nan", "NaN", "inf", "-inf", "Infinity", "-Infinity", "1.#INF", "1.#QNAN",
    "-32768", "32767", "32768", "-32769", "65535", "65536", "-65536", "2147483647", "2147483648",
    "-2147483648", "-2147483649", "4294967296", "9223372036854775807", "9223372036854775808",
    "\xc2\xb5", "\xc2\xbd", "\xef\xbc\x91\xef\xbc\x92", "\xe2\x88\x92" "5",  // µ, ½, fullwidth 12, minus sign 5
};

QString hostile(std::size_t i) { return QString::fromUtf8(kHostile[i]); }

class Values
{
public:
    explicit Values(std::uint64_t seed) : m_rng(seed) {}

    std::size_t below(std::size_t n) { return n ? std::size_t(m_rng() % n) : 0; }
    bool chance(int inTen) { return int(below(10)) < inTen; }
    // Spelled out, so that a seed gives the same steps with any library.
    template <typename List>
    void shuffle(List &v)
    {
        for (std::size_t i = std::size_t(v.size()); i > 1; --i)
            std::swap(v[int(i) - 1], v[int(below(i))]);
    }

    // A value a user might mean: most windows compute only with these.
    QString plausible()
    {
        static const char *const common[] = {"1", "2", "3", "5", "7", "10", "12", "14.2", "28.5", "50", "75",
                                             "100", "144", "230", "300", "432", "1000", "0.1", "0.5", "4.7"};
        switch (below(8)) {
        case 0:
        case 1: return QString::number(1 + below(1000));
        case 2:
        case 3: return QStringLiteral("%1.%2").arg(below(100)).arg(1 + below(999));
        case 4:
        case 5: return QStringLiteral("0.%1").arg(QString::number(1 + below(999)).rightJustified(int(1 + below(4)), '0'));
        case 6: return QString::fromLatin1(common[below(std::size(common))]);
        default: return QStringLiteral("-") + plausible();
        }
    }

    // Kinds of operands for the option sweep.
    enum { kTypical, kSmall, kOnes, kEqual, kLarge, kNegative, kMixed, kKinds };
    QString ofKind(int kind)
    {
        switch (kind) {
        case kTypical: return QString::number(1 + below(1000));
        case kSmall: return QStringLiteral("0.%1").arg(1 + below(99));
        case kOnes: return QStringLiteral("1");
        case kEqual: return plausible();
        case kLarge: return QStringLiteral("%1e%2").arg(1 + below(9)).arg(6 + below(10));
        case kNegative: return '-' + plausible();
        default: return chance(7) ? plausible() : any();
        }
    }

    QString magnitude()
    {
        QString s = chance(3) ? QStringLiteral("-") : QString();
        s += QString::number(1 + below(9));
        if (chance(5))
            s += '.' + QString::number(below(100000));
        const int exponent = int(below(661)) - 330;
        s += QChar("EeDd"[below(4)]) + QString::number(exponent);
        return s;
    }

    QString longDigits()
    {
        switch (below(3)) {
        case 0: return QString(100, '9');
        case 1: return '1' + QString(99, '0');
        default: return QStringLiteral("0.") + QString(99, '0') + '1';
        }
    }

    QString garbage()
    {
        static const char chars[] = "0123456789.,+-eEdD abcxyz#%/()";
        QString s;
        for (std::size_t n = 1 + below(12); n > 0; --n)
            s += QChar(chars[below(sizeof chars - 1)]);
        return s;
    }

    QString any()
    {
        const std::size_t kind = below(20);
        if (kind < 7) return plausible();
        if (kind < 13) return hostile(below(std::size(kHostile)));
        if (kind < 16) return magnitude();
        if (kind < 18) {
            static const char *const joints[] = {"", " ", ",", ".", "e", "-"};
            return any() + QString::fromLatin1(joints[below(std::size(joints))]) + any();
        }
        if (kind < 19) return longDigits();
        return garbage();
    }

private:
    std::mt19937_64 m_rng;
};

// ---- controls -------------------------------------------------------------

bool isNamed(const QObject *o)
{
    return !o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_"));
}

bool usable(const QWidget *w) { return w->isVisibleTo(w->window()) && w->isEnabled(); }

QString plainCaption(const QAbstractButton *b)
{
    QString c = b->text();
    c.remove('&');
    c.remove(' ');
    return c.toUpper();
}

bool isExitButton(const QPushButton *b)
{
    static const QRegularExpression name(QStringLiteral("^(cmd|cdm)(esci|chiudi|exit|uscita)"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QStringList captions = {QStringLiteral("ESCI"), QStringLiteral("CHIUDI"), QStringLiteral("EXIT"),
                                         QStringLiteral("USCITA")};
    return name.match(b->objectName()).hasMatch() || captions.contains(plainCaption(b));
}

bool isPrintButton(const QPushButton *b)
{
    return plainCaption(b).contains(QLatin1String("STAMPA"))
           || b->objectName().contains(QLatin1String("stampa"), Qt::CaseInsensitive);
}

// The text that a failure of the number conversions leaves on screen.
QString badNumberIn(const QString &text)
{
    static const QRegularExpression bad(
        QStringLiteral("(?<![\\p{L}\\d])[-+]?(nan|inf|infinity)(?![\\p{L}\\d.])|\\d[.,]#"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = bad.match(text);
    return m.hasMatch() ? m.captured(0) : QString();
}

QString quoted(const QString &text)
{
    QString q = text;
    q.replace('\\', QStringLiteral("\\\\"));
    q.replace('"', QStringLiteral("\\\""));
    return '"' + q + '"';
}

std::set<QWidget *> openTopLevels()
{
    std::set<QWidget *> open;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            open.insert(w);
    return open;
}

void closeAll()
{
    for (int pass = 0; pass < 3; ++pass) {
        for (QWidget *w : openTopLevels())
            w->close();
        settle();
    }
}

// ---- steps ----------------------------------------------------------------

// One step in the scenario driver's own words, so that trails replay there.
struct Step {
    QString verb;      // locale, open, set, clear, type, click, select, tab, key
    QString control;   // the control, the form or the locale
    QString text;      // for set, type and select
    int index = -1;    // the list entry for select; for type, 0 when the field is emptied first

    QString line() const
    {
        QString l = control.isEmpty() ? verb : verb + ' ' + control;
        if (verb == QLatin1String("set") || verb == QLatin1String("type") || verb == QLatin1String("select"))
            l += ' ' + quoted(text);
        return l;
    }
};

class Monkey
{
public:
    Monkey(const QString &form, int rounds, std::uint64_t seed)
        : m_form(form), m_rounds(rounds), m_seedText(QStringLiteral("0x%1").arg(seed, 0, 16)),
          m_values(seed ^ hashOf(form))
    {
    }

    // False with a report when the window is not orderly.
    bool run()
    {
        setMessagePresenter([this](QWidget *, const Message &m) { m_messages.push_back(m); });
        // Beside the program, so that builds and work trees keep their own.
        const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("monkey-trails"));
        QDir().mkpath(dir);
        m_pdfPath = QDir(dir).filePath(safeName(m_form) + QStringLiteral(".pdf"));
        setPrintToFile(m_pdfPath);
        m_trailPath = QDir(dir).filePath(safeName(m_form) + QStringLiteral(".scn"));
        m_trail = std::fopen(QFile::encodeName(m_trailPath).constData(), "w");
        trail(printTo());

        const bool ok = drive();

        if (m_trail)
            std::fclose(m_trail);
        g_stepStartedMs = 0;
        closeAll();
        setMessagePresenter(nullptr);
        setPrintToFile(QString());
        setRegionalFromSystem();
        return ok;
    }

    const QString &report() const { return m_report; }
    int steps() const { return m_steps; }
    int messages() const { return m_messageCount; }

private:
    static std::uint64_t hashOf(const QString &text)
    {
        std::uint64_t h = 1469598103934665603ULL;  // FNV-1a: the same on every platform and run
        for (char c : text.toUtf8()) {
            h ^= std::uint8_t(c);
            h *= 1099511628211ULL;
        }
        return h;
    }

    static QString safeName(const QString &form)
    {
        QString s;
        for (QChar c : form)
            s += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QChar('_');
        return s;
    }

    bool drive()
    {
        if (!perform({QStringLiteral("locale"), QStringLiteral("it")}) || !perform({QStringLiteral("open"), m_form}))
            return false;
        for (int round = 0; round < m_rounds; ++round) {
            m_round = round;
            // The second half in English, settings and language: the window
            // opens again in that language.
            if (round == m_rounds / 2) {
                if (m_window) {
                    m_reopen = true;
                    trail(QStringLiteral("close ") + m_form);
                    m_window->close();
                    settle();
                }
                if (!perform({QStringLiteral("locale"), QStringLiteral("en")}))
                    return false;
            }
            // The last rounds answer real message boxes instead of recording them.
            if (round == m_rounds - std::max(1, m_rounds / 8)) {
                m_realMessages = true;
                setMessagePresenter(nullptr);
                trail(QStringLiteral("messages real"));
            }
            if ((round == 0 || (round == m_rounds / 2 && kSweepInEnglish)) && !sweepOptions())
                return false;
            if (!playRound())
                return false;
        }
        return historyHolds() && finish();
    }

    // Controls as they are now: visibility changes with the options.
    template <typename T>
    std::vector<T *> controls(bool onlyUsable = true) const
    {
        std::vector<T *> found;
        if (!m_window)
            return found;
        for (T *c : m_window->findChildren<T *>())
            if (isNamed(c) && (!onlyUsable || usable(c)))
                found.push_back(c);
        return found;
    }

    std::vector<QLineEdit *> fields() const
    {
        std::vector<QLineEdit *> found;
        for (QLineEdit *f : controls<QLineEdit>())
            if (!f->isReadOnly() && !qobject_cast<QComboBox *>(f->parentWidget()))
                found.push_back(f);
        return found;
    }

    // Option buttons by group, in creation order.
    std::vector<std::vector<QRadioButton *>> optionGroups(bool onlyUsable = true) const
    {
        std::vector<std::vector<QRadioButton *>> groups;
        std::map<const QObject *, std::size_t> at;
        for (QRadioButton *o : controls<QRadioButton>(false)) {
            const QObject *key = o->group() ? static_cast<const QObject *>(o->group()) : o->parentWidget();
            auto it = at.find(key);
            if (it == at.end()) {
                it = at.emplace(key, groups.size()).first;
                groups.emplace_back();
            }
            if (!onlyUsable || usable(o))
                groups[it->second].push_back(o);
        }
        groups.erase(std::remove_if(groups.begin(), groups.end(), [](const auto &g) { return g.empty(); }),
                     groups.end());
        return groups;
    }

    // Pictures the user clicks to choose (a filter section ...).
    std::vector<Drawing *> clickablePictures() const
    {
        std::vector<Drawing *> found;
        if (m_window)
            for (QWidget *w : m_window->findChildren<QWidget *>())
                if (auto *d = dynamic_cast<Drawing *>(w); d && d->isClickable() && isNamed(d) && usable(d))
                    found.push_back(d);
        return found;
    }

    std::vector<QPushButton *> calculateButtons() const
    {
        std::vector<QPushButton *> found;
        for (QPushButton *b : controls<QPushButton>())
            if (!isExitButton(b) && !isPrintButton(b) && !m_links.count(b->objectName())
                && !m_closers.count(b->objectName()))
                found.push_back(b);
        return found;
    }

    bool pressCalculate()
    {
        QStringList names;
        for (QPushButton *b : calculateButtons())
            names << b->objectName();
        m_values.shuffle(names);
        for (const QString &name : names)
            if (!m_links.count(name) && !m_closers.count(name) && !perform({QStringLiteral("click"), name}))
                return false;
        return true;
    }

    // Every option, each followed by a calculation with every kind of value
    // that passes the usual checks, so that the formulas behind every option
    // meet small, equal, large and negative operands.
    bool sweepOptions()
    {
        QStringList options;
        for (const auto &group : optionGroups())
            for (QRadioButton *option : group)
                options << option->objectName();
        for (Drawing *picture : clickablePictures())
            options << picture->objectName();
        if (options.isEmpty())
            options << QString();
        for (const QString &option : options) {
            if (!option.isEmpty() && !perform({QStringLiteral("click"), option}))
                return false;
            for (int kind = 0; kind < Values::kKinds; ++kind) {
                const QString same = m_values.ofKind(Values::kEqual);
                for (QLineEdit *f : fields())
                    if (!perform({QStringLiteral("set"), f->objectName(),
                                  kind == Values::kEqual ? same : m_values.ofKind(kind)}))
                        return false;
                if (!pressCalculate())
                    return false;
            }
        }
        return true;
    }

    bool playRound()
    {
        std::vector<Step> actions;
        // Most values replace the text; some are typed key by key, after
        // emptying the field or (as users do) after what it holds.
        for (QLineEdit *f : fields())
            actions.push_back({m_values.chance(2) ? QStringLiteral("type") : QStringLiteral("set"), f->objectName(),
                               m_values.any(), m_values.chance(7) ? 0 : -1});
        for (const auto &group : optionGroups())
            actions.push_back({QStringLiteral("click"), group[m_values.below(group.size())]->objectName()});
        for (QCheckBox *box : controls<QCheckBox>())
            if (m_values.chance(5))
                actions.push_back({QStringLiteral("click"), box->objectName()});
        for (Drawing *picture : clickablePictures())
            if (m_values.chance(3))
                actions.push_back({QStringLiteral("click"), picture->objectName()});
        // The keys a user presses between fields: Tab, and Enter (which
        // calculates in a field and presses a focused button).
        if (m_values.chance(4))
            actions.push_back({QStringLiteral("tab"), QString()});
        if (m_values.chance(3))
            actions.push_back({QStringLiteral("key"), QStringLiteral("Enter")});
        for (QComboBox *list : controls<QComboBox>())
            if (list->count() > 0) {
                const int i = int(m_values.below(std::size_t(list->count())));
                actions.push_back({QStringLiteral("select"), list->objectName(), list->itemText(i), i});
            }
        m_values.shuffle(actions);
        for (const Step &a : actions) {
            if (a.verb == QLatin1String("type") && a.index == 0 && !perform({QStringLiteral("clear"), a.control}))
                return false;
            if (!perform(a))
                return false;
            if (m_values.chance(3)) {
                const auto buttons = calculateButtons();
                if (!buttons.empty() && !perform({QStringLiteral("click"), buttons[m_values.below(buttons.size())]->objectName()}))
                    return false;
            }
        }
        return pressCalculate();
    }

    // Print and link buttons once more, then the exit button.
    bool finish()
    {
        m_round = -1;
        QStringList prints, links, exits;
        for (QPushButton *b : controls<QPushButton>()) {
            if (isPrintButton(b))
                prints << b->objectName();
            else if (m_links.count(b->objectName()))
                links << b->objectName();
            else if (isExitButton(b) || m_closers.count(b->objectName()))
                exits << b->objectName();
        }
        for (const QString &name : prints + links)
            if (!perform({QStringLiteral("click"), name}))
                return false;
        m_exiting = true;
        if (exits.isEmpty() || m_values.chance(3)) {
            const Step escape{QStringLiteral("key"), QStringLiteral("Escape")};
            if (!perform(escape))
                return false;
            if (m_window && m_window->isVisible())
                return failed(escape, QStringLiteral("Escape left the window open"));
            return true;
        }
        const Step exit{QStringLiteral("click"), exits.first()};
        if (!perform(exit))
            return false;
        if (m_window && m_window->isVisible())
            return failed(exit, QStringLiteral("the exit button %1 left the window open").arg(exit.control));
        return true;
    }

    // ---- one step ---------------------------------------------------------

    QWidget *find(const QString &name) const
    {
        return m_window ? m_window->findChild<QWidget *>(name) : nullptr;
    }

    // Does what the scenario driver does for the same step.
    QString execute(const Step &s)
    {
        if (s.verb == QLatin1String("locale")) {
            const bool english = s.control == QLatin1String("en");
            setRegional(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                : QLocale(QLocale::Italian, QLocale::Italy));
            useLanguage(english ? Language::English : Language::Italian);
            trail(QStringLiteral("language ") + s.control);
            return {};
        }
        if (s.verb == QLatin1String("open")) {
            m_window = openWindow(s.control, menuMode(s.control));
            m_opened = true;
            m_typed.clear();
            settle();
            m_places = placesOfControls();
            return m_window ? QString() : QStringLiteral("the window does not open");
        }
        if (s.verb == QLatin1String("tab")) {
            input::tab(m_window);
            return {};
        }
        if (s.verb == QLatin1String("key")) {
            input::key(m_window, s.control == QLatin1String("Escape") ? Qt::Key_Escape : Qt::Key_Return);
            return {};
        }
        QWidget *c = find(s.control);
        if (!c)
            return QStringLiteral("the control %1 is gone").arg(s.control);
        if (auto *f = qobject_cast<QLineEdit *>(c)) {
            m_typed[f->objectName()] = s.text;
            if (s.verb == QLatin1String("set") || s.verb == QLatin1String("clear")) {
                input::replace(f, s.verb == QLatin1String("set") ? s.text : QString());
                m_typed[f->objectName()] = f->text();
                return {};
            }
            // One Change per key, each checked and timed as it comes.
            input::focusField(f);
            m_typed[f->objectName()] = f->text();
            QString typed;
            for (QChar ch : s.text) {
                const qint64 keyStartedCpuMs = threadCpuMs();
                m_typed[f->objectName()] = f->text() + ch;
                QTest::sendKeyEvent(QTest::Click, f, Qt::Key_unknown, QString(ch), Qt::NoModifier);
                m_typed[f->objectName()] = f->text();
                typed += ch;
                settle();
                m_slowestKeyMs = std::max(m_slowestKeyMs, threadCpuMs() - keyStartedCpuMs);
                if (QString fault = check(); !fault.isEmpty())
                    return QStringLiteral("%1 (typing, after \"%2\")").arg(fault, typed);
            }
            return {};
        }
        if (auto *list = qobject_cast<QComboBox *>(c)) {
            const int index = s.index >= 0 ? s.index : list->findText(s.text, Qt::MatchExactly);
            if (index >= 0)
                input::choose(list, index);
            return {};
        }
        if (qobject_cast<QAbstractButton *>(c) || dynamic_cast<Drawing *>(c)) {
            input::click(c);
            return {};
        }
        return QStringLiteral("%1 is not a control the monkey can use").arg(s.control);
    }

    // Where the controls a user aims at are, in the window.
    QHash<QString, QRect> placesOfControls() const
    {
        QHash<QString, QRect> places;
        if (!m_window)
            return places;
        for (QWidget *c : m_window->findChildren<QWidget *>())
            if (isNamed(c) && c->window() == m_window
                && (qobject_cast<QLineEdit *>(c) || qobject_cast<QAbstractButton *>(c)
                    || qobject_cast<QComboBox *>(c) || dynamic_cast<Drawing *>(c)))
                places.insert(c->objectName(), QRect(c->mapTo(m_window, QPoint(0, 0)), c->size()));
        places.insert(QStringLiteral("the window"), QRect(QPoint(), m_window->size()));
        return places;
    }

    // Nothing moves or changes size while the window is used, unless the
    // window sets its own size. The pictures a user clicks to choose are
    // ordered by that choice: the chosen one takes the first place.
    QString moved() const
    {
        if (!m_window || m_window->resizesItself())
            return {};
        const QHash<QString, QRect> now = placesOfControls();
        for (auto it = m_places.begin(); it != m_places.end(); ++it) {
            const QRect was = it.value(), is = now.value(it.key());
            const auto *picture = dynamic_cast<const Drawing *>(m_window->findChild<QWidget *>(it.key()));
            if (picture && picture->isClickable())
                continue;
            if (now.contains(it.key()) && was != is)
                return QStringLiteral("%1 moved from %2,%3 %4x%5 to %6,%7 %8x%9")
                    .arg(it.key())
                    .arg(was.x()).arg(was.y()).arg(was.width()).arg(was.height())
                    .arg(is.x()).arg(is.y()).arg(is.width()).arg(is.height());
        }
        return {};
    }

    // After an edit, no result that the window clears or hides for that field
    // is still on screen (live windows compute theirs anew at once).
    QString staleResultAfterEditing(const QString &fieldName) const
    {
        if (!m_window || m_window->kind() == CalculatorWindow::Kind::Live)
            return {};
        for (const ResultDeclaration &d : m_window->declaredResults()) {
            const bool concerned = std::any_of(d.fields.begin(), d.fields.end(),
                                               [&](const QLineEdit *f) { return f->objectName() == fieldName; });
            if (!concerned)
                continue;
            auto *label = qobject_cast<QLabel *>(d.result);
            if (d.onEdit == OnEdit::Clear && label && !label->text().isEmpty())
                return QStringLiteral("%1 still shows \"%2\" after an edit of %3")
                    .arg(d.result->objectName(), label->text(), fieldName);
            if (d.onEdit == OnEdit::Hide && d.result->isVisibleTo(m_window))
                return QStringLiteral("%1 is still shown after an edit of %2").arg(d.result->objectName(), fieldName);
        }
        return {};
    }

    // What is wrong with the window now, if anything.
    QString check()
    {
        if (!painterWarning().isEmpty())
            return QStringLiteral("a drawing left the painter in disorder: %1").arg(std::exchange(painterWarning(), QString()));
        for (const Message &m : m_messages)
            if (QString bad = badNumberIn(m.prompt + ' ' + m.title); !bad.isEmpty())
                return QStringLiteral("the message \"%1\" shows \"%2\"").arg(m.prompt, bad);
        if (!m_window || !m_window->isVisible())
            return m_opened && !m_exiting && !m_reopen ? QStringLiteral("the window closed") : QString();
        if (QString bad = badNumberIn(m_window->windowTitle()); !bad.isEmpty())
            return QStringLiteral("the caption \"%1\" shows \"%2\"").arg(m_window->windowTitle(), bad);
        for (QWidget *c : m_window->findChildren<QWidget *>()) {
            QStringList texts;
            if (auto *l = qobject_cast<QLabel *>(c))
                texts << l->text();
            else if (auto *b = qobject_cast<QAbstractButton *>(c))
                texts << b->text();
            else if (auto *g = qobject_cast<QGroupBox *>(c))
                texts << g->title();
            else if (auto *f = qobject_cast<QLineEdit *>(c)) {
                // What the monkey typed itself is the user's, not the window's.
                if (!m_typed.contains(f->objectName()) || m_typed.value(f->objectName()) != f->text())
                    texts << f->text();
            } else if (auto *list = qobject_cast<QComboBox *>(c)) {
                for (int i = 0; i < list->count(); ++i)
                    texts << list->itemText(i);
            }
            for (const QString &t : texts)
                if (QString bad = badNumberIn(t); !bad.isEmpty())
                    return QStringLiteral("%1 shows \"%2\"")
                        .arg(isNamed(c) ? c->objectName() : QStringLiteral("a %1").arg(c->metaObject()->className()), t);
        }
        if (QString cut = labelCutWithoutMark(m_window); !cut.isEmpty()) return cut;
        if (!m_window->isEnabled())
            return QStringLiteral("the window is disabled");
        return {};
    }

    // The window must still take events and no modal window may block it.
    QString responding()
    {
        if (!m_window)
            return {};
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != m_window)
            return QStringLiteral("the modal window %1 blocks it").arg(modal->objectName());
        auto answered = std::make_shared<bool>(false);
        QTimer::singleShot(0, m_window, [answered] { *answered = true; });
        settle();
        return *answered ? QString() : QStringLiteral("the window does not answer events");
    }

    // The state before a step, as scenario steps that rebuild it.
    QStringList stateSteps() const
    {
        // The locale step sets the language too.
        QStringList steps = {QStringLiteral("locale ") + m_locale, QStringLiteral("open ") + m_form};
        for (const auto &group : optionGroups())
            for (QRadioButton *o : group)
                if (o->isChecked())
                    steps << QStringLiteral("click ") + o->objectName();
        for (QCheckBox *box : controls<QCheckBox>())
            if (box->isChecked())
                steps << QStringLiteral("click ") + box->objectName();
        for (QComboBox *list : controls<QComboBox>(false))
            if (list->currentIndex() >= 0)
                steps << QStringLiteral("select %1 %2").arg(list->objectName(), quoted(list->currentText()));
        for (QLineEdit *f : controls<QLineEdit>(false))
            if (!f->isReadOnly() && !qobject_cast<QComboBox *>(f->parentWidget()) && !f->text().isEmpty())
                steps << QStringLiteral("set %1 %2").arg(f->objectName(), quoted(f->text()));
        return steps;
    }

    void trail(const QString &line)
    {
        if (!m_trail)
            return;
        const QByteArray text = (line + '\n').toUtf8();
        std::fwrite(text.constData(), 1, std::size_t(text.size()), m_trail);
        std::fflush(m_trail);
    }

    bool perform(const Step &s)
    {
        if (m_failed)
            return false;
        // An earlier step may have hidden the control: a user could not use it.
        if (s.verb != QLatin1String("locale") && s.verb != QLatin1String("open"))
            if (QWidget *c = find(s.control); c && !usable(c))
                return true;
        ++m_steps;
        const QStringList before = m_window ? stateSteps() : QStringList();
        setContext(QStringLiteral("window %1, step %2 (%3): %4\n  state before it:\n    %5\n  every step: %6\n")
                       .arg(m_form)
                       .arg(m_steps)
                       .arg(roundText(), s.line(), before.join(QStringLiteral("\n    ")), m_trailPath));
        trail(s.line());
        m_before = before;

        const QString fault = runChecked(s);
        if (!fault.isEmpty())
            return failed(s, fault);
        if (s.verb == QLatin1String("locale"))
            m_locale = s.control;
        noteForHistory(s);
        if (std::exchange(m_reopen, false))
            return perform({QStringLiteral("open"), m_form});
        return true;
    }

    // Runs a step and every check after it; the fault, or nothing.
    QString runChecked(const Step &s)
    {
        const std::set<QWidget *> openBefore = openTopLevels();
        const bool button = s.verb == QLatin1String("click") && qobject_cast<QPushButton *>(find(s.control));
        m_messages.clear();
        auto *edited = qobject_cast<QLineEdit *>(find(s.control));
        const QString textBefore = edited ? edited->text() : QString();

        // A dialog that waits for a user (a message box not shown through the
        // message presenter, a print dialog) would stop the run: it is
        // dismissed and reported.
        QString dialog;
        QTimer dialogWatch;
        dialogWatch.setInterval(m_realMessages ? 5 : 50);
        QObject::connect(&dialogWatch, &QTimer::timeout, [this, &dialog] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible()) {
                    // A real message box is read and answered as a user would.
                    if (auto *box = qobject_cast<QMessageBox *>(d); box && m_realMessages && box->button(QMessageBox::Ok)) {
                        m_messages.push_back({box->text(), box->windowTitle(),
                                              box->icon() == QMessageBox::Warning    ? MessageIcon::Exclamation
                                              : box->icon() == QMessageBox::Critical ? MessageIcon::Stop
                                                                                     : MessageIcon::None});
                        input::click(box->button(QMessageBox::Ok));
                        continue;
                    }
                    if (dialog.isEmpty())
                        dialog = QStringLiteral("%1 \"%2\"").arg(QLatin1String(d->metaObject()->className()), d->windowTitle());
                    d->reject();
                }
        });
        dialogWatch.start();

        const qint64 startedCpuMs = threadCpuMs();
        g_stepStartedMs = nowMs();
        m_slowestKeyMs = 0;
        QString fault = execute(s);
        settle();
        g_stepStartedMs = 0;
        const qint64 elapsed = s.verb == QLatin1String("type") ? m_slowestKeyMs : threadCpuMs() - startedCpuMs;
        dialogWatch.stop();
        if (fault.isEmpty() && !dialog.isEmpty())
            fault = QStringLiteral("the step opened a dialog that waits for a user: %1").arg(dialog);

        // A button that closes the window is one more exit button: the window
        // opens again and the button waits for the end.
        if (button && m_opened && !m_exiting && (!m_window || !m_window->isVisible())) {
            m_closers.insert(s.control);
            m_reopen = true;
        }
        // Enter on a focused exit button closes the window as its click does.
        if (s.verb == QLatin1String("key") && m_opened && !m_exiting && (!m_window || !m_window->isVisible()))
            m_reopen = true;

        m_after.clear();
        for (const Message &m : m_messages) {
            ++m_messageCount;
            m_after << QStringLiteral("expect-message %1 %2 %3").arg(quoted(m.prompt), quoted(m.title), iconName(m.icon));
        }
        // Windows that the step opened (companions, notices) are closed again;
        // a button that opens one is a link, pressed again only at the end.
        bool opened = false;
        for (QWidget *w : openTopLevels())
            if (!openBefore.count(w) && w != m_window) {
                opened = true;
                m_after << QStringLiteral("close ") + w->objectName();
                w->close();
            }
        for (const QString &line : m_after)
            trail(line);
        if (opened) {
            settle();
            if (s.verb == QLatin1String("click") && qobject_cast<QPushButton *>(find(s.control)))
                m_links.insert(s.control);
        }
        if (fault.isEmpty())
            fault = check();
        if (fault.isEmpty())
            fault = moved();
        if (fault.isEmpty() && edited && m_window && edited->text() != textBefore)
            fault = staleResultAfterEditing(edited->objectName());
        if (fault.isEmpty() && elapsed > kStepLimitMs)
            fault = QStringLiteral("the step used %1 ms of processor time").arg(elapsed);  // per key when typing
        if (fault.isEmpty())
            fault = responding();
        return fault;
    }

    // Prints go to a file, never to a dialog that would wait for a user.
    QString printTo() const { return QStringLiteral("print-to ") + quoted(m_pdfPath); }

    QString roundText() const
    {
        return m_round < 0 ? QStringLiteral("closing buttons") : QStringLiteral("round %1").arg(m_round + 1);
    }

    // Writes the report; tries the short scenario in a fresh window first.
    bool failed(const Step &s, const QString &fault)
    {
        m_failed = true;
        g_stepStartedMs = 0;
        const QStringList before = m_before;
        QString r = QStringLiteral("window %1 is not orderly at step %2 (%3, seed %4): %5\n  fault: %6\n")
                        .arg(m_form)
                        .arg(m_steps)
                        .arg(roundText())
                        .arg(m_seedText, s.line(), fault);
        if (s.verb != QLatin1String("open") && s.verb != QLatin1String("locale")) {
            const QStringList replay = replayShort(before, s);
            if (!replay.isEmpty())
                r += QStringLiteral("  a scenario that reproduces it:\n    %1\n    # here: %2\n")
                         .arg(replay.join(QStringLiteral("\n    ")), fault);
            else
                r += QStringLiteral("  the state before the step was:\n    %1\n"
                                    "  but it alone does not reproduce the fault: replay every step\n")
                         .arg(before.join(QStringLiteral("\n    ")));
        }
        r += QStringLiteral("  every step, as a scenario: %1\n").arg(m_trailPath);
        m_report = r;
        return false;
    }

    // Rebuilds the state before the failing step in a fresh window and takes
    // the step again; the scenario lines (with the messages) when it fails too.
    QStringList replayShort(const QStringList &state, const Step &failing)
    {
        std::FILE *trailFile = std::exchange(m_trail, nullptr);
        closeAll();
        m_window = nullptr;
        m_opened = false;
        m_typed.clear();
        m_failed = false;
        QStringList lines;
        bool reproduced = false;
        auto take = [&](const Step &s) {
            lines << s.line();
            const QString fault = runChecked(s);
            lines << m_after;
            return fault;
        };
        for (const QString &line : state) {
            if (!take(parse(line)).isEmpty()) {
                reproduced = true;
                break;
            }
        }
        if (!reproduced) {
            if (auto *b = qobject_cast<QPushButton *>(find(failing.control)); b && isPrintButton(b))
                lines.prepend(printTo());
            reproduced = !take(failing).isEmpty();
        }
        m_trail = trailFile;
        m_failed = true;
        return reproduced ? lines : QStringList();
    }

    static Step parse(const QString &line)
    {
        const int space = line.indexOf(' ');
        Step s{line.left(space), space < 0 ? QString() : line.mid(space + 1)};
        if (s.verb == QLatin1String("set") || s.verb == QLatin1String("select")) {
            const int gap = s.control.indexOf(' ');
            s.text = unquoted(s.control.mid(gap + 1));
            s.control = s.control.left(gap);
        }
        return s;
    }

    // ---- the history check --------------------------------------------------

    // The calculate buttons clicked since the last input: what a fresh window
    // given the same inputs is clicked with.
    void noteForHistory(const Step &s)
    {
        auto *b = s.verb == QLatin1String("click") ? qobject_cast<QPushButton *>(find(s.control)) : nullptr;
        if (b && !isExitButton(b) && !isPrintButton(b) && !m_links.count(s.control) && !m_closers.count(s.control))
            m_clicksSinceInput << s.line();
        else if (s.verb != QLatin1String("locale"))
            m_clicksSinceInput.clear();
        if (s.verb == QLatin1String("click") && dynamic_cast<Drawing *>(find(s.control)))
            m_pictureChosen = s.line();
        else if (s.verb == QLatin1String("open"))
            m_pictureChosen.clear();
    }

    // What the window shows: every named control's text and whether it is shown.
    QMap<QString, QString> shownTexts() const
    {
        QMap<QString, QString> shown;
        if (!m_window)
            return shown;
        const auto &kept = m_window->keptOnPurpose();
        for (QWidget *c : m_window->findChildren<QWidget *>()) {
            if (!isNamed(c) || std::find(kept.begin(), kept.end(), c) != kept.end())
                continue;
            QString text;
            if (auto *l = qobject_cast<QLabel *>(c))
                text = l->text();
            else if (auto *o = qobject_cast<QRadioButton *>(c))
                text = o->text() + (o->isChecked() ? QStringLiteral(" (selected)") : QString());
            else if (auto *box = qobject_cast<QCheckBox *>(c))
                text = box->text() + (box->isChecked() ? QStringLiteral(" (checked)") : QString());
            else if (auto *b = qobject_cast<QAbstractButton *>(c))
                text = b->text();
            else if (auto *g = qobject_cast<QGroupBox *>(c))
                text = g->title();
            else if (auto *f = qobject_cast<QLineEdit *>(c); f && f->isReadOnly())
                text = f->text();
            else if (!dynamic_cast<Drawing *>(c) && !qobject_cast<QComboBox *>(c))
                continue;
            shown.insert(c->objectName(), c->isVisibleTo(m_window) ? text : QStringLiteral("(hidden)"));
        }
        return shown;
    }

    // A fresh window given the final inputs and the same clicks since the last
    // of them shows the same texts: nothing on screen is left from inputs that
    // are no longer there.
    bool historyHolds()
    {
        if (!m_window || !m_window->isVisible())
            return true;
        const QMap<QString, QString> was = shownTexts();
        QStringList replay = stateSteps();
        // The picture chosen last (a filter section) is part of the inputs; the
        // options, chosen after it, win where a picture chooses an option.
        if (!m_pictureChosen.isEmpty()) {
            int at = 0;
            while (at < replay.size() && !replay[at].startsWith(QLatin1String("open ")))
                ++at;
            replay.insert(std::min(at + 1, int(replay.size())), m_pictureChosen);
        }
        replay += m_clicksSinceInput;
        std::FILE *trailFile = std::exchange(m_trail, nullptr);
        closeAll();
        m_window = nullptr;
        m_opened = false;
        m_typed.clear();
        QStringList lines;
        QString fault;
        for (const QString &line : replay) {
            const Step s = parse(line);
            lines << s.line();
            // A control an option has hidden keeps what it was given while shown.
            QWidget *c = s.verb == QLatin1String("set") || s.verb == QLatin1String("select") ? find(s.control) : nullptr;
            if (c && !usable(c)) {
                if (auto *f = qobject_cast<QLineEdit *>(c)) {
                    f->setText(s.text);
                    m_typed[f->objectName()] = f->text();
                }
                else if (auto *list = qobject_cast<QComboBox *>(c))
                    list->setCurrentIndex(list->findText(s.text, Qt::MatchExactly));
                continue;
            }
            fault = runChecked(s);
            lines << m_after;
            if (!fault.isEmpty())
                break;
        }
        m_trail = trailFile;
        if (fault.isEmpty()) {
            const QMap<QString, QString> is = shownTexts();
            QStringList differences;
            for (auto it = was.begin(); it != was.end(); ++it)
                if (is.value(it.key()) != it.value())
                    differences << QStringLiteral("%1 shows %2 after the history, %3 in a fresh window")
                                       .arg(it.key(), quoted(it.value()), quoted(is.value(it.key())));
            if (differences.isEmpty())
                return true;
            fault = differences.mid(0, 6).join(QStringLiteral("\n    "));
        }
        m_round = -2;
        m_failed = true;
        m_report = QStringLiteral("window %1 (seed %2) shows what a fresh window given its final inputs does not:\n"
                                  "    %3\n  the fresh window's scenario:\n    %4\n  every step of the history: %5\n")
                       .arg(m_form, m_seedText, fault, lines.join(QStringLiteral("\n    ")), m_trailPath);
        return false;
    }

    static QString unquoted(const QString &q)
    {
        QString t;
        for (int i = 1; i + 1 < q.size(); ++i) {
            if (q[i] == '\\' && i + 2 < q.size())
                ++i;
            t += q[i];
        }
        return t;
    }

    QString m_form;
    QHash<QString, QRect> m_places;  // where the controls were when the window opened
    bool m_realMessages = false;     // message boxes really open, answered by their OK button
    int m_rounds;
    QString m_seedText;
    Values m_values;
    QPointer<CalculatorWindow> m_window;
    std::vector<Message> m_messages;
    std::set<QString> m_links;
    std::set<QString> m_closers;
    QHash<QString, QString> m_typed;
    QStringList m_before;
    QStringList m_clicksSinceInput;
    QString m_pictureChosen;
    QStringList m_after;  // scenario lines for what a step brought: messages, windows closed
    QString m_locale = QStringLiteral("it");
    QString m_trailPath;
    QString m_pdfPath;
    std::FILE *m_trail = nullptr;
    QString m_report;
    qint64 m_slowestKeyMs = 0;
    int m_round = 0;
    int m_steps = 0;
    int m_messageCount = 0;
    bool m_opened = false;
    bool m_exiting = false;
    bool m_reopen = false;
    bool m_failed = false;
};

class MonkeyTest : public testing::Test
{
public:
    explicit MonkeyTest(QString form) : m_form(std::move(form)) {}

    void TestBody() override
    {
        bool seeded = false;
        const std::uint64_t seed = qEnvironmentVariable("ZF_MONKEY_SEED").toULongLong(&seeded, 0);
        Monkey monkey(m_form, envInt("ZF_MONKEY_ROUNDS", kDefaultRounds), seeded ? seed : kDefaultSeed);
        QElapsedTimer timer;
        timer.start();
        const bool ok = monkey.run();
        std::printf("%s: %d steps, %d messages answered, %.1f s\n", qPrintable(m_form), monkey.steps(),
                    monkey.messages(), double(timer.elapsed()) / 1000);
        if (!ok)
            ADD_FAILURE() << qPrintable(monkey.report());
    }

private:
    QString m_form;
};

} // namespace
} // namespace zf

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zf::useTemporarySettings();
    app.setQuitOnLastWindowClosed(false);
    zf::loadWindowLibrary();
    if (!zf::windowLibraryError().isEmpty())
        return 1;  // the reason is on stderr
    ::testing::InitGoogleTest(&argc, argv);
    for (const QString &form : zf::builtWindows()) {
        std::string name;
        for (char c : form.toUtf8())
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        ::testing::RegisterTest("monkey", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                [form]() -> ::testing::Test * { return new zf::MonkeyTest(form); });
    }
    zf::installCrashReports();
    zf::watchPainterWarnings();
    int status;
    {
        zf::Watchdog watchdog;
        status = RUN_ALL_TESTS();
    }
    zf::quietenBeforeExit();
    return status;
}
