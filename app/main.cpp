#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    zf::setRegionalFromSystem();
    zf::openWindow(QStringLiteral("frmleggediohm"), zf::OpenMode::Modeless);
    return app.exec();
}
