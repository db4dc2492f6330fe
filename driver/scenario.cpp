/*
 * Runs scenario files, one step per line: each line is split into words, the first word is the
 * verb, and the Runner carries it out on the program's windows through the input helpers, as a
 * user would. A Runner holds the addressed window, the messages shown but not yet expected, and a
 * count of failures, each printed with the file's path and the step's line. After every step the
 * windows' named timers are held, events settle, and in a layout pass every visible window's
 * layout is checked. A layout pass runs under one given regional setting, passes over the checking
 * steps and reports only layout faults, each fault once per window. The numbers the windows showed
 * are kept from one pass of a file to the next through numbersSeen; runScenarioFile and
 * checkLayoutOfScenario each build a fresh Runner and return its failure count.
 */
#include "driver/scenario.h"
#include "driver/input.h"
#include "driver/support.h"

#include "calc/calculatorwindow.h"
#include "calc/cutcheck.h"
#include "calc/digitscheck.h"
#include "calc/messages.h"
#include "calc/numbers.h"
#include "calc/plotting.h"
#include "calc/printing.h"
#include "calc/separatorcheck.h"
#include "calc/twips.h"
#include "calc/windowregistry.h"
#include "shell/finder.h"
#include "shell/frmzefirante.h"
#include "shell/language.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeySequence>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QRegularExpression>
#include <QTableView>
#include <QTextStream>
#include <QTimer>
#include <QTimerEvent>

#include <cstdio>
#include <deque>
#include <optional>
#include <set>

namespace zf {

namespace {

// Splits a step into words at white space; a word in double quotes may hold spaces, and inside it
// a backslash takes the next character as it is, except that \n and \t become a newline and a tab.
// A # before the first word makes the whole line a comment and yields no words, while a # later on
// is part of a word. Example: `set R1 "4,7 k"` gives three words, the last being `4,7 k`.
QStringList splitStep(const QString &line, bool &ok)
{
    QStringList words;
    ok = true;
    int i = 0;
    const int n = int(line.size());
    while (i < n) {
        while (i < n && line[i].isSpace())
            ++i;
        if (i >= n || (line[i] == '#' && words.isEmpty()))
            break;
        QString word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                // The i + 1 < n test leaves a backslash at the very end of the line to the last
                // branch, which keeps it as a plain character.
                if (line[i] == '\\' && i + 1 < n) {
                    word += line[i + 1] == 'n' ? QChar('\n') : line[i + 1] == 't' ? QChar('\t') : line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    word += line[i++];
                }
            }
            // Once any word leaves its quote open, ok stays false, though the words read so far
            // are still returned.
            ok = ok && closed;
        } else {
            while (i < n && !line[i].isSpace())
                word += line[i++];
        }
        words << word;
    }
    return words;
}

// The text a user reads on a control, chosen by its kind; a list with no entry chosen shows its
// placeholder, and a widget of none of these kinds falls back to its window title.
QString captionOf(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentIndex() < 0 ? c->placeholderText() : c->currentText();
    return w->windowTitle();
}

// The kind printed by the dump step: a radio button is an option, any other button a button, and
// anything not matched a picture.
QString kindOf(const QWidget *w)
{
    if (qobject_cast<const QLabel *>(w)) return QStringLiteral("label");
    if (qobject_cast<const QLineEdit *>(w)) return QStringLiteral("field");
    if (qobject_cast<const QAbstractButton *>(w)) return w->inherits("QRadioButton") ? QStringLiteral("option") : QStringLiteral("button");
    if (qobject_cast<const QGroupBox *>(w)) return QStringLiteral("frame");
    if (qobject_cast<const QComboBox *>(w)) return QStringLiteral("list");
    return QStringLiteral("picture");
}

// An open window by its form's name; where `owner` is given, the one that
// calculator owns (a plot or response window, one per calculator).
QWidget *findTopLevel(const QString &form, const QString &owner = {})
{
    // A window counts only while it is both visible and without the WA_WState_Hidden attribute;
    // the first match in topLevelWidgets order is returned. The owner is compared with the object
    // name of the window that holds the candidate's parent.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == form && w->isVisible() && !w->testAttribute(Qt::WA_WState_Hidden)
            && (owner.isEmpty() || (w->parentWidget() && w->parentWidget()->window()->objectName() == owner)))
            return w;
    return nullptr;
}

// What the scenario's windows showed under the settings run before, kept
// from one regional pass of a scenario to the next.
NumbersSeen &numbersSeen(const QString &scenario)
{
    // One record per scenario path, kept for the whole run of the driver; a path not seen before
    // gets an empty record. main runs a file's two regional passes in turn, so the second pass is
    // compared with what the first saw.
    static std::map<QString, NumbersSeen> seen;
    return seen[scenario];
}

// One run of one scenario file: a plain run when no regional setting is given, a layout pass under
// that setting otherwise.
class Runner
{
public:
    // digits false leaves out the check for results with too few digits in a layout pass.
    explicit Runner(QString path, std::optional<QLocale> layoutUnder = std::nullopt, bool digits = true)
        : m_path(std::move(path)), m_layoutUnder(std::move(layoutUnder)), m_digits(digits)
    {
    }

