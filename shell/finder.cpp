#include "shell/finder.h"

#include "calc/accessibility.h"
#include "calc/layout.h"
#include "calc/windowlibrary.h"
#include "calc/windowregistry.h"
#include "shell/frmzefirante.h"
#include "shell/language.h"
#include "shell/menucatalogue.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>

namespace zf {

QString FinderEntry::pathText() const { return path.join(QStringLiteral(" \u203A ")); }

QString FinderEntry::listText() const
{
    return QStringLiteral("%1    \u2014  %2").arg(pathText(), caption.simplified());
}

QString foldForSearch(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    const auto digitAt = [&](qsizetype i) { return i >= 0 && i < decomposed.size() && decomposed[i].isDigit(); };
    QString folded;
    int letters = 0;  // of the word being read
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const QChar c = decomposed[i];
        if (c.isLetterOrNumber()) {
            folded += c.toLower();
            ++letters;
        } else if (c.category() == QChar::Mark_NonSpacing) {
            continue;
        } else if (digitAt(i - 1) && digitAt(i + 1) && QStringLiteral(".,:/").contains(c)) {
            // Between digits a sign belongs to the number: "1:4" is no "1/4",
            // and "1,5" is "1.5" and no "15".
            folded += c == QLatin1Char(',') ? QLatin1Char('.') : c;
            ++letters;
        } else if (c == QLatin1Char('\'') || (c == QLatin1Char('.') && letters <= 1)) {
            letters = 0;
        } else {
            folded += QLatin1Char(' ');
            letters = 0;
        }
    }
    return folded.simplified();
}

namespace {

QStringList wordsOf(const QString &text) { return foldForSearch(text).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

} // namespace

std::vector<FinderEntry> finderEntries()
{
    // The menu's captions are searched in both languages, whichever is in use:
    // a ham types the words of either.
    const Language other = languageInUse() == Language::English ? Language::Italian : Language::English;
    std::vector<FinderEntry> entries;
    QStringList path, otherPath;
    for (std::size_t i = 0; i < menuCatalogueSize(); ++i) {
        const MenuEntry &e = menuCatalogue()[i];
        path = path.mid(0, e.depth);
        path << shownCaption(e);
        otherPath = otherPath.mid(0, e.depth);
        otherPath << translateEarly(other, "menu", e.caption);
        if (!e.form || !isWindowBuilt(QString::fromUtf8(e.form)))
            continue;
        FinderEntry entry{path, QString::fromUtf8(e.name), QString::fromUtf8(e.form),
                          windowCaption(QString::fromUtf8(e.form)), {}, {}, {}};
        entry.ownWords = wordsOf(path.back());
        const QString keywords = QString::fromUtf8(calculatorKeywords(e.form));
        entry.otherWords = wordsOf(QStringList(path.mid(0, path.size() - 1)).join(QLatin1Char(' ')) + QLatin1Char(' ')
                                   + otherPath.join(QLatin1Char(' ')) + QLatin1Char(' ') + entry.caption
                                   + QLatin1Char(' ') + keywords);
        entry.names = QStringList{foldForSearch(keywords.section(QLatin1Char(','), 0, 0)),
                                  foldForSearch(path.back()), foldForSearch(otherPath.back())};
        entries.push_back(std::move(entry));
    }
    return entries;
}

namespace {

bool isVowel(QChar c) { return QStringLiteral("aeiou").contains(c); }

enum Match { None, InsideWord, WordStart, WholeWord };

// How well one folded query word matches the best of these words, or of two
// of them in a row written as one ("bandpass" is "band pass").
Match bestMatch(const QStringList &words, const QString &word)
{
    // "bobina" also stands for "bobine", "toroide" for "toroidi" and "toroidali",
    // "vertical" for "verticale", "transformer" for "transformers" and
    // "dipolo" for "dipoles".
    const bool hasStem = word.size() >= 4 && isVowel(word.back());
    const QString stem = hasStem ? word.chopped(1) : word;
    const auto endsInAnotherVowel = [&](QString w) {
        if (w.endsWith(QLatin1Char('s')))  // "dipolo" is "dipoles"
            w.chop(1);
        return w.size() == stem.size() + 1 && w.startsWith(stem) && isVowel(w.back());
    };
    const auto isPlural = [&](const QString &w) { return w.size() == word.size() + 1 && w.startsWith(word) && w.back() == QLatin1Char('s'); };
    Match best = None;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &w = words[i];
        if (w == word || isPlural(w) || (stem.size() >= 3 && endsInAnotherVowel(w)))
            return WholeWord;
        if (i + 1 < words.size()) {
            const QString joined = w + words[i + 1];
            if (joined == word || (stem.size() >= 3 && endsInAnotherVowel(joined)))
                return WholeWord;
        }
        if (w.startsWith(stem))
            best = std::max(best, WordStart);
        else if (w.contains(stem))
            best = std::max(best, InsideWord);
    }
    return best;
}

// The query's words are those of this name, each whole.
bool namesWhole(const QString &name, const QStringList &query)
{
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() != query.size())
        return false;
    for (qsizetype i = 0; i < words.size(); ++i)
        if (bestMatch({words[i]}, query[i]) != WholeWord)
            return false;
    return true;
}

} // namespace

