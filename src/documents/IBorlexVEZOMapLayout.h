#pragma once

#include "foundation/graphics/world/TWO_System.h"
#include "foundation/util/TW_Geometry.h"

#include <QString>

#include <cstdint>
#include <vector>

class TW_Borlex;
class TWO_DeviceContext;
struct TWL_DrawOptions;

// A linked object of a map in a layout: its point in map units and the texts of its portal link.
struct TSimpleLink
{
    double X = 0.0;
    double Y = 0.0;
    QString URL;
    QString WebAction;
    QString HREF;
};

// The north arrow of a map layout (layout units; Angle in degrees).
struct TVEZONorthArrow
{
    bool Drawn = false;
    int32_t XPos = 0;
    int32_t YPos = 0;
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    double Angle = 0.0;
};

// The extent of a map layout: the map's centre may come from the object's data.
struct TVEZOMapLayoutExtent
{
    bool UseUserCenter = false;
    QString XCoordMacro;
    QString YCoordMacro;
    double CenterX = 0.0;
    double CenterY = 0.0;
};

// What the drawing of a map asks of the map-layout element it is placed in: the layout extras of
// the shown map (site-plan frames, north arrow, scale bar, legend, overlays) and, through the
// map placement of the archived map (TADC_VEZOMapInfo), where the scale bar and legend go and
// which extent is shown. The map subsystem's layout class implements it; a child that does not
// is asked nothing and counts as no element.
class IBorlexVEZOMapLayout
{
public:
    IBorlexVEZOMapLayout() = default;
    virtual ~IBorlexVEZOMapLayout() = default;
    IBorlexVEZOMapLayout(const IBorlexVEZOMapLayout&) = delete;
    IBorlexVEZOMapLayout& operator=(const IBorlexVEZOMapLayout&) = delete;

    // --- The placement, in this order (layout units of 0.1 mm from the map rectangle's corner) ---
    virtual bool DrawScalebar() const = 0;
    virtual bool DrawNorthArrow() const = 0;
    virtual int32_t ScalebarX() const = 0;
    virtual int32_t ScalebarY() const = 0;
    // Percent of the width of the map rectangle.
    virtual double ScalebarWidthPercent() const = 0;
    virtual bool DrawLegend() const = 0;
    virtual int32_t LegendX() const = 0;
    virtual int32_t LegendY() const = 0;
    virtual int32_t LegendXWide() const = 0;
    virtual bool UseUserExtent() const = 0;
    virtual bool UseUserCenter() const = 0;
    // Map units.
    virtual TWO_Extent UserExtent() const = 0;
    virtual TWO_Extent UserCenter() const = 0;
    virtual bool RoundMapLimits() const = 0;
    virtual double RoundStep() const = 0;

    // --- The layout extras of the variable picture ---
    virtual TVEZOMapLayoutExtent* VEZO_MapLayoutExtent() = 0;
    virtual TVEZONorthArrow VEZO_NorthArrow() const = 0;
    // The elements of the site-plan frames, the scale bar and the legend for the map rectangle,
    // added to the temporary element list.
    virtual void VEZO_AddMapElements(TW_Borlex& elementList, const TWRect& mapRect) = 0;
    // After the map and its extras: the mini graphics of the map's objects become picture elements
    // of the graphic the element lies in (parentGraphic), placed in the element's rectangle.
    virtual void VEZO_HandleOverlays(TW_Borlex* /*parentGraphic*/, const TWRect& /*elementRect*/,
                                     const TWL_DrawOptions& /*drawOpt*/, const TWO_System& /*world*/,
                                     TW_Borlex* /*parent*/, TWO_DeviceContext* /*drawDC*/)
    {
    }
    // True once the map has been drawn with mini graphics, so that their pictures can be made.
    virtual bool VEZO_HasOverlays() const { return false; }
    // The pictures of the objects of the shown extent that the layout lacks (the user deleted them)
    // are added again; those present stay where the user put them.
    virtual void VEZO_CreateMissingOverlayPictures() {}
    // The centre in VEZO_MapLayoutExtent was changed: the user centre extent moves onto it.
    virtual void VEZO_MapLayoutExtentChanged() {}

    // --- Fitting the shown extent (nothing for a layout without an extent of its own) ---
    // The shown extent fitted to the element's aspect becomes the user centre extent.
    virtual void AdjustUserCenter() {}
    virtual void AdjustUserCenterTo(const TWO_Extent& /*extent*/) {}
    // A user centre extent of the scale number about the present centre.
    virtual void SetCenterScale(double /*scale*/) {}
    // The angle of the north arrow, which the map turns by (degrees).
    virtual void SetNorthArrowAngle(int32_t /*angle*/) {}

    // --- Portal links ---
    // The linked objects of the map's last preparation for a layout (none without links).
    virtual const std::vector<TSimpleLink>& VEZO_SimpleLinks() const
    {
        static const std::vector<TSimpleLink> none;
        return none;
    }
};
