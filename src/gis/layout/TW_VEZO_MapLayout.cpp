/*
 * Creates the parts of a map placement as child objects and answers the map's questions by
 * forwarding to the part concerned, with a fallback where that part is absent. The owning picture
 * element is found by walking up the parents; from it come the map info, the layer and the portal
 * setting. VEZO_AddMapElements turns the frames, the scale bar and the legend into entries of an
 * element list. The center is edited through a mirror structure: VEZO_MapLayoutExtent fills it,
 * and VEZO_MapLayoutExtentChanged carries changes back.
 */
#include "gis/layout/TW_VEZO_MapLayout.h"
#include "gis/layout/TW_VEZO_OverlayManager.h"

#include "gis/layout/TW_VEZO_MapLayoutExtent.h"
#include "gis/layout/TW_VEZO_MapLegend.h"
#include "gis/layout/TW_VEZO_MapNorthArrow.h"
#include "gis/layout/TW_VEZO_MapScaleBar.h"
#include "gis/query/TW_VEZO_MapObjectLinks.h"

#include "documents/TADC_VEZOMapInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "sections/siteplan/TW_SitePlanFrame.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_MapLayout, TW_Borlex)

namespace TWVEZOMapLayoutDetail {

// Classes of other subsystems not built yet: kept as read.
constexpr uint16_t SitePlanFramesClass = 781;
// The overlay manager, by its number, so that a registry holding it as read keeps it so.
constexpr uint16_t OverlayManagerClass = 1370;

// Walks up from the parent, so the item itself is not considered, and stops at the nearest graphic
// element. Null means that no ancestor is one; callers must handle that case, as a layout can
// exist without an owner.
TWClass_GraphicElementar* OwnerElement(const TW_Borlex& item)
{
    for (TW_Borlex* parent = item.ParentBorlex(); parent; parent = parent->ParentBorlex())
        if (auto* element = dynamic_cast<TWClass_GraphicElementar*>(parent))
            return element;
    return nullptr;
}

} // namespace TWVEZOMapLayoutDetail

void TWClass_VEZO_MapLayout::InitProperties()
{
    using namespace TWVEZOMapLayoutDetail;
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_VEZO_MapLayoutExtent>(PropExtent, 1);
    // Looked up by class number, so the child may be a plain base object instead of a frames
    // object. Code that uses it therefore goes through GetChildObject and a dynamic_cast, not a
    // typed accessor.
    InitBorlexClass(TW_ClassRegistry::Current().BorlexClassOrBase(SitePlanFramesClass), PropFrames);
    InitBorlexClass<TWClass_VEZO_MapLegend>(PropLegend, 2);
    InitBorlexClass<TWClass_VEZO_MapScaleBar>(PropScaleBar, 4);
    InitBorlexClass<TWClass_VEZO_MapObjectLinks>(PropMapObjectLinks);
    InitBorlexClass<TWClass_VEZO_MapNorthArrow>(PropNorthArrow, 3);
    InitBorlexClass(TW_ClassRegistry::Current().BorlexClassOrBase(OverlayManagerClass), PropOverlayManager);
}

void TWClass_VEZO_MapLayout::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // A fresh value empties both the layer names and the links, so nothing from an earlier
    // preparation survives.
    FRuntime = TMapRuntimeInformation();
}

void TWClass_VEZO_MapLayout::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 10558;
    if (Extent())
        Extent()->SetHelpClassID(10563);
    // Needs no cast: the help number is set on the base class, which works whichever class the
    // registry supplied.
    if (GetChildObject(PropFrames))
        GetChildObject(PropFrames)->SetHelpClassID(10565);
    if (Legend())
        Legend()->SetHelpClassID(10567);
}

