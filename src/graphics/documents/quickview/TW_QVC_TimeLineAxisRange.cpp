#include "graphics/documents/quickview/TW_QVC_TimeLineAxisRange.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_QVC_TimeLineAxisRange, TWClass_QVC_Elementar)

void TWClass_QVC_TimeLineAxisRange::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    InitProperty<TW_PropertyDateTime>(PropStartAbsolute);
    InitProperty<TW_PropertyDateTime>(PropEndAbsolute);
}
