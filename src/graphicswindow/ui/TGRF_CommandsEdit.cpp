#include "graphicswindow/ui/TGRF_CommandsEdit.h"

#include "foundation/hooks/TBorlexHook.h"

#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/hooks/IBorlexSections.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/CPR_GlyphsImages1.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

using namespace Qt::StringLiterals;

int TGRF_EditCommands::ToolGroup(int32_t number)
{
    if (number == CmdZoomIn || number == CmdZoomOut || number == CmdPan)
        return 3;
    if (number >= CmdArrow && number <= 1060)
        return 1;
    if (number >= 1061 && number <= CmdLastTool)
        return 2;
    if (number == CmdSection)
        return 4;
    return 0;
}

int32_t TGRF_EditCommands::SurfaceTool(int32_t number)
{
    switch (number) {
    case CmdZoomIn: return TWGPaintForm::ToolZoomIn;
    case CmdZoomOut: return TWGPaintForm::ToolZoomOut;
    case CmdPan: return TWGPaintForm::ToolPan;
    case CmdSection: return WLOT_SectionTool;
    case 1051: return WLOT_Null;
    case 1052: return WLOT_DrawLine;
    case 1053: return WLOT_DrawPolyLine;
    case 1054: return WLOT_PolyEdit;
    case 1055: return WLOT_DrawRectangle;
    case 1056: return WLOT_DrawCircle;
    case 1057: return WLOT_DrawEllipse;
    case 1058: return WLOT_DrawText;
    case 1059: return WLOT_DrawSymbol;
    case 1060: return WLOT_DrawPicture;
    case 1061: return WLOT_SObjectFrame;
    case 1062: return WLOT_DrawLog;
    case 1063: return WLOT_DrawReport;
    case 1064: return WLOT_DrawWell;
    case 1065: return WLOT_DrawDataSequence;
    case 1066: return WLOT_DrawDepthScale;
    case 1067: return WLOT_DrawGWater;
    case 1068: return WLOT_DrawSamples;
    case 1069: return WLOT_DrawSymbolLog;
    case 1070: return WLOT_DrawVarText;
    case 1071: return WLOT_DrawVarPicture;
    case 1072: return WLOT_DrawWDChart;
    case 1073: return WLOT_MObjectFrame;
    case 1074: return WLOT_DrawGraphicLegend;
    default: return -1;
    }
}

bool TGRF_EditCommands::Checkable(int32_t number)
{
    return number == CmdOptSnap || number == CmdOptPrj || number == CmdOptLay || number == CmdOptPP ||
           number == CmdViewPal;
}

namespace TGRFCommandsEditDetail {

using C = TGRF_EditCommands;

TWClass_Graphic* Doc(const TGRF_MAIN& window)
{
    TWGPaintForm* surface = window.ActSurface();
    return surface ? surface->Model().Graphic() : nullptr;
}

bool Always(const TGRF_MAIN&)
{
    return true;
}

bool Editable(const TGRF_MAIN& window)
{
    const TWClass_Graphic* graphic = Doc(window);
    return graphic && graphic->CanEdit();
}

// Cross sections and site plans need their subsystem; the document must be editable.
bool SectionsEditable(const TGRF_MAIN& window)
{
    return TBorlexHookRegistry::IsInstalled(u"IBorlexSections"_s) && Editable(window);
}

// The layer-joining tool needs the dialogs of the cross sections.
bool JoinLayersInstalled(const TGRF_MAIN&)
{
    return TBorlexHookRegistry::IsInstalled(u"IBorlexSectionTools"_s);
}

bool JoinLayersEditable(const TGRF_MAIN& window)
{
    return JoinLayersInstalled(window) && Editable(window);
}

bool HasElements(const TGRF_MAIN& window)
{
    const TWClass_Graphic* graphic = Doc(window);
    return graphic && graphic->GraphicObjects() && graphic->GraphicObjects()->Count() > 0;
}

bool Selected(const TGRF_MAIN& window)
{
    TWClass_Graphic* graphic = Doc(window);
    return graphic && graphic->W4_CountSelectedObjects() > 0;
}

bool EditSelected(const TGRF_MAIN& window)
{
    return Editable(window) && Selected(window);
}

bool CutDelete(const TGRF_MAIN& window)
{
    return Editable(window) && Doc(window)->CountSelectedOnlyDelAV() > 0;
}

bool ClipboardHasElements()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasFormat(QString::fromUtf16(GraphicClipboardMimeType));
}

