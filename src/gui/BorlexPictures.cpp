/*
 * Turns a list and an image index into a pixmap or icon: FindBorlexPicture searches one of five
 * constant tables, and RenderBorlexPicture draws the row found. A row can name a theme icon, which
 * is tried first, and a subject with an optional badge, two SVG drawings laid over each other when
 * the desktop theme has nothing to offer. BorlexListPicture and BorlexListIcon join both steps and
 * give an empty result for an index without a row. No rendered picture is kept, so each call
 * follows the icon theme of that moment. The results are QPixmap and QIcon, so a QGuiApplication
 * must exist first.
 */
#include "gui/BorlexPictures.h"

#include "BorlexImageResources.h"
#include "commands/TW_MethodIdent.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButtonEdit.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace BorlexPicturesDetail {

// Each image index of a list names its picture: an icon-theme name where the freedesktop names
// have one of that meaning, and the program's own subject with a badge of the action.
// clang-format off
const TBorlexPicture MethodPictures[] = {
    {MI_Empty, u"", u"none", u""},
    {MI_ProjektCreate, u"", u"project", u"add"},
    {MI_ADCPrintGraphics, u"", u"printer", u""},
    {MI_AcrobatReader, u"", u"pdf", u""},
    {MI_ProjektDelete, u"", u"project", u"delete"},
    {MI_AddLocToGroup, u"", u"group", u"add"},
    {MI_AddLocToPrj, u"", u"project", u"import"},
    {MI_AddSelection, u"", u"filter", u"add"},
    {MI_BaseEdit, u"", u"mask", u"edit"},
    {MI_ChangeQParam, u"", u"query", u"gear"},
    {MI_ModifyGroup, u"", u"group", u"edit"},
    {MI_CompareDataTypesSys, u"", u"datatype", u"search"},
    {MI_CompareSystemQueries, u"", u"query", u"search"},
    {MI_CreateLoc, u"", u"borehole", u"add"},
    {MI_DBConnectionCreate, u"", u"database", u"add"},
    {MI_DBConnectionDelete, u"", u"database", u"delete"},
    {MI_DBConnectionEdit, u"", u"database", u"edit"},
    {MI_ExportSEP, u"", u"layers", u"export"},
    {MI_DBCopy, u"", u"database", u"copy"},
    {MI_DatTypDelete, u"", u"datatype", u"delete"},
    {MI_DatTypMan, u"", u"datatype", u"gear"},
    {MI_DataTypeExport, u"", u"datatype", u"export"},
    {MI_DataTypeImport, u"", u"datatype", u"import"},
    {MI_DatabaseClose, u"", u"database", u"close"},
    {MI_DatabaseOpen, u"", u"database", u"open"},
    {MI_DelSelection, u"", u"filter", u"delete"},
    {MI_DeleteDictionary, u"", u"dictionary", u"delete"},
    {MI_DeleteGroup, u"", u"group", u"delete"},
    {MI_DeleteLoc, u"", u"borehole", u"delete"},
    {MI_DeleteLocType, u"", u"objecttype", u"delete"},
    {MI_DeleteQuery, u"", u"query", u"delete"},
    {MI_DicEdit, u"", u"dictionary", u"edit"},
    {MI_DicView, u"", u"dictionary", u"view"},
    {MI_Docs, u"", u"document", u""},
    {MI_DocumentImport, u"", u"document", u"import"},
    {MI_DocumentImportMES, u"", u"archive", u"import"},
    {MI_DuplGroup, u"", u"group", u"copy"},
    {MI_DuplQuery, u"", u"query", u"copy"},
    {MI_DuplSelection, u"", u"filter", u"copy"},
    {MI_DuplicateLoc, u"", u"borehole", u"copy"},
    {MI_Earth, u"", u"earth", u""},
    {MI_EditRTF, u"", u"texteditor", u"edit"},
    {MI_EditSelection, u"", u"filter", u"edit"},
    {MI_EditSgn, u"", u"pattern", u"edit"},
    {MI_ExportCGMSymbols, u"", u"symbol", u"export"},
    {MI_ExportDic, u"", u"dictionary", u"export"},
    {MI_CheckAndCalc, u"", u"calculator", u"check"},
    {MI_Eye, u"", u"eye", u""},
    {MI_GLQManager, u"", u"layers", u"search"},
    {MI_GrainConfig, u"", u"grain", u"gear"},
    {MI_MesImport, u"", u"measurement", u"import"},
    {MI_GrainConfigImport, u"", u"grain", u"import"},
    {MI_GrfMain, u"", u"graphic", u""},
    {MI_ImportGeneralData, u"", u"table", u"import"},
    {MI_EWebPortal, u"", u"web", u""},
    {MI_ImportObjectGroup, u"", u"group", u"import"},
    {MI_ImportSEP, u"", u"layers", u"import"},
    {MI_SampleMixer, u"", u"sample", u"gear"},
    {MI_ImportSondis, u"", u"sequence", u"import"},
    {MI_InstallLocType, u"", u"objecttype", u"add"},
    {MI_Lageplan, u"", u"siteplan", u""},
    {MI_LocTypeProp, u"", u"objecttype", u"gear"},
    {MI_LoctypeExport, u"", u"objecttype", u"export"},
    {MI_Mail, u"mail-send", u"mail", u""},
    {MI_MapInWindow, u"", u"map", u""},
    {MI_MesEdit, u"", u"measurement", u"edit"},
    {MI_MesImportCheck, u"", u"measurement", u"check"},
    {MI_MesMethod, u"", u"measurement", u"gear"},
    {MI_MesMultiAdd, u"", u"measurement", u"add"},
    {MI_ModifyQuery, u"", u"query", u"edit"},
    {MI_NewGroup, u"", u"group", u"star"},
    {MI_KWEPDict, u"", u"dictionary", u"gear"},
    {MI_NewQuery, u"", u"query", u"star"},
    {MI_Plugin, u"", u"plugin", u""},
    {MI_ObjConvertConfig, u"", u"objecttype", u"refresh"},
    {MI_ObjectTypeUnits, u"", u"ruler", u""},
    {MI_ABVZVKQ, u"", u"pdf", u"view"},
    {MI_OnlineUpdate, u"system-software-update", u"download", u""},
    {MI_OpenLayers, u"", u"map", u"view"},
    {MI_PaperSizes, u"", u"paper", u""},
    {MI_Preview, u"document-print-preview", u"preview", u""},
    {MI_PrjConvert, u"", u"project", u"refresh"},
    {MI_PrnSVZ, u"", u"din", u""},
    {MI_MoveToArchive, u"", u"archive", u""},
    {MI_WLQManager, u"", u"graphic", u"gear"},
    {MI_WLQNew, u"", u"graphic", u"star"},
    {MI_WLQDelete, u"", u"graphic", u"delete"},
    {MI_ProjektClose, u"", u"project", u"close"},
    {MI_ProjektCopy, u"", u"project", u"copy"},
    {MI_KWEPMitarbeiter, u"", u"user", u""},
    {MI_KWEPAdressen, u"", u"user", u"mail"},
    {MI_ProjektEdit, u"", u"project", u"edit"},
    {MI_ProjektOpen, u"", u"project", u"open"},
    {MI_Publication, u"", u"publication", u""},
    {MI_PublicationDelete, u"", u"publication", u"delete"},
    {MI_ImportExtData, u"", u"import", u""},
    {MI_MoveMP, u"", u"well", u"right"},
    {MI_PublicationEdit, u"", u"publication", u"edit"},
    {MI_PublicationNew, u"", u"publication", u"star"},
    {MI_Schnitt, u"", u"section", u""},
    {MI_Sep3Convert, u"", u"layers", u"refresh"},
    {MI_SigImport, u"", u"pattern", u"import"},
    {MI_SmpImport, u"", u"sample", u"import"},
    {MI_SysPassword, u"dialog-password", u"key", u""},
    {MI_SysSync, u"", u"sync", u""},
    {MI_UnitSystemsConfig, u"", u"ruler", u"gear"},
    {MI_ConnectUlvar, u"", u"link", u""},
    {MI_User, u"", u"user", u""},
    {MI_SEP3Import, u"", u"layers", u"play"},
    {MI_XMLExport, u"", u"xml", u"export"},
    {MI_XML_Hammer, u"", u"xml", u"gear"},
    {MI_EditUGLConfig, u"", u"layers", u"edit"},
    {MI_Isolines, u"", u"isolines", u""},
    {MI_Sep3ConvertConfig, u"", u"layers", u"gear"},
    {MI_TorvidConfig, u"", u"gear", u""},
};

