#include "app/calccommand.h"
#include "calc/numbers.h"
#include "shell/frmzefirante.h"
#include "shell/language.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// The platform Qt will use: its -platform argument, else QT_QPA_PLATFORM
// (both may list several, separated by ';'); empty for Qt's default.
QString chosenPlatform(const QStringList &arguments)
{
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-platform") || arguments[i] == QLatin1String("--platform"))
            return arguments[i + 1];
    }
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

// False only when every platform Qt would try needs a display server and none
// is named: Qt would then abort. Other platforms (offscreen, vnc ...) need none.
bool displayAvailable(const QStringList &arguments)
{
    if (qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return true;
    const QStringList platforms = chosenPlatform(arguments).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &platform : platforms) {
        if (!platform.startsWith(QLatin1String("xcb")) && !platform.startsWith(QLatin1String("wayland")))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("zefirante"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZF_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    // Qt's own options (-platform, -style ...) are read by QApplication below,
    // so options unknown here are no error. Read as long options, a Qt option
    // such as -reverse is not taken for the letters -v, -e ...
    QCommandLineParser languageOnly;
    languageOnly.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption languageOption(QStringLiteral("language"), QString(), QStringLiteral("it|en"));
    languageOnly.addOption(languageOption);
    languageOnly.parse(arguments);
    // The language first, so that the help on the options speaks it too.
    zf::Language chosen = zf::desktopLanguage();
    if (languageOnly.isSet(languageOption) && !zf::languageFromCode(languageOnly.value(languageOption), &chosen)) {
        std::fputs("zefirante: --language it|en\n", stderr);
        return 2;
    }
    const auto text = [chosen](const char *source) { return zf::translateEarly(chosen, "main", source); };

    // A calculation from the command line needs no display and opens no window.
    if (arguments.size() > 1 && arguments[1] == QLatin1String("calc")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The platform's remarks on windows that are never shown say nothing to the user.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fputs(qPrintable(message + QLatin1Char('\n')), stderr);
        });
        QApplication app(argc, argv);
        zf::setRegionalFromSystem();
        zf::useLanguage(chosen);
        return zf::runCalcCommand(arguments);
    }

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        text(QT_TRANSLATE_NOOP("main", "Calcolatori per radioamatori e appassionati di elettronica.\n"
                                       "Software libero sotto la GNU General Public License, versione 3 o "
                                       "successiva.\n"
                                       "zefirante calc FORM [INGRESSO=VALORE]... [--json] esegue un calcolo senza "
                                       "aprire finestre (zefirante calc --help).\n"))
        + QStringLiteral(ZF_HOMEPAGE));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  text(QT_TRANSLATE_NOOP("main", "Mostra questo aiuto ed esce.")));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     text(QT_TRANSLATE_NOOP("main", "Mostra la versione ed esce.")));
    const QCommandLineOption language(QStringLiteral("language"),
                                      text(QT_TRANSLATE_NOOP("main", "La lingua: it (italiano) o en (inglese); "
                                                                     "altrimenti quella del desktop.")),
                                      QStringLiteral("it|en"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(language);
    parser.parse(arguments);
    if (parser.isSet(help) || parser.isSet(version)) {
        // Answered without a display: no window opens.
        QCoreApplication answer(argc, argv);
        if (parser.isSet(version))
            parser.showVersion();
        parser.showHelp(0);
    }
    if (!displayAvailable(arguments)) {
        std::fputs(qPrintable(text(QT_TRANSLATE_NOOP("main", "zefirante: nessun display grafico (DISPLAY e "
                                                             "WAYLAND_DISPLAY non sono impostati); avviare il "
                                                             "programma in una sessione grafica.\n"))),
                   stderr);
        return 1;
    }

    // A display named but out of reach makes Qt abort with advice to reinstall
    // the program: the user reads in one line what is wrong instead. What Qt
    // says while it starts is held back until the display has opened.
    static QString unreachableDisplay;
    static std::vector<std::pair<QtMsgType, QString>> heldBack;
    unreachableDisplay = text(QT_TRANSLATE_NOOP("main", "zefirante: impossibile aprire il display grafico %1; "
                                                         "avviare il programma in una sessione grafica.\n"))
                             .arg(qEnvironmentVariable("WAYLAND_DISPLAY", qEnvironmentVariable("DISPLAY")));
    const QtMessageHandler qtDefault = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &,
                                                                 const QString &message) {
        if (type == QtFatalMsg) {
            // Only a display that could not be opened is told as such; any
            // other reason, such as a platform not installed, in the line
            // where Qt gave it.
            const bool display = std::any_of(heldBack.begin(), heldBack.end(), [](const auto &held) {
                return held.second.contains(QLatin1String("display"), Qt::CaseInsensitive);
            });
            const QString reason = heldBack.empty() ? message : heldBack.back().second;
            std::fputs(qPrintable(display ? unreachableDisplay
                                          : QStringLiteral("zefirante: ") + reason.section(QLatin1Char('\n'), 0, 0)
                                                + QLatin1Char('\n')),
                       stderr);
            std::_Exit(1);
        }
        heldBack.emplace_back(type, message);
    });
    QApplication app(argc, argv);
    qInstallMessageHandler(qtDefault);
    for (const auto &[type, message] : std::exchange(heldBack, {}))
        qt_message_output(type, QMessageLogContext(), message);
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zefirante.zefirante"));
    zf::setRegionalFromSystem();
    zf::useLanguage(chosen);
    // Only the main window opens; the program ends when its last window closes.
    zf::openMainWindow();
    return app.exec();
}
