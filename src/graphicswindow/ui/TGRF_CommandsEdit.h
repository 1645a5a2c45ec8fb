#pragma once

#include "graphicswindow/ui/TGRF_Commands.h"

#include <cstdint>
#include <vector>

// The editing, view, tool, arrangement, options and Extras commands of the graphics window.
struct TGRF_EditCommands
{
    static constexpr int32_t CmdEditBack = 105;
    static constexpr int32_t CmdEditRecall = 106;
    static constexpr int32_t CmdEditCut = 107;
    static constexpr int32_t CmdEditCopy = 108;
    static constexpr int32_t CmdEditCopyAll = 109;
    static constexpr int32_t CmdEditPaste = 110;
    static constexpr int32_t CmdEditDelete = 111;
    static constexpr int32_t CmdEditDuplicate = 112;
    static constexpr int32_t CmdEditSelAll = 113;
    static constexpr int32_t CmdEditSelEqual = 114;
    static constexpr int32_t CmdEditObjParams = 115;
    static constexpr int32_t CmdCreateGroup = 201;
    static constexpr int32_t CmdDeleteGroup = 202;
    static constexpr int32_t CmdJoinGroup = 203;
    static constexpr int32_t CmdArangeForward = 206;
    static constexpr int32_t CmdArangeBackward = 207;
    static constexpr int32_t CmdFix = 208;
    static constexpr int32_t CmdUnFix = 209;
    static constexpr int32_t CmdSelectLayer = 210;
    static constexpr int32_t CmdArangeNN = 212;
    static constexpr int32_t CmdOptSnap = 213;
    static constexpr int32_t CmdOptPrj = 214;
    static constexpr int32_t CmdOptLay = 215;
    static constexpr int32_t CmdOptPP = 216;
    static constexpr int32_t CmdOptVSnap = 217;
    static constexpr int32_t CmdOptVPrj = 218;
    static constexpr int32_t CmdOptEnv = 219;
    static constexpr int32_t CmdZoomIn = 224;
    static constexpr int32_t CmdZoomOut = 225;
    static constexpr int32_t CmdZoomPage = 226;
    static constexpr int32_t CmdPan = 227;
    static constexpr int32_t CmdViewPal = 230;
    static constexpr int32_t CmdSection = 231;
    static constexpr int32_t CmdEditWLLConfig = 232;
    static constexpr int32_t CmdSigDef = 241;
    static constexpr int32_t CmdViewPrev = 242;
    static constexpr int32_t CmdViewNext = 243;
    static constexpr int32_t CmdGeoProfil = 908;
    static constexpr int32_t CmdLageplan = 909;
    static constexpr int32_t CmdAttribute = 910;
    static constexpr int32_t CmdPrintReport = 1009;
    static constexpr int32_t CmdFileExport = 1010;
    static constexpr int32_t CmdFileExportImage = 1012;
    static constexpr int32_t CMDFileExportPoly = 1013;
    static constexpr int32_t CmdFileExportReport = 1014;
    static constexpr int32_t CmdFileImport = 1015;
    static constexpr int32_t CmdFileImportPoly = 1016;
    static constexpr int32_t CmdFileImportGOK = 1017;
    static constexpr int32_t CmdToolConfig = 1020;
    static constexpr int32_t CmdArrow = 1051;
    static constexpr int32_t CmdPolyEdit = 1054;
    static constexpr int32_t CmdLastTool = 1074;

    // The tool group of a tool button (1 drawing tools, 2 frames and elements, 3 zoom and pan, 4
    // the section tool alone);
    // 0 for a number that is no tool button.
    static int ToolGroup(int32_t number);
    // The surface tool a tool button chooses; -1 for none.
    static int32_t SurfaceTool(int32_t number);
    // Menu items whose check mark follows a switch.
    static bool Checkable(int32_t number);
};

namespace TGRFCommandsDetail {
// Appends the rows of the edit, view, tool, arrangement, options and Extras commands.
void AddEditCommands(std::vector<TGRF_Command>& table);
} // namespace TGRFCommandsDetail
