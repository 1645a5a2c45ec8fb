/*
 * Lets the user choose how samples are drawn, using a control table for the layout and
 * ControlChanged to store the draw type and rebuild the tree below it.
 */
#include "logs/ui/TWFRM_SampleDrawType.h"

#include "logs/params/TW_SampleDrawType.h"

namespace TWFRMSampleDrawTypeDetail {

using TDrawType = TWClass_SampleDrawType;

// The two radios are Custom rows on one property, and their Value is the draw type itself: 0 for
// graphic, 1 for table.
constexpr TPageControl Rows[] = {
    {.Name = "RBGraphic",
     .Kind = pck_Radio,
     .Left = 8,
     .Top = 8,
     .Width = 140,
     .Height = 19,
     .Caption = 3128,
     .Property = TDrawType::PropDrawType,
     .Code = 202,
     .Value = 0,
     .Custom = true,
     .Help = "1"},
    {.Name = "RBTable",
     .Kind = pck_Radio,
     .Left = 152,
     .Top = 8,
     .Width = 140,
     .Height = 19,
     .Caption = 3129,
     .Property = TDrawType::PropDrawType,
     .Code = 202,
     .Value = 1,
     .Custom = true},
    {.Name = "CBAutoX",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 36,
     .Width = 284,
     .Height = 19,
     .Caption = 1402,
     .Property = TDrawType::PropAutoXWide,
     .Code = 202,
     .Help = "1"},
};

} // namespace TWFRMSampleDrawTypeDetail

std::span<const TPageControl> TWFRM_SampleDrawType::Table()
{
    return TWFRMSampleDrawTypeDetail::Rows;
}

TWFRM_SampleDrawType::TWFRM_SampleDrawType(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMSampleDrawTypeDetail::Rows, 300, 62)
{
}

// Takes Value of the row as the new draw type without looking at the name, so a further Custom row
// would need its own branch. Selecting the current type again returns false and spares the tree a
// rebuild.
bool TWFRM_SampleDrawType::ControlChanged(const TPageControl& row)
{
    auto* drawType = dynamic_cast<TWClass_SampleDrawType*>(EditedObject());
    const auto type = static_cast<uint8_t>(row.Value);
    if (!drawType || type == drawType->DrawType())
        return false;
    // Stored before the refresh, because the child nodes depend on the new type.
    drawType->SetDrawType(type);
    // The tree offers the options of the new presentation.
    drawType->TreeViewUI_RefreshChildNodes(true);
    return true;
}
