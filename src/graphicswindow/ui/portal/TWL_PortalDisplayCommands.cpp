/*
 * Describes the portal display's tool bar as data, one row per button, and finds a row by its tag.
 * The rows hold no display: their callables get it as an argument, so one table serves any number
 * of displays. The first call of Table builds the rows through BuildTable, and Find searches that
 * same table. Nothing changes the table afterwards, so the pointers Find gives out stay good until
 * the program ends.
 */
#include "graphicswindow/ui/portal/TWL_PortalDisplayCommands.h"

#include "graphicswindow/ui/portal/BorlexPortalDisplay.h"
#include "gui/TBorlexSpeedButton.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWLPortalDisplayCommandsDetail {

using C = TWL_PortalDisplayCommands;
using P = TWL_BorlexPortalDisplay;

bool HasGraphic(const P& panel)
{
    return panel.Graphic() != nullptr;
}

bool HasFavouredLayouts(const P& panel)
{
    return panel.WOMFavLayouts() != nullptr;
}

// The hint comes back through the reference argument of CanGoHistory. Its yes or no is dropped
// here because the row's enabling rule asks for it separately. A hint left empty makes the row
// fall back to the text of HintNumber.
QString HistoryHint(const P& panel, bool next)
{
    QString hint;
    panel.CanGoHistory(next, hint);
    return hint;
}

std::vector<TWL_PortalDisplayCommand> BuildTable()
{
    std::vector<TWL_PortalDisplayCommand> table;
    // Rows are written without field names, so their values must follow the order of the struct's
    // fields; the two bools are Toggle, then RightAligned.
    auto add = [&table](TWL_PortalDisplayCommand command) { table.push_back(std::move(command)); };
    // clang-format off
    add({C::CmdSelLayout, u"SBQV_SelLayout"_s, 1423, GlyphI_SelectLayout, 0, false, false, HasFavouredLayouts, {},
         [](P& p) { p.SelectLayout(); }});
    add({C::CmdHome, u"BTHome"_s, 4134, GlyphI_Home, 0, false, false, HasFavouredLayouts, {},
         [](P& p) { p.ShowStartLayout(); }});
    add({C::CmdHisPrev, u"BTHisPrev"_s, 10900, GlyphI_HistoryPrev, 0, false, false,
         [](const P& p) { QString hint; return p.CanGoHistory(false, hint); },
         [](const P& p) { return HistoryHint(p, false); },
         [](P& p) { p.HistoryStep(false); }});
    add({C::CmdHisNext, u"BTHisNext"_s, 10901, GlyphI_HistoryNext, 0, false, false,
         [](const P& p) { QString hint; return p.CanGoHistory(true, hint); },
         [](const P& p) { return HistoryHint(p, true); },
         [](P& p) { p.HistoryStep(true); }});
    // The pointer passes a fixed true, while the other tools of group 1 pass the checked state of
    // their own button.
    add({C::CmdPointer, u"SBQV_Pointer"_s, 1389, GlyphI_MouseArrow, 1, false, false, HasGraphic, {},
         [](P& p) { p.SetZoomTool(C::CmdPointer, true); }});
    // The action reads the button's state after the click, so the display must already have a
    // button for this tag.
    add({C::CmdZoomIn, u"SBQV_ZoomIn"_s, 1382, GlyphI_ZoomIn, 1, false, false,
         [](const P& p) { return p.CanZoomIn(); }, {},
         [](P& p) { p.SetZoomTool(C::CmdZoomIn, p.Button(C::CmdZoomIn)->isChecked()); }});
    add({C::CmdZoomOut, u"SBQV_ZoomOut"_s, 1383, GlyphI_ZoomOut, 1, false, false,
         [](const P& p) { return p.CanZoomOut(); }, {},
         [](P& p) { p.SetZoomTool(C::CmdZoomOut, p.Button(C::CmdZoomOut)->isChecked()); }});
    add({C::CmdZoomPan, u"SBQV_ZoomPan"_s, 2876, GlyphI_ZoomPan, 1, false, false, HasGraphic, {},
         [](P& p) { p.SetZoomTool(C::CmdZoomPan, p.Button(C::CmdZoomPan)->isChecked()); }});
    add({C::CmdZoomPage, u"SBQV_ZoomPage"_s, 1384, GlyphI_ZoomPage, 0, false, false, HasGraphic, {},
         [](P& p) { p.ZoomPage(); }});
    add({C::CmdNextPage, u"SBQV_NextPage"_s, 1385, GlyphI_NextPage, 0, false, false,
         [](const P& p) { return p.CanNextPage(); },
         [](const P& p) { return p.PageHint(true); },
         [](P& p) { p.TurnPage(true); }});
    add({C::CmdPrevPage, u"SBQV_PrevPage"_s, 1386, GlyphI_PrevPage, 0, false, false,
         [](const P& p) { return p.CanPrevPage(); },
         [](const P& p) { return p.PageHint(false); },
         [](P& p) { p.TurnPage(false); }});
    add({C::CmdSettings, u"SBQV_Settings"_s, 3512, GlyphI_QVConfig, 0, true, false, HasGraphic, {},
         [](P& p) { p.ShowSettings(p.Button(C::CmdSettings)->isChecked()); }});
    add({C::CmdPrint, u"SBQV_Print"_s, 1381, GlyphI_Printer, 0, false, false, HasGraphic, {},
         [](P& p) { p.PrintGraphic(); }});
    add({C::CmdExcel, u"SBQV_Excel"_s, 3363, GlyphI_Excel, 0, false, false, HasGraphic, {},
         [](P& p) { p.ReportsToExcel(); }});
    // This row must stay last, since Table promises the right-aligned button at the end.
    add({C::CmdHideAll, u"SBQV_HideAll"_s, 4878, GlyphI_RightSmall, 0, false, true, {}, {},
         [](P& p) { p.Hide(); }});
    // clang-format on
    return table;
}

} // namespace TWLPortalDisplayCommandsDetail

const std::vector<TWL_PortalDisplayCommand>& TWL_PortalDisplayCommands::Table()
{
    // Built on the first call and then shared; the language makes this initialisation happen once
    // even with several threads.
    static const std::vector<TWL_PortalDisplayCommand> table = TWLPortalDisplayCommandsDetail::BuildTable();
    return table;
}

const TWL_PortalDisplayCommand* TWL_PortalDisplayCommands::Find(int32_t tag)
{
    const std::vector<TWL_PortalDisplayCommand>& table = Table();
    // The first match wins, so a tag used twice would hide the later row. Tag 224 gives the
    // zoom-in row, tag 0 gives nullptr.
    const auto found =
        std::find_if(table.begin(), table.end(),
                     [tag](const TWL_PortalDisplayCommand& command) { return command.Tag == tag; });
    return found == table.end() ? nullptr : &*found;
}
