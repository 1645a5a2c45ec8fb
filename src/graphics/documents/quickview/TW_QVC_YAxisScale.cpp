#include "graphics/documents/quickview/TW_QVC_YAxisScale.h"

BORLEX_CLASS_IMPL(TWClass_QVC_YAxisScale, TWClass_QVC_AxisScale)
