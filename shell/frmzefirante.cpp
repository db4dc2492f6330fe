#include "shell/frmzefirante.h"

#include "calc/calculatorwindow.h"
#include "calc/grouping.h"
#include "calc/help.h"
#include "calc/layout.h"
#include "calc/style.h"
#include "calc/twips.h"
#include "calc/windowlibrary.h"
#include "calc/windowregistry.h"
#include "shell/finder.h"
#include "shell/language.h"
#include "shell/menucatalogue.h"

#include <QApplication>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QSettings>
#include <QSet>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <cstring>
#include <future>
#include <optional>
#include <utility>

namespace zf {

namespace {

// A picture the build stored as the pixels drawn (tools/rawimage.cpp): width
// and height, then the pixels, wrapped where they lie rather than decoded.
QImage rawPicture(const QString &path, QImage::Format format)
{
    const QResource raw(path);
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression || raw.size() < 8)
        return {};
    quint32 size[2];
    std::memcpy(size, raw.data(), sizeof size);
    if (raw.size() != 8 + qint64(size[0]) * size[1] * 4)
        return {};
    const QImage pixels(raw.data() + 8, int(size[0]), int(size[1]), int(size[0]) * 4, format);
    return reinterpret_cast<quintptr>(raw.data() + 8) % 4 ? pixels.copy() : pixels;
}

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// The picture behind the main window's labels, shipped at the size the window
// shows it, so that it is drawn 1:1. The build stores it as the pixels drawn,
// uncompressed in the program, so that the first paint decodes nothing; the
// double-size copy for high-DPI screens is decoded on a worker thread while
// the window is built.
class Backdrop : public QWidget
{
public:
    explicit Backdrop(QWidget *parent) : QWidget(parent)
    {
        if (qApp->devicePixelRatio() > 1)
            m_decoding = std::async(std::launch::async, [] { return decodeDoubleSize(); });
    }
    ~Backdrop() override
    {
        if (m_decoding.valid())
            m_decoding.wait();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QImage &picture = pictureForThisScale();
        // Anchored at the bottom and centred: whatever does not fit is sky.
        const QSizeF natural = picture.deviceIndependentSize();
        if (natural.width() >= width() && natural.height() >= height()) {
            p.drawImage(QPointF((width() - natural.width()) / 2, height() - natural.height()), picture);
            return;
        }
        // A window larger than the picture (a larger font widens it) gets it
        // scaled to cover it as it is drawn: a scaled copy made at the first
        // paint took several times longer and held as much memory again.
        const QSizeF cover = natural.toSize().scaled(size(), Qt::KeepAspectRatioByExpanding);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(QPointF((width() - cover.width()) / 2, height() - cover.height()), cover), picture);
    }

private:
    static QImage decodeDoubleSize()
    {
        QImage image(QStringLiteral(":/pictures/background@2x.png"));
        image.setDevicePixelRatio(2);
        return image;
    }

    static QImage shippedPicture()
    {
        return rawPicture(QStringLiteral(":/pictures/background.rgb"), QImage::Format_RGB32);
    }

    // The picture shipped for the screen's scale.
    const QImage &pictureForThisScale()
    {
        const bool highDpi = devicePixelRatioF() > 1;
        if (m_picture.isNull() || (m_picture.devicePixelRatio() > 1) != highDpi) {
            if (highDpi)
                m_picture = m_decoding.valid() ? m_decoding.get() : decodeDoubleSize();
            else
                m_picture = shippedPicture();
        }
        return m_picture;
    }

    std::future<QImage> m_decoding;
    QImage m_picture;
};

// The menu bar asks the style for its overflow arrow as it is made, and the
// stock arrow is read from picture files, which loads every image format
// plugin while the program starts. This style draws that arrow and leaves
// everything else to the style it stands in for.
class ShellStyle : public style::ControlStyle
{
    class Chevron : public QIconEngine
    {
    public:
        explicit Chevron(bool vertical) : m_vertical(vertical) {}
        void paint(QPainter *p, const QRect &rect, QIcon::Mode mode, QIcon::State) override
        {
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(QPen(QApplication::palette().color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                                                         QPalette::ButtonText),
                           std::max(1.0, rect.width() / 8.0)));
            p->translate(rect.center());
            if (m_vertical)
                p->rotate(90);
            const double s = std::min(rect.width(), rect.height()) / 4.0;
            for (double x : {-s, 0.0})
                p->drawPolyline(QPolygonF({QPointF(x, -s), QPointF(x + s, 0), QPointF(x, s)}));
            p->restore();
        }
        QIconEngine *clone() const override { return new Chevron(m_vertical); }

