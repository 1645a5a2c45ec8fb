/*
 * Edits the horizontal scale of a well column through table rows that the base page fills, writes
 * and reports. Two hooks add to that: filling also makes the object save its parameters, and
 * filling or changing a value sets whether the scale field can be used. Both hooks look the object
 * up by its class and cope with finding none.
 */
#include "logs/ui/TWFRM_WellHorScale.h"

#include "logs/params/TW_WellHorScale.h"

using namespace Qt::StringLiterals;

namespace TWFRMWellHorScaleDetail {

using TScale = TWClass_WellHorScale;

// Limits apply to the number shown, not to the one stored: a constant width of 20 is stored as
// 200, through Scale 10. MaxLength only bounds typing, so 99999 can be entered as a scale and is
// then refused by the range check.
constexpr TPageControl Rows[] = {
    {.Name = "LBScale", .Kind = pck_Label, .Left = 8, .Top = 10, .Caption = 1120},
    {.Name = "LB1", .Kind = pck_Label, .Left = 150, .Top = 10, .Literal = "1:"},
    {.Name = "REScale",
     .Kind = pck_Spin,
     .Left = 168,
     .Top = 6,
     .Width = 80,
     .Height = 22,
     .Property = TScale::PropScale,
     .Code = 212,
     .Min = 1,
     .Max = 1000,
     .MaxLength = 5,
     .Help = "10"},
    {.Name = "CBConst",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 36,
     .Width = 150,
     .Height = 19,
     .Caption = 1426,
     .Form = pcf_Colon,
     .Property = TScale::PropUseConstantWide,
     .Code = 212},
    // Whole millimetres: a width of 15.5 mm set elsewhere shows as 15.
    {.Name = "REConstWide",
     .Kind = pck_Spin,
     .Left = 168,
     .Top = 34,
     .Width = 80,
     .Height = 22,
     .Property = TScale::PropConstantWide,
     .Code = 212,
     .Min = 1,
     .Max = 250,
     .MaxLength = 3,
     .Scale = 10,
     .Whole = true,
     .Help = "20"},
    {.Name = "LBmm", .Kind = pck_Label, .Left = 252, .Top = 38, .Literal = "mm"},
    {.Name = "LBPer",
     .Kind = pck_Label,
     .Left = 8,
     .Top = 64,
     .Width = 284,
     .Height = 34,
     .Caption = 3245,
     .Form = pcf_Colon},
    {.Name = "EdPerc",
     .Kind = pck_Spin,
     .Left = 168,
     .Top = 100,
     .Width = 80,
     .Height = 22,
     .Property = TScale::PropBoreHolePercent,
     .Code = 212,
     .Min = -500,
     .Max = 500,
     .MaxLength = 4,
     .Help = "0"},
    {.Name = "LBP", .Kind = pck_Label, .Left = 252, .Top = 104, .Literal = "%"},
    {.Name = "CBCenter",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 130,
     .Width = 284,
     .Height = 19,
     .Caption = 3168,
     .Property = TScale::PropUseCenterAxis,
     .Code = 293},
};

} // namespace TWFRMWellHorScaleDetail

std::span<const TPageControl> TWFRM_WellHorScale::Table()
{
    return TWFRMWellHorScaleDetail::Rows;
}

TWFRM_WellHorScale::TWFRM_WellHorScale(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWellHorScaleDetail::Rows, 300, 156)
{
}

void TWFRM_WellHorScale::SetupPage()
{
    // The column compares the next change with the settings shown now.
    if (auto* scale = dynamic_cast<TWFRMWellHorScaleDetail::TScale*>(EditedObject()))
        scale->SaveParams();
}

// Without a scale object the field is disabled too, and WriteRow does not store from a disabled
// spin edit. REScale must stay in the table, since the control found is used without a null test.
void TWFRM_WellHorScale::RefreshStates()
{
    const auto* scale = dynamic_cast<const TWFRMWellHorScaleDetail::TScale*>(EditedObject());
    Control(u"REScale"_s)->setEnabled(scale && !scale->UseConstantWide());
}
