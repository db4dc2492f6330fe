#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace zf {

// A menu entry whose window is built, as the finder lists it.
struct FinderEntry {
    QStringList path;  // the captions from the menu bar to the entry
    QString name;      // the menu entry's name ("mnuros"), the same in every language
    QString form;
    QString caption;   // the window's caption
    // Folded words: of the menu entry's own caption, and of the rest of its
    // path, the window's caption and the window's keywords.
    // The menu's captions count in both languages.
    QStringList ownWords, otherWords;
    // Folded, what names the entry whole: the first of its window's keywords,
    // which names what the window is about, and its own caption in either language.
    QStringList names;

    QString pathText() const;  // "Linee › R.O.S. - Return Loss"
    QString listText() const;  // the path and the window's caption, as the list shows them
};

// Lower case, without accents; apostrophes vanish, and so do the dots of
// abbreviations ("R.O.S." is "ros"), while a dot after a longer word
// separates it ("Trapp.elementi" is "trapp elementi"); other punctuation
// separates words.
QString foldForSearch(const QString &text);

// Every built entry of the menu, in menu order.
std::vector<FinderEntry> finderEntries();

// The entries that hold every word of the query, best first. A word matches
// as a whole word, at the start of a word or inside one, in that order of
// merit; a word of four letters or more ending in a vowel also matches with
// another last vowel ("bobina" is "Bobine") and as a stem ("toroide" finds
// "Toroidali"), and one that ends otherwise also with a vowel added
// ("vertical" is "Verticale"), and with an s added ("transformer" is
// "Transformers", "dipolo" is "Dipoles"); two words written as one match two in a row
// ("bandpass" is "Band-pass"). A word met in the entry's own caption ranks
// above the same match met only in its path, window caption or keywords.
// Among equals, a window whose first keyword (what it is about) the query
// is, word for word, comes first, then an entry whose own caption it is in
// either language; then the menu's order.
std::vector<const FinderEntry *> findEntries(const std::vector<FinderEntry> &entries, const QString &query);

// The calculators opened from the menu (or the finder) most recently, in this
// and earlier runs, newest first, as menu entry names (FinderEntry::name), so
// that a change of language keeps them; kept in the user's settings.
QStringList recentCalculators();
// The name of the user's settings of this program (organization and application).
QString settingsName();
void rememberCalculator(const QString &entryName);
// How many the finder remembers.
constexpr int kRecentCalculators = 10;

// The quick finder: a field over the entries that match what is typed. Up and
// Down move, Enter or a double click opens the window as its menu entry does,
// Escape closes.
class frmcerca : public QWidget
{
public:
    explicit frmcerca(QWidget *mainWindow);

    QLineEdit *field() const { return txtcerca; }
    QListWidget *list() const { return lstrisultati; }
    // What the list holds: the recent calculators, the whole catalogue, or "Nessun calcolo trovato".
    QLabel *status() const { return lblstato; }
    // Opens the entry on this line of the list, as its menu entry would.
    void choose(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refresh();
    // Long lines are shortened in the middle to the list's width; the tool tip keeps them whole.
    void fitLines();

    QLineEdit *txtcerca;
    QLabel *lblstato;
    QListWidget *lstrisultati;
    std::vector<FinderEntry> m_entries;
    std::vector<const FinderEntry *> m_shown;
};

// Opens the finder over the main window, or brings it forward; nullptr when
// the windows library cannot be loaded (the user has read why).
frmcerca *openFinder(QWidget *mainWindow);

} // namespace zf
