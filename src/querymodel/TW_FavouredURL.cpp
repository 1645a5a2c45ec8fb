#include "querymodel/TW_FavouredURL.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_StringResourceEntry.h"

BORLEX_CLASS_IMPL(TWClass_FavouredURL, TW_Borlex)

void TWClass_FavouredURL::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropURLMacro);
    InitBorlexClass<TWClass_StringResourceEntry>(PropWebPortalMethodName);
}

void TWClass_FavouredURL::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7818;
}

QString TWClass_FavouredURL::GetUserClassName() const
{
    const QString macro = URLMacro();
    return macro.isEmpty() ? LocalizedString(3469) : macro;
}

TWClass_StringResourceEntry* TWClass_FavouredURL::WebPortalMethodName() const
{
    return ChildAs<TWClass_StringResourceEntry>(PropWebPortalMethodName);
}
