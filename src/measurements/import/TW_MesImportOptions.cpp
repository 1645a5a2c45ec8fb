/*
 * Registers the option properties, four flags and modes held as bytes around one string, and
 * switches the date and time search on as the default when InitProperty reports true for it.
 */
#include "measurements/import/TW_MesImportOptions.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_MesImportOptions, TW_Borlex)

void TWClass_MesImportOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropDoUpdate);
    InitProperty<TW_PropertyByte>(PropRecordHandlingType);
    InitProperty<TW_PropertyByte>(PropRecordHandlingIgnore);
    InitProperty<TW_PropertyString>(PropHeadLine);
    if (InitProperty<TW_PropertyByte>(PropSearchDateTime))
        SetSearchDateTime(true);
    InitProperty<TW_PropertyByte>(PropSearchSmpName);
}
