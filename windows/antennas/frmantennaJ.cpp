/*
 * Opens the J antenna window with an open base; all layout and calculation come from JPoleWindow.
 */
#include "windows/antennas/frmantennaJ.h"

#include "calc/windowregistry.h"

namespace zf {

frmantennaJ::frmantennaJ() : JPoleWindow(tr("ANTENNA VERTICALE J  CON BASE APERTA"), Base::Open) {}

} // namespace zf

ZF_REGISTER_WINDOW(frmantennaJ)
