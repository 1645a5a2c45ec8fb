/*
 * Describes a page with one check box and one offset field purely as a table; the class adds only
 * the check that the bound object is of the right class.
 */
#include "logs/ui/TWFRM_LogSubLayersArea.h"

#include "logs/params/TW_SubLayersAreaParams.h"

namespace TWFRMLogSubLayersAreaDetail {

// The offset may be negative, so both sides of the centre line can be reached. Scale 10 with one
// decimal means tenths of a millimetre are stored: 2.5 on the page corresponds to 25 in the
// property.
constexpr TPageControl Rows[] = {
    {.Name = "CBDrawSubLayersAreas",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 8,
     .Width = 280,
     .Height = 19,
     .Caption = 3201,
     .Property = TWClass_SubLayersAreaParams::PropDrawLayers,
     .Code = 201,
     .Help = "1"},
    {.Name = "LBOffset",
     .Kind = pck_Label,
     .Left = 8,
     .Top = 38,
     .Width = 280,
     .Height = 19,
     .Caption = 3200,
     .Suffix = " (mm):"},
    {.Name = "EDOffset",
     .Kind = pck_Spin,
     .Left = 204,
     .Top = 58,
     .Width = 84,
     .Height = 24,
     .Property = TWClass_SubLayersAreaParams::PropXOffset,
     .Code = 201,
     .Min = -100,
     .Max = 100,
     .Decimals = 1,
     .Scale = 10,
     .Help = "0"},
};

} // namespace TWFRMLogSubLayersAreaDetail

std::span<const TPageControl> TWFRM_LogSubLayersArea::Controls()
{
    using namespace TWFRMLogSubLayersAreaDetail;
    return Rows;
}

TWFRM_LogSubLayersArea::TWFRM_LogSubLayersArea(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMLogSubLayersAreaDetail::Rows, 296, 90)
{
}

TW_Borlex* TWFRM_LogSubLayersArea::EditedObject() const
{
    using namespace TWFRMLogSubLayersAreaDetail;
    return dynamic_cast<TWClass_SubLayersAreaParams*>(FPropBorlex);
}
