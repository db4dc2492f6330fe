#pragma once

#include <QMainWindow>
#include <QStringList>

#include <map>
#include <optional>

class QAction;
class QMenu;
class QLabel;
class QPushButton;
class QShortcut;
class QTimer;

namespace zf {

class CalculatorWindow;

// The main window: the title, the version and the menu that reaches every
// calculator. It computes nothing.
class FRMZEFIRANTE : public QMainWindow
{
public:
    FRMZEFIRANTE();

    // The menu entry reached through these captions from the menu bar, or nullptr.
    QAction *menuEntry(const QStringList &captions);
    // Shows, when the window is first exposed and before it paints, what it
    // kept hidden until it was on the screen.
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The room the menu bar's captions need: its width with room to spare, and its height.
    struct MenuBarRoom {
        int width = 0, height = 0;
    };
    // What the menu bar's measure depends on: its font, the screen, the style and the captions.
    QString menuBarKey() const;
    MenuBarRoom measuredMenuBarRoom() const;
    static std::optional<MenuBarRoom> rememberedMenuBarRoom(const QString &key);
    static void rememberMenuBarRoom(const QString &key, const MenuBarRoom &room);
    // The window's size and place for a menu bar that needs this room.
    void fitMenuBar(const MenuBarRoom &room);
    void showContents();
    void buildMenu();
    // Adds the entries of one level of the catalogue, from its first entry on.
    void addEntries(QMenu *menu, std::size_t first);
    void fill(QMenu *menu);
    // Without the windows library, its entries and the finder are disabled.
    void disableMissingWindows();
    void blink();

    QLabel *lbltitolo, *LBLVERSIONE, *lblrisoluzione;
    QPushButton *cdmexit, *cmdcerca;
    QShortcut *m_find;
    QTimer *Timer1;
    QSize m_client;  // the backdrop's size as designed
    QString m_menuBarKey;
    // Until showContents(): the room remembered, which gave the window its size.
    std::optional<MenuBarRoom> m_rememberedRoom;
    std::map<QMenu *, std::size_t> m_unfilled;  // each empty submenu, with its first entry
};

// One main window at a time: opens it, or brings the open one to the front.
FRMZEFIRANTE *openMainWindow();
FRMZEFIRANTE *findMainWindow();

// A menu entry's caption as the catalogue writes it, without its access key.
QString menuCaption(const QAction *entry);

// Chooses a menu entry as a user would, through its captions from the menu bar.
struct MenuChoice {
    bool ok = false;
    QString error;                       // why the entry could not be chosen
    CalculatorWindow *opened = nullptr;  // the window the entry opened, if it is built
};
MenuChoice chooseMenu(const QStringList &captions);

} // namespace zf
