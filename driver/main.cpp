#include "driver/scenario.h"
#include "driver/support.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zf::useTemporarySettings();
    app.setQuitOnLastWindowClosed(false);
    // The windows library loads at the first window, as in the program, so that
    // a scenario reads the message when it cannot be loaded.
    if (argc < 2) {
        std::fprintf(stderr, "usage: zefirante-scenario FILE...\n");
        return 2;
    }
    int failures = 0;
    for (int i = 1; i < argc; ++i)
        failures += zf::runScenarioFile(QString::fromLocal8Bit(argv[i]));
    zf::quietenBeforeExit();
    return failures == 0 ? 0 : 1;
}
