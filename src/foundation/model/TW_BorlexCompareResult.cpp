#include "foundation/model/TW_BorlexCompareResult.h"

BORLEX_CLASS_IMPL(TWClass_BorlexCompareResult, TW_Borlex)
