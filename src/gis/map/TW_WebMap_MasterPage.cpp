/*
 * Registers the page's text property, without a default, and takes the class's display name from
 * the localized texts.
 */
#include "gis/map/TW_WebMap_MasterPage.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WebMap_MasterPage, TW_Borlex)

void TWClass_WebMap_MasterPage::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropHTML);
}

QString TWClass_WebMap_MasterPage::GetUserClassName() const
{
    return LocalizedString(10145);
}
