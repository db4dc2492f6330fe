/*
 * Builds and registers the 78xx regulator window, passing its size and 0.025 to the base class.
 */
#include "windows/semiconductors/frm78xx.h"

#include "calc/windowregistry.h"

namespace zf {

frm78xx::frm78xx() : Regulator78xxWindow({11565, 7845}, 0.025) {}

} // namespace zf

ZF_REGISTER_WINDOW(frm78xx)
