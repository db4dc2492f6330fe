#pragma once

// What the plot module offers the program, which loads it as a plugin at the
// first plot or response (calc/plotting.cpp), so that neither the start nor a
// calculator's opening loads the chart library or the circuit analysis.

#include <QtPlugin>

class QWidget;

namespace zf {

class CalculatorWindow;

class PlotModule
{
public:
    virtual ~PlotModule() = default;
    // The plot window of a calculator: an input varied, its results plotted
    // and tabulated. Modeless, owned by the calculator, beside it; opened
    // again it comes to the front.
    virtual QWidget *openPlot(CalculatorWindow *calculator) const = 0;
    // The response of the circuit the calculator designs, in the same kind of window.
    virtual QWidget *openResponse(CalculatorWindow *calculator) const = 0;
};

} // namespace zf

#define ZF_PLOT_MODULE_IID "io.github.zefirante.PlotModule/1"
Q_DECLARE_INTERFACE(zf::PlotModule, ZF_PLOT_MODULE_IID)
