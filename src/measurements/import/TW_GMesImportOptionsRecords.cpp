#include "measurements/import/TW_GMesImportOptionsRecords.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_GMesImportOptionsRecords, TW_Borlex)

void TWClass_GMesImportOptionsRecords::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropAddRecords))
        SetAddRecords(true);
    InitProperty<TW_PropertyByte>(PropUpdateRecords);
    InitProperty<TW_PropertyByte>(PropSearchBy);
    InitProperty<TW_PropertyByte>(PropUpdateType);
}
