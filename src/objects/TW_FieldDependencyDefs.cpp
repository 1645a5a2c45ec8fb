#include "objects/TW_FieldDependencyDefs.h"

BORLEX_CLASS_IMPL(TWClass_FieldDependencyDefs, TW_BorlexLoaded)
