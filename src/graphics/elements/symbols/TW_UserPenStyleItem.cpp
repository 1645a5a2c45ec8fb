/*
 * Registers the dash and gap lengths as 32-bit properties and sets no default values of its own
 * here.
 */
#include "graphics/elements/symbols/TW_UserPenStyleItem.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_UserPenStyleItem, TW_Borlex)

void TWClass_UserPenStyleItem::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord32>(PropDashLen);
    InitProperty<TW_PropertyWord32>(PropSpaceLen);
}
