/*
 * Sets up the two stored properties of a well column's source and supplies its title for the user.
 */
#include "logs/params/TW_WellSourceOptions.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WellSourceOptions, TW_Borlex)

void TWClass_WellSourceOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropVersion);
    // The version gets no default here, the object number starts at 1.
    if (InitProperty<TW_PropertyWord16>(PropMFrameObjIndex))
        SetMFrameObjIndex(1);
}

QString TWClass_WellSourceOptions::GetUserClassName() const
{
    return LocalizedString(3141);
}
