#include "shell/finder.h"

#include "calc/layout.h"
#include "calc/windowlibrary.h"
#include "calc/windowregistry.h"
#include "shell/frmzefirante.h"
#include "shell/menucatalogue.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

namespace zf {

QString FinderEntry::pathText() const { return path.join(QStringLiteral(" \u203A ")); }

QString foldForSearch(const QString &text)
{
    QString folded;
    for (QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.isLetterOrNumber())
            folded += c.toLower();
        else if (c == QLatin1Char('.') || c == QLatin1Char('\'') || c.category() == QChar::Mark_NonSpacing)
            continue;
        else
            folded += QLatin1Char(' ');
    }
    return folded.simplified();
}

std::vector<FinderEntry> finderEntries()
{
    std::vector<FinderEntry> entries;
    QStringList path;
    for (std::size_t i = 0; i < menuCatalogueSize(); ++i) {
        const MenuEntry &e = menuCatalogue()[i];
        path = path.mid(0, e.depth);
        path << QString::fromUtf8(e.caption);
        if (!e.form || !isWindowBuilt(QString::fromUtf8(e.form)))
            continue;
        FinderEntry entry{path, QString::fromUtf8(e.form), windowCaption(QString::fromUtf8(e.form)), {}};
        entry.folded = foldForSearch(entry.pathText() + QLatin1Char(' ') + entry.caption);
        entries.push_back(std::move(entry));
    }
    return entries;
}

namespace {

bool isVowel(QChar c) { return QStringLiteral("aeiou").contains(c); }

bool holdsWord(const QString &folded, const QString &word)
{
    if (folded.contains(word))
        return true;
    if (word.size() < 4 || !isVowel(word.back()))
        return false;
    return folded.contains(word.chopped(1));
}

} // namespace

std::vector<const FinderEntry *> findEntries(const std::vector<FinderEntry> &entries, const QString &query)
{
    const QStringList words = foldForSearch(query).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<const FinderEntry *> found;
    if (words.isEmpty())
        return found;
    for (const FinderEntry &e : entries)
        if (std::all_of(words.begin(), words.end(), [&](const QString &w) { return holdsWord(e.folded, w); }))
            found.push_back(&e);
    return found;
}

// ---- the finder window -----------------------------------------------------

frmcerca::frmcerca(QWidget *mainWindow) : QWidget(mainWindow, Qt::Dialog), m_entries(finderEntries())
{
    setObjectName(QStringLiteral("frmcerca"));
    setWindowTitle(QStringLiteral("Cerca un calcolo"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *prompt = new QLabel(QStringLiteral("Parole da cercare (nel menu o nel titolo della finestra):"), this);
    txtcerca = new QLineEdit(this);
    txtcerca->setObjectName(QStringLiteral("txtcerca"));
    txtcerca->setClearButtonEnabled(true);
    lstrisultati = new QListWidget(this);
    lstrisultati->setObjectName(QStringLiteral("lstrisultati"));
    lstrisultati->setFocusPolicy(Qt::NoFocus);  // the keys stay in the field
    auto *hint = new QLabel(QStringLiteral("\u2191 \u2193 per scegliere, INVIO per aprire, ESC per chiudere"), this);
    QFont italic = hint->font();
    italic.setItalic(true);
    hint->setFont(italic);
    setLayout(column({prompt, txtcerca, lstrisultati, hint}));
    resize(620, 380);

    txtcerca->installEventFilter(this);
    connect(txtcerca, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(lstrisultati, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { choose(lstrisultati->row(item)); });
}

void frmcerca::refresh()
{
    m_shown = findEntries(m_entries, txtcerca->text());
    lstrisultati->clear();
    for (const FinderEntry *e : m_shown) {
        auto *item = new QListWidgetItem(QStringLiteral("%1    \u2014  %2").arg(e->pathText(), e->caption), lstrisultati);
        item->setData(Qt::UserRole, e->pathText());
    }
    if (!m_shown.empty())
        lstrisultati->setCurrentRow(0);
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
