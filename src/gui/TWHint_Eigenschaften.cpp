#include "gui/TWHint_Eigenschaften.h"

BORLEX_CLASS_IMPL(TWHint_Eigenschaften, TW_Borlex)
