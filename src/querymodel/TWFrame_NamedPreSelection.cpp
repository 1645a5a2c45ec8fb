/*
 * Supplies the class implementation through BORLEX_CLASS_IMPL, with TW_Borlex as base.
 */
#include "querymodel/TWFrame_NamedPreSelection.h"

BORLEX_CLASS_IMPL(TWFrame_NamedPreSelection, TW_Borlex)
