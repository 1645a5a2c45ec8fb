/*
 * Registers the typed properties behind the header's getters and setters, and reads a right's text
 * value as a number.
 */
#include "schema/objecttypes/TW_UserRight.h"

#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"

BORLEX_CLASS_IMPL(TWClass_UserRight, TW_Borlex)

void TWClass_UserRight::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt32>(PropId);
    InitProperty<TW_PropertyString>(PropUser);
    InitProperty<TW_PropertyInt32>(PropTyp);
    InitProperty<TW_PropertyInt32>(PropOpt);
    InitProperty<TW_PropertyString>(PropVal);
    InitProperty<TW_PropertyString>(PropDes);
    InitProperty<TW_PropertyString>(PropSel);
}

// The value is stored as text, so blanks around it are trimmed before the conversion.
int32_t TWClass_UserRight::ValueAsInteger() const
{
    return Ext_StrToIntOrZero(Ext_TrimBlanks(Value()));
}