std::vector<const FinderEntry *> findEntries(const std::vector<FinderEntry> &entries, const QString &query)
{
    const QStringList words = wordsOf(query);
    if (words.isEmpty())
        return {};
    struct Scored {
        int score;
        int named;  // 2: the query is the window's first keyword; 1: the entry's caption
        const FinderEntry *entry;
    };
    std::vector<Scored> scored;
    for (const FinderEntry &e : entries) {
        int score = 0;
        for (const QString &word : words) {
            const Match own = bestMatch(e.ownWords, word);
            const Match match = std::max(own, bestMatch(e.otherWords, word));
            if (match == None) {
                score = -1;
                break;
            }
            // The kind of match counts first; met as well in the entry's own caption, it counts more.
            score += 2 * match + (own == match ? 1 : 0);
        }
        if (score < 0)
            continue;
        int named = 0;
        for (qsizetype i = e.names.size(); i-- > 0;)
            if (namesWhole(e.names[i], words))
                named = i == 0 ? 2 : 1;
        scored.push_back({score, named, &e});
    }
    // Among equals, the window whose first keyword the query is, then the
    // entry whose own caption it is.
    std::stable_sort(scored.begin(), scored.end(), [](const Scored &a, const Scored &b) {
        return a.score != b.score ? a.score > b.score : a.named > b.named;
    });
    std::vector<const FinderEntry *> found;
    for (const Scored &s : scored)
        found.push_back(s.entry);
    return found;
}

// ---- the recent calculators ------------------------------------------------

namespace {

// The user's settings of this program (on Linux ~/.config/zefirante/zefirante.conf);
// the test programs point them to a folder of their own before they start.
const QString kSettingsName = QStringLiteral("zefirante");
// By the menu entry's name, which no language changes. (Earlier runs kept
// menu paths under "finder/recent"; they are left unread.)
const QString kRecentKey = QStringLiteral("finder/recentEntries");

} // namespace

QString settingsName() { return kSettingsName; }

QStringList recentCalculators()
{
    const QSettings s(QSettings::UserScope, kSettingsName, kSettingsName);
    return s.value(kRecentKey).toStringList().mid(0, kRecentCalculators);
}

void rememberCalculator(const QString &entryName)
{
    QStringList recent = recentCalculators();
    recent.removeAll(entryName);
    recent.prepend(entryName);
    QSettings s(QSettings::UserScope, kSettingsName, kSettingsName);
    s.setValue(kRecentKey, recent.mid(0, kRecentCalculators));
}

// ---- the finder window -----------------------------------------------------