void TWClass_VEZO_MapLayout::TreeViewUI_CreateChildNodes()
{
    TW_Borlex::TreeViewUI_CreateChildNodes();
    // Without an owning element the links get no node here, whereas NeedBuildPortalInformation
    // treats the same case as enabled.
    const TWClass_GraphicElementar* element = TWVEZOMapLayoutDetail::OwnerElement(*this);
    if (element && element->PortalEnabled() && MapObjectLinks())
        TreeViewUI_AddChildClass(MapObjectLinks());
}

QString TWClass_VEZO_MapLayout::GetUserClassName() const
{
    return LocalizedString(4958);
}

TWClass_VEZO_MapObjectLinks* TWClass_VEZO_MapLayout::MapObjectLinks() const
{
    return ChildAs<TWClass_VEZO_MapObjectLinks>(PropMapObjectLinks);
}

// Checks the links first, as an absent or empty list settles the answer. With one link the result
// is true for a layout without an owner, and otherwise follows the owner's PortalEnabled.
bool TWClass_VEZO_MapLayout::NeedBuildPortalInformation() const
{
    const TWClass_VEZO_MapObjectLinks* links = MapObjectLinks();
    if (!links || links->Count() == 0)
        return false;
    const TWClass_GraphicElementar* element = TWVEZOMapLayoutDetail::OwnerElement(*this);
    return !element || element->PortalEnabled();
}

TWClass_VEZO_MapLayoutExtent* TWClass_VEZO_MapLayout::Extent() const
{
    return ChildAs<TWClass_VEZO_MapLayoutExtent>(PropExtent);
}

TWClass_VEZO_MapLegend* TWClass_VEZO_MapLayout::Legend() const
{
    return ChildAs<TWClass_VEZO_MapLegend>(PropLegend);
}

TWClass_VEZO_MapScaleBar* TWClass_VEZO_MapLayout::ScaleBar() const
{
    return ChildAs<TWClass_VEZO_MapScaleBar>(PropScaleBar);
}

TWClass_VEZO_MapNorthArrow* TWClass_VEZO_MapLayout::NorthArrow() const
{
    return ChildAs<TWClass_VEZO_MapNorthArrow>(PropNorthArrow);
}

TADC_VEZOMapInfo* TWClass_VEZO_MapLayout::GetVEZOMapInfo() const
{
    const TWClass_GraphicElementar* element = TWVEZOMapLayoutDetail::OwnerElement(*this);
    return element ? element->VEZO_GetMapInfo() : nullptr;
}

// Also serves as the null check for VEZO_AddMapElements, which uses ScaleBar() without testing it
// again once this returned true. DrawLegend plays the same part for the legend.
bool TWClass_VEZO_MapLayout::DrawScalebar() const
{
    return ScaleBar() && ScaleBar()->DrawScaleBar();
}

bool TWClass_VEZO_MapLayout::DrawNorthArrow() const
{
    return NorthArrow() && NorthArrow()->DrawNorthArrow();
}

int32_t TWClass_VEZO_MapLayout::ScalebarX() const
{
    return ScaleBar() ? ScaleBar()->X1() : 0;
}

int32_t TWClass_VEZO_MapLayout::ScalebarY() const
{
    return ScaleBar() ? ScaleBar()->Y1() : 0;
}

double TWClass_VEZO_MapLayout::ScalebarWidthPercent() const
{
    return ScaleBar() ? ScaleBar()->ScaleBarWidthPercent() : 0;
}

bool TWClass_VEZO_MapLayout::DrawLegend() const
{
    return Legend() && Legend()->DrawLegend();
}

int32_t TWClass_VEZO_MapLayout::LegendX() const
{
    return Legend() ? Legend()->XOffset() : 0;
}

int32_t TWClass_VEZO_MapLayout::LegendY() const
{
    return Legend() ? Legend()->YOffset() : 0;
}

int32_t TWClass_VEZO_MapLayout::LegendXWide() const
{
    return Legend() ? Legend()->XWide() : 0;
}

bool TWClass_VEZO_MapLayout::UseUserExtent() const
{
    return Extent() && Extent()->UseUserExtent();
}

bool TWClass_VEZO_MapLayout::UseUserCenter() const
{
    return Extent() && Extent()->UseUserCenter();
}

