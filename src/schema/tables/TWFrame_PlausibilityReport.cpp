/*
 * Supplies the implementation part of a memberless class based on TW_Borlex.
 */
#include "schema/tables/TWFrame_PlausibilityReport.h"

BORLEX_CLASS_IMPL(TWFrame_PlausibilityReport, TW_Borlex)