// Rows are found by their first field, so their order carries no meaning except between equal
// indexes. A filled second field lets the desktop theme decide the look: GlyphI_Plus shows the
// theme's list-add and falls back to plus.svg, while GlyphI_PlusGreen, with an empty one, shows
// plus.svg under every theme. The "-" in rows such as GlyphI_FileOpen is not empty, so it is
// looked up as a theme name too, and the own drawing appears as long as the theme has no icon
// called that.
const TBorlexPicture GlyphPictures[] = {
    {GlyphI_Plus, u"list-add", u"plus", u""},
    {GlyphI_Delete, u"edit-delete", u"cross", u""},
    {GlyphI_Stift, u"", u"pencil", u""},
    {GlyphI_Hammer, u"", u"hammer", u""},
    {GlyphI_PropClose, u"-", u"maximize", u"delete"},
    {GlyphI_OK, u"", u"check", u""},
    {GlyphI_PropUp, u"", u"maximize", u"up"},
    {GlyphI_GraphicMain, u"", u"graphic", u""},
    {GlyphI_Vordergrund, u"", u"foreground", u""},
    {GlyphI_Hintergrund, u"", u"background", u""},
    {GlyphI_PfeilHoch, u"go-up", u"up", u""},
    {GlyphI_PfeilRunter, u"go-down", u"down", u""},
    {GlyphI_Gruppieren, u"", u"group", u"add"},
    {GlyphI_EntGruppieren, u"", u"group", u"remove"},
    {GlyphI_GrpSperre, u"", u"group", u"lock"},
    {GlyphI_GrpEntSperre, u"", u"group", u"open"},
    {GlyphI_JoinGroups, u"", u"group", u"right"},
    {GlyphI_PropCompact, u"", u"collapse", u""},
    {GlyphI_Duplicate, u"", u"duplicate", u""},
    {GlyphI_Refresh, u"view-refresh", u"refresh", u""},
    {GlyphI_Help, u"help-contents", u"help", u""},
    {GlyphI_PfeilLinks, u"go-previous", u"left", u""},
    {GlyphI_PfeilRechts, u"go-next", u"right", u""},
    {GlyphI_Printer, u"document-print", u"printer", u""},
    {GlyphI_ZoomIn, u"zoom-in", u"zoomin", u""},
    {GlyphI_ZoomOut, u"zoom-out", u"zoomout", u""},
    {GlyphI_ZoomPan, u"", u"pointer", u"right"},
    {GlyphI_ZoomPage, u"-", u"page", u"search"},
    {GlyphI_NextPage, u"", u"page", u"right"},
    {GlyphI_PrevPage, u"", u"page", u"left"},
    {GlyphI_QVConfig, u"", u"graphic", u"gear"},
    {GlyphI_Foto, u"", u"camera", u""},
    {GlyphI_FullScreen, u"view-fullscreen", u"fullscreen", u""},
    {GlyphI_Insert, u"", u"insert", u""},
    {GlyphI_Percent, u"", u"percent", u""},
    {GlyphI_Maximize, u"", u"maximize", u""},
    {GlyphI_Minimize, u"", u"minimize", u""},
    {GlyphI_MouseArrow, u"", u"pointer", u""},
    {GlyphI_CloseSmall, u"", u"frame", u"delete"},
    {GlyphI_ViewPrev, u"", u"back", u""},
    {GlyphI_ViewNext, u"", u"forward", u""},
    {GlyphI_SelectLayout, u"", u"graphic", u"check"},
    {GlyphI_Zoom, u"", u"search", u""},
    {GlyphI_Save, u"document-save", u"save", u""},
    {GlyphI_Zielscheibe, u"", u"target", u""},
    {GlyphI_Hotlink, u"", u"link", u""},
    {GlyphI_FileOpen, u"-", u"folder", u"open"},
    {GlyphI_NewDocument, u"-", u"document", u"star"},
    {GlyphI_HistoryPrev, u"", u"tree", u"left"},
    {GlyphI_HistoryNext, u"", u"tree", u"right"},
    {GlyphI_JumpToObject, u"-", u"target", u"right"},
    {GlyphI_CheckInput, u"", u"mask", u"check"},
    {GlyphI_DeleteElement, u"", u"deleterow", u""},
    {GlyphI_FirstElement, u"go-first", u"first", u""},
    {GlyphI_LastElement, u"go-last", u"last", u""},
    {GlyphI_PreviewBorehole, u"", u"borehole", u"view"},
    {GlyphI_StartWork, u"", u"play", u""},
    {GlyphI_CancelWork, u"process-stop", u"stop", u""},
    {GlyphI_Cut, u"edit-cut", u"cut", u""},
    {GlyphI_Copy, u"edit-copy", u"copy", u""},
    {GlyphI_Paste, u"edit-paste", u"paste", u""},
    {GlyphI_Key, u"", u"keyboard", u""},
    {GlyphI_NewObject, u"", u"borehole", u"add"},
    {GlyphI_Documents, u"", u"document", u""},
    {GlyphI_PrintReport, u"", u"printer", u"check"},
    {GlyphI_LoadDefGLL, u"", u"layers", u"import"},
    {GlyphI_PlusGreen, u"", u"plus", u""},
    {GlyphI_DrawLine, u"", u"line", u""},
    {GlyphI_DrawPolyLine, u"", u"polyline", u""},
    {GlyphI_DrawEditPolyLine, u"", u"polyline", u"edit"},
    {GlyphI_DrawRectangle, u"", u"rectangle", u""},
    {GlyphI_DrawCircle, u"", u"circle", u""},
    {GlyphI_DrawEllipse, u"", u"ellipse", u""},
    {GlyphI_DrawText, u"", u"text", u""},
    {GlyphI_DrawSymbol, u"", u"symbol", u""},
    {GlyphI_DrawPicture, u"", u"picture", u""},
    {GlyphI_DrawSFrame, u"", u"frame", u""},
    {GlyphI_DrawMFrame, u"", u"frame", u"add"},
    {GlyphI_DrawBoreHole, u"", u"borehole", u""},
    {GlyphI_DrawWellDesign, u"", u"well", u""},
    {GlyphI_DrawGroundwater, u"", u"well", u"down"},
    {GlyphI_DrawSamples, u"", u"sample", u""},
    {GlyphI_DrawSpecial, u"", u"symbol", u"gear"},
    {GlyphI_DrawVarText, u"", u"text", u"gear"},
    {GlyphI_DrawVarPicture, u"", u"picture", u"gear"},
    {GlyphI_DrawReport, u"", u"page", u""},
    {GlyphI_DrawChart, u"", u"chart", u""},
    {GlyphI_Section, u"", u"section", u""},
    {GlyphI_DrawDataSequence, u"", u"sequence", u""},
    {GlyphI_EditGeneralData, u"", u"mask", u""},
    {GlyphI_Excel, u"x-office-spreadsheet", u"spreadsheet", u""},
    {GlyphI_LeftSmall, u"", u"left", u""},
    {GlyphI_RightSmall, u"", u"right", u""},
    {GlyphI_DateTime, u"", u"calendar", u"edit"},
    {GlyphI_Edit1NData, u"", u"table", u"edit"},
    {GlyphI_EditPumpV, u"", u"pump", u""},
    {GlyphI_EditObjectLink, u"", u"link", u""},
    {GlyphI_InputMask, u"", u"mask", u"down"},
    {GlyphI_MaskDefaults, u"", u"mask", u"star"},
    {GlyphI_TreeView, u"", u"tree", u""},
    {GlyphI_PreviewDIN, u"", u"din", u"view"},
    {GlyphI_LayerQuery, u"", u"layers", u"search"},
    {GlyphI_EditLayerGeneral, u"", u"layers", u"edit"},
    {GlyphI_EditWellGeneral, u"", u"well", u"edit"},
    {GlyphI_EditPumpGeneral, u"", u"pump", u"edit"},
    {GlyphI_WorldFolder, u"", u"map", u""},
    {GlyphI_Pyramide, u"", u"pyramid", u""},
    {GlyphI_QueryMissing, u"", u"missing", u""},
    {GlyphI_Zip, u"", u"zip", u""},
    {GlyphI_Search, u"edit-find", u"search", u""},
    {GlyphI_SearchNext, u"", u"search", u"right"},
    {GlyphI_Folder, u"folder", u"folder", u""},
    {GlyphI_NavigateLeft, u"", u"left", u""},
    {GlyphI_NavigateRight, u"", u"right", u""},
    {GlyphI_SortAZ, u"view-sort-ascending", u"sortaz", u""},
    {GlyphI_TextEditor, u"", u"texteditor", u""},
    {GlyphI_WellBorehole, u"", u"borehole", u"down"},
    {GlyphI_WellFlushing, u"", u"well", u"refresh"},
    {GlyphI_WellBackfill, u"", u"well", u"import"},
    {GlyphI_WellTubes, u"", u"well", u"up"},
    {GlyphI_WellFilter, u"", u"filter", u""},
    {GlyphI_WellSpecTubes, u"", u"well", u"star"},
    {GlyphI_WellCopy, u"", u"well", u"copy"},
    {GlyphI_EditLayerData, u"", u"layers", u""},
    {GlyphI_MainLayer, u"", u"layers", u"up"},
    {GlyphI_SubLayer, u"", u"layers", u"down"},
    {GlyphI_EditPumpDetails, u"", u"pump", u"gear"},
    {GlyphI_DrawSectionLine, u"", u"section", u"edit"},
    {GlyphI_DrawSectionLineProjection, u"", u"section", u"right"},
    {GlyphI_GroupOK, u"", u"group", u"check"},
    {GlyphI_Information, u"dialog-information", u"info", u""},
    {GlyphI_SampleLink, u"", u"sample", u"right"},
    {GlyphI_SelectLine, u"", u"pointer", u"check"},
    {GlyphI_ConnectRecords, u"", u"link", u"add"},
    {GlyphI_AddMultiRecords, u"", u"table", u"add"},
    {GlyphI_DeleteMultiRecords, u"", u"table", u"delete"},
    {GlyphI_Calculate, u"", u"calculator", u""},
    {GlyphI_GenerateDescription, u"", u"texteditor", u"star"},
    {GlyphI_DeleteDescription, u"", u"texteditor", u"delete"},
    {GlyphI_LayoutOverview, u"", u"graphic", u"search"},
    {GlyphI_GraphicStart, u"", u"graphic", u"play"},
    {GlyphI_DrawDepthScale, u"", u"scale", u""},
    {GlyphI_DrawLegend, u"", u"legend", u""},
    {GlyphI_FilterDelete, u"", u"filter", u"delete"},
    {GlyphI_Plenk, u"", u"chart", u"gear"},
    {GlyphI_InfoSmall, u"", u"info", u""},
    {GlyphI_Polygon, u"", u"polygon", u""},
    {GlyphI_PolygonStift, u"", u"polygon", u"edit"},
    {GlyphI_Home, u"go-home", u"home", u""},
    {GlyphI_Distance, u"", u"distance", u""},
    {GlyphI_Download, u"", u"download", u""},
    {GlyphI_Minus, u"list-remove", u"minus", u""},
    {GlyphI_FilterDataset, u"", u"filter", u"check"},
    {GlyphI_Schraubenschluessel, u"", u"wrench", u""},
    {GlyphI_Scales, u"", u"scale", u"gear"},
    {GlyphI_Objects, u"", u"objecttype", u""},
    {GlyphI_Scenes, u"", u"view3d", u"copy"},
    {GlyphI_RunProcess, u"system-run", u"process", u""},
    {GlyphI_Plug, u"", u"plug", u""},
    {GlyphI_UnPlug, u"", u"unplug", u""},
    {GlyphI_Mail, u"mail-send", u"mail", u""},
    {GlyphI_AddAll, u"", u"plus", u"copy"},
    {GlyphI_Undo, u"edit-undo", u"undo", u""},
    {GlyphI_Language, u"", u"language", u""},
    {GlyphI_AllSectionLineProjection, u"", u"section", u"copy"},
    {GlyphI_Import, u"document-import", u"import", u""},
    {GlyphI_Export, u"document-export", u"export", u""},
    {GlyphI_ViewDefault, u"", u"eye", u"star"},
    {GlyphI_ViewSave, u"", u"save", u"view"},
    {GlyphI_ViewDelete, u"", u"eye", u"delete"},
    {GlyphI_AddWMSLayer, u"", u"web", u"add"},
    {GlyphI_AddFileLayer, u"", u"folder", u"add"},
    {GlyphI_CollapseTree, u"", u"tree", u"up"},
    {GlyphI_MesInfo, u"", u"measurement", u"search"},
    {GlyphI_SysToDB, u"", u"database", u"import"},
    {GlyphI_EditSysParam, u"", u"gear", u"edit"},
    {GlyphI_DataTypeToSystem, u"", u"datatype", u"export"},
    {GlyphI_Play, u"media-playback-start", u"play", u""},
    {GlyphI_Stop, u"media-playback-stop", u"stop", u""},
    {GlyphI_DicAdd, u"", u"dictionary", u"add"},
    {GlyphI_TableSelection2, u"", u"table", u"check"},
    {GlyphI_Proxy, u"", u"server", u"gear"},
    {GlyphI_SaveAs, u"-", u"save", u"edit"},
    {GlyphI_AnchorCenter, u"", u"anchor", u""},
    {GlyphI_AnchorRight, u"", u"anchor", u"right"},
    {GlyphI_AnchorLeft, u"", u"anchor", u"left"},
    {GlyphI_AnchorTop, u"", u"anchor", u"up"},
    {GlyphI_AnchorBottom, u"", u"anchor", u"down"},
    {GlyphI_AnchorLeftTop, u"", u"anchor", u"upleft"},
    {GlyphI_AnchorRightTop, u"", u"anchor", u"upright"},
    {GlyphI_AnchorRightBottom, u"", u"anchor", u"downright"},
    {GlyphI_AnchorLeftBottom, u"", u"anchor", u"downleft"},
    {GlyphI_AddTMSLayer, u"", u"map", u"add"},
    {GlyphI_VEZOFullExtent, u"", u"map", u"search"},
    {GlyphI_VEZOSave, u"", u"map", u"check"},
    {GlyphI_Gear, u"preferences-system", u"gear", u""},
    {GlyphI_2D, u"", u"view2d", u""},
    {GlyphI_3D, u"", u"view3d", u""},
    {GlyphI_Interpol, u"", u"interpolate", u""},
    {GlyphI_FREI_KannErsetztWerden2, u"", u"none", u""},
    {GlyphI_FREI_KannErsetztWerden, u"", u"none", u""},
    {GlyphI_Calendar, u"x-office-calendar", u"calendar", u""},
    {GlyphI_MesImport, u"", u"measurement", u"import"},
    {GlyphI_AlignTop, u"", u"align", u"up"},
    {GlyphI_AlignCenterVertical, u"", u"align", u"vcenter"},
    {GlyphI_AlignBottom, u"", u"align", u"down"},
    {GlyphI_AlignLeft, u"", u"align", u"left"},
    {GlyphI_AlignCenterHorizontal, u"", u"align", u"hcenter"},
    {GlyphI_AlignRight, u"", u"align", u"right"},
    {GlyphI_AlignTopBlock, u"", u"duplicate", u"up"},
    {GlyphI_AlignCenterVerticalBlock, u"", u"duplicate", u"vcenter"},
    {GlyphI_AlignBottomBlock, u"", u"duplicate", u"down"},
    {GlyphI_AlignLeftBlock, u"", u"duplicate", u"left"},
    {GlyphI_AlignCenterHorizontalBlock, u"", u"duplicate", u"hcenter"},
    {GlyphI_AlignRightBlock, u"", u"duplicate", u"right"},
    {GlyphI_TablePlay, u"", u"table", u"play"},
    {GlyphI_PropClose2, u"", u"maximize", u"remove"},
    {GlyphI_DataBase, u"", u"database", u""},
    {GlyphI_Restart, u"", u"refresh", u"play"},
    {GlyphI_FilterToSelection, u"", u"filter", u"right"},
    {GlyphI_AddServer, u"", u"server", u"add"},
    {GlyphI_DeleteServer, u"", u"server", u"delete"},
    {GlyphI_Locate, u"", u"target", u"search"},
};

