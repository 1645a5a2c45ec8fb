/*
 * Groups the consistency marks, the lines and the filters as three child objects and has no
 * settings of its own. Each accessor fetches its child by property id on every call, so no pointer
 * is held between calls.
 */
#include "logs/params/TW_LogSpecialElements.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_LogFilters.h"
#include "logs/params/TW_LogLines.h"
#include "logs/params/TW_LogPlasticity.h"

BORLEX_CLASS_IMPL(TWClass_LogSpecialElements, TW_Borlex)

namespace TWLogSpecialElementsDetail {

// "Special elements".
constexpr uint16_t TextClassName = 3156;

} // namespace TWLogSpecialElementsDetail

void TWClass_LogSpecialElements::InitProperties()
{
    TW_Borlex::InitProperties();
    // Each id must be paired with the same class here and in its accessor, because ChildAs is
    // given the id and the type separately.
    InitBorlexClass<TWClass_LogPlasticity>(PropLogPlasticity, 1);
    InitBorlexClass<TWClass_LogLines>(PropLogLines, 2);
    InitBorlexClass<TWClass_LogFilters>(PropLogFilters, 3);
}

QString TWClass_LogSpecialElements::GetUserClassName() const
{
    return LocalizedString(TWLogSpecialElementsDetail::TextClassName);
}

TWClass_LogPlasticity* TWClass_LogSpecialElements::LogPlasticity() const
{
    return ChildAs<TWClass_LogPlasticity>(PropLogPlasticity);
}

TWClass_LogLines* TWClass_LogSpecialElements::LogLines() const
{
    return ChildAs<TWClass_LogLines>(PropLogLines);
}

TWClass_LogFilters* TWClass_LogSpecialElements::LogFilters() const
{
    return ChildAs<TWClass_LogFilters>(PropLogFilters);
}
