#include "logs/ui/TWFRM_LogSubLayersArea.h"

#include "logs/params/TW_SubLayersAreaParams.h"

namespace TWFRMLogSubLayersAreaDetail {

constexpr TLogPageControl Rows[] = {
    {.Name = u"CBDrawSubLayersAreas",
     .Kind = TLogPageControlKind::CheckBox,
     .Caption = 3201,
     .Ident = TWClass_SubLayersAreaParams::PropDrawLayers,
     .ChangeCode = 201,
     .Help = 1,
     .Top = 8},
    {.Name = u"LBOffset",
     .Kind = TLogPageControlKind::Label,
     .Caption = 3200,
     .Suffix = u" (mm):",
     .Top = 38,
     .Width = 280},
    {.Name = u"EDOffset",
     .Kind = TLogPageControlKind::SpinEdit,
     .Ident = TWClass_SubLayersAreaParams::PropXOffset,
     .ChangeCode = 201,
     .Min = -100,
     .Max = 100,
     .Scale = 10,
     .Decimals = 1,
     .Left = 204,
     .Top = 58,
     .Width = 84,
     .Height = 24},
};

} // namespace TWFRMLogSubLayersAreaDetail

std::span<const TLogPageControl> TWFRM_LogSubLayersArea::Controls()
{
    using namespace TWFRMLogSubLayersAreaDetail;
    return Rows;
}

TWFRM_LogSubLayersArea::TWFRM_LogSubLayersArea(QWidget* owner)
    : TWFRM_LogControlPage(owner, TWFRMLogSubLayersAreaDetail::Rows, 296, 90)
{
}

TW_Borlex* TWFRM_LogSubLayersArea::EditedObject() const
{
    using namespace TWFRMLogSubLayersAreaDetail;
    return dynamic_cast<TWClass_SubLayersAreaParams*>(FPropBorlex);
}