frmcerca::frmcerca(QWidget *mainWindow) : QWidget(mainWindow, Qt::Dialog), m_entries(finderEntries())
{
    setObjectName(QStringLiteral("frmcerca"));
    accessibility::install();
    setWindowTitle(QCoreApplication::translate("finder", "Cerca un calcolo"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *prompt = new QLabel(QCoreApplication::translate("finder", "Parole da cercare (nel menu o nel titolo della finestra):"), this);
    txtcerca = new QLineEdit(this);
    txtcerca->setObjectName(QStringLiteral("txtcerca"));
    txtcerca->setClearButtonEnabled(true);
    lblstato = new QLabel(this);
    lblstato->setObjectName(QStringLiteral("lblstato"));
    lstrisultati = new QListWidget(this);
    lstrisultati->setObjectName(QStringLiteral("lstrisultati"));
    // A screen reader names the field by its prompt, and the list by what it holds.
    prompt->setBuddy(txtcerca);
    txtcerca->setAccessibleName(prompt->text());
    lstrisultati->setAccessibleName(QCoreApplication::translate("finder", "Calcoli trovati"));
    lstrisultati->setFocusPolicy(Qt::NoFocus);  // the keys stay in the field
    // Nothing hides behind a scroll bar: a line too long for the list is shortened in its middle.
    lstrisultati->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstrisultati->setTextElideMode(Qt::ElideMiddle);
    auto *hint = new QLabel(QCoreApplication::translate("finder", "\u2191 \u2193 per scegliere, INVIO per aprire, ESC per chiudere"), this);
    QFont italic = hint->font();
    italic.setItalic(true);
    hint->setFont(italic);
    setLayout(column({prompt, txtcerca, lblstato, lstrisultati, hint}));

    // Wide enough for the longest line of the catalogue, as far as the screen allows.
    int widest = 0;
    const QFontMetrics metrics(lstrisultati->font());
    for (const FinderEntry &e : m_entries)
        widest = std::max(widest, metrics.horizontalAdvance(e.listText()));
    const int chrome = layout()->contentsMargins().left() + layout()->contentsMargins().right()
                       + 2 * lstrisultati->frameWidth() + lstrisultati->verticalScrollBar()->sizeHint().width()
                       + 4 * metrics.averageCharWidth();
    int width = std::max(620, widest + chrome);
    if (const QScreen *screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    resize(width, 420);

    txtcerca->installEventFilter(this);
    lstrisultati->viewport()->installEventFilter(this);
    connect(txtcerca, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(lstrisultati, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { choose(lstrisultati->row(item)); });
    refresh();
}

void frmcerca::refresh()
{
    const QString query = txtcerca->text();
    if (!foldForSearch(query).isEmpty()) {
        m_shown = findEntries(m_entries, query);
        lblstato->setText(m_shown.empty() ? QCoreApplication::translate("finder", "Nessun calcolo trovato") : QString());
    } else {
        // No query: the calculators opened last, or else the whole catalogue.
        m_shown.clear();
        for (const QString &name : recentCalculators())
            for (const FinderEntry &e : m_entries)
                if (e.name == name) {
                    m_shown.push_back(&e);
                    break;
                }
        lblstato->setText(m_shown.empty() ? QCoreApplication::translate("finder", "Tutti i calcoli:") : QCoreApplication::translate("finder", "Aperti di recente:"));
        if (m_shown.empty())
            for (const FinderEntry &e : m_entries)
                m_shown.push_back(&e);
    }
    lblstato->setVisible(!lblstato->text().isEmpty());
    lstrisultati->clear();
    for (const FinderEntry *e : m_shown) {
        auto *item = new QListWidgetItem(lstrisultati);
        item->setData(Qt::UserRole, e->pathText());
        item->setToolTip(e->listText());
    }
    fitLines();
    if (!m_shown.empty())
        lstrisultati->setCurrentRow(0);
}

void frmcerca::fitLines()
{
    const QFontMetrics metrics(lstrisultati->font());
    const int room = lstrisultati->viewport()->width() - 2 * metrics.averageCharWidth();
    for (int i = 0; i < lstrisultati->count(); ++i) {
        QListWidgetItem *item = lstrisultati->item(i);
        item->setText(metrics.elidedText(item->toolTip(), Qt::ElideMiddle, std::max(room, 0)));
    }
}

void frmcerca::choose(int row)
{
    if (row < 0 || std::size_t(row) >= m_shown.size())
        return;
    const QStringList path = m_shown[std::size_t(row)]->path;
    close();
    chooseMenu(path);
}

bool frmcerca::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstrisultati->viewport() && event->type() == QEvent::Resize)
        fitLines();
    if (watched == txtcerca && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const int rows = lstrisultati->count();
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && rows > 0) {
            const int step = key == Qt::Key_Down ? 1 : -1;
            lstrisultati->setCurrentRow(std::clamp(lstrisultati->currentRow() + step, 0, rows - 1));
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose(lstrisultati->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmcerca::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

frmcerca *openFinder(QWidget *mainWindow)
{
    // The finder lists the windows' captions, which the windows library gives.
    if (!requireWindowLibrary())
        return nullptr;
    static QPointer<frmcerca> open;
    if (!open)
        open = new frmcerca(mainWindow);
    open->show();
    open->raise();
    open->activateWindow();
    open->field()->setFocus(Qt::OtherFocusReason);
    open->field()->selectAll();
    return open;
}

} // namespace zf
