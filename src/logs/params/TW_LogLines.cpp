/*
 * Sets up a drawing flag and two line objects, one for the centre and one for the bottom. Both
 * lines have the same class, so only the property id tells them apart, and a mixed-up id would
 * still compile and return the wrong line.
 */
#include "logs/params/TW_LogLines.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"

BORLEX_CLASS_IMPL(TWClass_LogLines, TW_Borlex)

namespace TWLogLinesDetail {

// "Show as line".
constexpr uint16_t TextClassName = 3153;

} // namespace TWLogLinesDetail

void TWClass_LogLines::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropDrawLines);
    InitBorlexClass<TWClass_Line>(PropCenterLine);
    InitBorlexClass<TWClass_Line>(PropBottomLine);
}

QString TWClass_LogLines::GetUserClassName() const
{
    return LocalizedString(TWLogLinesDetail::TextClassName);
}

TWClass_Line* TWClass_LogLines::CenterLine() const
{
    return ChildAs<TWClass_Line>(PropCenterLine);
}

TWClass_Line* TWClass_LogLines::BottomLine() const
{
    return ChildAs<TWClass_Line>(PropBottomLine);
}