TWO_Extent TWClass_VEZO_MapLayout::UserExtent() const
{
    return Extent() ? Extent()->UserExtent() : TWO_Extent{};
}

TWO_Extent TWClass_VEZO_MapLayout::UserCenter() const
{
    return Extent() ? Extent()->UserCenterExtent() : TWO_Extent{};
}

// A missing extent part counts as rounding on, with the step of 1000 from RoundStep. These match
// the defaults that the extent part gives its own new properties, so keep the two places in step.
bool TWClass_VEZO_MapLayout::RoundMapLimits() const
{
    return !Extent() || Extent()->RoundMapLimits();
}

double TWClass_VEZO_MapLayout::RoundStep() const
{
    return Extent() ? Extent()->RoundStep() : 1000.0;
}

// Copies the current settings into a member and returns its address, so the pointer stays valid as
// long as the layout does, but the next call overwrites what it points to. Changes to the center
// take effect once VEZO_MapLayoutExtentChanged is called.
TVEZOMapLayoutExtent* TWClass_VEZO_MapLayout::VEZO_MapLayoutExtent()
{
    const TWClass_VEZO_MapLayoutExtent* extent = Extent();
    if (!extent)
        return nullptr;
    FExtentMirror.UseUserCenter = extent->UseUserCenter();
    FExtentMirror.XCoordMacro = extent->XCoordMacro();
    FExtentMirror.YCoordMacro = extent->YCoordMacro();
    FExtentMirror.CenterX = extent->CenterX();
    FExtentMirror.CenterY = extent->CenterY();
    return &FExtentMirror;
}

void TWClass_VEZO_MapLayout::VEZO_MapLayoutExtentChanged()
{
    TWClass_VEZO_MapLayoutExtent* extent = Extent();
    // The map info is required because CenterX and CenterY return 0 without it; the setters would
    // then shift the stored extent by the whole center value instead of by the change.
    if (!extent || !GetVEZOMapInfo())
        return;
    // An unchanged center is not written, so the stored limits keep their exact values. The mirror
    // must have been filled by VEZO_MapLayoutExtent before, or its initial values would be taken
    // for a new center.
    if (FExtentMirror.CenterX != extent->CenterX())
        extent->SetCenterX(FExtentMirror.CenterX);
    if (FExtentMirror.CenterY != extent->CenterY())
        extent->SetCenterY(FExtentMirror.CenterY);
}

// Combines two sources: the position of the owning element and the arrow's own place, size and
// angle. Without an arrow part the structure keeps its initial values; without an owner just XPos
// and YPos do.
TVEZONorthArrow TWClass_VEZO_MapLayout::VEZO_NorthArrow() const
{
    TVEZONorthArrow arrow;
    const TWClass_VEZO_MapNorthArrow* north = NorthArrow();
    if (!north)
        return arrow;
    arrow.Drawn = north->DrawNorthArrow();
    if (const TWClass_GraphicElementar* element = TWVEZOMapLayoutDetail::OwnerElement(*this);
        element && element->Basic()) {
        arrow.XPos = element->Basic()->XPos();
        arrow.YPos = element->Basic()->YPos();
    }
    arrow.X1 = north->X1();
    arrow.Y1 = north->Y1();
    arrow.Width = north->Width();
    arrow.Height = north->Height();
    arrow.Angle = north->Angle();
    return arrow;
}

TWClass_VEZO_OverlayManager* TWClass_VEZO_MapLayout::OverlayManager() const
{
    // The cast yields null when the registry supplied another class for the number; the overlay
    // methods below then do nothing or report no overlays.
    return dynamic_cast<TWClass_VEZO_OverlayManager*>(GetChildObject(PropOverlayManager));
}

