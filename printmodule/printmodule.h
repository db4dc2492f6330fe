#pragma once

#include <QtPlugin>

#include <memory>

class QPagedPaintDevice;
class QString;
class QWidget;

namespace zf {

// What the print module offers the program, which loads it as a plugin at the
// first print (calc/printing.cpp), so that it starts without the print
// support library. The printer it hands out is a QPrinter, deleted through
// its base class.
class PrintModule
{
public:
    virtual ~PrintModule() = default;
    // The system print dialog for a window, or the PDF file named when one is
    // (tests print this way); nullptr when the user cancels.
    virtual std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget *window, const QString &pdfPath) const = 0;
    // Renders the window on one page; false when the printer cannot be opened.
    virtual bool print(QPagedPaintDevice &printer, QWidget *window) const = 0;
};

} // namespace zf

#define ZF_PRINT_MODULE_IID "io.github.zefirante.PrintModule/1"
Q_DECLARE_INTERFACE(zf::PrintModule, ZF_PRINT_MODULE_IID)
