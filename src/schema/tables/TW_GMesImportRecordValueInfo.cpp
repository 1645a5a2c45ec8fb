#include "schema/tables/TW_GMesImportRecordValueInfo.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_GMesImportRecordValueInfo, TW_Borlex)

void TWClass_GMesImportRecordValueInfo::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt16>(PropFieldIndex);
    InitProperty<TW_PropertyByte>(PropValidState);
    InitProperty<TW_PropertyString>(PropValidMessage);
    if (InitProperty<TW_PropertyByte>(PropUpdateState))
        SetUpdateState(gmius_New);
    InitProperty<TW_PropertyString>(PropOldValue);
}
