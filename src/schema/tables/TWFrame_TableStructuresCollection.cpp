/*
 * Pairs the header's BORLEX_CLASS with its implementation, naming TW_Borlex as base.
 */
#include "schema/tables/TWFrame_TableStructuresCollection.h"

BORLEX_CLASS_IMPL(TWFrame_TableStructuresCollection, TW_Borlex)
