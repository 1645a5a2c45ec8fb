/*
 * Completes the BORLEX_CLASS declaration of its header, with TW_Borlex as base.
 */
#include "schema/tables/TWFrame_TableStructureUnits.h"

BORLEX_CLASS_IMPL(TWFrame_TableStructureUnits, TW_Borlex)
