#include "logs/params/TW_DepthScaleGraphic.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logs/params/TW_TickLine.h"

BORLEX_CLASS_IMPL(TWClass_DepthScaleGraphic, TW_Borlex)

namespace TWDepthScaleGraphicDetail {

// "View".
constexpr uint16_t TextClassName = 1117;

} // namespace TWDepthScaleGraphicDetail

void TWClass_DepthScaleGraphic::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropDrawType);
    if (InitProperty<TW_PropertyByte>(PropRectangleWidth))
        SetRectangleWidth(10);
    InitBorlexClass<TWClass_Line>(PropAxisLine);
    InitBorlexClass<TWClass_TickLine>(PropMainTick, 1);
    if (InitBorlexClass<TWClass_TickLine>(PropHelpTick, 2)) {
        if (TWClass_TickLine* tick = HelpTick())
            tick->SetTickLength(15);
    }
}

void TWClass_DepthScaleGraphic::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (GetPVByte(PropDrawType) > static_cast<uint8_t>(TDepthScaleDrawType::dsdt_rectangles))
        SetDrawType(TDepthScaleDrawType::dsdt_simple);
}

QString TWClass_DepthScaleGraphic::GetUserClassName() const
{
    return LocalizedString(TWDepthScaleGraphicDetail::TextClassName);
}

TDepthScaleDrawType TWClass_DepthScaleGraphic::DrawType() const
{
    const uint8_t value = GetPVByte(PropDrawType);
    return value <= static_cast<uint8_t>(TDepthScaleDrawType::dsdt_rectangles)
               ? static_cast<TDepthScaleDrawType>(value)
               : TDepthScaleDrawType::dsdt_simple;
}

TWClass_Line* TWClass_DepthScaleGraphic::AxisLine() const
{
    return ChildAs<TWClass_Line>(PropAxisLine);
}

TWClass_TickLine* TWClass_DepthScaleGraphic::MainTick() const
{
    return ChildAs<TWClass_TickLine>(PropMainTick);
}

TWClass_TickLine* TWClass_DepthScaleGraphic::HelpTick() const
{
    return ChildAs<TWClass_TickLine>(PropHelpTick);
}
