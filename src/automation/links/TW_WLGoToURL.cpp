/*
 * Stores the address of a website link as one text, which may contain macros to be expanded later.
 */
#include "automation/links/TW_WLGoToURL.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WLGoToURL, TW_Borlex)

void TWClass_WLGoToURL::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropURLMacro);
}

QString TWClass_WLGoToURL::GetUserClassName() const
{
    return LocalizedString(5919);
}
