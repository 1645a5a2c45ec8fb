/*
 * Supplies the class implementation for the marker type, with no added behaviour.
 */
#include "dictionaries/translation/TWFrame_DictCodeTransformerTabs.h"

BORLEX_CLASS_IMPL(TWFrame_DictCodeTransformerTabs, TW_Borlex)
