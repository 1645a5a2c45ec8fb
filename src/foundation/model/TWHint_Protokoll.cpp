#include "foundation/model/TWHint_Protokoll.h"

BORLEX_CLASS_IMPL(TWHint_Protokoll, TW_Borlex)