    int run()
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "%s: cannot read the file\n", qPrintable(m_path));
            return 1;
        }
        // Messages are recorded from the start, so a message shown by any step must be taken by
        // expect-message or is reported as unexpected.
        recordMessages();
        // The answerer looks for a real message box every 10 ms, but only once `messages real` has
        // started it.
        m_answerer.setInterval(10);
        QObject::connect(&m_answerer, &QTimer::timeout, [this] { answerMessageBox(); });
        setRegionalFromSystem();
        // Italian unless the scenario says otherwise; the layout's English pass
        // is in English throughout.
        useLanguage(Language::Italian);
        // The layout pass's own regional setting is set after the system's and the Italian
        // default, and the locale and language steps that would change it are passed over.
        if (m_layoutUnder) {
            setRegional(*m_layoutUnder);
            if (m_layoutUnder->language() == QLocale::English)
                useLanguage(Language::English);
        }
        QTextStream in(&file);
        in.setEncoding(QStringConverter::Utf8);
        // Counts every line that yields words, including those with an open quote and those passed
        // over in a layout pass.
        int steps = 0;
        while (!in.atEnd()) {
            const QString text = in.readLine();
            ++m_line;
            bool ok = true;
            const QStringList words = splitStep(text, ok);
            if (words.isEmpty())
                continue;
            ++steps;
            if (!ok) {
                fail(QStringLiteral("unclosed quote"));
                continue;
            }
            // Pending messages are reported before every step but expect-message, so a message
            // must be expected by the steps that come right after the one that showed it;
            // consecutive expect-message steps take several, oldest first.
            if (words[0] != QLatin1String("expect-message"))
                reportUnexpectedMessages();
            if (!m_layoutUnder)
                step(words);
            else if (!passedOverForLayout(words[0]))
                step(words);
            // Timers are held before events settle, so a timer that this step's window started is
            // already waiting a day when the event loop runs.
            holdTimers();
            settle();
            if (m_layoutUnder)
                checkLayout();
        }
        // One past the last line, so a failure reported here without a line of its own points just
        // after the file's end.
        ++m_line;
        reportUnexpectedMessages();
        // Windows are closed and the save file, palette and message presenter put back before the
        // Runner ends; the presenter lambda captures this Runner, so it must not outlive it.
        closeEverything();
        setSaveToFile({});
        QApplication::setPalette(m_desktopPalette);
        setMessagePresenter(nullptr);
        if (m_layoutUnder)
            std::printf("%s (layout, %s): %d steps, %d layout faults\n", qPrintable(m_path),
                        qPrintable(m_layoutUnder->name()), steps, m_failures);
        else
            std::printf("%s: %d steps, %d failed\n", qPrintable(m_path), steps, m_failures);
        // In a layout pass only layout faults are counted, because fail drops every other failure
        // there.
        return m_failures;
    }

