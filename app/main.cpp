#include "calc/numbers.h"
#include "shell/frmzefirante.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zefirante.Zefirante"));
    zf::setRegionalFromSystem();
    // Only the main window opens; the program ends when its last window closes.
    zf::openMainWindow();
    return app.exec();
}
