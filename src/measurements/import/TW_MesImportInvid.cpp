#include "measurements/import/TW_MesImportInvid.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_MesImportInvid, TW_Borlex)

void TWClass_MesImportInvid::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropInvId);
    InitProperty<TW_PropertyString>(PropValue);
}
