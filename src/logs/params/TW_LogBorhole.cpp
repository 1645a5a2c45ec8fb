/*
 * Owns the layer settings as its single child and hands them out through a typed lookup.
 */
#include "logs/params/TW_LogBorhole.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_LogLayers.h"

BORLEX_CLASS_IMPL(TWClass_LogBorhole, TW_Borlex)

namespace TWLogBorholeDetail {

// "graphically".
constexpr uint16_t TextClassName = 3128;

} // namespace TWLogBorholeDetail

void TWClass_LogBorhole::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_LogLayers>(PropLogLayers, 1);
}

QString TWClass_LogBorhole::GetUserClassName() const
{
    return LocalizedString(TWLogBorholeDetail::TextClassName);
}

// Callers test the result for null before going on, as TWClass_Log::LoadSgnSymTabs does when it
// looks for the translation type.
TWClass_LogLayers* TWClass_LogBorhole::LogLayers() const
{
    return ChildAs<TWClass_LogLayers>(PropLogLayers);
}
