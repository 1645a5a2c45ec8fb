#include "logs/params/TW_GWaterSource.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_GWaterSource, TW_Borlex)

void TWClass_GWaterSource::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDataSource);
    if (InitProperty<TW_PropertyWord16>(PropMFrameObjIndex))
        SetMFrameObjIndex(1);
}

QString TWClass_GWaterSource::GetUserClassName() const
{
    return LocalizedString(3141);
}
