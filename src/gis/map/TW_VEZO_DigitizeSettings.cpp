/*
 * Holds one child, the list of field mappings, set up in InitProperties and reached through
 * VEZO_DigitizeFields.
 */
#include "gis/map/TW_VEZO_DigitizeSettings.h"

#include "gis/map/TW_VEZO_DigitizeFields.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_DigitizeSettings, TW_Borlex)

void TWClass_VEZO_DigitizeSettings::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_VEZO_DigitizeFields>(PropDigitizeFields, 1);
}

void TWClass_VEZO_DigitizeSettings::AfterComplete()
{
    TW_Borlex::AfterComplete();
    // Help id and class name text are the same as in TWClass_VEZO_DigitizeObject, so a change to
    // that topic or text shows in both.
    FHelpClassID = 10551;
}

QString TWClass_VEZO_DigitizeSettings::GetUserClassName() const
{
    return LocalizedString(5049);
}

TWClass_VEZO_DigitizeFields* TWClass_VEZO_DigitizeSettings::VEZO_DigitizeFields() const
{
    return ChildAs<TWClass_VEZO_DigitizeFields>(PropDigitizeFields);
}
