/*
 * Offers the automatic spacing of the piezometers as a single bound check box; the base page fills
 * it, writes a toggle to the property and reports code 201 when the stored value has changed.
 */
#include "logs/ui/TWFRM_WellPiezometers.h"

#include "logs/params/TW_Piezometers.h"

namespace TWFRMWellPiezometersDetail {

constexpr TPageControl Rows[] = {
    {.Name = "CBAutoRTDist",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 8,
     .Width = 284,
     .Height = 19,
     .Caption = 1570,
     .Property = TWClass_Piezometers::PropAutoOffsets,
     .Code = 201,
     .Help = "1"},
};

} // namespace TWFRMWellPiezometersDetail

std::span<const TPageControl> TWFRM_WellPiezometers::Table()
{
    return TWFRMWellPiezometersDetail::Rows;
}

TWFRM_WellPiezometers::TWFRM_WellPiezometers(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWellPiezometersDetail::Rows, 300, 34)
{
}