    private:
        bool m_vertical;
    };

public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new Chevron(which == SP_ToolBarVerticalExtensionButton));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

void setTextColor(QWidget *w, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    w->setPalette(p);
}

// Menu captions are shown as they are: an ampersand is not a shortcut mark.
// A flat button that draws a magnifying glass, crisp at any scale.
// A flat picture button that shows a ring while it has the keyboard focus,
// which the style draws for no flat button.
class PictureButton : public QPushButton
{
public:
    PictureButton(const QString &name, QWidget *parent) : QPushButton(parent)
    {
        setAccessibleName(name);
        setFlat(true);
        setAutoDefault(false);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPushButton::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    }
};

class MagnifierButton : public PictureButton
{
public:
    explicit MagnifierButton(QWidget *parent) : PictureButton(QCoreApplication::translate("frmzefirante", "Cerca un calcolo"), parent)
    {
        setFixedSize(40, 40);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        PictureButton::paintEvent(event);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double s = std::min(width(), height()) / 40.0;
        p.scale(s, s);
        p.setPen(QPen(QColor(30, 50, 110), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(QColor(220, 235, 255, 200));
        p.drawEllipse(QPointF(17, 17), 9, 9);
        p.setPen(QPen(QColor(30, 50, 110), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(24, 24), QPointF(33, 33));
    }
};

QString menuText(const QString &caption) { return QString(caption).replace(QLatin1Char('&'), QLatin1String("&&")); }

// The caption with an access key that no other entry of its menu has taken:
// the first free initial of a word, else the first free letter; none when
// every letter is taken.
QString withAccessKey(const QString &caption, QSet<QChar> &taken)
{
    const auto freeAt = [&](qsizetype i) { return caption[i].isLetter() && !taken.contains(caption[i].toLower()); };
    qsizetype chosen = -1;
    for (qsizetype i = 0; i < caption.size() && chosen < 0; ++i)
        if ((i == 0 || !caption[i - 1].isLetterOrNumber()) && freeAt(i))
            chosen = i;
    for (qsizetype i = 0; i < caption.size() && chosen < 0; ++i)
        if (freeAt(i))
            chosen = i;
    if (chosen < 0)
        return menuText(caption);
    taken.insert(caption[chosen].toLower());
    return menuText(caption.left(chosen)) + QLatin1Char('&') + menuText(caption.mid(chosen));
}

// Ctrl+F in a calculator window that leaves the main window usable opens the
// finder over the main window, as it does there.
class FinderShortcut : public QObject
{
public:
    explicit FinderShortcut(FRMZEFIRANTE *main) : QObject(main), m_main(main) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->matches(QKeySequence::Find))
            return false;
        auto *calculator = dynamic_cast<CalculatorWindow *>(static_cast<QWidget *>(watched)->window());
        if (!calculator || calculator->windowModality() != Qt::NonModal || QApplication::activeModalWidget())
            return false;
        openFinder(m_main);
        return true;
    }

private:
    FRMZEFIRANTE *m_main;
};

// One for each language, whose captions differ.
QString menuBarRoomSetting() { return QStringLiteral("mainWindow/menuBarRoom-") + languageCode(languageInUse()); }

QPointer<FRMZEFIRANTE> &theMainWindow()
{
    static QPointer<FRMZEFIRANTE> window;
    return window;
}

} // namespace

std::optional<FRMZEFIRANTE::MenuBarRoom> FRMZEFIRANTE::rememberedMenuBarRoom(const QString &key)
{
    const QSettings s(QSettings::UserScope, settingsName(), settingsName());
    const QStringList remembered = s.value(menuBarRoomSetting()).toStringList();
    if (remembered.size() != 3 || remembered[0] != key)
        return std::nullopt;
    bool widthRead = false, heightRead = false;
    const MenuBarRoom room{remembered[1].toInt(&widthRead), remembered[2].toInt(&heightRead)};
    if (!widthRead || !heightRead || room.width <= 0 || room.height <= 0)
        return std::nullopt;
    return room;
}

void FRMZEFIRANTE::rememberMenuBarRoom(const QString &key, const MenuBarRoom &room)
{
    QSettings s(QSettings::UserScope, settingsName(), settingsName());
    s.setValue(menuBarRoomSetting(), QStringList{key, QString::number(room.width), QString::number(room.height)});
}

