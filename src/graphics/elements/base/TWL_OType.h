#pragma once

#include <bitset>
#include <cstdint>

// The kind of a graphic element (stored as a Word16) and the editor's tools, by their stored
// numbers. Kinds are added here as their elements are built.
enum TWL_OType : uint16_t
{
    WLOT_Null = 0,
    WLOT_ZoomIn = 1,
    WLOT_GraphicBasic = 3,
    WLOT_PolyEdit = 12,
    WLOT_DrawLog = 14,
    WLOT_DrawWell = 15,
    WLOT_DrawDepthScale = 16,
    WLOT_DrawGWater = 17,
    WLOT_DrawSamples = 18,
    WLOT_DrawVarText = 19,
    WLOT_GraphicGroup = 20,
    WLOT_DrawRectangle = 21,
    WLOT_DrawEllipse = 22,
    WLOT_DrawCircle = 23,
    WLOT_DrawText = 24,
    WLOT_DrawLine = 25,
    WLOT_DrawPolyLine = 26,
    WLOT_DrawPicture = 27,
    WLOT_SObjectFrame = 28,
    WLOT_DrawDataSequence = 35,
    WLOT_DrawSymbol = 38,
    WLOT_DrawSymbolLog = 39,
    WLOT_DrawVarPicture = 41,
    WLOT_DrawWDChart = 43,
    WLOT_DrawReport = 45,
    WLOT_DrawSectionHorScale = 46,
    WLOT_MObjectFrame = 48,
    WLOT_SectionTool = 49,
    WLOT_DrawGraphicLegend = 50,
    WLOT_PenTool = 51,
    WLOT_SitePlan = 52,
    WLOT_DrawSectionObjectInfo = 53,
};

// A set of kinds: members 0 to 55 (a kind above 55 is never in a set).
using TWL_OTypes = std::bitset<56>;

// The kinds that can be the calculation master of an object frame.
constexpr bool IsMasterElementType(uint16_t kind)
{
    return kind == WLOT_DrawLog || kind == WLOT_DrawWell || kind == WLOT_DrawSamples ||
           kind == WLOT_DrawDataSequence;
}

// What changed in a child of a group.
enum TWL_PUType : uint8_t
{
    WLPU_Delete,
    WLPU_Text,
    WLPU_Move,
    WLPU_Master,
    WLPU_NoMaster,
};
