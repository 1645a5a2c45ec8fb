#include "graphics/documents/quickview/TW_QVC_AxisScale.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_QVC_AxisScale, TWClass_QVC_Elementar)

void TWClass_QVC_AxisScale::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    InitProperty<TW_PropertyByte>(PropMainTick);
    InitProperty<TW_PropertyByte>(PropHelpTick);
    InitProperty<TW_PropertyByte>(PropUseMainTick);
    InitProperty<TW_PropertyReal>(PropStep);
}
