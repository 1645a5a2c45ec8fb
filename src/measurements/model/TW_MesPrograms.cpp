#include "measurements/model/TW_MesPrograms.h"

BORLEX_CLASS_IMPL(TWClass_MesPrograms, TW_BorlexLoaded)
