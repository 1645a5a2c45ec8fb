#include "reports/calculated/TWFrame_ReportStatLocData.h"

BORLEX_CLASS_IMPL(TWFrame_ReportStatLocData, TW_Borlex)
