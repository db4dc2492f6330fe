#include "driver/scenario.h"
#include "driver/support.h"

#include <QApplication>
#include <QLocale>
#include <QStringList>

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
    QStringList files = app.arguments().mid(1);
    // --layout: the scenarios' inputs only, under Italian and English regional
    // settings in turn, checking the layout after every step.
    const bool layoutOnly = !files.isEmpty() && files.first() == QLatin1String("--layout");
    if (layoutOnly)
        files.removeFirst();
    // --no-digits: results are not compared with their values (to look at
    // the layout alone while a window's digits are being worked on).
    const bool digits = !(layoutOnly && !files.isEmpty() && files.first() == QLatin1String("--no-digits"));
    if (!digits)
        files.removeFirst();
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: zefirante-scenario [--layout [--no-digits]] FILE...\n");
        return 2;
    }
    int failures = 0;
    for (const QString &file : files) {
        if (!layoutOnly) {
            failures += zf::runScenarioFile(file);
            continue;
        }
        for (const QLocale &regional : {QLocale(QLocale::Italian, QLocale::Italy), QLocale(QLocale::English, QLocale::UnitedStates)})
            failures += zf::checkLayoutOfScenario(file, regional, digits);
    }
    zf::quietenBeforeExit();
    return failures == 0 ? 0 : 1;
}
