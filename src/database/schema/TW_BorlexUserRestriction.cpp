/*
 * Holds three permission flags and keeps layout editing tied to layout viewing.
 */
#include "database/schema/TW_BorlexUserRestriction.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_BorlexUserRestriction, TW_Borlex)

void TWClass_BorlexUserRestriction::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropEnableGRFMain);
    // Viewing is switched on here when InitProperty returns true; the other two flags are given no
    // value in this method.
    if (InitProperty<TW_PropertyByte>(PropEnableGRFWLL))
        SetEnableGRFWLL(true);
    InitProperty<TW_PropertyByte>(PropEnableDBConnectionCreate);
}

QString TWClass_BorlexUserRestriction::GetUserClassName() const
{
    return LocalizedString(8758);
}

// The link works in one direction. Setting true also stores the viewing flag, but setting false
// leaves that flag alone, so after true and then false the user can still view layouts.
void TWClass_BorlexUserRestriction::SetEnableGRFMain(bool value)
{
    SetPVBoolean(PropEnableGRFMain, value);
    if (value)
        SetEnableGRFWLL(true);
}