FRMZEFIRANTE::FRMZEFIRANTE()
{
    setObjectName(QStringLiteral("FRMZEFIRANTE"));
    setWindowTitle(QCoreApplication::translate("frmzefirante", "ZEFIRANTE    -   IL MAREVOLO"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *backdrop = new Backdrop(this);
    setCentralWidget(backdrop);

    lbltitolo = new QLabel(QStringLiteral("ZEFIRANTE"), backdrop);
    lbltitolo->setObjectName(QStringLiteral("lbltitolo"));
    lbltitolo->setToolTip(QCoreApplication::translate("frmzefirante", "clicca per fermare"));
    lbltitolo->setAlignment(Qt::AlignCenter);
    lbltitolo->setCursor(Qt::PointingHandCursor);
    QFont title(QStringLiteral("Times New Roman"), 44, QFont::Bold);
    title.setStyleHint(QFont::Serif);
    lbltitolo->setFont(title);
    setTextColor(lbltitolo, kRed);
    lbltitolo->installEventFilter(this);

    LBLVERSIONE = new QLabel(QCoreApplication::translate("frmzefirante", " vers. %1").arg(QStringLiteral(ZF_VERSION)), backdrop);
    LBLVERSIONE->setObjectName(QStringLiteral("LBLVERSIONE"));
    LBLVERSIONE->setToolTip(QCoreApplication::translate("frmzefirante", "maggio 2002"));
    LBLVERSIONE->setAlignment(Qt::AlignCenter);
    QFont version = LBLVERSIONE->font();
    version.setPointSize(12);
    version.setBold(true);
    LBLVERSIONE->setFont(version);
    setTextColor(LBLVERSIONE, kBlue);

    lblrisoluzione = new QLabel(inRegionalFormat(QCoreApplication::translate("frmzefirante", "RISOLUZIONE 1280 x 1024")),
                                backdrop);
    lblrisoluzione->setObjectName(QStringLiteral("lblrisoluzione"));
    // On the picture's light sky whatever the desktop's palette.
    setTextColor(lblrisoluzione, Qt::black);

    cdmexit = new PictureButton(QCoreApplication::translate("frmzefirante", "Esci"), backdrop);
    cdmexit->setToolTip(cdmexit->accessibleName());
    cdmexit->setObjectName(QStringLiteral("cdmexit"));
    // As the pixels drawn: the start decodes no picture.
    cdmexit->setIcon(QIcon(QPixmap::fromImage(
        rawPicture(QStringLiteral(":/pictures/exit.argb"), QImage::Format_ARGB32_Premultiplied))));
    cdmexit->setIconSize(QSize(56, 56));
    connect(cdmexit, &QPushButton::clicked, this, &QWidget::close);

    cmdcerca = new MagnifierButton(backdrop);
    cmdcerca->setObjectName(QStringLiteral("cmdcerca"));
    cmdcerca->setToolTip(QCoreApplication::translate("frmzefirante", "Cerca un calcolo  (Ctrl+F)"));
    connect(cmdcerca, &QPushButton::clicked, this, [this] { openFinder(this); });
    m_find = new QShortcut(QKeySequence::Find, this);
    connect(m_find, &QShortcut::activated, this, [this] { openFinder(this); });
    qApp->installEventFilter(new FinderShortcut(this));

    auto *body = column({nullptr, lbltitolo, LBLVERSIONE, nullptr, nullptr, nullptr,
                         row({cmdcerca, lblrisoluzione, nullptr, cdmexit})});
    body->setContentsMargins(16, 8, 16, 12);
    backdrop->setLayout(body);

    // The program starts with the keyboard on the finder, never on the exit
    // button, where one press of Space would end it.
    setTabOrder(cmdcerca, cdmexit);
    cmdcerca->setFocus();
    // F1 opens the help's index.
    auto *helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(helpKey, &QShortcut::activated, this, [this] { help::showIndex(this); });
    // F10 opens the menu bar, as in most desktop programs.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        if (!menuBar()->actions().isEmpty()) {
            menuBar()->setFocus(Qt::ShortcutFocusReason);
            menuBar()->setActiveAction(menuBar()->actions().first());
        }
    });

    onWindowLibraryMissing(this, [this] { disableMissingWindows(); });
    if (!windowLibraryError().isEmpty())
        disableMissingWindows();

    m_client = twipsToPixels(QSize(8505, 5910));
    backdrop->setMinimumSize(m_client);
    // Measuring the menu bar's captions loads the fonts, which takes longer
    // than all the rest of the start. The room it took on the last start with
    // the same font, screen, style and captions gives the window its size
    // without measuring; its menu bar and contents stay hidden until the
    // window is first exposed, so that nothing is measured before
    // showContents(), which measures again and corrects what changed. The
    // menu bar's entries are made once the window is shown.
    ensurePolished();
    menuBar()->ensurePolished();
    m_menuBarKey = menuBarKey();
    m_rememberedRoom = rememberedMenuBarRoom(m_menuBarKey);
    if (m_rememberedRoom) {
        menuBar()->hide();
        backdrop->hide();
        fitMenuBar(*m_rememberedRoom);
    } else {
        buildMenu();
        const MenuBarRoom measured = measuredMenuBarRoom();
        fitMenuBar(measured);
        rememberMenuBarRoom(m_menuBarKey, measured);
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, [this] { blink(); });
    Timer1->start(1000);
    // Escape stops the blinking as a click on the title does, for a user
    // without a mouse or one whom the blinking troubles.
    auto *stopBlinking = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(stopBlinking, &QShortcut::activated, Timer1, &QTimer::stop);
}

