/*
 * Sets up the string slots 1 to 3 that the header's accessors address by number, without defaults,
 * so no restricting field is named until a setter or loaded data supplies one.
 */
#include "querymodel/TW_WQTemplateWhereFields.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WQTemplateWhereFields, TW_Borlex)

void TWClass_WQTemplateWhereFields::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
    InitProperty<TW_PropertyString>(2);
    InitProperty<TW_PropertyString>(3);
}

void TWClass_WQTemplateWhereFields::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 6978;
}

QString TWClass_WQTemplateWhereFields::GetUserClassName() const
{
    return LocalizedString(3474);
}