bool ClipboardHasImage()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

bool CanPaste(const TGRF_MAIN& window)
{
    return Editable(window) && (ClipboardHasElements() || ClipboardHasImage());
}

bool FrameSelected(const TGRF_MAIN& window)
{
    TWClass_Graphic* graphic = Doc(window);
    return Editable(window) && graphic->W4_CountSelectedObjects() == 1 &&
           (graphic->W4_CountSelectedGroupsByType(WLOT_SObjectFrame) + graphic->W4_CountSelectedGroupsByType(WLOT_MObjectFrame)) == 1;
}

bool PolylineSelected(const TGRF_MAIN& window)
{
    const TWClass_Graphic* graphic = Doc(window);
    return Editable(window) && graphic->W4_GetSingleSelectedObject() &&
           graphic->W4_SelectedElementHasType(WLOT_DrawPolyLine);
}

const TWG_SurfaceModel* Model(const TGRF_MAIN& window)
{
    TWGPaintForm* surface = window.ActSurface();
    return surface ? &surface->Model() : nullptr;
}

// An edit of the selection: the document's operation, then the area it changed is painted again.
std::function<void(TGRF_MAIN&)> Edit(bool pointerTool, bool pause,
                                     std::function<void(TWClass_Graphic&, TWRect&)> operation)
{
    return [pointerTool, pause, operation = std::move(operation)](TGRF_MAIN& w) {
        w.EditActiveGraphic(pointerTool, pause, operation);
    };
}

TGRF_Command Tool(int32_t number, const QString& bar, const QString& button, uint16_t hint, int32_t picture,
                  std::function<bool(const TGRF_MAIN&)> enabled)
{
    return {number, {}, {}, bar, button, 0, hint, {}, false, TBorlexPictureList::Glyphs, picture,
            std::move(enabled), [number](TGRF_MAIN& w) { w.ToolButtonClicked(number); }};
}

} // namespace TGRFCommandsEditDetail

