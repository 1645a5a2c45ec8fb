#include "schema/tables/TW_TableDescription.h"

#include "foundation/model/TW_Property.h"
#include "foundation/text/TW_LocalizeStrings.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_TableDescription, TW_Borlex)

void TWClass_TableDescription::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropTab_Desc);
    InitProperty<TW_PropertyString>(PropDisplayNameCLDefault);
    InitProperty<TW_PropertyWord32>(PropTab_Opt);
    InitProperty<TW_PropertyWord16>(PropTab_Type);
    InitProperty<TW_PropertyWord16>(PropTab_Language);
    InitProperty<TW_PropertyString>(PropTab_InvestigationType);
    InitBorlexClass<TWClass_LocalizeStrings>(PropDisplayName_LocalizeStrings);
}

TWClass_LocalizeStrings* TWClass_TableDescription::DisplayName_LocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropDisplayName_LocalizeStrings);
}