// No row here names a theme icon, so these pictures do not change with the desktop theme. Rows
// with a plain number sit beside rows with an enumerator; should both have the same value, the
// upper row wins. A row holds a single badge, so two marks at once need a drawing of their own:
// I_LocHasADC uses "doc", I_LocHasINV uses "meas" and I_LocHasINVADC uses "docmeas". Several
// indexes may share one picture: PR_DataSource, 25 and 484 all show the plain database.
const TBorlexPicture PropPictures[] = {
    {PR_Empty, u"", u"none", u""},
    {PR_TreeLine, u"", u"tree", u""},
    {PR_SondSerie, u"", u"sequence", u""},
    {PR_Borehole, u"", u"borehole", u""},
    {PR_AcrobatDocDB, u"", u"pdf", u""},
    {PR_ActLayer, u"", u"layers", u"check"},
    {PR_BorlexLogo, u"", u"home", u""},
    {PR_BorlexLogoAndCD, u"", u"home", u"star"},
    {PR_Close, u"", u"cross", u""},
    {PR_CompareAllDiffs, u"", u"sync", u"search"},
    {PR_Hammer, u"", u"hammer", u""},
    {PR_TextParams, u"", u"text", u"gear"},
    {PR_CompareAllElements, u"", u"sync", u"view"},
    {PR_CompareDiffElements, u"", u"sync", u"edit"},
    {PR_CompareDiffOrder, u"", u"sortaz", u""},
    {PR_CompareNewElements, u"", u"sync", u"add"},
    {PR_CrossSection, u"", u"section", u""},
    {PR_DataSeq, u"", u"sequence", u""},
    {PR_DataSource, u"", u"database", u""},
    {PR_Databases, u"", u"server", u""},
    {PR_Datentyp, u"", u"datatype", u""},
    {PR_Dictionary, u"", u"dictionary", u""},
    {PR_DocManager, u"", u"document", u"gear"},
    {PR_SignLevel, u"", u"pattern", u"up"},
    {PR_DuplicateQuery, u"", u"query", u"copy"},
    {PR_Equal, u"", u"check", u""},
    {PR_Eye, u"", u"eye", u""},
    {PR_Filter, u"", u"filter", u""},
    {PR_Folder, u"", u"folder", u""},
    {PR_GrafikExportImport, u"", u"graphic", u"export"},
    {PR_GrainConfig, u"", u"grain", u""},
    {PR_GraphicMain, u"", u"graphic", u""},
    {PR_Info, u"", u"info", u""},
    {PR_InputMask, u"", u"mask", u""},
    {PR_LaborKolben, u"", u"sample", u""},
    {PR_Layer, u"", u"layers", u""},
    {PR_LayoutReport, u"", u"page", u""},
    {PR_LocType, u"", u"objecttype", u""},
    {PR_LocTypes, u"", u"objecttype", u"copy"},
    {PR_Locations, u"", u"group", u""},
    {PR_Mail, u"", u"mail", u""},
    {PR_Minus, u"", u"minus", u""},
    {PR_MultiInv, u"", u"well", u"copy"},
    {PR_NotEqualRed, u"", u"missing", u""},
    {PR_Objektgroup, u"", u"group", u""},
    {PR_OnlineUpdate, u"", u"download", u""},
    {PR_Pages, u"", u"paper", u""},
    {PR_Papierkorb, u"", u"trash", u""},
    {PR_PasswordEdit, u"", u"key", u"edit"},
    {PR_PlusBlue, u"", u"plus", u""},
    {PR_PrevArrow, u"", u"left", u""},
    {PR_Preview, u"", u"preview", u""},
    {PR_Printer, u"", u"printer", u""},
    {PR_Project, u"", u"project", u""},
    {PR_ProjectAddObjects, u"", u"project", u"import"},
    {PR_ProjectCopy, u"", u"project", u"copy"},
    {PR_ProjectCopyAll, u"", u"database", u"copy"},
    {PR_ProjectOpen, u"", u"project", u"open"},
    {PR_Piezo, u"", u"well", u""},
    {PR_Publication, u"", u"publication", u""},
    {PR_QueryMissing, u"", u"missing", u""},
    {PR_RectangleBlue, u"", u"rectangle", u""},
    {PR_Refresh, u"", u"refresh", u""},
    {PR_Report, u"", u"document", u""},
    {PR_SVQuery, u"", u"layers", u"search"},
    {PR_Selector, u"", u"filter", u"check"},
    {PR_Selectors, u"", u"filter", u"copy"},
    {PR_Query, u"", u"query", u""},
    {PR_Sign, u"", u"pattern", u""},
    {PR_Signature, u"", u"pattern", u"view"},
    {PR_SingleLoc, u"", u"borehole", u""},
    {PR_SitePlanFrame, u"", u"siteplan", u""},
    {PR_SymbolDef, u"", u"symbol", u""},
    {PR_Symboltype, u"", u"symbol", u"copy"},
    {PR_User, u"", u"user", u""},
    {PR_SingleInv, u"", u"well", u"view"},
    {PR_World, u"", u"earth", u""},
    {PR_XML, u"", u"xml", u""},
    {PR_XMLs, u"", u"xml", u"copy"},
    {PR_ZauberParameter, u"", u"wand", u"gear"},
    {PR_Zauberstab, u"", u"wand", u""},
    {PR_Zirkel, u"", u"distance", u""},
    {PR_DatTypes, u"", u"datatype", u"copy"},
    {PR_WDChartSerie, u"", u"chart", u""},
    {PR_LocationDuplicate, u"", u"borehole", u"copy"},
    {PR_ImportExport, u"", u"import", u"export"},
    {PR_Dictionaries, u"", u"dictionary", u"copy"},
    {PR_COMPlugin, u"", u"plugin", u""},
    {PR_EMail, u"", u"mail", u""},
    {PR_PortalServer, u"", u"web", u""},
    {PR_CurveType, u"", u"interpolate", u""},
    {PR_Users, u"", u"user", u"copy"},
    {PR_LayerProperties, u"", u"layers", u"gear"},
    {PR_MagGlass, u"", u"search", u""},
    {I_ADCDBOpen, u"", u"archive", u"open"},
    {I_ADCNULL, u"", u"archive", u""},
    {I_CDRom, u"", u"archive", u"star"},
    {I_ConfigLocQuery, u"", u"query", u"gear"},
    {I_ConfigMesQuery, u"", u"query", u"meas"},
    {I_ExtObj, u"", u"group", u"view"},
    {I_ExtObjGroup, u"", u"group", u"star"},
    {I_ExtObjGroups, u"", u"group", u"copy"},
    {I_ExtObjSingle, u"", u"borehole", u"view"},
    {I_Floppy, u"", u"save", u""},
    {I_InvHasADC, u"", u"well", u"doc"},
    {I_InvHasINV, u"", u"well", u"meas"},
    {I_InvHasINVADC, u"", u"well", u"docmeas"},
    {I_InvNoINVADC, u"", u"well", u""},
    {I_InvTypes, u"", u"well", u"copy"},
    {I_LocHasADC, u"", u"borehole", u"doc"},
    {I_LocHasINV, u"", u"borehole", u"meas"},
    {I_LocHasINVADC, u"", u"borehole", u"docmeas"},
    {I_LocNoINVADC, u"", u"borehole", u""},
    {I_LocTypes, u"", u"objecttype", u"search"},
    {I_SysGroup, u"", u"group", u"gear"},
    {I_SysQuery, u"", u"query", u"lock"},
    {I_INVLink, u"", u"well", u"right"},
    {25, u"", u"database", u""},
    {237, u"", u"database", u"open"},
    {190, u"", u"server", u""},
    {223, u"", u"server", u"open"},
    {484, u"", u"database", u""},
    {485, u"", u"database", u"open"},
    // The main window's File and Info menus: help, unit systems, exit, the SQL protocol, the
    // language (automatic) and the flags of the user languages.
    {163, u"", u"database", u"play"},
    {177, u"", u"help", u""},
    {205, u"", u"ruler", u""},
    {256, u"", u"cross", u""},
    {369, u"", u"language", u""},
    {370, u"", u"flag-de", u""},
    {371, u"", u"flag-en", u""},
    {372, u"", u"flag-fr", u""},
    {373, u"", u"flag-ru", u""},
    {383, u"", u"flag-it", u""},
    {465, u"", u"flag-tr", u""},
    {466, u"", u"flag-es", u""},
    {473, u"", u"flag-nl", u""},
    {474, u"", u"flag-pl", u""},
    {475, u"", u"flag-pt", u""},
    {501, u"", u"flag-se", u""},
    // The kinds of events of a measurement check: acceptable, information, warning, alarm.
    {364, u"", u"check", u""},
    {406, u"", u"info", u""},
    {420, u"", u"missing", u""},
    {442, u"", u"stop", u""},
    // The XML transform kinds without a picture of their own elsewhere: the common parent node of
    // a code tree and the coordinate transformation.
    {127, u"", u"tree", u"search"},
    {350, u"", u"target", u"refresh"},
    // The nodes of an XML template: without computation, with one, standing for many.
    {274, u"", u"page", u""},
    {427, u"", u"page", u"gear"},
    {428, u"", u"page", u"copy"},
};

