#include "logs/params/TW_SubLayersKWEPSymbols.h"

BORLEX_CLASS_IMPL(TWClass_SubLayersKWEPSymbols, TWClass_SubLayersSymbolParams)
