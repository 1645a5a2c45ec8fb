/*
 * Supplies the class definition that StaticClass of this marker relies on.
 */
#include "automation/links/TWFrame_WLConditionLink_NameOnly.h"

BORLEX_CLASS_IMPL(TWFrame_WLConditionLink_NameOnly, TW_Borlex)
