#include "measurements/import/TW_GMesImportDataSourceLDM.h"

#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"

BORLEX_CLASS_IMPL(TWClass_GMesImportDataSourceLDM, TW_Borlex)

void TWClass_GMesImportDataSourceLDM::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_StringList>(PropGroupFields);
    InitProperty<TW_PropertyString>(PropParameterField);
    InitProperty<TW_PropertyString>(PropValueField);
}

TWClass_StringList* TWClass_GMesImportDataSourceLDM::GroupFields() const
{
    return ChildAs<TWClass_StringList>(PropGroupFields);
}