// The indexes 0 to 5 are written as numbers and belong to this list alone: 2 is the pencil here,
// whatever 2 means in another list. Neither theme names nor badges are used, so each picture is a
// single drawing from the program's resources. Index 6 or above has no row and therefore gives no
// picture.
const TBorlexPicture SmallGlyphPictures[] = {
    {0, u"", u"plus", u""},
    {1, u"", u"cross", u""},
    {2, u"", u"pencil", u""},
    {3, u"", u"up", u""},
    {4, u"", u"down", u""},
    {5, u"", u"check", u""},
};

// Only the calculator asks the desktop theme first; the other two come straight from the program's
// drawings. The dictionary button is built from the same "dictionary" subject as the dictionary
// commands, with the "search" badge on top, so a change to dictionary.svg shows in all of those
// places.
const TBorlexPicture EditButtonPictures[] = {
    {btglyph_Dictionar, u"", u"dictionary", u"search"},
    {btglyph_3Dots, u"", u"more", u""},
    {btglyph_Calc, u"accessories-calculator", u"calculator", u""},
};
// clang-format on

template <size_t N> const TBorlexPicture* Find(const TBorlexPicture (&table)[N], int index)
{
    // A linear search from the top, so the first of several rows with the same index is used and
    // later ones are never reached. The array is taken by reference, which lets the compiler
    // deduce its length N: rows can be added to a table without keeping a count anywhere.
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [index](const TBorlexPicture& entry) { return entry.Index == index; });
    // The end pointer lies one past the last row and must not be read, so it is turned into a null
    // pointer that callers can test. Otherwise the result points into the constant table itself:
    // it stays valid while the program runs, and nobody has to free it.
    return found == std::end(table) ? nullptr : found;
}