void TGRFCommandsDetail::AddEditCommands(std::vector<TGRF_Command>& table)
{
    using namespace TGRFCommandsEditDetail;
    using P = TBorlexPictureList;
    auto add = [&table](TGRF_Command command) { table.push_back(std::move(command)); };
    const QString e = u"PUEdit"_s;
    // clang-format off
    // File: the picture export.
    add({C::CmdFileExportImage, u"PUExport"_s, u"CmdFileExportImage"_s, {}, {}, 2643, 0, {}, false, P::Glyphs, GlyphI_Foto,
         HasElements, [](TGRF_MAIN& w) { w.ExportActPageImage(); }});
    add({C::CmdFileExportReport, u"PUExport"_s, u"CMDFileExportReport"_s, {}, {}, 3363, 0, {}, false, P::Glyphs, GlyphI_Excel,
         [](const TGRF_MAIN& w) { return Doc(w) && Doc(w)->W4_CountElementsByType(WLOT_DrawReport) > 0; },
         [](TGRF_MAIN& w) { w.ExportActPageReports(); }});
    add({C::CMDFileExportPoly, u"PUExport"_s, u"CMDFileExportPoly"_s, {}, {}, 1272, 0, {}, true, P::Glyphs, GlyphI_DrawPolyLine,
         HasElements, [](TGRF_MAIN& w) { w.DoExportPolylines(); }});
    // File: the import sub-menu.
    add({C::CmdFileImportPoly, u"PUImport"_s, u"CmdFileImportPoly"_s, {}, {}, 1272, 0, {}, true, P::Glyphs, GlyphI_DrawPolyLine,
         Editable, [](TGRF_MAIN& w) { w.DoImportPolylines(); }});
    // Layer boundaries are laid into the line of the document's cross section.
    add({C::CmdFileImportGOK, u"PUImport"_s, u"CmdFileImportGOK"_s, {}, {}, 1495, 3747, {}, true, P::Glyphs, GlyphI_DrawSectionLine,
         [](const TGRF_MAIN& w) {
             const TW_Borlex* section = Doc(w) ? Doc(w)->MasterCross() : nullptr;
             return Editable(w) && section && IBorlexSections::Current().HasSectionPoints(*section);
         },
         [](TGRF_MAIN& w) { w.DoImportLayerBoundaries(); }});
    // Edit menu.
    add({C::CmdEditBack, e, u"CmdEditBack"_s, {}, {}, 1667, 0, u"Ctrl+Z"_s, false, P::Glyphs, GlyphI_Undo,
         [](const TGRF_MAIN& w) { return Model(w) && Model(w)->CanDoBackStep(); },
         [](TGRF_MAIN& w) { w.DoUndoRedo(false); }});
    add({C::CmdEditRecall, e, u"CmdEditRecall"_s, {}, {}, 1723, 0, u"Shift+Ctrl+Z"_s, false, P::Glyphs, GlyphI_Restart,
         [](const TGRF_MAIN& w) { return Model(w) && Model(w)->CanDoRecall(); },
         [](TGRF_MAIN& w) { w.DoUndoRedo(true); }});
    add({C::CmdEditCut, e, u"CmdEditCut"_s, {}, {}, 1668, 0, u"Ctrl+X"_s, false, P::Glyphs, GlyphI_Cut, CutDelete,
         Edit(false, true, [](TWClass_Graphic& g, TWRect&) { g.IntCopyToClipboard(true, true, false); g.DeleteGraphicElements(-1, true); })});
    add({C::CmdEditCopy, e, u"CmdEditCopy"_s, {}, {}, 1669, 0, u"Ctrl+C"_s, false, P::Glyphs, GlyphI_Copy, HasElements,
         [](TGRF_MAIN& w) { const bool objects = Selected(w); Doc(w)->IntCopyToClipboard(objects, true, false); }});
    add({C::CmdEditCopyAll, e, u"CmdEditCopyAll"_s, {}, {}, 1681, 0, {}, false, P::Glyphs, GlyphI_AddAll, HasElements,
         [](TGRF_MAIN& w) { Doc(w)->IntCopyToClipboard(true, true, true); }});
    add({C::CmdEditPaste, e, u"CmdEditPaste"_s, {}, {}, 1670, 0, u"Ctrl+V"_s, false, P::Glyphs, GlyphI_Paste, CanPaste,
         Edit(true, true, [](TWClass_Graphic& g, TWRect&) { g.UI_PasteFromClipboard(); })});
    add({C::CmdEditDelete, e, u"CmdEditDelete"_s, {}, {}, 1671, 0, u"Del"_s, false, P::Glyphs, GlyphI_DeleteElement, CutDelete,
         Edit(false, true, [](TWClass_Graphic& g, TWRect&) { g.DeleteGraphicElements(-1, false); })});
    add({C::CmdEditDuplicate, e, u"CmdEditDuplicate"_s, {}, {}, 1420, 0, u"Ctrl+D"_s, false, P::Glyphs, GlyphI_Duplicate, EditSelected,
         Edit(false, true, [](TWClass_Graphic& g, TWRect& r) { g.Clone(g.UIScreenWorld, r); })});
    add({C::CmdEditSelAll, e, u"CmdEditSelAll"_s, {}, {}, 1684, 0, u"Ctrl+A"_s, false, P::Glyphs, GlyphI_AddMultiRecords, HasElements,
         Edit(true, false, [](TWClass_Graphic& g, TWRect&) { g.SetAllSelectionFlag(true); g.W4_SelectionChangedSelectUnknown(); })});
    add({C::CmdEditSelEqual, e, u"CmdEditSelEqual"_s, {}, {}, 1095, 0, {}, false, P::Glyphs, GlyphI_FilterToSelection,
         [](const TGRF_MAIN& w) { return Doc(w) && Doc(w)->CanSelectEqual(); },
         Edit(true, false, [](TWClass_Graphic& g, TWRect&) { g.W4_SelectEqualObjects(nullptr, nullptr, g.W4_GetEqualSelectedObjects()); })});
    add({C::CmdEditObjParams, e, u"CmdEditObjParams"_s, {}, {}, 1096, 0, u"F11"_s, false, P::Glyphs, GlyphI_TreeView,
         [](const TGRF_MAIN& w) { return !w.Props_PageActive(); },
         [](TGRF_MAIN& w) { w.DoShowObjectProperties(); }});
    // Arrange menu.
    const QString a = u"PUArange"_s;
    add({C::CmdCreateGroup, a, u"CmdCreateGroup"_s, {}, {}, 1107, 0, u"Ctrl+G"_s, false, P::Glyphs, GlyphI_Gruppieren,
         [](const TGRF_MAIN& w) { return Doc(w) && Doc(w)->CanCreateGroup(); },
         Edit(false, true, [](TWClass_Graphic& g, TWRect& r) { g.CreateGroup(r); })});
    add({C::CmdDeleteGroup, a, u"CmdDeleteGroup"_s, {}, {}, 1108, 0, u"Ctrl+U"_s, false, P::Glyphs, GlyphI_EntGruppieren,
         [](const TGRF_MAIN& w) { return Doc(w) && Doc(w)->CanDestroyGroup(); },
         Edit(false, true, [](TWClass_Graphic& g, TWRect& r) { g.DestroyGroup(r); })});
    add({C::CmdJoinGroup, a, u"CmdJoinGroup"_s, {}, {}, 1573, 0, {}, false, P::Glyphs, GlyphI_JoinGroups,
         [](const TGRF_MAIN& w) { return Doc(w) && Doc(w)->CanJoinGroups(); },
         Edit(false, true, [](TWClass_Graphic& g, TWRect& r) { g.JoinGroups(r); })});
    add({C::CmdArangeForward, a, u"CmdArangeForward"_s, {}, {}, 1111, 0, u"Shift+Page up"_s, false, P::Glyphs, GlyphI_Vordergrund, EditSelected,
         Edit(false, false, [](TWClass_Graphic& g, TWRect& r) { g.OBJECTS_ArangeForward(r); })});
    add({C::CmdArangeBackward, a, u"CmdArangeBackward"_s, {}, {}, 1112, 0, u"Shift+Page down"_s, false, P::Glyphs, GlyphI_Hintergrund, EditSelected,
         Edit(false, false, [](TWClass_Graphic& g, TWRect& r) { g.OBJECTS_ArangeBackward(r); })});
    add({C::CmdFix, a, u"CmdFix"_s, {}, {}, 1113, 0, u"Ctrl+F"_s, false, P::Glyphs, GlyphI_GrpSperre, EditSelected,
         Edit(true, false, [](TWClass_Graphic& g, TWRect&) { g.FixSelectedObjects(true); })});
    add({C::CmdUnFix, a, u"CmdUnFix"_s, {}, {}, 1114, 0, u"Ctrl+M"_s, false, P::Glyphs, GlyphI_GrpEntSperre, EditSelected,
         Edit(true, false, [](TWClass_Graphic& g, TWRect&) { g.UnFixSelectedObjects(true); })});
    add({C::CmdSelectLayer, a, u"CmdSelectLayer"_s, {}, {}, 1115, 0, u"Ctrl+E"_s, false, P::Glyphs, GlyphI_SubLayer, Editable,
         [](TGRF_MAIN& w) { w.Props_SelectDocumentNode(false); }});
    add({C::CmdArangeNN, a, u"CmdArangeNN"_s, {}, {}, 1116, 0, {}, false, P::Glyphs, GlyphI_AlignTopBlock,
         [](const TGRF_MAIN& w) { return Editable(w) && Doc(w)->W4_CountSelectedGroupsByType(WLOT_SObjectFrame) > 1; },
         Edit(true, false, [](TWClass_Graphic& g, TWRect&) { g.DoArangeNN(); })});
    // Options menu.
    const QString o = u"PUOptions"_s;
    add({C::CmdOptSnap, o, u"CmdOptSnap"_s, {}, {}, 1265, 0, u"Ctrl+K"_s, false, P::Glyphs, GlyphI_Zielscheibe, Always,
         [](TGRF_MAIN&) { GraphicEditorOptions().SnapEnabled = !GraphicEditorOptions().SnapEnabled; }});
    add({C::CmdOptPrj, o, u"CmdOptPrj"_s, {}, {}, 1264, 0, u"Ctrl+J"_s, false, P::Glyphs, GlyphI_WorldFolder, Always,
         [](TGRF_MAIN& w) { w.ToggleProjection(); }});
    add({C::CmdOptLay, o, u"CmdOptLay"_s, {}, {}, 1268, 0, {}, false, P::Glyphs, GlyphI_MainLayer, Always,
         [](TGRF_MAIN& w) { w.ToggleAllLayers(); }});
    add({C::CmdOptPP, o, u"CmdOptPP"_s, {}, {}, 1572, 0, {}, false, P::Glyphs, GlyphI_PolygonStift, Always,
         [](TGRF_MAIN& w) {
             GraphicEditorOptions().ShowAllPolyPoints = !GraphicEditorOptions().ShowAllPolyPoints;
             w.ActSurface()->Model().FullScreenRedraw();
         }});
    add({C::CmdOptVSnap, o, u"CmdOptVSnap"_s, {}, {}, 1483, 0, {}, true, P::Glyphs, GlyphI_Distance, Always,
         [](TGRF_MAIN& w) { w.DoSnapPreferences(); }});
    add({C::CmdOptVPrj, o, u"CmdOptVPrj"_s, {}, {}, 1266, 0, {}, true, P::Glyphs, GlyphI_EditSysParam, Editable,
         [](TGRF_MAIN& w) { w.DoProjectionParams(); }});
    add({C::CmdOptEnv, o, u"CmdOptEnv"_s, {}, {}, 1544, 0, {}, true, P::Glyphs, GlyphI_Gear, Always,
         [](TGRF_MAIN& w) { w.DoGraphicPreferences(); }});
    // View menu and page tool bar: zooming, panning and the views shown before.
    add(Tool(C::CmdZoomIn, u"GRFTBPage"_s, u"TB_ZoomIn"_s, 1382, GlyphI_ZoomIn,
             [](const TGRF_MAIN& w) { return Model(w) && Model(w)->CanZoomIn(); }));
    add(Tool(C::CmdZoomOut, u"GRFTBPage"_s, u"TB_ZoomOut"_s, 1383, GlyphI_ZoomOut,
             [](const TGRF_MAIN& w) { return Model(w) && Model(w)->CanZoomOut(); }));
    add(Tool(C::CmdPan, u"GRFTBPage"_s, u"TB_Pan"_s, 2876, GlyphI_ZoomPan, Always));
    add({C::CmdZoomPage, u"PUView"_s, u"CmdZoomPage"_s, u"GRFTBPage"_s, u"TB_ZoomPage"_s, 1103, 1384, u"Ctrl+T"_s, false, P::Glyphs, GlyphI_ZoomPage,
         Always, [](TGRF_MAIN& w) { w.ActSurface()->Model().ZoomToPage(); w.ActSurface()->viewport()->update(); }});
    add({C::CmdViewPrev, {}, {}, u"GRFTBPage"_s, u"TB_ViewPrev"_s, 0, 3242, {}, false, P::Glyphs, GlyphI_ViewPrev,
         [](const TGRF_MAIN& w) { return Model(w) && Model(w)->CanDoViewPrev(); },
         [](TGRF_MAIN& w) { w.ActSurface()->Model().ViewPrev(); w.ActSurface()->viewport()->update(); }});
    add({C::CmdViewNext, {}, {}, u"GRFTBPage"_s, u"TB_ViewNext"_s, 0, 3243, {}, false, P::Glyphs, GlyphI_ViewNext,
         [](const TGRF_MAIN& w) { return Model(w) && Model(w)->CanDoViewNext(); },
         [](TGRF_MAIN& w) { w.ActSurface()->Model().ViewNext(); w.ActSurface()->viewport()->update(); }});
    add({C::CmdViewPal, u"PUView"_s, u"CmdViewPal"_s, {}, {}, 3255, 0, {}, false, P::Glyphs, GlyphI_DrawSpecial, Always,
         [](TGRF_MAIN& w) { w.TogglePalette(); }});
    add({C::CmdSigDef, u"PUView"_s, u"CmdSigDef"_s, {}, {}, 2838, 0, {}, false, P::Glyphs, GlyphI_TextEditor,
         [](const TGRF_MAIN& w) { return Doc(w) && Doc(w)->IsSignGraphic(); },
         [](TGRF_MAIN& w) { w.ActSurface()->ShowAsciiSignDef(); }});
    // Layout-list sub-menu: the list's configuration.
    add({C::CmdEditWLLConfig, u"PUEditWLL"_s, u"CmdEditWLLConfig"_s, {}, {}, 2427, 0, {}, true, P::Glyphs, GlyphI_EditSysParam,
         [](const TGRF_MAIN& w) { return Model(w) && Model(w)->IsLayoutListPage() && !Model(w)->IsSystemWLL(); },
         [](TGRF_MAIN& w) { w.ConfigureActLayoutList(); }});
    // Drawing tools.
    const QString t1 = u"GRFTBOBJ1"_s;
    add(Tool(C::CmdArrow, t1, u"TB_Arrow"_s, 1389, GlyphI_MouseArrow, Always));
    add(Tool(1052, t1, u"TB_Line"_s, 1027, GlyphI_DrawLine, Editable));
    add(Tool(1053, t1, u"TB_PolyLine"_s, 1005, GlyphI_DrawPolyLine, Editable));
    add(Tool(C::CmdPolyEdit, t1, u"TB_PolyLineEdit"_s, 1390, GlyphI_DrawEditPolyLine, PolylineSelected));
    add(Tool(1055, t1, u"TB_Rectangle"_s, 1004, GlyphI_DrawRectangle, Editable));
    add(Tool(1056, t1, u"TB_Circle"_s, 1007, GlyphI_DrawCircle, Editable));
    add(Tool(1057, t1, u"TB_Ellipse"_s, 1006, GlyphI_DrawEllipse, Editable));
    add(Tool(1058, t1, u"TB_Text"_s, 1008, GlyphI_DrawText, Editable));
    add(Tool(1059, t1, u"TB_Symbol"_s, 1061, GlyphI_DrawSymbol, Editable));
    add(Tool(1060, t1, u"TB_Picture"_s, 1200, GlyphI_DrawPicture, Editable));
    // The section tool joins layers of the logs of a cross section; its dialogs come with the
    // cross sections.
    add({C::CmdSection, {}, {}, t1, u"TB_Section"_s, 0, 3268, {}, false, P::Glyphs, GlyphI_Section, JoinLayersEditable,
         [](TGRF_MAIN& w) { w.ToolButtonClicked(C::CmdSection); }, 10716});
    // The settings of the section tool, from the pop-up menu of its button.
    add({C::CmdToolConfig, u"PUTools"_s, u"CmdToolConfig"_s, {}, {}, 1545, 0, {}, false, P::Glyphs, GlyphI_Gear,
         JoinLayersInstalled, [](TGRF_MAIN& w) { w.DoSectionToolConfig(); }, 10716});
    // Frames and the elements that go into a frame.
    const QString t2 = u"GRFTBOBJ2"_s;
    add(Tool(1061, t2, u"TB_ARahmen"_s, 1032, GlyphI_DrawSFrame, Editable));
    add(Tool(1073, t2, u"TB_OFrame"_s, 2998, GlyphI_DrawMFrame, Editable));
    add(Tool(1062, t2, u"TB_DinCol"_s, 1064, GlyphI_DrawBoreHole, FrameSelected));
    add(Tool(1063, t2, u"TB_LTable"_s, 3033, GlyphI_DrawReport, FrameSelected));
    add(Tool(1064, t2, u"TB_Ausbau"_s, 1065, GlyphI_DrawWellDesign, FrameSelected));
    add(Tool(1065, t2, u"TB_Sondi"_s, 1066, GlyphI_DrawDataSequence, FrameSelected));
    add(Tool(1066, t2, u"TB_MSkala"_s, 1214, GlyphI_DrawDepthScale, FrameSelected));
    add(Tool(1067, t2, u"TB_Grundw"_s, 1231, GlyphI_DrawGroundwater, FrameSelected));
    add(Tool(1068, t2, u"TB_Proben"_s, 1069, GlyphI_DrawSamples, FrameSelected));
    add(Tool(1069, t2, u"TB_Sonder"_s, 1507, GlyphI_DrawSpecial, FrameSelected));
    add(Tool(1070, t2, u"TB_VarText"_s, 1155, GlyphI_DrawVarText, FrameSelected));
    add(Tool(1071, t2, u"TB_VarPict"_s, 1511, GlyphI_DrawVarPicture, FrameSelected));
    add(Tool(1072, t2, u"TB_WGL"_s, 1513, GlyphI_DrawChart, FrameSelected));
    add(Tool(1074, t2, u"TB_Legend"_s, 1335, GlyphI_DrawLegend, FrameSelected));
    // Extras: the master cross section and site plan of the document begin their work.
    const QString x = u"PUExtras"_s;
    add({C::CmdGeoProfil, x, u"CmdGeoProfil"_s, {}, {}, 2382, 0, {}, false, P::Glyphs, GlyphI_DrawSectionLine, SectionsEditable,
         [](TGRF_MAIN& w) { w.DoGeoProfil(false); }, 10715});
    add({C::CmdLageplan, x, u"CmdLageplan"_s, {}, {}, 2397, 0, {}, false, P::Glyphs, GlyphI_WorldFolder, SectionsEditable,
         [](TGRF_MAIN& w) { w.DoLageplan(false); }, 10715});
    add({C::CmdAttribute, x, u"CmdAttribute"_s, {}, {}, 2745, 0, {}, true, P::Glyphs, GlyphI_EditGeneralData, Editable,
         [](TGRF_MAIN& w) { w.DoAttribution(); }});
    // clang-format on
}
