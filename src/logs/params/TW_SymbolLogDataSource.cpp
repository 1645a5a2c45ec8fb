#include "logs/params/TW_SymbolLogDataSource.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_SymbolLogDataSource, TW_Borlex)

void TWClass_SymbolLogDataSource::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDataSource);
    if (InitProperty<TW_PropertyInt16>(PropGroupCode))
        SetGroupCode(16);
    if (InitProperty<TW_PropertyWord16>(PropMFrameObjIndex))
        SetMFrameObjIndex(1);
    if (InitProperty<TW_PropertyByte>(PropUseComponentData))
        SetUseComponentData(false);
    if (InitProperty<TW_PropertyByte>(PropShowInLegend))
        SetShowInLegend(true);
}

QString TWClass_SymbolLogDataSource::GetUserClassName() const
{
    return LocalizedString(3141);
}
