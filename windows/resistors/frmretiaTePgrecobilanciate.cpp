/*
 * Registers the balanced T and π pad window with the window registry.
 */
#include "windows/resistors/frmretiaTePgrecobilanciate.h"

#include "calc/windowregistry.h"

ZF_REGISTER_WINDOW(frmretiaTePgrecobilanciate)
