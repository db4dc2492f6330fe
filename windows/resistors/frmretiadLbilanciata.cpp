/*
 * Registers the balanced L pad window with the window registry.
 */
#include "windows/resistors/frmretiadLbilanciata.h"

#include "calc/windowregistry.h"

ZF_REGISTER_WINDOW(frmretiadLbilanciata)
