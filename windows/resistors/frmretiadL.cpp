/*
 * Registers the unbalanced L pad window with the window registry.
 */
#include "windows/resistors/frmretiadL.h"

#include "calc/windowregistry.h"

ZF_REGISTER_WINDOW(frmretiadL)
