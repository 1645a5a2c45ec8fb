/*
 * Builds the lines page of a well column from two nested line pages, each under its own caption.
 * The rows bind no property and report no code; the base page creates the nested frames, and
 * SubPageObject picks the line options each of them edits when an object is bound.
 */
#include "logs/ui/TWFRM_WellGraphicLines.h"

#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "logs/params/TW_WellGraphicLines.h"
#include "logs/ui/TWFRM_BasicLineWide.h"

using namespace Qt::StringLiterals;

namespace TWFRMWellGraphicLinesDetail {

constexpr TPageControl Rows[] = {
    {.Name = "LBBLine", .Kind = pck_Label, .Left = 8, .Top = 6, .Caption = 3244, .Form = pcf_Colon},
    {.Name = "SubFrameBLine",
     .Kind = pck_SubPage,
     .Left = 0,
     .Top = 24,
     .SubPage = &FrameClassOf<TWFRM_BasicLineHorz>},
    {.Name = "BV2", .Kind = pck_Bevel, .Left = 8, .Top = 92, .Width = 284, .Height = 2},
    {.Name = "LBRLine", .Kind = pck_Label, .Left = 8, .Top = 102, .Caption = 1196, .Form = pcf_Colon},
    {.Name = "SubFrameRLine",
     .Kind = pck_SubPage,
     .Left = 0,
     .Top = 120,
     .SubPage = &FrameClassOf<TWFRM_BasicLineWide>},
};

} // namespace TWFRMWellGraphicLinesDetail

std::span<const TPageControl> TWFRM_WellGraphicLines::Table()
{
    return TWFRMWellGraphicLinesDetail::Rows;
}

TWFRM_WellGraphicLines::TWFRM_WellGraphicLines(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWellGraphicLinesDetail::Rows, 320, 160)
{
}

// A sub-page row with a name other than SubFrameBLine gets the casing line, so a third sub-page
// would need a case of its own. An edited object of another class leaves both sub-pages bound to
// null.
TW_Borlex* TWFRM_WellGraphicLines::SubPageObject(const TPageControl& row) const
{
    const auto* lines = dynamic_cast<const TWClass_WellGraphicLines*>(EditedObject());
    if (!lines)
        return nullptr;
    return QLatin1StringView(row.Name) == u"SubFrameBLine"_s ? lines->BoreholeLineOptions()
                                                             : lines->CasingLineOptions();
}
