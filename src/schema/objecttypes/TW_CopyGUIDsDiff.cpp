/*
 * Registers the four properties of a row and resets its equality flag, which is a plain member and
 * no property, so InitRuntimeFields has to clear it.
 */
#include "schema/objecttypes/TW_CopyGUIDsDiff.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_CopyGUIDsDiff, TW_Borlex)

void TWClass_CopyGUIDsDiff::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropTypeObject);
    InitProperty<TW_PropertyString>(PropGUID);
    InitProperty<TW_PropertyString>(PropSourceName);
    InitProperty<TW_PropertyString>(PropDestName);
}

void TWClass_CopyGUIDsDiff::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FIsEqualGUID = false;
}
