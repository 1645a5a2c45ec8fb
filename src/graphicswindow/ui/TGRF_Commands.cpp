#include "graphicswindow/ui/TGRF_Commands.h"

#include "foundation/hooks/TBorlexHook.h"

#include "commands/TW_MethodIdent.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/CPR_GlyphsImages1.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TGRFCommandsDetail {

bool Always(const TGRF_MAIN&)
{
    return true;
}

const TWG_SurfaceModel* ActModel(const TGRF_MAIN& window)
{
    TWGPaintForm* surface = window.ActSurface();
    return surface ? &surface->Model() : nullptr;
}

bool Editable(const TGRF_MAIN& window)
{
    const TWG_SurfaceModel* model = ActModel(window);
    return model && model->Graphic() && model->Graphic()->CanEdit();
}

std::vector<TGRF_Command> BuildTable()
{
    using P = TBorlexPictureList;
    std::vector<TGRF_Command> table;
    auto add = [&table](TGRF_Command command) { table.push_back(std::move(command)); };
    // clang-format off
    // File menu and file tool bar.
    add({TGRF_Commands::CmdFileNew, u"PUFile"_s, u"CmdFileNew"_s, u"GRFTBFile"_s, u"TB_NewFile"_s,
         1672, 1378, u"Ctrl+N"_s, false, P::Glyphs, GlyphI_NewDocument, Always,
         [](TGRF_MAIN& w) { w.DoFileNew(true); }});
    add({TGRF_Commands::CmdFileOpen, u"PUFile"_s, u"CmdFileOpen"_s, u"GRFTBFile"_s, u"TB_OpenFile"_s,
         1673, 1379, u"Ctrl+O"_s, false, P::Glyphs, GlyphI_FileOpen, Always,
         [](TGRF_MAIN& w) { w.DoFileOpen(); }});
    add({TGRF_Commands::CmdFileSave, u"PUFile"_s, u"CmdFileSave"_s, u"GRFTBFile"_s, u"TB_SaveFile"_s,
         1674, 1380, u"Ctrl+S"_s, false, P::Glyphs, GlyphI_Save,
         [](const TGRF_MAIN& w) { return ActModel(w) && !ActModel(w)->IsSystemWLL(); },
         [](TGRF_MAIN& w) { w.DoFileSave(); }});
    add({TGRF_Commands::CmdFileSaveAs, u"PUFile"_s, u"CmdFileSaveAs"_s, {}, {},
         1675, 0, {}, false, P::Glyphs, GlyphI_SaveAs, Always,
         [](TGRF_MAIN& w) { w.DoFileSaveAs(); }});
    add({TGRF_Commands::CmdFileClose, u"PUFile"_s, u"CmdFileClose"_s, {}, {},
         1731, 0, u"Ctrl+F4"_s, false, P::Glyphs, GlyphI_CloseSmall, Always,
         [](TGRF_MAIN& w) { w.DoFileClose(); }});
    add({TGRF_Commands::CmdFilePage, u"PUFile"_s, u"CmdFilePage"_s, {}, {},
         1679, 0, {}, true, P::Glyphs, GlyphI_PreviewDIN, Editable,
         [](TGRF_MAIN& w) { w.Props_SelectDocumentNode(true); }});
    add({TGRF_Commands::CmdFilePrint, u"PUFile"_s, u"CmdFilePrint"_s, u"GRFTBFile"_s, u"TB_PrintFile"_s,
         1677, 1381, u"Ctrl+P"_s, false, P::Glyphs, GlyphI_Printer, Always,
         [](TGRF_MAIN& w) { w.DoFilePrint(); }});
    add({TGRF_EditCommands::CmdPrintReport, {}, {}, u"GRFTBFile"_s, u"TB_PrintReport"_s,
         0, 2718, {}, false, P::Glyphs, GlyphI_PrintReport,
         [](const TGRF_MAIN& w) { return ActModel(w) && ActModel(w)->Graphic() && ActModel(w)->ActReport() != -1; },
         [](TGRF_MAIN& w) { w.DoReportPrint(); }});
    add({TGRF_Commands::CmdFileWinClose, u"PUFile"_s, u"CmdFileWinClose"_s, {}, {},
         1659, 0, {}, false, P::Props, PR_Close, Always,
         [](TGRF_MAIN& w) { w.RequestWindowClose(); }});
    // View menu and page tool bar: the pages of the document.
    add({TGRF_Commands::CmdNextPage, u"PUView"_s, u"CmdNextPage"_s, u"GRFTBPage"_s, u"TB_NextPage"_s,
         1104, 1385, u"Ctrl+Page down"_s, false, P::Glyphs, GlyphI_NextPage,
         [](const TGRF_MAIN& w) { return ActModel(w) && ActModel(w)->CanDoPageDown(); },
         [](TGRF_MAIN& w) { w.ActSurface()->Model().PageDown(); }});
    add({TGRF_Commands::CmdPrevPage, u"PUView"_s, u"CmdPrevPage"_s, u"GRFTBPage"_s, u"TB_PrevPage"_s,
         1105, 1386, u"Ctrl+Page up"_s, false, P::Glyphs, GlyphI_PrevPage,
         [](const TGRF_MAIN& w) { return ActModel(w) && ActModel(w)->CanDoPageUp(); },
         [](TGRF_MAIN& w) { w.ActSurface()->Model().PageUp(); }});
    // Layout tool bar: the standard layout list, the layouts and report layouts of a list.
    add({TGRF_Commands::CmdDefWLL, u"PUView"_s, u"CmdDefWLL"_s, u"GRFTBLayout"_s, u"TB_ShowDefWLL"_s,
         1592, 1592, {}, false, P::Glyphs, GlyphI_DrawReport,
         [](const TGRF_MAIN& w) { return !(ActModel(w) && ActModel(w)->IsDefaultList()); },
         [](TGRF_MAIN& w) { w.ShowDefaultLayoutList(); }});
    add({TGRF_Commands::CmdEditWLLSelect, u"PUEditWLL"_s, u"CmdEditWLLSelect"_s, u"GRFTBLayout"_s, u"TB_SelectLayout"_s,
         1423, 1423, {}, true, P::Glyphs, GlyphI_SelectLayout,
         [](const TGRF_MAIN& w) { return ActModel(w) && ActModel(w)->IsLayoutListPage(); },
         [](TGRF_MAIN& w) { w.ChooseListLayout(); }});
    add({TGRF_Commands::CmdPrevReportLayout, {}, {}, u"GRFTBLayout"_s, u"TB_PrevReportLayout"_s,
         0, 2708, {}, false, P::Glyphs, GlyphI_PfeilLinks,
         [](const TGRF_MAIN& w) { return ActModel(w) && ActModel(w)->GetReportLayoutIdx(false) != -1; },
         [](TGRF_MAIN& w) { w.StepReportLayout(false); }});
    add({TGRF_Commands::CmdNextReportLayout, {}, {}, u"GRFTBLayout"_s, u"TB_NextReportLayout"_s,
         0, 2709, {}, false, P::Glyphs, GlyphI_PfeilRechts,
         [](const TGRF_MAIN& w) { return ActModel(w) && ActModel(w)->GetReportLayoutIdx(true) != -1; },
         [](TGRF_MAIN& w) { w.StepReportLayout(true); }});
    // Edit menu, layout-list sub-menu: the layout list as a collection, the layout collections.
    add({TGRF_Commands::CmdEditWLLConvert, u"PUEditWLL"_s, u"CmdEditWLLConvert"_s, {}, {},
         10057, 0, {}, true, P::Glyphs, GlyphI_Export,
         [](const TGRF_MAIN& w) { return ActModel(w) && ActModel(w)->IsLayoutListPage() && !ActModel(w)->IsSystemWLL(); },
         [](TGRF_MAIN& w) { w.DoConvertLayoutList(); }});
    add({TGRF_Commands::CmdEditWLCEdit, u"PUEditWLL"_s, u"CmdEditWLCEdit"_s, {}, {},
         10060, 0, {}, true, P::Glyphs, GlyphI_LayoutOverview, Always,
         [](TGRF_MAIN& w) { w.DoEditLayoutCollection(); }});
    add({TGRF_Commands::CmdEditWLCNew, u"PUEditWLL"_s, u"CmdEditWLCNew"_s, {}, {},
         10065, 0, {}, true, P::Glyphs, GlyphI_AddFileLayer, Always,
         [](TGRF_MAIN& w) { w.DoNewLayoutCollection(); }});
    // The window's own pages (keys only).
    add({TGRF_Commands::CmdNextWindowPage, {}, {}, {}, {}, 0, 0, {}, false, P::Glyphs, -1,
         [](const TGRF_MAIN& w) { return w.GRFPages().Count() > 1; },
         [](TGRF_MAIN& w) { w.WechsleGRFPage(false); }});
    add({TGRF_Commands::CmdPrevWindowPage, {}, {}, {}, {}, 0, 0, {}, false, P::Glyphs, -1,
         [](const TGRF_MAIN& w) { return w.GRFPages().Count() > 1; },
         [](TGRF_MAIN& w) { w.WechsleGRFPage(true); }});
    // clang-format on
    AddEditCommands(table);
    AddQuickViewCommands(table);
    return table;
}

} // namespace TGRFCommandsDetail

