/*
 * Registers the single property of the buffer options and gives it a default of 10.
 */
#include "gis/query/TW_VEZO_BufferOptions.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_BufferOptions, TW_Borlex)

void TWClass_VEZO_BufferOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyReal>(PropDistance))
        SetDistance(10);
}
