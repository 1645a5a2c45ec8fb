/*
 * Shows one pen width in two units, with a radio button choosing which of the two counts. Both
 * radio buttons write the same property, 1 for millimetres and 0 for pixels, and RefreshStates
 * reads it back to leave just the matching number field open.
 */
#include "logs/ui/TWFRM_BasicLineWide.h"

#include "graphics/elements/lines/TW_Line.h"

using namespace Qt::StringLiterals;

namespace TWFRMBasicLineWideDetail {

// A Scale of 100 keeps EdWidthHMM in hundredths of a millimetre: 0.25 mm is stored as 25.
constexpr TPageControl Rows[] = {
    {.Name = "RBMM",
     .Kind = pck_Radio,
     .Left = 8,
     .Top = 8,
     .Width = 48,
     .Height = 18,
     .Literal = "mm",
     .Property = TWClass_Line::PropExtendedPen,
     .Code = 201,
     .Value = 1},
    {.Name = "EdWidthHMM",
     .Kind = pck_Spin,
     .Left = 58,
     .Top = 6,
     .Width = 70,
     .Height = 22,
     .Property = TWClass_Line::PropWidthHMM,
     .Code = 201,
     .Min = 0.01,
     .Max = 50,
     .Step = 0.1,
     .Decimals = 2,
     .Scale = 100},
    {.Name = "RBPixel",
     .Kind = pck_Radio,
     .Left = 150,
     .Top = 8,
     .Width = 70,
     .Height = 18,
     .Caption = 2639,
     .Property = TWClass_Line::PropExtendedPen,
     .Code = 201,
     .Value = 0},
    {.Name = "EdWidthPixel",
     .Kind = pck_Spin,
     .Left = 222,
     .Top = 6,
     .Width = 56,
     .Height = 22,
     .Property = TWClass_Line::PropWidth,
     .Code = 201,
     .Min = 1,
     .Max = 50,
     .MaxLength = 2,
     .Offset = 1},
};

} // namespace TWFRMBasicLineWideDetail

std::span<const TPageControl> TWFRM_BasicLineWide::Table()
{
    return TWFRMBasicLineWideDetail::Rows;
}

TWFRM_BasicLineWide::TWFRM_BasicLineWide(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMBasicLineWideDetail::Rows, 300, 36)
{
}

void TWFRM_BasicLineWide::RefreshStates()
{
    // Without a line to edit, the pointer is null and both number fields end up disabled.
    const auto* line = dynamic_cast<const TWClass_Line*>(EditedObject());
    const bool millimetres = line && line->ExtendedPen();
    Control(u"EdWidthHMM"_s)->setEnabled(line && millimetres);
    Control(u"EdWidthPixel"_s)->setEnabled(line && !millimetres);
}