private:
    // Each message the program presents is queued with the line of the running step instead of a
    // box being shown.
    void recordMessages()
    {
        setMessagePresenter([this](QWidget *, const Message &m) { m_pending.push_back({m, m_line}); });
    }

    // A real message box, read and answered as a user would.
    void answerMessageBox()
    {
        // Only a QMessageBox that is the active modal widget is read.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Warning reads as Exclamation and Critical as Stop; any other icon reads as None, so
        // expect-message compares a real box in the same form as a recorded message.
        const MessageIcon icon = box->icon() == QMessageBox::Warning    ? MessageIcon::Exclamation
                                 : box->icon() == QMessageBox::Critical ? MessageIcon::Stop
                                                                        : MessageIcon::None;
        m_pending.push_back({{box->text(), box->windowTitle(), icon}, m_line});
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            input::click(ok);
    }

    // The timers of the program's windows fire only at a tick step, never on
    // their own: a scenario that checks what a timer does then reads the same
    // however busy the machine is. Each keeps its own interval for
    // expect-timer; it waits a day meanwhile.
    static constexpr int kHeldInterval = 24 * 60 * 60 * 1000;
    // Where a held timer keeps its own interval; the property's presence also marks the timer as
    // already held, so a later holdTimers does not overwrite it with the day.
    static constexpr const char *kDesignInterval = "zfDesignInterval";

    // Only named timers of top-level windows are held; unnamed ones and Qt's own (names starting
    // with qt_) run as usual. An active timer restarts with the day interval, while a stopped one
    // only takes it, so that it waits a day whenever it is started later.
    void holdTimers()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            for (QTimer *t : w->findChildren<QTimer *>())
                if (!t->objectName().isEmpty() && !t->objectName().startsWith(QLatin1String("qt_"))
                    && !t->property(kDesignInterval).isValid()) {
                    t->setProperty(kDesignInterval, t->interval());
                    if (t->isActive())
                        t->start(kHeldInterval);
                    else
                        t->setInterval(kHeldInterval);
                }
    }

    // Finds the timer by name among the addressed window's descendants; it reports a failure and
    // returns null when no window is addressed or none has that name.
    QTimer *timerOf(const QString &name)
    {
        QWidget *w = window();
        if (!w)
            return nullptr;
        auto *t = w->findChild<QTimer *>(name);
        if (!t)
            fail(QStringLiteral("no timer %1 in %2").arg(name, w->objectName()));
        return t;
    }

    // A user cannot use a hidden or disabled control.
    bool usableNow(QWidget *c, const QString &name)
    {
        // isVisibleTo the window, so a control counts as shown when it would show with its window,
        // whether that window is on screen or not.
        if (c->isVisibleTo(c->window()) && c->isEnabled())
            return true;
        fail(QStringLiteral("%1 cannot be used: it is hidden or disabled").arg(name));
        return false;
    }

    // A message with the scenario line at which it was shown, so it can be reported at that line.
    struct Recorded {
        Message message;
        int line;
    };

    // Steps that check what a scenario expects, or depend on its own regional
    // settings, are passed over when only its inputs are wanted.
    static bool passedOverForLayout(const QString &verb)
    {
        // Every verb starting with expect is passed over, as are locale and language, which would
        // override the pass's setting, and snapshot and dump, which only write output.
        return verb.startsWith(QLatin1String("expect")) || verb == QLatin1String("locale")
               || verb == QLatin1String("language")
               || verb == QLatin1String("snapshot") || verb == QLatin1String("dump");
    }

    // Checks every visible named top-level window but message boxes, popups and tooltips. After
    // `inputs extreme` a label may be cut as long as it shows a mark of the cut, and results are
    // not checked for too few digits, nor are they when digits is false.
    void checkLayout()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->objectName().isEmpty() || qobject_cast<QMessageBox *>(w)
                || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
                continue;
            const QString faults[] = {m_extremeInputs ? labelCutWithoutMark(w) : labelNotWhole(w),
                                      legendOnDrawnLine(w), windowNarrowerThanCaption(w),
                                      numberNotInRegionalFormat(w, &numbersSeen(m_path)),
                                      m_extremeInputs || !m_digits ? QString() : resultWithTooFewDigits(w),
                                      resultWithHangingSeparator(w)};
            // The set is keyed by window name and fault text, so a fault that persists over many
            // steps is reported only at the first.
            for (const QString &fault : faults)
                if (!fault.isEmpty() && m_layoutFaults.insert(w->objectName() + ": " + fault).second) {
                    // Lets this one failure through in a layout pass, where fail drops every
                    // other.
                    m_reportingLayout = true;
                    fail(QStringLiteral("%1 (%2): %3").arg(w->objectName(), m_layoutUnder->name(), fault));
                    m_reportingLayout = false;
                }
        }
    }

    // A line of 0 means the current step's line. The expected and actual pair is printed when
    // either is non-null, so an empty but non-null string, as expect-message passes, still prints
    // the pair.
    void fail(const QString &what, const QString &expected = {}, const QString &actual = {}, int line = 0)
    {
        if (m_layoutUnder && !m_reportingLayout) {
            // Under other regional settings a scenario may take another path;
            // only the layout counts here.
            return;
        }
        ++m_failures;
        std::printf("%s:%d: %s", qPrintable(m_path), line ? line : m_line, qPrintable(what));
        if (!expected.isNull() || !actual.isNull())
            std::printf("\n    expected: \"%s\"\n    actual:   \"%s\"", qPrintable(expected), qPrintable(actual));
        std::printf("\n");
        std::fflush(stdout);
    }

    void reportUnexpectedMessages()
    {
        // In a layout pass the scenario may take another path, so messages are dropped without
        // being reported.
        if (m_layoutUnder) {
            m_pending.clear();
            return;
        }
        for (const Recorded &r : m_pending)
            fail(QStringLiteral("unexpected message"), {},
                 QStringLiteral("%1 | %2 | %3").arg(r.message.prompt, r.message.title, iconName(r.message.icon)),
                 r.line);
        m_pending.clear();
    }

    // Closes every visible top-level window, then settles so their closing is handled before the
    // next Runner starts.
    void closeEverything()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        settle();
    }

    // count is the number of words after the verb and must match exactly; example: `set R1` with
    // count 2 fails with "set takes 2 argument(s), got 1".
    bool needArgs(const QStringList &words, int count)
    {
        if (words.size() == count + 1)
            return true;
        fail(QStringLiteral("%1 takes %2 argument(s), got %3").arg(words[0]).arg(count).arg(words.size() - 1));
        return false;
    }

    // Held by a QPointer, the addressed window reads null once it is destroyed, and then this
    // reports that none is addressed.
    QWidget *window()
    {
        if (!m_window)
            fail(QStringLiteral("no window is addressed (open or window first)"));
        return m_window;
    }

    // The addressed window answers to its own name; otherwise the first descendant with the name
    // is taken.
    QWidget *control(const QString &name)
    {
        QWidget *w = window();
        if (!w)
            return nullptr;
        if (w->objectName() == name)
            return w;
        QWidget *c = w->findChild<QWidget *>(name);
        if (!c)
            fail(QStringLiteral("no control %1 in %2").arg(name, w->objectName()));
        return c;
    }

    // A user cannot reach a window that a modal window blocks.
    // Keys go to the window the user works in: the addressed one becomes
    // the active window first, as a click on its title bar would make it.
    void activate(QWidget *w)
    {
        // Keys go to the window the user works in, so the addressed one is activated first and
        // events settle; nothing is done when it is already active.
        if (QApplication::activeWindow() == w->window())
            return;
        w->window()->activateWindow();
        settle();
    }

    // A target is reachable when no window is modal, or when its window or one of that window's
    // ancestors is the modal one, which lets a window the modal one owns be used.
    bool reachable(QWidget *target)
    {
        QWidget *modal = QApplication::activeModalWidget();
        // A window of the modal one's own (the help opened from it) is not blocked.
        bool ownedByModal = false;
        for (QWidget *w = target->window(); w && modal && !ownedByModal; w = w->parentWidget())
            ownedByModal = w == modal;
        if (modal && !ownedByModal) {
            fail(QStringLiteral("%1 is blocked by the modal window %2").arg(target->window()->objectName(), modal->objectName()));
            return false;
        }
        return true;
    }

    // Returns null, after reporting why, when the control is missing, is not of kind T, or is
    // blocked by a modal window.
    template <typename T>
    T *controlOf(const QString &name, const char *kind)
    {
        QWidget *c = control(name);
        if (!c)
            return nullptr;
        auto *t = qobject_cast<T *>(c);
        if (!t)
            fail(QStringLiteral("%1 is not a %2").arg(name, QLatin1String(kind)));
        return t && reachable(t) ? t : nullptr;
    }

    void expectEqual(const QString &what, const QString &expected, const QString &actual)
    {
        if (expected != actual)
            fail(what, expected, actual);
    }

    void step(const QStringList &words)
    {
        // Each verb checks its argument count first, and a step that fails stops without acting
        // further.
        const QString &verb = words[0];
        if (verb == QLatin1String("language")) {
            // language it | en: the program's texts (and Qt's own) for the windows opened from here on
            if (!needArgs(words, 1)) return;
            Language language = Language::Italian;
            // languageFromCode fills language only on success; otherwise the step fails and the
            // language stays as it was.
            if (languageFromCode(words[1], &language))
                useLanguage(language);
            else
                fail(QStringLiteral("language takes it or en, got %1").arg(words[1]));
        } else if (verb == QLatin1String("locale")) {
            if (!needArgs(words, 1)) return;
            if (words[1] == QLatin1String("it"))
                setRegional(QLocale(QLocale::Italian, QLocale::Italy));
            else if (words[1] == QLatin1String("en"))
                setRegional(QLocale(QLocale::English, QLocale::UnitedStates));
            else
                fail(QStringLiteral("unknown locale %1").arg(words[1]));
        } else if (verb == QLatin1String("palette")) {
            // The desktop's colour scheme for the windows opened from here on.
            if (!needArgs(words, 1)) return;
            // light puts back the palette the Runner found at its start.
            if (words[1] == QLatin1String("dark"))
                QApplication::setPalette(darkPalette());
            else if (words[1] == QLatin1String("light"))
                QApplication::setPalette(m_desktopPalette);
            else
                fail(QStringLiteral("palette takes dark or light, got %1").arg(words[1]));
        } else if (verb == QLatin1String("inputs")) {
            // Values beyond the window's useful range follow, until the next window opens.
            if (!needArgs(words, 1)) return;
            if (words[1] != QLatin1String("extreme") && words[1] != QLatin1String("realistic"))
                fail(QStringLiteral("inputs takes extreme or realistic, got %1").arg(words[1]));
            // An unknown word is reported, yet it still sets realistic inputs, since only extreme
            // turns them on.
            m_extremeInputs = words[1] == QLatin1String("extreme");
        } else if (verb == QLatin1String("open")) {
            if (!needArgs(words, 1)) return;
            // Opening a window ends extreme inputs, as the inputs step says.
            m_extremeInputs = false;
            // The main window is opened directly, without the check for a modal window.
            if (words[1] == QLatin1String("FRMZEFIRANTE")) {
                m_window = openMainWindow();
                return;
            }
            const OpenMode mode = menuMode(words[1]);
            // A modal window blocks opening any other window, though opening the modal window
            // itself by its name is allowed; the addressed window stays as it was on that failure.
            if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->objectName() != words[1]) {
                fail(QStringLiteral("cannot open %1: the modal window %2 is open").arg(words[1], modal->objectName()));
                return;
            }
            m_window = openWindow(words[1], mode);
            if (!m_window)
                fail(QStringLiteral("window %1 is not built").arg(words[1]));
        } else if (verb == QLatin1String("menu")) {
            // Chooses an entry of the main window's menu by its captions; the
            // window it opens becomes the addressed one.
            if (words.size() < 2) {
                fail(QStringLiteral("menu takes the captions of an entry"));
                return;
            }
            // The captions after the verb are the menu's path, one word each; when the entry opens
            // no window the addressed window stays as it was.
            const MenuChoice choice = chooseMenu(words.mid(1));
            if (!choice.ok)
                fail(choice.error);
            else if (choice.opened)
                m_window = choice.opened;
        } else if (verb == QLatin1String("find")) {
            // find QUERY "Menu › Entry": Ctrl+F in the main window, the query
            // typed, the entry reached with the arrows and opened with Enter.
            if (!needArgs(words, 2)) return;
            FRMZEFIRANTE *main = findMainWindow();
            if (!main) {
                fail(QStringLiteral("the main window is not open"));
                return;
            }
            if (!reachable(main))
                return;
            // The user brings the main window to the front, then presses Ctrl+F.
            main->raise();
            // Making the main window active sends the Ctrl+F to it, as a user's click on it would.
            QApplication::setActiveWindow(main);
            QTest::keyClick(main, Qt::Key_F, Qt::ControlModifier);
            settle();
            auto *finder = dynamic_cast<frmcerca *>(findTopLevel(QStringLiteral("frmcerca")));
            if (!finder) {
                fail(QStringLiteral("Ctrl+F did not open the finder"));
                return;
            }
            input::replace(finder->field(), words[1]);
            int row = -1;
            QStringList listed;
            // Collects each entry's path for the failure message; row is the first entry whose
            // path matches.
            for (int i = 0; i < finder->list()->count(); ++i) {
                listed << finder->list()->item(i)->data(Qt::UserRole).toString();
                if (listed.back() == words[2] && row < 0)
                    row = i;
            }
            if (row < 0) {
                fail(QStringLiteral("the finder does not list \"%1\" for \"%2\"").arg(words[2], words[1]), words[2],
                     listed.join(QStringLiteral(" | ")));
                return;
            }
            // Down is pressed from the current row to the match; example: current row 0 and match
            // at row 2 give two presses, and a current row of -1 gives three.
            for (int i = finder->list()->currentRow(); i < row; ++i)
                QTest::keyClick(finder->field(), Qt::Key_Down);
            QTest::keyClick(finder->field(), Qt::Key_Return);
            settle();
            // The addressed window becomes the one open for the form of the entry whose path
            // matches; with no match it stays as it was.
            for (const FinderEntry &e : finderEntries())
                if (e.pathText() == words[2])
                    m_window = findOpenWindow(e.form);
        } else if (verb == QLatin1String("wait")) {
            if (!needArgs(words, 1)) return;
            bool number = false;
            const int ms = words[1].toInt(&number);
            if (!number || ms < 0) {
                fail(QStringLiteral("wait takes milliseconds, got %1").arg(words[1]));
                return;
            }
            // A local event loop runs for the time given, so events and unheld timers go on
            // meanwhile, while held timers still wait their day.
            QEventLoop loop;
            QTimer::singleShot(ms, &loop, &QEventLoop::quit);
            loop.exec();
        } else if (verb == QLatin1String("tick")) {
            // tick TIMER: the addressed window's timer fires now, as when its
            // interval has passed.
            if (!needArgs(words, 1)) return;
            if (QTimer *t = timerOf(words[1])) {
                if (!t->isActive()) {
                    fail(QStringLiteral("timer %1 is stopped").arg(words[1]));
                    return;
                }
                // A QTimerEvent with the timer's own id makes the QTimer emit timeout now, without
                // its held interval passing.
                QTimerEvent event(t->timerId());
                QCoreApplication::sendEvent(t, &event);
            }
        } else if (verb == QLatin1String("expect-timer")) {
            // expect-timer TIMER MS | stopped
            if (!needArgs(words, 2)) return;
            if (QTimer *t = timerOf(words[1])) {
                // The interval kept when the timer was held; a timer never held has no such
                // property and reads 0.
                const QString actual = t->isActive() ? QString::number(t->property(kDesignInterval).toInt())
                                                     : QStringLiteral("stopped");
                expectEqual(QStringLiteral("timer %1").arg(words[1]), words[2], actual);
            }
        } else if (verb == QLatin1String("window")) {
            // Takes either one argument or two: with three words needArgs is not asked; the second
            // argument names the owning calculator.
            if (words.size() != 3 && !needArgs(words, 1)) return;
            m_window = findTopLevel(words[1], words.size() > 2 ? words[2] : QString());
            if (!m_window)
                fail(words.size() > 2 ? QStringLiteral("window %1 of %2 is not open").arg(words[1], words[2])
                                      : QStringLiteral("window %1 is not open").arg(words[1]));
        } else if (verb == QLatin1String("set") || verb == QLatin1String("type")) {
            if (!needArgs(words, 2)) return;
            // set replaces the whole text in one change; type appends it key by key after the text
            // already there.
            if (auto *f = controlOf<QLineEdit>(words[1], "field"); f && usableNow(f, words[1])) {
                if (verb == QLatin1String("set"))
                    input::replace(f, words[2]);
                else
                    input::type(f, words[2]);
            }
        } else if (verb == QLatin1String("clear")) {
            if (!needArgs(words, 1)) return;
            if (auto *f = controlOf<QLineEdit>(words[1], "field"); f && usableNow(f, words[1]))
                input::replace(f, QString());
        } else if (verb == QLatin1String("click")) {
            if (!needArgs(words, 1)) return;
            QWidget *c = control(words[1]);
            // Reachability is checked before usability, so a blocked control is reported as
            // blocked.
            if (c && reachable(c) && usableNow(c, words[1]))
                input::click(c);
        } else if (verb == QLatin1String("select")) {
            if (!needArgs(words, 2)) return;
            if (auto *list = controlOf<QComboBox>(words[1], "list")) {
                // The entry must match exactly and is chosen through the popup, even when it is
                // already the current entry.
                const int index = list->findText(words[2], Qt::MatchExactly);
                if (index < 0)
                    fail(QStringLiteral("%1 has no entry \"%2\"").arg(words[1], words[2]));
                else
                    input::choose(list, index);
            }
        } else if (verb == QLatin1String("tab") || verb == QLatin1String("backtab")) {
            if (!needArgs(words, 0)) return;
            if (QWidget *w = window(); w && reachable(w))
                input::tab(w, verb == QLatin1String("backtab"));
        } else if (verb == QLatin1String("key")) {
            // key Enter | Escape | Up | Down | Left | Right | Space | any key: to the focused control
            if (!needArgs(words, 1)) return;
            // Enter is the main keyboard's Return, KeypadEnter the numeric keypad's Enter.
            static const QHash<QString, Qt::Key> keys = {
                {QStringLiteral("Enter"), Qt::Key_Return}, {QStringLiteral("KeypadEnter"), Qt::Key_Enter},
                {QStringLiteral("Escape"), Qt::Key_Escape}, {QStringLiteral("Space"), Qt::Key_Space},
                {QStringLiteral("Up"), Qt::Key_Up}, {QStringLiteral("Down"), Qt::Key_Down},
                {QStringLiteral("Left"), Qt::Key_Left}, {QStringLiteral("Right"), Qt::Key_Right}};
            // Any other key as Qt writes it: F1, F6, Shift+F6, Alt+V, Ctrl+F.
            const QKeySequence sequence(words[1]);
            // A key not in the table must parse as exactly one combination that Qt knows; example:
            // Ctrl+F gives key F with the Ctrl modifier.
            if (!keys.contains(words[1]) && (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)) {
                fail(QStringLiteral("unknown key %1").arg(words[1]));
                return;
            }
            QWidget *w = window();
            if (!w || !reachable(w))
                return;
            activate(w);
            if (keys.contains(words[1]))
                input::key(w, keys.value(words[1]), {},
                           words[1] == QLatin1String("Space") ? QStringLiteral(" ") : QString());
            else {
                // A letter or digit pressed alone also writes itself, which a menu's access keys read.
                const QKeyCombination k = sequence[0];
                // Only a single character with no modifier but Shift also writes text; example: V
                // writes v, while Alt+V writes nothing.
                const bool writes = words[1].size() == 1 && !(k.keyboardModifiers() & ~Qt::ShiftModifier);
                input::key(w, k.key(), k.keyboardModifiers(), writes ? words[1].toLower() : QString());
            }
        } else if (verb == QLatin1String("write")) {
            // write TEXT: typed key by key where the keyboard is, with no click first.
            if (!needArgs(words, 1)) return;
            // The comma expression activates the window only once it is known to be reachable, and
            // keeps the condition true.
            if (QWidget *w = window(); w && reachable(w) && (activate(w), true))
                for (QChar c : words[1])
                    input::key(w, Qt::Key_unknown, {}, QString(c));
        } else if (verb == QLatin1String("messages")) {
            // messages real: message boxes really open and are answered with
            // their OK button; messages recorded (the default): they are recorded.
            if (!needArgs(words, 1)) return;
            if (words[1] == QLatin1String("real")) {
                // With no presenter set, the program shows real message boxes, and the answerer
                // clicks their OK.
                setMessagePresenter(nullptr);
                m_answerer.start();
            } else if (words[1] == QLatin1String("recorded")) {
                m_answerer.stop();
                recordMessages();
            } else {
                fail(QStringLiteral("messages takes real or recorded, got %1").arg(words[1]));
            }
        } else if (verb == QLatin1String("expect")) {
            if (!needArgs(words, 2)) return;
            // TABLE(ROW,COLUMN): a cell of a table, counted from 0 below its headings.
            static const QRegularExpression cellName(QStringLiteral("^(\\w+)\\((\\d+),(\\d+)\\)$"));
            const QRegularExpressionMatch cell = cellName.match(words[1]);
            // A name in the form TABLE(ROW,COLUMN) is read as a cell only when no control has that
            // very name and the addressed window holds an item view named TABLE; otherwise the
            // control's caption is compared. Example: `expect grid(0,2) 10` reads row 0, column 2
            // of the view named grid.
            QAbstractItemView *table = cell.hasMatch() && m_window && !m_window->findChild<QWidget *>(words[1])
                                           ? m_window->findChild<QAbstractItemView *>(cell.captured(1))
                                           : nullptr;
            if (table) {
                // The index is taken at the top level of the model; a row or column outside it
                // gives an invalid index.
                const QModelIndex index = table->model()->index(cell.captured(2).toInt(), cell.captured(3).toInt());
                if (!index.isValid())
                    fail(QStringLiteral("no cell %1 in %2").arg(words[1], m_window->objectName()));
                else
                    expectEqual(QStringLiteral("text of %1").arg(words[1]), words[2], index.data().toString());
            } else if (QWidget *c = control(words[1])) {
                expectEqual(QStringLiteral("text of %1").arg(words[1]), words[2], captionOf(c));
            }
        } else if (verb == QLatin1String("expect-visible") || verb == QLatin1String("expect-hidden")) {
            if (!needArgs(words, 1)) return;
            if (QWidget *c = control(words[1])) {
                // Visible with respect to its own window, so a shown control inside a hidden
                // window reads visible.
                const bool visible = c->isVisibleTo(c->window());
                if (visible != (verb == QLatin1String("expect-visible")))
                    fail(QStringLiteral("%1 is %2").arg(words[1], visible ? "visible" : "hidden"));
            }
        } else if (verb == QLatin1String("expect-focus")) {
            if (!needArgs(words, 1)) return;
            if (QWidget *w = window()) {
                QWidget *focus = w->focusWidget();
                expectEqual(QStringLiteral("focus"), words[1], focus ? focus->objectName() : QString());
            }
        } else if (verb == QLatin1String("expect-selected") || verb == QLatin1String("expect-unselected")) {
            if (!needArgs(words, 1)) return;
            if (QWidget *c = control(words[1])) {
                auto *b = qobject_cast<QAbstractButton *>(c);
                // A control that is not a button always reads as not selected.
                const bool selected = b && b->isChecked();
                if (selected != (verb == QLatin1String("expect-selected")))
                    fail(QStringLiteral("%1 is %2").arg(words[1], selected ? "selected" : "not selected"));
            }
        } else if (verb == QLatin1String("expect-caption")) {
            if (!needArgs(words, 1)) return;
            if (QWidget *w = window())
                expectEqual(QStringLiteral("caption"), words[1], w->windowTitle());
        } else if (verb == QLatin1String("expect-color")) {
            if (!needArgs(words, 2)) return;
            if (QWidget *c = control(words[1]))
                expectEqual(QStringLiteral("colour of %1").arg(words[1]), words[2].toLower(),
                            c->palette().color(QPalette::WindowText).name());
        } else if (verb == QLatin1String("expect-message")) {
            if (!needArgs(words, 3)) return;
            // The three arguments are joined as prompt | title | icon and compared with the oldest
            // pending message; example: `expect-message "Valore non valido" Errore Stop`.
            const QString expected = words.mid(1).join(QStringLiteral(" | "));
            if (m_pending.empty()) {
                fail(QStringLiteral("no message was shown"), expected, QString(""));
                return;
            }
            const Recorded r = m_pending.front();
            m_pending.pop_front();
            expectEqual(QStringLiteral("message"), expected,
                        QStringLiteral("%1 | %2 | %3").arg(r.message.prompt, r.message.title, iconName(r.message.icon)));
        } else if (verb == QLatin1String("expect-no-message")) {
            // Nothing to do: the pending messages were reported before this step began.
            if (!needArgs(words, 0)) return;
            // Pending messages were already reported before this step.
        } else if (verb == QLatin1String("close")) {
            if (!needArgs(words, 1)) return;
            // Closes the first open window with that form name, whichever calculator owns it; a
            // window that is not open is passed over without a failure.
            if (QWidget *w = findTopLevel(words[1])) {
                w->close();
                if (m_window == w)
                    m_window = nullptr;
            }
        } else if (verb == QLatin1String("expect-open") || verb == QLatin1String("expect-closed")) {
            if (!needArgs(words, 1)) return;
            const bool open = findTopLevel(words[1]) != nullptr;
            if (open != (verb == QLatin1String("expect-open")))
                fail(QStringLiteral("%1 is %2").arg(words[1], open ? "open" : "closed"));
        } else if (verb == QLatin1String("expect-position")) {
            if (!needArgs(words, 3)) return;
            QWidget *w = findTopLevel(words[1]);
            if (!w) {
                fail(QStringLiteral("window %1 is not open").arg(words[1]));
                return;
            }
            auto *calc = dynamic_cast<CalculatorWindow *>(w);
            // A calculator window gives its own position in twips; any other window's pixel
            // position is converted to twips.
            const QPoint at = calc ? calc->positionTwips()
                                   : QPoint(pixelsToTwips(w->pos().x()), pixelsToTwips(w->pos().y()));
            expectEqual(QStringLiteral("position of %1").arg(words[1]), words[2] + ' ' + words[3],
                        QStringLiteral("%1 %2").arg(at.x()).arg(at.y()));
        } else if (verb == QLatin1String("snapshot")) {
            if (!needArgs(words, 1)) return;
            // The addressed window's image is saved with the format taken from the file name's
            // suffix.
            if (QWidget *w = window())
                if (!w->grab().save(words[1]))
                    fail(QStringLiteral("cannot save %1").arg(words[1]));
        } else if (verb == QLatin1String("print-to")) {
            if (!needArgs(words, 1)) return;
            setPrintToFile(words[1]);
        } else if (verb == QLatin1String("expect-loaded") || verb == QLatin1String("expect-not-loaded")) {
            // expect-loaded LIBRARY / expect-not-loaded LIBRARY: a shared
            // library whose file name holds LIBRARY is in the process, or not.
            if (!needArgs(words, 1)) return;
            // Reads the process's memory map, which Linux provides; the name may match anywhere in
            // the map's text, so any mapped path containing it counts.
            QFile maps(QStringLiteral("/proc/self/maps"));
            if (!maps.open(QIODevice::ReadOnly)) {
                fail(QStringLiteral("cannot read /proc/self/maps"));
                return;
            }
            const bool loaded = maps.readAll().contains(words[1].toUtf8());
            if (loaded != (verb == QLatin1String("expect-loaded")))
                fail(QStringLiteral("%1 is %2").arg(words[1], loaded ? "loaded" : "not loaded"));
        } else if (verb == QLatin1String("save-to")) {
            // save-to FILE: a plot window's next saves write FILE, its dialog not shown.
            if (!needArgs(words, 1)) return;
            setSaveToFile(words[1]);
        } else if (verb == QLatin1String("expect-file") || verb == QLatin1String("expect-file-contains")) {
            // expect-file FILE TEXT: the file holds exactly TEXT; expect-file-contains: TEXT among its bytes.
            if (!needArgs(words, 2)) return;
            QFile file(words[1]);
            if (!file.open(QIODevice::ReadOnly)) {
                fail(QStringLiteral("cannot read %1").arg(words[1]));
                return;
            }
            const QByteArray content = file.readAll();
            // The exact comparison decodes the file as UTF-8, while the containment test compares
            // bytes with the text's UTF-8 form.
            if (verb == QLatin1String("expect-file"))
                expectEqual(QStringLiteral("content of %1").arg(words[1]), words[2], QString::fromUtf8(content));
            else if (!content.contains(words[2].toUtf8()))
                fail(QStringLiteral("%1 does not contain \"%2\"").arg(words[1], words[2]));
        } else if (verb == QLatin1String("expect-clipboard")) {
            if (!needArgs(words, 1)) return;
            expectEqual(QStringLiteral("clipboard"), words[1], QApplication::clipboard()->text());
        } else if (verb == QLatin1String("expect-cell")) {
            // expect-cell TABLE ROW COLUMN TEXT: the row by its number as shown
            // (from 1), the column by its heading.
            if (!needArgs(words, 4)) return;
            auto *table = controlOf<QTableView>(words[1], "table");
            if (!table || !table->model())
                return;
            const QAbstractItemModel *model = table->model();
            int column = -1;
            QStringList headings;
            for (int c = 0; c < model->columnCount(); ++c) {
                headings << model->headerData(c, Qt::Horizontal).toString();
                // With several columns of the same heading, the last one is taken.
                if (headings.back() == words[3])
                    column = c;
            }
            bool number = false;
            // Rows are counted from 1 as shown: "3" is row index 2; a word that is not a number
            // reads as 0 and so gives -1, which fails below.
            const int row = words[2].toInt(&number) - 1;
            if (column < 0) {
                fail(QStringLiteral("%1 has no column \"%2\"").arg(words[1], words[3]), words[3],
                     headings.join(QStringLiteral(" | ")));
            } else if (!number || row < 0 || row >= model->rowCount()) {
                fail(QStringLiteral("%1 has no row %2 (%3 rows)").arg(words[1], words[2]).arg(model->rowCount()));
            } else {
                expectEqual(QStringLiteral("cell %1, %2 of %3").arg(words[2], words[3], words[1]), words[4],
                            model->data(model->index(row, column)).toString());
            }
        } else if (verb == QLatin1String("expect-rows")) {
            if (!needArgs(words, 2)) return;
            if (auto *table = controlOf<QTableView>(words[1], "table"); table && table->model())
                expectEqual(QStringLiteral("rows of %1").arg(words[1]), words[2],
                            QString::number(table->model()->rowCount()));
        } else if (verb == QLatin1String("toggle")) {
            // toggle LIST TEXT: a click on the entry of a list of checkable
            // entries, then Space, which checks or unchecks it.
            if (!needArgs(words, 2)) return;
            auto *list = controlOf<QListWidget>(words[1], "list of entries");
            if (!list || !usableNow(list, words[1]))
                return;
            const QList<QListWidgetItem *> items = list->findItems(words[2], Qt::MatchExactly);
            if (items.isEmpty()) {
                fail(QStringLiteral("%1 has no entry \"%2\"").arg(words[1], words[2]));
                return;
            }
            activate(list);
            // The entry is scrolled into view so that its rectangle lies in the viewport when
            // clicked.
            list->scrollToItem(items.front());
            // The click goes to the viewport at the entry's centre, in the viewport's coordinates,
            // and events settle so that the entry is current before Space checks or unchecks it.
            input::clickAt(list->viewport(), list->visualItemRect(items.front()).center());
            settle();
            input::key(list, Qt::Key_Space, {}, QStringLiteral(" "));
        } else if (verb == QLatin1String("dump")) {
            // Prints the addressed window and then each named descendant with its kind, name,
            // visibility within the window and caption; Qt's own qt_ children are left out.
            if (QWidget *w = window()) {
                std::printf("%s \"%s\"\n", qPrintable(w->objectName()), qPrintable(w->windowTitle()));
                for (QWidget *c : w->findChildren<QWidget *>())
                    if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")))
                        std::printf("  %-10s %-24s %-7s \"%s\"\n", qPrintable(kindOf(c)), qPrintable(c->objectName()),
                                    c->isVisibleTo(w) ? "visible" : "hidden", qPrintable(captionOf(c)));
            }
        } else {
            // An unknown verb counts as a failure but does not stop the run.
            fail(QStringLiteral("unknown step %1").arg(verb));
        }
    }

    QString m_path;
    std::optional<QLocale> m_layoutUnder;
    bool m_digits = true;
    // The palette in force when this Runner was built; light and the end of the run put it back.
    const QPalette m_desktopPalette = QApplication::palette();
    // Set by the inputs step and cleared whenever a window is opened; it loosens the layout
    // checks.
    bool m_extremeInputs = false;
    // True only while checkLayout reports a fault, so fail lets that fault through in a layout
    // pass.
    bool m_reportingLayout = false;
    // The faults already reported, as window name and fault text, so each is reported once.
    std::set<QString> m_layoutFaults;
    // The 1-based line of the step being run.
    int m_line = 0;
    int m_failures = 0;
    // The window the steps address, set by open, menu, find or window and cleared by closing it.
    QPointer<QWidget> m_window;
    // Messages in the order shown; expect-message takes the front one.
    std::deque<Recorded> m_pending;
    // Polls for real message boxes while `messages real` is in force.
    QTimer m_answerer;
};

} // namespace

// A plain run: every step is taken and every failure counted.
int runScenarioFile(const QString &path) { return Runner(path).run(); }

// A layout pass under the regional setting given, counting only layout faults.
int checkLayoutOfScenario(const QString &path, const QLocale &regional, bool digits)
{
    return Runner(path, regional, digits).run();
}

} // namespace zf
