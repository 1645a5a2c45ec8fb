/*
 * Starts a new error entry with the current time and category EC_Unknown, and turns the stored
 * category byte back into its enum type.
 */
#include "automationserver/service/TW_HTTPServerError.h"

#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Dates.h"

BORLEX_CLASS_IMPL(TWClass_HTTPServerError, TW_Borlex)

void TWClass_HTTPServerError::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyDateTime>(PropTimeStamp))
        SetTimeStamp(Ext_NowDateTime());
    if (InitProperty<TW_PropertyByte>(PropErrorType))
        SetErrorType(EC_Unknown);
    InitProperty<TW_PropertyString>(PropEMessage);
    InitProperty<TW_PropertyString>(PropESource);
}

TBorlexErrorCategorie TWClass_HTTPServerError::ErrorType() const
{
    // A byte above EC_AccessViolation reads as EC_Unknown, while the stored value stays as it is.
    const uint8_t value = GetPVByte(PropErrorType);
    return value <= EC_AccessViolation ? static_cast<TBorlexErrorCategorie>(value) : EC_Unknown;
}
