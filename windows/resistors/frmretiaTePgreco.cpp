/*
 * Registers the unbalanced T and π pad window with the window registry.
 */
#include "windows/resistors/frmretiaTePgreco.h"

#include "calc/windowregistry.h"

ZF_REGISTER_WINDOW(frmretiaTePgreco)
