#include "graphics/documents/quickview/TW_QVC_XAxisScale.h"

BORLEX_CLASS_IMPL(TWClass_QVC_XAxisScale, TWClass_QVC_AxisScale)