// A picture of the program's own: the subject's drawing over the whole square, the badge's over its
// lower right (the badges are drawn in place).
QImage OwnPicture(const TBorlexPicture& picture, QSize size)
{
    // The drawings below are read from Qt resource paths starting with ":/pictures/", so this call
    // has to stay ahead of the first QSvgRenderer. It runs for every picture drawn.
    BorlexInitImageResources();
    // The premultiplied format is the one QPainter blends into most directly, which suits laying a
    // badge with soft edges over a subject. Greyed converts away from it before it works on single
    // pixels.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents. Without this fill, stray pixels would show wherever
    // neither the subject nor the badge paints, and a "none" picture would be pure noise.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Both drawings are stretched to this rectangle, which is the whole image whatever its shape.
    // With 16 x 16 or 48 x 48 the proportions are kept; a size such as 36 x 18 would squash the
    // picture to half its height.
    const QRectF square = QRectF(QPointF(0, 0), QSizeF(size));
    const QString subject = QString::fromUtf16(picture.Subject);
    // "none" is a reserved subject, not a file name: the drawing is skipped and the image stays
    // transparent. Rows such as MI_Empty and PR_Empty use it to give a blank picture of the full
    // size, which differs from an index without a row, where there is no picture at all.
    if (subject != u"none"_s) {
        // The table name becomes the file name unchanged, so "flag-de" reads
        // ":/pictures/flag-de.svg". A misspelt subject does not stop the program: a QSvgRenderer
        // that could not load its file is invalid and paints nothing, so the only sign in the
        // picture is the gap.
        QSvgRenderer drawing(u":/pictures/"_s + subject + u".svg"_s);
        drawing.render(&painter, square);
    }
    const QString badge = QString::fromUtf16(picture.Badge);
    // The badge comes after the subject because later painting covers earlier painting; in the
    // reverse order the subject could hide it. For MI_ProjektCreate, project.svg is drawn first
    // and badge-add.svg over it. An empty badge must be skipped, since it would otherwise look for
    // a file named "badge-.svg".
    if (!badge.isEmpty()) {
        QSvgRenderer drawing(u":/pictures/badge-"_s + badge + u".svg"_s);
        // The badge gets the same full rectangle as the subject, not a corner of it. Its place and
        // its size relative to the subject are thus fixed inside the badge's own SVG file and
        // scale along with the picture.
        drawing.render(&painter, square);
    }
    // The painter still refers to the image at this point. Ending it here completes the drawing
    // and releases the image before it is handed to the caller.
    painter.end();
    return image;
}

