/*
 * Loads the plot plugin on first use from the directory of the library holding this code, and
 * hands plot requests to it. The load result and any error are kept in a function-local static, so
 * the load is tried once. Each request made while the plugin is missing shows the error again. A
 * separate flag answers plotModuleLoaded without starting a load, and a static path holds the save
 * target for tests.
 */
#include "calc/plotting.h"

#include "calc/calculatorwindow.h"
#include "calc/messages.h"
#include "plotmodule/plotmodule.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPluginLoader>

#include <dlfcn.h>

namespace zf {

namespace {

struct LoadedPlotModule {
    const PlotModule *module = nullptr;
    QString error;  // the loader's reason, with the module's path
};

// Kept apart from plotModule so that asking whether the module is loaded never triggers the load
// itself.
bool &loadedFlag()
{
    static bool loaded = false;
    return loaded;
}

// The module sits beside this library, in the build tree as once installed,
// and stays loaded once loaded.
const LoadedPlotModule &plotModule()
{
    // Initialised once; a failed load is not retried, and its error text is kept for every later
    // message.
    static const LoadedPlotModule loaded = [] {
        LoadedPlotModule m;
        Dl_info self{};
        QString path = QStringLiteral("zefirante-plot.so");
        // dladdr on a function of this library finds the library's file. If that fails, the bare
        // file name is left to the loader's own lookup.
        if (dladdr(reinterpret_cast<void *>(&setSaveToFile), &self) && self.dli_fname)
            path = QFileInfo(QString::fromLocal8Bit(self.dli_fname)).dir().filePath(path);
        // Static, so the loader outlives this lambda together with the instance it returned.
        static QPluginLoader loader;
        loader.setFileName(path);
        QObject *plugin = loader.instance();
        m.module = qobject_cast<PlotModule *>(plugin);
        // Tells apart a plugin that loaded but lacks the plot interface from one that failed to
        // load.
        if (!m.module)
            m.error = path + QStringLiteral(": ")
                      + (plugin ? QStringLiteral("it does not offer plots") : loader.errorString());
        loadedFlag() = m.module != nullptr;
        return m;
    }();
    return loaded;
}

QString &saveTarget()
{
    static QString path;
    return path;
}

const PlotModule *moduleFor(CalculatorWindow *calculator)
{
    // A missing module is reported to the user on every call, not only the first.
    if (!plotModule().module) {
        present(calculator, {QCoreApplication::translate("plotting", "IL GRAFICO NON SI APRE") + QLatin1Char('\n')
                                 + plotModule().error,
                             errorTitle()});
        return nullptr;
    }
    return plotModule().module;
}

} // namespace

bool canPlot(const CalculatorWindow *calculator)
{
    const Quantities &q = calculator->quantities();
    const bool numberField = std::any_of(q.inputs().begin(), q.inputs().end(), [](const InputDeclaration &d) {
        // A field counts only if it has an object name.
        return d.unit.isNumber() && !d.field->objectName().isEmpty();
    });
    const bool numberResult = std::any_of(q.results().begin(), q.results().end(),
                                          [](const ResultQuantity &r) { return r.unit.isNumber(); });
    return numberField && numberResult;
}

QWidget *openPlot(CalculatorWindow *calculator)
{
    const PlotModule *module = moduleFor(calculator);
    return module ? module->openPlot(calculator) : nullptr;
}

QWidget *openResponse(CalculatorWindow *calculator)
{
    const PlotModule *module = moduleFor(calculator);
    return module ? module->openResponse(calculator) : nullptr;
}

bool plotModuleLoaded() { return loadedFlag(); }

void setSaveToFile(const QString &path) { saveTarget() = path; }
QString saveToFile() { return saveTarget(); }

} // namespace zf
