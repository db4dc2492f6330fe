#include "calc/help.h"

#include "calc/accessibility.h"
#include "calc/helppage.h"
#include "calc/settling.h"
#include "calc/textslanguage.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>

namespace zf::help {

namespace {

const QString kLinkScheme = QStringLiteral("guida");

std::function<QString(const QString &)> &indexBuilder()
{
    static std::function<QString(const QString &)> builder;
    return builder;
}

QString sectionBody(const QString &source, const QString &heading)
{
    const int start = source.indexOf(QStringLiteral("\n## ") + heading + QLatin1Char('\n'));
    if (start < 0)
        return {};
    const int bodyStart = source.indexOf(QLatin1Char('\n'), start + 1) + 1;
    const int end = source.indexOf(QStringLiteral("\n## "), bodyStart);
    return source.mid(bodyStart, end < 0 ? -1 : end - bodyStart).trimmed();
}

// Tables with room in their cells and thin rules, as a printed page has them.
void dressTables(QTextDocument *document)
{
    for (QTextFrame *frame : document->rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            QTextTableFormat format = table->format();
            format.setCellPadding(4);
            format.setCellSpacing(0);
            format.setBorder(1);
            format.setBorderCollapse(true);
            format.setBorderBrush(QColor(0x9a, 0x9a, 0x9a));
            table->setFormat(format);
        }
}

// The one help window. It belongs to the window it was opened from, so that
// it stays over it and can be used while that window is modal.
class frmguida : public QWidget
{
public:
    explicit frmguida(QWidget *owner) : QWidget(owner, Qt::Window)
    {
        setObjectName(QStringLiteral("frmguida"));
        accessibility::install();
        setAttribute(Qt::WA_DeleteOnClose);
        txtcerca = new QLineEdit(this);
        txtcerca->setObjectName(QStringLiteral("txtcerca"));
        txtcerca->setPlaceholderText(QCoreApplication::translate("help", "Cerca un calcolo"));
        txtcerca->setAccessibleName(txtcerca->placeholderText());
        txtcerca->setClearButtonEnabled(true);
        txtpagina = new QTextBrowser(this);
        // Readable before anything asks for a screen reader's view of it.
        makeReadable(txtpagina);
        txtpagina->setObjectName(QStringLiteral("txtpagina"));
        txtpagina->setOpenLinks(false);
        txtpagina->document()->setDocumentMargin(12);
        txtpagina->setAccessibleName(QCoreApplication::translate("help", "Pagina della guida"));
        cmdindice = new QPushButton(QCoreApplication::translate("help", "Indice"), this);
        cmdindice->setObjectName(QStringLiteral("cmdindice"));
        cmdchiudi = new QPushButton(QCoreApplication::translate("help", "Chiudi"), this);
        cmdchiudi->setObjectName(QStringLiteral("cmdchiudi"));

        auto *buttons = new QHBoxLayout;
        buttons->addWidget(cmdindice);
        buttons->addStretch();
        buttons->addWidget(cmdchiudi);
        auto *body = new QVBoxLayout(this);
        body->addWidget(txtcerca);
        body->addWidget(txtpagina, 1);
        body->addLayout(buttons);

        connect(txtcerca, &QLineEdit::textChanged, this, [this] { showIndexFor(txtcerca->text()); });
        connect(txtpagina, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
            if (url.scheme() == kLinkScheme)
                showPageOf(url.path());
            else if (!url.scheme().isEmpty())
                QDesktopServices::openUrl(url);
        });
        connect(cmdindice, &QPushButton::clicked, this, [this] { showIndex(); });
        connect(cmdchiudi, &QPushButton::clicked, this, &QWidget::close);
        txtcerca->installEventFilter(this);
    }

    void showPageOf(const QString &form)
    {
        m_form = form;
        txtcerca->hide();
        cmdindice->show();
        const QString title = titleOf(form);
        setTitle(QCoreApplication::translate("help", "Guida - %1").arg(title.isEmpty() ? form : title));
        const QString text = pageText(form);
        setPage(text.isEmpty() ? QCoreApplication::translate("help", "# %1\n\nQuesta finestra non ha ancora una pagina di guida.\n").arg(form)
                               : text);
        txtpagina->setFocus();
    }

    void showIndex()
    {
        m_form.clear();
        setTitle(QCoreApplication::translate("help", "Guida - Indice"));
        txtcerca->show();
        cmdindice->hide();
        showIndexFor(txtcerca->text());
        txtcerca->setFocus();
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }

    // Down from the query box goes into the index, where Tab reaches its links.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == txtcerca && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down) {
            txtpagina->setFocus();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    // The caption shows whole in the title bar.
    void setTitle(const QString &title)
    {
        setWindowTitle(title);
        const int grow = captionWidth(this) - width();
        if (grow <= 0)
            return;
        // Placed on its calculator's left, it grows leftwards, away from it.
        const bool onTheLeft = parentWidget() && frameGeometry().right() < parentWidget()->frameGeometry().left();
        resize(width() + grow, height());
        if (onTheLeft)
            move(x() - grow, y());
    }

    void showIndexFor(const QString &query)
    {
        if (!m_form.isEmpty())
            return;
        const auto &builder = indexBuilder();
        setPage(builder ? builder(query) : QCoreApplication::translate("help", "# Indice\n"));
    }

