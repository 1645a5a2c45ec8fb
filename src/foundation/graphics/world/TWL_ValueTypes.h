#pragma once

// The small value types that drawing and editing calls of the graphics pass around.

#include "foundation/util/TW_Geometry.h"

#include <QString>

#include <cstdint>

class TW_Borlex;

enum TWL_DrawFillOption : uint8_t
{
    WLDT_BackFill,
    WLDT_OutLine,
    WLDT_ForceClosePoly,
    WLDT_ForceOpenPoly,
};
// A set of fill options, bit n for the option of ordinal n.
using TWL_DrawFillOptions = uint8_t;
constexpr TWL_DrawFillOptions DrawFillOptionBit(TWL_DrawFillOption option)
{
    return static_cast<TWL_DrawFillOptions>(1u << option);
}

// The pass of a rubber-band drawing.
enum TWL_FaxMode : uint8_t
{
    fm_erase,
    fm_draw,
};

// What a right click on an element offers.
struct TWL_RightInfo
{
    int32_t RightIParam = -1;
    QString RightDParam;
    TWRect RightRect;
    TW_Borlex* RightElement = nullptr;
};

// Which edges of a rectangle take part in alignment.
struct TWL_PositionAlignEdges
{
    TWRect Edges;
    bool EdgeLeft = false;
    bool EdgeTop = false;
    bool EdgeRight = false;
    bool EdgeBottom = false;
};

// A problem and its remedy as text numbers (0: none), or as texts, which win when not empty.
struct TWL_ProblemInfo
{
    uint16_t TheProblem = 0;
    uint16_t TheLoesung = 0;
    QString TheProblemStr;
    QString TheLoesungStr;
};

// A page size in world units with its paper-format code and orientation.
struct TWL_PageParams
{
    uint8_t PageFormat = 0;
    uint8_t PageOrient = 0;
    int32_t PageFX = 0;
    int32_t PageFY = 0;
};

enum TExportFileType : uint8_t
{
    eft_WMF,
    eft_EMF,
    eft_DXF,
    eft_BMP,
    eft_JPG,
    eft_PNG,
    eft_PDF,
};

struct TWL_ExportParams
{
    TExportFileType FileType = eft_WMF;
    int32_t CurMaxSize = 0;
    int32_t PortalResolution = -1;
    int32_t DPI = 300;
    int32_t MaxRes = 1000;
    uint8_t ColRes = 4;
    // JPEG quality.
    int32_t JPGCom = 75;
};

// The process-wide default export parameters.
inline TWL_ExportParams DefaultExportParams()
{
    return TWL_ExportParams();
}

enum TWL_ObjPType : uint8_t
{
    PPT_Curs,
    PPT_Line,
    PPT_Rect,
    PPT_Circ,
};

// The position point of the element being edited: page values (1) and world values (W), first
// point and second point or size, and the rectangles of the position feedback.
struct TWL_ObjPKoord
{
    TWL_ObjPType ObjPointType = PPT_Curs;
    int32_t ObjPointX1 = 0;
    int32_t ObjPointY1 = 0;
    int32_t ObjPointX2 = 0;
    int32_t ObjPointY2 = 0;
    double ObjPointWX1 = 0;
    double ObjPointWY1 = 0;
    double ObjPointWX2 = 0;
    double ObjPointWY2 = 0;
    uint8_t ObjFixed = 0;
    uint8_t ChangeStatus = 0;
    int32_t OldNewPointX1 = 0;
    int32_t OldNewPointY1 = 0;
    int32_t OldNewPointX2 = 0;
    int32_t OldNewPointY2 = 0;
    int32_t NewPointX1 = 0;
    int32_t NewPointY1 = 0;
    int32_t NewPointX2 = 0;
    int32_t NewPointY2 = 0;
};

// Connection of a single-object frame.
enum TWL_SFrameConType : uint8_t
{
    WLSCon_Empty,
    WLSCon_Data,
    WLSCon_Link,
    WLSCon_Project,
    WLSCon_Database,
};

// Connection of a multi-object frame.
enum TWL_MFrameConType : uint8_t
{
    WLMCon_ResultObjects,
    WLMCon_Project,
    WLMCon_Database,
};

enum TWLinkType : uint8_t
{
    glinkt_None,
    glinkt_GetPortalPage,
    glinkt_GoToPage,
    glinkt_GoToURL,
    glinkt_GetPortalReport,
    glinkt_ShowDocument,
    glinkt_GetPortalData,
};

enum TChangeFileFormatTo : uint8_t
{
    SaveTo_SaveOriginal,
    SaveTo_LayoutList,
    SaveTo_Grafik,
    SaveTo_Layout,
};

enum TBorlexPortalImageType : uint8_t
{
    wpimt_png,
    wpimt_jpg,
};

// What reading an ungenerate polyline text found.
struct TWLU_UngResult
{
    double MinX = 0;
    double MaxX = 0;
    double MinY = 0;
    double MaxY = 0;
    bool OverMaxPP = false;
    bool HasCoordErr = false;
    bool HasSignDefs = false;
    int32_t PolyC = 0;
    int32_t PntC = 0;
};
