/*
 * Implements the class of the plausibility list on top of TW_BorlexLoaded.
 */
#include "measurements/TW_Plausibilities.h"

BORLEX_CLASS_IMPL(TWClass_Plausibilities, TW_BorlexLoaded)
