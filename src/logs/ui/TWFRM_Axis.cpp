/*
 * Builds a page from a static table of captions, separators and three embedded pages, then gives
 * each embedded page the part of the axis it edits. The link between the two is the row's name:
 * SubPageObject picks the axis line or one of the two ticks by it, so a sub-page renamed in Rows
 * has to be renamed there as well. No row here carries a property, so the axis is edited through
 * the embedded pages.
 */
#include "logs/ui/TWFRM_Axis.h"

#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "logs/params/TW_Axis.h"
#include "logs/params/TW_TickLine.h"
#include "logs/ui/TWFRM_BasicTickLineHorz.h"

using namespace Qt::StringLiterals;

namespace TWFRMAxisDetail {

constexpr TPageControl Rows[] = {
    {.Name = "LBAxis", .Kind = pck_Label, .Left = 8, .Top = 8, .Caption = 3058, .Form = pcf_Colon},
    {.Name = "SubFrameAxis",
     .Kind = pck_SubPage,
     .Left = 0,
     .Top = 26,
     .SubPage = &FrameClassOf<TWFRM_BasicLineHorz>},
    {.Name = "BV2", .Kind = pck_Bevel, .Left = 8, .Top = 96, .Width = 300, .Height = 2},
    {.Name = "LBMain", .Kind = pck_Label, .Left = 8, .Top = 108, .Caption = 3056, .Form = pcf_Colon},
    {.Name = "SubFrameMain",
     .Kind = pck_SubPage,
     .Left = 0,
     .Top = 126,
     .SubPage = &FrameClassOf<TWFRM_BasicTickLineHorz>},
    {.Name = "BV3", .Kind = pck_Bevel, .Left = 8, .Top = 232, .Width = 300, .Height = 2},
    {.Name = "LBHelp", .Kind = pck_Label, .Left = 8, .Top = 244, .Caption = 3057, .Form = pcf_Colon},
    {.Name = "SubFrameHelp",
     .Kind = pck_SubPage,
     .Left = 0,
     .Top = 262,
     .SubPage = &FrameClassOf<TWFRM_BasicTickLineHorz>},
};

} // namespace TWFRMAxisDetail

std::span<const TPageControl> TWFRM_Axis::Table()
{
    return TWFRMAxisDetail::Rows;
}

TWFRM_Axis::TWFRM_Axis(QWidget* owner) : TWFRM_WellSamplePage(owner, TWFRMAxisDetail::Rows, 320, 270)
{
}

TW_Borlex* TWFRM_Axis::SubPageObject(const TPageControl& row) const
{
    const auto* axis = dynamic_cast<const TWClass_Axis*>(EditedObject());
    if (!axis)
        return nullptr;
    const QLatin1StringView name(row.Name);
    if (name == u"SubFrameAxis"_s)
        return axis->AxisLine();
    // A sub-page name other than the two tested ends at HelpTick, so a further sub-page row needs
    // its own test before this line.
    return name == u"SubFrameMain"_s ? static_cast<TW_Borlex*>(axis->MainTick()) : axis->HelpTick();
}
