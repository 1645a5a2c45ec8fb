#include "automation/links/TW_WLShowDocument.h"

#include "automation/links/TW_WLObjectIDs.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WLShowDocument, TW_Borlex)

void TWClass_WLShowDocument::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropParams);
    InitBorlexClass<TWClass_WLObjectIDs>(PropObjectIDs, 1);
}

QString TWClass_WLShowDocument::GetUserClassName() const
{
    return LocalizedString(2890);
}

TWClass_WLObjectIDs* TWClass_WLShowDocument::ObjectIDs() const
{
    return ChildAs<TWClass_WLObjectIDs>(PropObjectIDs);
}