// What a disabled control shows: the picture in grey, faded.
QImage Greyed(QImage image)
{
    // The loop needs colours that are independent of alpha. In the premultiplied format a colour
    // channel may not exceed its alpha, and the values written below would break that: a grey of
    // 128 or more beside an alpha of at most 102. The conversion also gives this function pixels
    // of its own, so the caller's image keeps its colours.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        // ARGB32 stores one 32-bit value per pixel, which is what allows a row to be read as QRgb.
        // Another format in the conversion above would make this cast wrong. Each row is fetched
        // separately, so the loop does not depend on how the rows follow each other in memory.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Maps the brightness 0 to 255 onto the lighter half, 128 to 255, so that dark lines
            // lose their contrast. Black gives 128, white gives 128 + 127 = 255, and pure red,
            // whose qGray is 87, gives 128 + 43 = 171. The sum cannot exceed 255.
            const int grey = 128 + qGray(line[x]) / 2;
            // The opacity drops to two fifths: 255 becomes 102, a soft edge of 128 becomes 51, and
            // transparent pixels stay at 0, so the outline is kept. The multiplication must come
            // first, because 2 / 5 on its own is 0 in integer arithmetic and would make the whole
            // picture vanish.
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 2 / 5);
        }
    }
    return image;
}

} // namespace BorlexPicturesDetail

