/*
 * Implements the class macro for a type that adds nothing to TW_Borlex.
 */
#include "schema/tables/TWFrame_SingleRecordView.h"

BORLEX_CLASS_IMPL(TWFrame_SingleRecordView, TW_Borlex)
