/*
 * Registers the stored properties of the unit-system settings and gives typed access to the GUID
 * list child. The flag for a quick-view change is a plain member, so it is reset by hand when the
 * values are checked.
 */
#include "graphics/documents/document/TW_GraphicUnitSystems.h"

#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_GraphicUnitSystems, TW_Borlex)

void TWClass_GraphicUnitSystems::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropUnitSystemFixed);
    InitBorlexClass<TWClass_StringList>(PropUnitSystemGUIDs);
    InitProperty<TW_PropertyString>(PropDefaultUnitSystem);
    InitProperty<TW_PropertyByte>(PropAllowQuickConfig);
}

void TWClass_GraphicUnitSystems::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // A change noted before the check no longer counts afterwards.
    QVCDefaultUnitSystemChanged = false;
}

QString TWClass_GraphicUnitSystems::GetUserClassName() const
{
    return LocalizedString(8385);
}

TWClass_StringList* TWClass_GraphicUnitSystems::UnitSystemGUIDs() const
{
    return ChildAs<TWClass_StringList>(PropUnitSystemGUIDs);
}