// An index has a meaning only together with its list, so both are needed to name a picture. The
// result is null when the list has no row for the index, and callers must test for that before
// they use it. The row belongs to the table and must not be deleted.
const TBorlexPicture* FindBorlexPicture(TBorlexPictureList list, int index)
{
    using namespace BorlexPicturesDetail;
    // Each table is an array type of its own length, so Find is instantiated for each one and the
    // choice has to be made by cases rather than by a common pointer. There is no default label,
    // which lets a compiler warn when an enumerator is added to TBorlexPictureList without a case
    // here.
    switch (list) {
    case TBorlexPictureList::Methods:
        return Find(MethodPictures, index);
    case TBorlexPictureList::Glyphs:
        return Find(GlyphPictures, index);
    case TBorlexPictureList::Props:
        return Find(PropPictures, index);
    case TBorlexPictureList::SmallGlyphs:
        return Find(SmallGlyphPictures, index);
    case TBorlexPictureList::EditButtons:
        return Find(EditButtonPictures, index);
    }
    // Reached only with a value that matches none of the cases, for example a number cast to the
    // enumeration. It is then treated like an unknown index; without this line the function would
    // end with no return value, which is undefined behaviour.
    return nullptr;
}

// Tries the theme icon and falls back to the own drawing, so a picture comes out even on a desktop
// without an icon theme. The own drawing has exactly the given size. A theme icon that is not
// square can come out smaller in one direction, so callers should not take the size of the result
// for granted.
QPixmap RenderBorlexPicture(const TBorlexPicture& picture, QSize size, bool disabled)
{
    using namespace BorlexPicturesDetail;
    const QString themeName = QString::fromUtf16(picture.ThemeName);
    // The empty name is tested first, so rows without a theme name go straight to the own drawing.
    // The question to the theme is needed because QIcon::fromTheme gives an empty icon for an
    // unknown name.
    if (!themeName.isEmpty() && QIcon::hasThemeIcon(themeName)) {
        // The disabled look of a theme icon is left to QIcon, while own drawings go through
        // Greyed. Disabled pictures from the two sources can therefore differ in tone when they
        // stand side by side.
        const QPixmap themed =
            QIcon::fromTheme(themeName).pixmap(size, disabled ? QIcon::Disabled : QIcon::Normal);
        // QIcon may deliver another size than the one asked for, since it does not enlarge a small
        // pixmap by itself. It is then fitted into the size with its proportions kept: for 48 x
        // 48, a 22 x 22 icon becomes 48 x 48 and a 32 x 24 icon becomes 48 x 36. A theme icon that
        // yields no pixmap falls through to the own drawing.
        if (!themed.isNull())
            return themed.size() == size ? themed
                                         : themed.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    const QImage own = OwnPicture(picture, size);
    // The greying works on the QImage because single pixels can be reached there; the change to a
    // pixmap comes last.
    return QPixmap::fromImage(disabled ? Greyed(own) : own);
}

// Draws one picture at one size and in one state, for callers that need a pixmap rather than an
// icon. The SVG files are read and rendered again on each call that ends in an own drawing, so
// code that paints often should hold on to the result.
QPixmap BorlexListPicture(TBorlexPictureList list, int index, QSize size, bool disabled)
{
    const TBorlexPicture* picture = FindBorlexPicture(list, index);
    // A null pixmap means that the list has no row for the index, and isNull() tells it apart from
    // the blank picture of a "none" row, which has a size and is merely transparent. The row must
    // be tested before it is dereferenced for the drawing.
    return picture ? RenderBorlexPicture(*picture, size, disabled) : QPixmap();
}

// Builds an icon from ready pixmaps, three sizes in two states, six in all. They are rendered here
// and not when the icon is shown, so an icon already built keeps its look after a change of the
// desktop theme and has to be fetched again to follow it.
QIcon BorlexListIcon(TBorlexPictureList list, int index)
{
    const TBorlexPicture* picture = FindBorlexPicture(list, index);
    QIcon icon;
    // Rendering each size from its source keeps lines sharper than shrinking one large pixmap.
    // QIcon picks the best match for a request and does not enlarge: a view that asks for 48 x 48
    // gets the 32 x 32 picture.
    for (const int size : {16, 24, 32}) {
        // The row does not change between sizes, so an unknown index leaves the loop on its first
        // pass. The icon then holds no pixmap and its isNull() is true.
        if (!picture)
            break;
        icon.addPixmap(RenderBorlexPicture(*picture, QSize(size, size), false), QIcon::Normal);
        // With a disabled pixmap of its own, the icon shows the same grey as BorlexListPicture
        // does for a disabled picture. If it were left out, QIcon would derive one from the normal
        // pixmap through the widget style.
        icon.addPixmap(RenderBorlexPicture(*picture, QSize(size, size), true), QIcon::Disabled);
    }
    return icon;
}
