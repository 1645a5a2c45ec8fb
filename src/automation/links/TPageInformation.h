#pragma once

#include <QString>

#include <cstdint>

// The page output in progress, kept by the graphic document and the quick-layout printing.
struct TPageInformation
{
    bool IsTiledQuickLayout = false;
    int32_t LinkMapItemsPageNumber = 0;
    QString PortalServiceQuery;
    // The page being output and the number of pages.
    int32_t PageCount = 0;
    int32_t CurrentPage = 0;
    int32_t Tiled_SingleFrameCount = 0;
    int32_t Tiled_WOMObjectCount = 0;
    int32_t Tiled_ObjectStartIndex = 0;
    int32_t Tiled_MaxPageCount = 0;
    int32_t Tiled_CurrentPage = 0;
    int32_t QVPrint_CheckedWOMObjects = 0;
    int32_t QVPrint_ValidWOMObjects = 0;
    int32_t QVPrint_FirstValidWOMObject = 0;
};
