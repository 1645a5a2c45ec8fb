#include "measurements/model/TW_CompListGroups.h"

BORLEX_CLASS_IMPL(TWClass_CompListGroups, TW_BorlexLoaded)