    void setPage(const QString &markdown)
    {
        txtpagina->document()->setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
        dressTables(txtpagina->document());
        txtpagina->moveCursor(QTextCursor::Start);
    }

    QLineEdit *txtcerca;
    QTextBrowser *txtpagina;
    QPushButton *cmdindice, *cmdchiudi;
    QString m_form;
};

QPointer<frmguida> &theWindow()
{
    static QPointer<frmguida> window;
    return window;
}

// Beside its owner, never over it (see placeBeside).
void placeBesideOwner(QWidget *help, QWidget *owner)
{
    const QFontMetrics metrics(help->font());
    const QSize wanted(metrics.averageCharWidth() * 78, std::max(owner->height(), metrics.height() * 34));
    const QSize least(metrics.averageCharWidth() * 40, metrics.height() * 12);
    const QScreen *screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        help->resize(wanted);
        return;
    }
    // The frame's size is what the window system adds to the client's; until
    // the help has its own, it will have one like its calculator's.
    const QWidget *framed = help->isVisible() ? help : owner;
    const QSize frame = framed->frameGeometry().size() - framed->size();
    const QRect place = placeBeside(wanted + frame, least + frame, owner->frameGeometry(), screen->availableGeometry());
    help->resize(place.size() - frame);
    help->move(place.topLeft());
}

frmguida *windowFor(QWidget *from)
{
    QWidget *owner = from ? from->window() : nullptr;
    QPointer<frmguida> &help = theWindow();
    if (help && help->parentWidget() != owner) {
        // It goes with the window it is now opened from.
        help->setParent(owner, Qt::Window);
    } else if (!help) {
        help = new frmguida(owner);
    } else {
        return help;
    }
    if (owner)
        placeBesideOwner(help, owner);
    return help;
}

void present(frmguida *help)
{
    help->show();
    help->raise();
    help->activateWindow();
}

} // namespace

QString pageSource(const QString &form)
{
    QFile file(QStringLiteral(":/help/%1/%2.md").arg(textsLanguage(), form));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString pageText(const QString &form)
{
    // The block's name is the word for an example in the page's language.
    const QRegularExpression example(
        QStringLiteral("\\n```%1\\n.*?\\n```[^\\n]*").arg(QCoreApplication::translate("help", "esempio")),
        QRegularExpression::DotMatchesEverythingOption);
    return pageSource(form).remove(example);
}

QString titleOf(const QString &form)
{
    const QString source = pageSource(form);
    if (!source.startsWith(QLatin1String("# ")))
        return {};
    return source.mid(2, source.indexOf(QLatin1Char('\n')) - 2).trimmed();
}

QString purposeOf(const QString &form)
{
    const QString body = sectionBody(pageSource(form), QCoreApplication::translate("help", "A cosa serve"));
    const QString paragraph = body.section(QStringLiteral("\n\n"), 0, 0).simplified();
    // The first sentence: up to a full stop followed by a blank and a capital.
    static const QRegularExpression sentenceEnd(QStringLiteral("[.!?](?=\\s+[A-ZÀ-Ý«(])"));
    const QRegularExpressionMatch end = sentenceEnd.match(paragraph);
    return end.hasMatch() ? paragraph.left(end.capturedEnd()) : paragraph;
}

QRect placeBeside(QSize wanted, QSize least, const QRect &calculator, const QRect &screen)
{
    const int gap = 8;
    const QSize size = wanted.boundedTo(screen.size());
    const int top = std::clamp(calculator.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
    // The room on each side of the calculator, and above and below it.
    const int right = screen.right() - calculator.right() - gap;
    const int left = calculator.left() - screen.left() - gap;
    const int below = screen.bottom() - calculator.bottom() - gap;
    const int above = calculator.top() - screen.top() - gap;
    if (right >= size.width())
        return QRect(QPoint(calculator.right() + 1 + gap, top), size);
    if (left >= size.width())
        return QRect(QPoint(calculator.left() - gap - size.width(), top), size);
    // Narrower, on the side with more room.
    if (std::max(left, right) >= least.width()) {
        const int width = std::max(left, right);
        const int x = right >= left ? calculator.right() + 1 + gap : calculator.left() - gap - width;
        return QRect(x, top, width, size.height());
    }
    // Below, or else above, as wide as wanted and as high as the room allows,
    // against the screen's edge on the calculator's side with more room.
    const int x = right >= left ? screen.right() + 1 - size.width() : screen.left();
    if (std::max(below, above) >= least.height()) {
        const int height = std::min(size.height(), std::max(below, above));
        const int y = below >= above ? calculator.bottom() + 1 + gap : calculator.top() - gap - height;
        return QRect(x, y, size.width(), height);
    }
    // No room anywhere: over the calculator's side with more room.
    return QRect(QPoint(right >= left ? screen.right() + 1 - size.width() : screen.left(), top), size);
}

void setIndex(std::function<QString(const QString &)> index) { indexBuilder() = std::move(index); }

void showPage(QWidget *from, const QString &form)
{
    frmguida *help = windowFor(from);
    help->showPageOf(form);
    present(help);
}

void showIndex(QWidget *from)
{
    frmguida *help = windowFor(from);
    help->showIndex();
    present(help);
}

} // namespace zf::help
