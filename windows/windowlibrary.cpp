// The plugin object by which the program recognises this library as the
// calculator windows' (calc/windowlibrary.h); the windows themselves have
// registered as the library loaded.
#include "calc/windowlibrary.h"

namespace zf {

class CalculatorWindows : public QObject, public WindowLibrary
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZF_WINDOW_LIBRARY_IID)
    Q_INTERFACES(zf::WindowLibrary)
};

} // namespace zf

#include "windowlibrary.moc"
