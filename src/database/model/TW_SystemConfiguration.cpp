#include "database/model/TW_SystemConfiguration.h"

BORLEX_CLASS_IMPL(TWClass_SystemConfiguration, TW_Borlex)
