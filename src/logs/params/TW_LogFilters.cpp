/*
 * Registers the one property behind the filter switch and supplies the caption of its node.
 */
#include "logs/params/TW_LogFilters.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_LogFilters, TW_Borlex)

namespace TWLogFiltersDetail {

// "Show filters".
constexpr uint16_t TextClassName = 1288;

} // namespace TWLogFiltersDetail

void TWClass_LogFilters::InitProperties()
{
    TW_Borlex::InitProperties();
    // Created as a byte property because the Boolean accessors of the class work on this same
    // entry.
    InitProperty<TW_PropertyByte>(PropDrawFilters);
}

QString TWClass_LogFilters::GetUserClassName() const
{
    return LocalizedString(TWLogFiltersDetail::TextClassName);
}
