#include "measurements/import/TW_ImportObjectGroupDataSource.h"

#include "foundation/model/TW_Property.h"
#include "measurements/import/TW_GMesImportDataSource.h"

BORLEX_CLASS_IMPL(TWClass_ImportObjectGroupDataSource, TW_Borlex)

void TWClass_ImportObjectGroupDataSource::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropTableName);
    if (InitProperty<TW_PropertyByte>(PropFirstLineHeader))
        SetFirstLineHeader(true);
    if (InitProperty<TW_PropertyString>(PropDateFormat))
        SetDateFormat(TWClass_GMesImportDataSource::DefaultDateFormat());
}
