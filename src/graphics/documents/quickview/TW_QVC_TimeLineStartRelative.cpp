#include "graphics/documents/quickview/TW_QVC_TimeLineStartRelative.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_QVC_TimeLineStartRelative, TWClass_QVC_Elementar)

void TWClass_QVC_TimeLineStartRelative::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropStartRelativeType))
        SetStartRelativeType(tiaxrt_years);
    if (InitProperty<TW_PropertyWord32>(PropStartRelative))
        SetStartRelative(10);
}
