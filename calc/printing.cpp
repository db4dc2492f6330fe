#include "calc/printing.h"

#include "calc/messages.h"
#include "printmodule/printmodule.h"

#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPluginLoader>

#include <dlfcn.h>

namespace zf {

namespace {

QString &pdfTarget()
{
    static QString path;
    return path;
}

struct LoadedPrintModule {
    const PrintModule *module = nullptr;
    QString error;  // the loader's reason, with the module's path
};

// The module sits beside this library, in the build tree as once installed,
// and stays loaded once loaded.
const LoadedPrintModule &printModule()
{
    static const LoadedPrintModule loaded = [] {
        LoadedPrintModule m;
        Dl_info self{};
        QString path = QStringLiteral("zefirante-print.so");
        if (dladdr(reinterpret_cast<void *>(&setPrintToFile), &self) && self.dli_fname)
            path = QFileInfo(QString::fromLocal8Bit(self.dli_fname)).dir().filePath(path);
        static QPluginLoader loader;
        loader.setFileName(path);
        QObject *plugin = loader.instance();
        m.module = qobject_cast<PrintModule *>(plugin);
        if (!m.module)
            m.error = path + QStringLiteral(": ")
                      + (plugin ? QStringLiteral("it does not offer printing") : loader.errorString());
        return m;
    }();
    return loaded;
}

} // namespace

void setPrintToFile(const QString &pdfPath) { pdfTarget() = pdfPath; }

PrintJob::PrintJob(QWidget *window) : m_window(window)
{
    if (!printModule().module) {
        // The job ends here, as a cancelled one does, once the user has read why.
        Message failed = printFailedMessage();
        failed.prompt += QLatin1Char('\n') + printModule().error;
        present(window, failed);
        m_cancelled = true;
        return;
    }
    m_printer = printModule().module->choosePrinter(window, pdfTarget());
    m_cancelled = !m_printer;
}

PrintJob::~PrintJob() = default;

bool PrintJob::print() { return m_printer && printModule().module->print(*m_printer, m_window); }

} // namespace zf
