#include "measurements/import/TW_ImportObjectGroupOptions.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_ImportObjectGroupOptions, TW_Borlex)

void TWClass_ImportObjectGroupOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropMatchCaseSensitive))
        SetMatchCaseSensitive(true);
}
