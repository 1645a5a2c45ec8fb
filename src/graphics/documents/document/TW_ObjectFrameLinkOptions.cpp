#include "graphics/documents/document/TW_ObjectFrameLinkOptions.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_ObjectFrameLinkOptions, TW_Borlex)

void TWClass_ObjectFrameLinkOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropLinkDatabase);
    InitProperty<TW_PropertyByte>(PropLinkProject);
}

QString TWClass_ObjectFrameLinkOptions::GetUserClassName() const
{
    return LocalizedString(8877);
}
