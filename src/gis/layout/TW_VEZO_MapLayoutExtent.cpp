/*
 * Stores two extents of a map, the user's fixed one and the one around a chosen center, with the
 * rounding settings and coordinate macros. The center itself is not a property: it is read from
 * the map info of the owning element, and setting it shifts the stored center extent.
 * AdjustUserCenter fits an extent to the element's proportions, and SetCenterScale rebuilds it
 * from a scale.
 */
#include "gis/layout/TW_VEZO_MapLayoutExtent.h"

#include "documents/TADC_VEZOMapInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_MapLayoutExtent, TW_Borlex)

void TWClass_VEZO_MapLayoutExtent::InitProperties()
{
    TW_Borlex::InitProperties();
    for (uint8_t ident : {PropUserXMin, PropUserYMin, PropUserXMax, PropUserYMax})
        InitProperty<TW_PropertyReal>(ident);
    InitProperty<TW_PropertyByte>(PropUseUserExtent);
    // Rounding is switched on, with a step of 1000, just where the property is reported as new, so
    // a stored "off" is kept.
    if (InitProperty<TW_PropertyByte>(PropRoundMapLimits))
        SetRoundMapLimits(true);
    if (InitProperty<TW_PropertyReal>(PropRoundStep))
        SetRoundStep(1000);
    InitProperty<TW_PropertyByte>(PropKeepScale);
    InitProperty<TW_PropertyByte>(PropUseUserCenter);
    for (uint8_t ident : {PropCenterXMin, PropCenterYMin, PropCenterXMax, PropCenterYMax})
        InitProperty<TW_PropertyReal>(ident);
    InitProperty<TW_PropertyString>(PropXCoordMacro);
    InitProperty<TW_PropertyString>(PropYCoordMacro);
}

QString TWClass_VEZO_MapLayoutExtent::GetUserClassName() const
{
    return LocalizedString(1120) + u"/"_s + LocalizedString(1450);
}

TWO_Extent TWClass_VEZO_MapLayoutExtent::UserExtent() const
{
    return TWO_Extent{GetPVReal(PropUserXMin), GetPVReal(PropUserYMin), GetPVReal(PropUserXMax),
                      GetPVReal(PropUserYMax)};
}

void TWClass_VEZO_MapLayoutExtent::SetUserExtent(const TWO_Extent& extent)
{
    SetPVReal(PropUserXMin, extent.XMin);
    SetPVReal(PropUserYMin, extent.YMin);
    SetPVReal(PropUserXMax, extent.XMax);
    SetPVReal(PropUserYMax, extent.YMax);
}

TWO_Extent TWClass_VEZO_MapLayoutExtent::UserCenterExtent() const
{
    return TWO_Extent{GetPVReal(PropCenterXMin), GetPVReal(PropCenterYMin), GetPVReal(PropCenterXMax),
                      GetPVReal(PropCenterYMax)};
}

void TWClass_VEZO_MapLayoutExtent::SetUserCenterExtent(const TWO_Extent& extent)
{
    SetPVReal(PropCenterXMin, extent.XMin);
    SetPVReal(PropCenterYMin, extent.YMin);
    SetPVReal(PropCenterXMax, extent.XMax);
    SetPVReal(PropCenterYMax, extent.YMax);
}

// The nearest graphic element decides: its answer is returned even if null, and the search does
// not go on to outer elements.
TADC_VEZOMapInfo* TWClass_VEZO_MapLayoutExtent::GetVEZOMapInfo() const
{
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex())
        if (auto* element = dynamic_cast<TWClass_GraphicElementar*>(parent))
            return element->VEZO_GetMapInfo();
    return nullptr;
}

double TWClass_VEZO_MapLayoutExtent::CenterX() const
{
    const TADC_VEZOMapInfo* info = GetVEZOMapInfo();
    return info ? info->GetCenterX() : 0.0;
}

