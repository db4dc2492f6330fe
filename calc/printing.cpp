#include "calc/printing.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace zf {

namespace {

QString &pdfTarget()
{
    static QString path;
    return path;
}

struct PrintModule {
    void *(*choose)(QWidget *, const QString *) = nullptr;
    bool (*print)(void *, QWidget *) = nullptr;
    void (*release)(void *) = nullptr;
    bool loaded() const { return choose && print && release; }
};

// The module sits beside this library, in the build tree as once installed.
const PrintModule &printModule()
{
    static const PrintModule module = [] {
        PrintModule m;
        Dl_info self{};
        if (!dladdr(reinterpret_cast<void *>(&setPrintToFile), &self) || !self.dli_fname)
            return m;
        QLibrary library(QFileInfo(QString::fromLocal8Bit(self.dli_fname)).dir().filePath(QStringLiteral("zefirante-print.so")));
        if (!library.load())
            return m;
        m.choose = reinterpret_cast<decltype(m.choose)>(library.resolve("zfChoosePrinter"));
        m.print = reinterpret_cast<decltype(m.print)>(library.resolve("zfPrintWidget"));
        m.release = reinterpret_cast<decltype(m.release)>(library.resolve("zfReleasePrinter"));
        return m;
    }();
    return module;
}

} // namespace

void setPrintToFile(const QString &pdfPath) { pdfTarget() = pdfPath; }

PrintJob::PrintJob(QWidget *window) : m_window(window)
{
    if (!printModule().loaded())
        return;  // print() reports it
    m_printer = printModule().choose(window, &pdfTarget());
    m_cancelled = !m_printer;
}

PrintJob::~PrintJob()
{
    if (m_printer)
        printModule().release(m_printer);
}

bool PrintJob::print() { return m_printer && printModule().print(m_printer, m_window); }

} // namespace zf
