/*
 * Implements the class whose metadata TWClass_FieldDef::GetFrameClass returns.
 */
#include "schema/fields/TWFrame_FieldDefUnits.h"

BORLEX_CLASS_IMPL(TWFrame_FieldDefUnits, TW_Borlex)
