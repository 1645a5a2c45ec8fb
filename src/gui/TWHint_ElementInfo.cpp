#include "gui/TWHint_ElementInfo.h"

BORLEX_CLASS_IMPL(TWHint_ElementInfo, TW_Borlex)
