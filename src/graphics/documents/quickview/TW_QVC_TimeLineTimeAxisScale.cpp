/*
 * Adds the main division and help tick to a time axis's quick setting as two byte properties,
 * setting no default value of its own for either.
 */
#include "graphics/documents/quickview/TW_QVC_TimeLineTimeAxisScale.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_TimeLineTimeAxisScale, TWClass_QVC_Elementar)

void TWClass_QVC_TimeLineTimeAxisScale::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    InitProperty<TW_PropertyByte>(PropMainTick);
    InitProperty<TW_PropertyByte>(PropHelpTick);
}

QString TWClass_QVC_TimeLineTimeAxisScale::GetUserClassName() const
{
    return LocalizedString(5507);
}