void TWClass_VEZO_MapLayout::VEZO_HandleOverlays(TW_Borlex* parentGraphic, const TWRect& elementRect,
                                                 const TWL_DrawOptions& drawOpt, const TWO_System& world,
                                                 TW_Borlex* parent, TWO_DeviceContext* drawDC)
{
    if (TWClass_VEZO_OverlayManager* manager = OverlayManager())
        manager->HandleOverlays(parentGraphic, elementRect, drawOpt, world, parent, drawDC);
}

bool TWClass_VEZO_MapLayout::VEZO_HasOverlays() const
{
    const TWClass_VEZO_OverlayManager* manager = OverlayManager();
    return manager && manager->CanAddPictures();
}

void TWClass_VEZO_MapLayout::VEZO_CreateMissingOverlayPictures()
{
    if (TWClass_VEZO_OverlayManager* manager = OverlayManager())
        manager->SyncToCurrentView();
}

// Appends to the list in the order frames, scale bar, legend. The rectangle comes from the map
// info and not from the parameter, and without map info nothing is added.
void TWClass_VEZO_MapLayout::VEZO_AddMapElements(TW_Borlex& elementList, const TWRect& /*mapRect*/)
{
    const TADC_VEZOMapInfo* info = GetVEZOMapInfo();
    if (!info)
        return;
    // On the layer of the picture element.
    const TWClass_GraphicElementar* element = TWVEZOMapLayoutDetail::OwnerElement(*this);
    // Layer 0 is used when there is no owner or it has no basic settings.
    const uint8_t layer = element && element->Basic() ? element->Basic()->Layer() : 0;
    // The map frames around the map: their grid in the map's units over the shown extent.
    if (const auto* frames = dynamic_cast<const TWClass_SitePlanFrames*>(GetChildObject(PropFrames))) {
        const TWO_Extent display = info->DisplayExtent();
        const TWRect& rect = info->MapLayoutRect;
        for (qsizetype i = 0; i < frames->Count(); ++i) {
            const TWClass_SitePlanFrame* frame = frames->Frame(i);
            if (!frame)
                continue;
            TSitePlanFrameMap map;
            // The order changes here: the limits take both X values and then both Y values, while
            // TWO_Extent is built as XMin, YMin, XMax, YMax.
            map.Limits = TSitePlanLimits{display.XMin, display.XMax, display.YMin, display.YMax};
            map.MapScale = info->MapScale();
            // The rectangle may run in either direction, so the smaller edge and the absolute
            // difference are taken. Left 500 and Right 100 give X 100 and Width 400.
            map.X = std::min(rect.Left, rect.Right);
            map.Y = std::min(rect.Top, rect.Bottom);
            map.Width = std::abs(rect.Right - rect.Left);
            map.Height = std::abs(rect.Bottom - rect.Top);
            map.OffsetX = frame->OffsetX();
            map.OffsetY = frame->OffsetY();
            frame->GetElementList(&elementList, layer, map);
        }
    }
    if (DrawScalebar()) {
        const TWO_Extent display = info->DisplayExtent();
        QString units = info->PRINT_MapUnits();
        const TWRect& rect = info->MapLayoutRect;
        ScaleBar()->GetElementList(elementList, layer, units, info->ScalebarWidth(), rect.Right - rect.Left, display.XMin,
                                   display.XMax, info->ScalebarX1Pos(), info->ScalebarY1Pos());
    }
    if (DrawLegend())
        Legend()->GetElementList(elementList, layer);
}

void TWClass_VEZO_MapLayout::AdjustUserCenter()
{
    if (Extent())
        Extent()->AdjustUserCenter();
}

void TWClass_VEZO_MapLayout::AdjustUserCenterTo(const TWO_Extent& extent)
{
    if (Extent())
        Extent()->AdjustUserCenter(extent);
}

void TWClass_VEZO_MapLayout::SetCenterScale(double scale)
{
    if (Extent())
        Extent()->SetCenterScale(scale);
}

void TWClass_VEZO_MapLayout::SetNorthArrowAngle(int32_t angle)
{
    if (NorthArrow())
        NorthArrow()->SetAngle(angle);
}
