/*
 * Shows the drawing switch and the axis distance of one piezometer as bound table rows; filling,
 * checking and writing are left entirely to the base page.
 */
#include "logs/ui/TWFRM_WellPiezo.h"

#include "logs/params/TW_Piezometer.h"

namespace TWFRMWellPiezoDetail {

// Min and Max limit the distance as shown, so the stored property can run from -2000 to 2000.
constexpr TPageControl Rows[] = {
    {.Name = "CBDrawRT",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 8,
     .Width = 284,
     .Height = 19,
     .Caption = 3023,
     .Property = TWClass_Piezometer::PropDrawPiezometer,
     .Code = 203,
     .Help = "1"},
    {.Name = "LBAbst", .Kind = pck_Label, .Left = 8, .Top = 34, .Width = 180, .Height = 34, .Caption = 1571},
    // Tenths of a millimetre: 12.5 is stored as 125.
    {.Name = "EDAbst",
     .Kind = pck_Spin,
     .Left = 196,
     .Top = 38,
     .Width = 90,
     .Height = 22,
     .Property = TWClass_Piezometer::PropPiezometerOffset,
     .Code = 201,
     .Min = -200,
     .Max = 200,
     .Decimals = 1,
     .Scale = 10},
};

} // namespace TWFRMWellPiezoDetail

std::span<const TPageControl> TWFRM_WellPiezo::Table()
{
    return TWFRMWellPiezoDetail::Rows;
}

TWFRM_WellPiezo::TWFRM_WellPiezo(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWellPiezoDetail::Rows, 300, 74)
{
}
