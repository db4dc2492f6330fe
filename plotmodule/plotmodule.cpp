// The plot module: the plugin that calc/plotting.cpp loads at the first plot.

#include "plotmodule/plotmodule.h"

#include "calc/calculatorwindow.h"
#include "plotmodule/plotwindow.h"
#include "plotmodule/responsewindow.h"

#include <QObject>

namespace zf {

// The plugin object Qt creates from the metadata above; Q_INTERFACES lets the loader cast it to
// PlotModule.
class Plotting : public QObject, public PlotModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZF_PLOT_MODULE_IID)
    Q_INTERFACES(zf::PlotModule)

public:
    QWidget *openPlot(CalculatorWindow *calculator) const override
    {
        // An existing window of this calculator is reused, so a second request brings that same
        // window forward instead of opening another one.
        PlotWindow *window = PlotWindow::of(calculator);
        if (!window)
            window = new PlotWindow(calculator);
        // After show, raise and activateWindow bring a window that was already open to the front
        // and give it the focus.
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    }

    QWidget *openResponse(CalculatorWindow *calculator) const override
    {
        ResponseWindow *window = ResponseWindow::of(calculator);
        if (!window)
            window = new ResponseWindow(calculator);
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    }
};

} // namespace zf

#include "plotmodule.moc"
