#include "logs/params/TW_DepthScale.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "logs/params/TW_DepthScaleGraphic.h"
#include "logs/params/TW_DepthScaleText.h"
#include "logs/params/TW_TickLine.h"

BORLEX_CLASS_IMPL(TWClass_DepthScale, TW_Borlex)

namespace TWDepthScaleDetail {

// "Properties".
constexpr uint16_t TextClassName = 2494;

void SetHelp(TW_Borlex* object, int32_t helpId)
{
    if (object)
        object->SetHelpClassID(helpId);
}

} // namespace TWDepthScaleDetail

void TWClass_DepthScale::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_DepthScaleAxis>(PropAxis, 1);
    InitBorlexClass<TWClass_DepthScaleText>(PropText, 2);
    InitBorlexClass<TWClass_DepthScaleGraphic>(PropGraphic, 3);
}

void TWClass_DepthScale::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 2037;
    TWDepthScaleDetail::SetHelp(Axis(), 1925);
    TWDepthScaleDetail::SetHelp(Text(), 1928);
    TWDepthScaleDetail::SetHelp(Graphic(), 1931);
    TWDepthScaleDetail::SetHelp(Graphic() ? Graphic()->MainTick() : nullptr, 1934);
    TWDepthScaleDetail::SetHelp(Graphic() ? Graphic()->HelpTick() : nullptr, 1936);
}

QString TWClass_DepthScale::GetUserClassName() const
{
    return LocalizedString(TWDepthScaleDetail::TextClassName);
}

TWClass_DepthScaleAxis* TWClass_DepthScale::Axis() const
{
    return ChildAs<TWClass_DepthScaleAxis>(PropAxis);
}

TWClass_DepthScaleText* TWClass_DepthScale::Text() const
{
    return ChildAs<TWClass_DepthScaleText>(PropText);
}

TWClass_DepthScaleGraphic* TWClass_DepthScale::Graphic() const
{
    return ChildAs<TWClass_DepthScaleGraphic>(PropGraphic);
}
