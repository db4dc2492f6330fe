/*
 * Opens the shared J antenna window with its base shorted, under its own title.
 */
#include "windows/antennas/frmantJincorto.h"

#include "calc/windowregistry.h"

namespace zf {

frmantJincorto::frmantJincorto()
    : JPoleWindow(tr("ANTENNA VERTICALE J  CON BASE IN CORTO CIRCUITO"), Base::Shorted) {}

} // namespace zf

ZF_REGISTER_WINDOW(frmantJincorto)
