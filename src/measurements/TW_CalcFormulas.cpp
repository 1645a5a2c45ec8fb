#include "measurements/TW_CalcFormulas.h"

BORLEX_CLASS_IMPL(TWClass_CalcFormulas, TW_BorlexLoaded)
