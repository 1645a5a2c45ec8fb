/*
 * Describes how a digitised shape becomes a database object, using a flag, an object type text and
 * a child list of field mappings whose tree node depends on the flag.
 */
#include "gis/map/TW_VEZO_DigitizeObject.h"

#include "gis/map/TW_VEZO_DigitizeFields.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_DigitizeObject, TW_Borlex)

void TWClass_VEZO_DigitizeObject::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropCreateBorlexDBObject);
    InitProperty<TW_PropertyString>(PropObjectTypeDescriptor);
    InitBorlexClass<TWClass_VEZO_DigitizeFields>(PropDigitizeFields);
}

void TWClass_VEZO_DigitizeObject::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 10551;
}

QString TWClass_VEZO_DigitizeObject::GetUserClassName() const
{
    return LocalizedString(5049);
}

// With the flag off the mappings stay stored; only their node is left out.
void TWClass_VEZO_DigitizeObject::TreeViewUI_CreateChildNodes()
{
    if (CreateBorlexDBObject())
        TreeViewUI_AddChildClass(VEZO_DigitizeFields());
}

TWClass_VEZO_DigitizeFields* TWClass_VEZO_DigitizeObject::VEZO_DigitizeFields() const
{
    return ChildAs<TWClass_VEZO_DigitizeFields>(PropDigitizeFields);
}
