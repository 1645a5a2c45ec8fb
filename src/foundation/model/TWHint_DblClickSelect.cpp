#include "foundation/model/TWHint_DblClickSelect.h"

BORLEX_CLASS_IMPL(TWHint_DblClickSelect, TW_Borlex)