// Only the menu bar's own entries are made at start; a submenu is filled when
// it first opens, or when its entries are first looked up.
void FRMZEFIRANTE::buildMenu()
{
    if (menuBar()->actions().isEmpty())
        addEntries(nullptr, 0);
}

void FRMZEFIRANTE::addEntries(QMenu *menu, std::size_t first)
{
    const int depth = menuCatalogue()[first].depth;
    QSet<QChar> accessKeys;
    for (std::size_t i = first; i < menuCatalogueSize() && menuCatalogue()[i].depth >= depth; ++i) {
        const MenuEntry &e = menuCatalogue()[i];
        if (e.depth != depth)
            continue;
        const QString caption = withAccessKey(shownCaption(e), accessKeys);
        QAction *action;
        if (e.form) {
            action = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
            const QString form = QString::fromUtf8(e.form);
            const OpenMode mode = e.mode;
            action->setData(form);
            // An entry whose window is not built is shown, but cannot be chosen.
            action->setEnabled(isWindowBuilt(form));
            connect(action, &QAction::triggered, this, [form, mode, name = QString::fromUtf8(e.name)] {
                // The finder offers the calculators opened last when it opens.
                if (openWindow(form, mode))
                    rememberCalculator(name);
            });
        } else {
            QMenu *submenu = menu ? menu->addMenu(caption) : menuBar()->addMenu(caption);
            m_unfilled.emplace(submenu, i + 1);
            connect(submenu, &QMenu::aboutToShow, this, [this, submenu] { fill(submenu); });
            action = submenu->menuAction();
        }
        action->setObjectName(QString::fromUtf8(e.name));
    }
}

QString FRMZEFIRANTE::menuBarKey() const
{
    const auto *proxy = qobject_cast<const QProxyStyle *>(style());
    QStringList key{menuBar()->font().toString(), (proxy ? proxy->baseStyle() : style())->name(),
                    QString::fromLatin1(qVersion())};
    if (const QScreen *shown = screen())
        key << QString::number(shown->logicalDotsPerInchX()) << QString::number(shown->logicalDotsPerInchY())
            << QString::number(shown->devicePixelRatio());
    for (std::size_t i = 0; i < menuCatalogueSize(); ++i)
        if (menuCatalogue()[i].depth == 0)
            key << shownCaption(menuCatalogue()[i]);
    return key.join(QLatin1Char('|'));
}

FRMZEFIRANTE::MenuBarRoom FRMZEFIRANTE::measuredMenuBarRoom() const
{
    // Wide enough for the whole menu bar on one line in the user's font, with
    // room to spare, so that no menu hides behind an overflow arrow.
    const QSize hint = menuBar()->sizeHint();
    return {hint.width() + 4 * menuBar()->fontMetrics().averageCharWidth(), hint.height()};
}

