/*
 * Registers the script's text property, without a default, and takes the class's display name from
 * the localized texts.
 */
#include "gis/map/TW_WebMap_MapScript.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WebMap_MapScript, TW_Borlex)

void TWClass_WebMap_MapScript::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropJavaScript);
}

QString TWClass_WebMap_MapScript::GetUserClassName() const
{
    return LocalizedString(10125);
}
