#pragma once

#include <cstdint>

// The enumerations of the cross section, each stored as a byte with these numbers. A stored byte
// beyond the members reads as the first member; the byte itself stays as it was read, so that a
// file written back keeps it.

// What changed, as the tools, the pages and the section itself tell the rebuild.
enum class TSectionObjectsChangeFlag : uint8_t
{
    socfl_SectionStart,
    socfl_RecalcAllObjects,
    socfl_NewObject,
    socfl_DeleteObject,
    socfl_ScenesChanged,
    socfl_ScenesLoaded,
    socfl_SceneObjectsChanged,
    socfl_DimensionChanged,
    socfl_BreakOff,
    socfl_RefreshObjectData,
};

// How the stored coordinates of the objects become the ones the section works with.
enum class TCoordinateHandlingMode : uint8_t
{
    chm_None,
    chm_Meridian6,
    chm_Meridian9,
    chm_Meridian12,
    chm_Meridian15,
    chm_UseEPSG,
};

// How an object lies on the section line.
enum class TSectionPositionType : uint8_t
{
    spt_none,
    spt_direct,
    spt_projection,
};

// Where an object stands among the positioned ones, along the line.
enum class TSectionObjectHorPosition : uint8_t
{
    sohp_left,
    sohp_middle,
    sohp_right,
    sohp_none,
};

// Which objects show a scene.
enum class TSectionSceneObjectsType : uint8_t
{
    ssot_user,
    ssot_left,
    ssot_right,
};

// Whether a section-wide element stands above or below the drawing.
enum class TSectionSceneYPosition : uint8_t
{
    ssyp_top,
    ssyp_bottom,
};

// How the ground-level line runs: through the objects' ground-level points.
enum class TSectionGroundLevelType : uint8_t
{
    secglt_objectpoints,
};

// The member of a stored byte: the first member for a byte beyond the last one.
template <class TEnum> TEnum SectionEnumOf(uint8_t stored, TEnum last)
{
    return stored <= static_cast<uint8_t>(last) ? static_cast<TEnum>(stored) : static_cast<TEnum>(0);
}

// The answers of the projection check of a section page.
enum TSectionProjectionCheck : uint8_t
{
    // The page's projection was set from the left-most frame.
    spc_Adjusted = 0,
    // No element list or page, or no object frame on the page.
    spc_NoFrame = 1,
    // The left-most frame has no elevation.
    spc_NoElevation = 2,
    // That frame holds no log element.
    spc_NoLog = 3,
    // Its object is none of the section's.
    spc_NoSectionObject = 4,
};

// The mouse modes of the section's overview map, in this order; the map's zoom tests only ZoomIn.
enum class TSectionMapToolType : uint8_t
{
    Zeiger = 0,
    ZoomIn = 1,
    ZoomOut = 2,
    Pan = 3,
    DrawLine = 4,
    DrawPrj = 5,
};

// The position and largest position of one scroll bar of the overview map.
struct TSectionMapScroll
{
    int32_t Position = 0;
    int32_t Maximum = 0;
};