void FRMZEFIRANTE::fitMenuBar(const MenuBarRoom &room)
{
    setMinimumWidth(std::max(m_client.width(), room.width));
    resize(minimumWidth(), m_client.height() + room.height);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void FRMZEFIRANTE::setVisible(bool visible)
{
    QMainWindow::setVisible(visible);
    if (!visible || !m_rememberedRoom)
        return;
    // The entries are there as soon as the window is shown; they are shown,
    // and their text measured, when the window is first exposed, before it
    // paints, as a window that never hid them would measure its text then.
    buildMenu();
    if (windowHandle())
        windowHandle()->installEventFilter(this);
    else
        showContents();
}

void FRMZEFIRANTE::showContents()
{
    if (!m_rememberedRoom)
        return;
    const MenuBarRoom remembered = *std::exchange(m_rememberedRoom, std::nullopt);
    buildMenu();
    menuBar()->show();
    centralWidget()->show();
    cmdcerca->setFocus();
    const MenuBarRoom room = measuredMenuBarRoom();
    if (remembered.width != room.width || remembered.height != room.height) {
        fitMenuBar(room);
        rememberMenuBarRoom(m_menuBarKey, room);
    }
    layout()->activate();
}

void FRMZEFIRANTE::disableMissingWindows()
{
    // Submenus not filled yet are filled with isWindowBuilt() as it is now.
    for (QAction *action : findChildren<QAction *>()) {
        const QString form = action->data().toString();
        if (!form.isEmpty())
            action->setEnabled(isWindowBuilt(form));
    }
    cmdcerca->setEnabled(false);
    m_find->setEnabled(false);
}

void FRMZEFIRANTE::fill(QMenu *menu)
{
    const auto unfilled = m_unfilled.find(menu);
    if (unfilled == m_unfilled.end())
        return;
    const std::size_t first = unfilled->second;
    m_unfilled.erase(unfilled);
    addEntries(menu, first);
}

QAction *FRMZEFIRANTE::menuEntry(const QStringList &captions)
{
    showContents();
    buildMenu();
    QList<QAction *> level = menuBar()->actions();
    QAction *found = nullptr;
    for (const QString &caption : captions) {
        if (found) {
            if (!found->menu())
                return nullptr;
            fill(found->menu());
            level = found->menu()->actions();
        }
        found = nullptr;
        for (QAction *a : level)
            if (menuCaption(a) == caption) {
                found = a;
                break;
            }
        if (!found)
            return nullptr;
    }
    return found;
}

void FRMZEFIRANTE::blink()
{
    setTextColor(lbltitolo, lbltitolo->palette().color(QPalette::WindowText) == kRed ? kBlue : kRed);
}

bool FRMZEFIRANTE::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == static_cast<QObject *>(windowHandle())) {
        watched->removeEventFilter(this);
        showContents();
        // What showing them posted (layouts, the menu bar's geometry) is done
        // before this exposure paints, which then paints everything once.
        QCoreApplication::sendPostedEvents();
    }
    // A click on the title stops the blinking in the colour it has.
    if (watched == lbltitolo && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && lbltitolo->rect().contains(mouse->position().toPoint()))
            Timer1->stop();
    }
    return QMainWindow::eventFilter(watched, event);
}

QString menuCaption(const QAction *entry)
{
    QString caption;
    const QString text = entry->text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;  // "&&" is one ampersand, "&x" underlines x
        caption += text[i];
    }
    return caption;
}

FRMZEFIRANTE *findMainWindow()
{
    FRMZEFIRANTE *w = theMainWindow();
    return w && w->isVisible() ? w : nullptr;
}

FRMZEFIRANTE *openMainWindow()
{
    FRMZEFIRANTE *w = findMainWindow();
    if (!w) {
        static bool styled = false;
        if (!styled) {
            QApplication::setStyle(new ShellStyle);
            styled = true;
        }
        w = new FRMZEFIRANTE;
        theMainWindow() = w;
    }
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

MenuChoice chooseMenu(const QStringList &captions)
{
    MenuChoice choice;
    const QString path = QLatin1Char('"') + captions.join(QLatin1String("\" \"")) + QLatin1Char('"');
    FRMZEFIRANTE *main = findMainWindow();
    if (!main) {
        choice.error = QStringLiteral("the main window is not open");
        return choice;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        choice.error = QStringLiteral("the menu is blocked by the modal window %1").arg(modal->objectName());
        return choice;
    }
    QAction *entry = main->menuEntry(captions);
    if (!entry) {
        choice.error = QStringLiteral("no menu entry %1").arg(path);
        return choice;
    }
    if (entry->menu()) {
        choice.error = QStringLiteral("menu entry %1 opens a submenu, not a window").arg(path);
        return choice;
    }
    if (!entry->isEnabled()) {
        choice.error = QStringLiteral("menu entry %1 is disabled: its window is not built").arg(path);
        return choice;
    }
    entry->trigger();
    choice.ok = true;
    choice.opened = findOpenWindow(entry->data().toString());
    return choice;
}

} // namespace zf