double TWClass_VEZO_MapLayoutExtent::CenterY() const
{
    const TADC_VEZOMapInfo* info = GetVEZOMapInfo();
    return info ? info->GetCenterY() : 0.0;
}

// Moves both limits by the same distance, so the width stays. With a center of 100 and limits 50
// and 150, setting 120 gives d = 20 and limits 70 and 170.
void TWClass_VEZO_MapLayoutExtent::SetCenterX(double x)
{
    // Taken once, before the limits change, so both get the same shift.
    const double d = x - CenterX();
    SetPVReal(PropCenterXMin, GetPVReal(PropCenterXMin) + d);
    SetPVReal(PropCenterXMax, GetPVReal(PropCenterXMax) + d);
}

void TWClass_VEZO_MapLayoutExtent::SetCenterY(double y)
{
    const double d = y - CenterY();
    SetPVReal(PropCenterYMin, GetPVReal(PropCenterYMin) + d);
    SetPVReal(PropCenterYMax, GetPVReal(PropCenterYMax) + d);
}

void TWClass_VEZO_MapLayoutExtent::AdjustUserCenter(const TWO_Extent& extent)
{
    const double g = extent.XMax - extent.XMin;
    const double h = extent.YMax - extent.YMin;
    // An extent without width or height has no proportions and would lead to a division by zero
    // below; the stored values stay as they are.
    if (g == 0 || h == 0)
        return;
    double W = 0;
    double H = 0;
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex()) {
        if (auto* element = dynamic_cast<TWClass_GraphicElementar*>(parent)) {
            if (element->Basic()) {
                W = element->Basic()->XWide();
                H = element->Basic()->YWide();
            }
            break;
        }
    }
    // Stays as given if no element size is known or the proportions already match.
    TWO_Extent fitted = extent;
    if (W > 0 && H > 0) {
        const double o = W / g;
        const double u = H / h;
        // The element is relatively wider than the extent, so X is widened about its middle and Y
        // is kept. For 0 to 100 both ways in a 200 by 100 element, o = 2, u = 1 and half = 100,
        // giving X from -50 to 150. The other branch does the same for Y, so the fitted extent
        // contains the given one.
        if (o > u) {
            const double cx = (extent.XMin + extent.XMax) / 2;
            const double half = (W * h / H) / 2;
            fitted.XMin = cx - half;
            fitted.XMax = cx + half;
        } else if (o < u) {
            const double cy = (extent.YMin + extent.YMax) / 2;
            const double half = (g * H / W) / 2;
            fitted.YMin = cy - half;
            fitted.YMax = cy + half;
        }
    }
    SetUserCenterExtent(fitted);
}

void TWClass_VEZO_MapLayoutExtent::AdjustUserCenter()
{
    if (const TADC_VEZOMapInfo* info = GetVEZOMapInfo())
        AdjustUserCenter(info->DisplayExtent());
}

void TWClass_VEZO_MapLayoutExtent::SetCenterScale(double scale)
{
    const TADC_VEZOMapInfo* info = GetVEZOMapInfo();
    if (scale == 0 || !info)
        return;
    const double w = static_cast<double>(info->MapLayoutRect.Right) - info->MapLayoutRect.Left;
    const double h = static_cast<double>(info->MapLayoutRect.Bottom) - info->MapLayoutRect.Top;
    // Half the width the map covers at this scale: a scale of 5000 and a rectangle 2000 wide give
    // 5000 * 2000 / 10000 / 2 = 500, so 1000 map units in all.
    const double a = scale * w / 10000 / 2;
    const double b = scale * h / 10000 / 2;
    // Both centers are read before the first write, so the four new limits rest on the same state.
    const double cx = CenterX();
    const double cy = CenterY();
    SetPVReal(PropCenterXMin, cx - a);
    SetPVReal(PropCenterXMax, cx + a);
    SetPVReal(PropCenterYMin, cy - b);
    SetPVReal(PropCenterYMax, cy + b);
}
