/*
 * Holds just the macro-generated implementation of a class derived from TW_Borlex.
 */
#include "schema/tables/TWFrame_TableCompareView.h"

BORLEX_CLASS_IMPL(TWFrame_TableCompareView, TW_Borlex)