const std::vector<TGRF_Command>& TGRF_Commands::Table()
{
    static const std::vector<TGRF_Command> table = TGRFCommandsDetail::BuildTable();
    return table;
}

const TGRF_Command* TGRF_Commands::Find(int32_t number)
{
    const std::vector<TGRF_Command>& table = Table();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [number](const TGRF_Command& command) { return command.Number == number; });
    return it == table.end() ? nullptr : &*it;
}

const std::vector<TGRF_Key>& TGRF_Commands::Keys()
{
    static const std::vector<TGRF_Key> keys = {
        {Qt::Key_N, Qt::ControlModifier, CmdFileNew},
        {Qt::Key_O, Qt::ControlModifier, CmdFileOpen},
        {Qt::Key_S, Qt::ControlModifier, CmdFileSave},
        {Qt::Key_P, Qt::ControlModifier, CmdFilePrint},
        {Qt::Key_J, Qt::ControlModifier, TGRF_EditCommands::CmdOptPrj},
        {Qt::Key_F4, Qt::ControlModifier, CmdFileClose},
        {Qt::Key_PageDown, Qt::ControlModifier, CmdNextPage},
        {Qt::Key_PageUp, Qt::ControlModifier, CmdPrevPage},
        {Qt::Key_Tab, Qt::ControlModifier, CmdNextWindowPage},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, CmdPrevWindowPage},
    };
    return keys;
}

QString TGRF_Commands::MenuCaption(const TGRF_Command& command)
{
    QString caption = LocalizedString(command.TextNumber).trimmed();
    if (!command.KeyText.isEmpty() && caption.endsWith(command.KeyText, Qt::CaseInsensitive))
        caption = caption.left(caption.size() - command.KeyText.size()).trimmed();
    if (command.Ellipsis && !caption.endsWith(u"..."_s))
        caption += u"..."_s;
    if (!command.KeyText.isEmpty())
        caption += u'\t' + command.KeyText;
    return caption;
}

QString TGRF_Commands::Hint(const TGRF_Command& command)
{
    if (command.HintWithoutSections != 0 && !TBorlexHookRegistry::IsInstalled(u"IBorlexSections"_s))
        return LocalizedString(command.HintWithoutSections);
    if (command.HintNumber != 0)
        return LocalizedString(command.HintNumber);
    QString caption = MenuCaption(command);
    caption = caption.section(u'\t', 0, 0);
    caption.remove(u'&');
    if (caption.endsWith(u"..."_s))
        caption.chop(3);
    return caption.trimmed();
}
