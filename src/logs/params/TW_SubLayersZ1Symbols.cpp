#include "logs/params/TW_SubLayersZ1Symbols.h"

BORLEX_CLASS_IMPL(TWClass_SubLayersZ1Symbols, TWClass_SubLayersSymbolParams)
