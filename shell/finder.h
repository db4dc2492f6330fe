#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

class QLineEdit;
class QListWidget;

namespace zf {

// A menu entry whose window is built, as the finder lists it.
struct FinderEntry {
    QStringList path;  // the captions from the menu bar to the entry
    QString form;
    QString caption;   // the window's caption
    QString folded;    // path and caption as matching compares them

    QString pathText() const;  // "Linee › R.O.S. - Return Loss"
};

// Lower case, without accents; dots and apostrophes vanish ("R.O.S." is
// "ros"), other punctuation separates words.
QString foldForSearch(const QString &text);

// Every built entry of the menu, in menu order.
std::vector<FinderEntry> finderEntries();

// The entries that hold every word of the query. A word of four letters or
// more also matches with another last vowel, so that "bobina" finds "Bobine"
// and "toroide" finds "Toroidali".
std::vector<const FinderEntry *> findEntries(const std::vector<FinderEntry> &entries, const QString &query);

// The quick finder: a field over the entries that match what is typed. Up and
// Down move, Enter or a double click opens the window as its menu entry does,
// Escape closes.
class frmcerca : public QWidget
{
public:
    explicit frmcerca(QWidget *mainWindow);

    QLineEdit *field() const { return txtcerca; }
    QListWidget *list() const { return lstrisultati; }
    // Opens the entry on this line of the list, as its menu entry would.
    void choose(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refresh();

    QLineEdit *txtcerca;
    QListWidget *lstrisultati;
    std::vector<FinderEntry> m_entries;
    std::vector<const FinderEntry *> m_shown;
};

// Opens the finder over the main window, or brings it forward; nullptr when
// the windows library cannot be loaded (the user has read why).
frmcerca *openFinder(QWidget *mainWindow);

} // namespace zf
