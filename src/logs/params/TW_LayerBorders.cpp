#include "logs/params/TW_LayerBorders.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"

BORLEX_CLASS_IMPL(TWClass_LayerBorders, TW_Borlex)

namespace TWLayerBordersDetail {

// "Outline".
constexpr uint16_t TextClassName = 1030;

} // namespace TWLayerBordersDetail

void TWClass_LayerBorders::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Line>(PropBoundaries);
    InitBorlexClass<TWClass_Line>(PropSides);
}

QString TWClass_LayerBorders::GetUserClassName() const
{
    return LocalizedString(TWLayerBordersDetail::TextClassName);
}

TWClass_Line* TWClass_LayerBorders::Boundaries() const
{
    return ChildAs<TWClass_Line>(PropBoundaries);
}

TWClass_Line* TWClass_LayerBorders::Sides() const
{
    return ChildAs<TWClass_Line>(PropSides);
}
