/*
 * Implements the class macro for a TW_Borlex descendant without additions.
 */
#include "graphics/elements/shapes/TWFrame_SymbolSignOutLine.h"

BORLEX_CLASS_IMPL(TWFrame_SymbolSignOutLine, TW_Borlex)
