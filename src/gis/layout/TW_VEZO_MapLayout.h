#pragma once

#include "documents/IBorlexVEZOMapLayout.h"
#include "foundation/model/TW_Borlex.h"

#include <QStringList>

class TADC_VEZOMapInfo;
class TWClass_VEZO_MapLayoutExtent;
class TWClass_VEZO_MapLegend;
class TWClass_VEZO_MapNorthArrow;
class TWClass_VEZO_MapObjectLinks;
class TWClass_VEZO_MapScaleBar;
class TWClass_VEZO_OverlayManager;

// What the map picture element of a layout needs at run time beyond its settings: the layers
// that may carry portal links and the linked objects of the last preparation.
struct TMapRuntimeInformation
{
    QStringList PossiblePortalLinkLayers;
    std::vector<TSimpleLink> SimpleLinks;
};

// How a map is placed in a picture element of a layout: the shown extent and the extras drawn
// over the map (site-plan frames, legend, scale bar, object links, north arrow, overlays).
class TWClass_VEZO_MapLayout : public TW_Borlex, public IBorlexVEZOMapLayout
{
    BORLEX_CLASS(TWClass_VEZO_MapLayout)

    enum : uint8_t
    {
        PropExtent = 1,
        PropFrames = 2,
        PropLegend = 3,
        PropScaleBar = 4,
        PropMapObjectLinks = 5,
        PropNorthArrow = 6,
        PropOverlayManager = 7,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 166; }
    // The parts, and the map layers' portal links last when the layout's portal functions are on.
    void TreeViewUI_CreateChildNodes() override;

    TWClass_VEZO_MapLayoutExtent* Extent() const;
    TWClass_VEZO_MapLegend* Legend() const;
    TWClass_VEZO_MapScaleBar* ScaleBar() const;
    TWClass_VEZO_MapNorthArrow* NorthArrow() const;
    TWClass_VEZO_MapObjectLinks* MapObjectLinks() const;
    // None where a stand-in keeps the stored overlays.
    TWClass_VEZO_OverlayManager* OverlayManager() const;
    TMapRuntimeInformation& MapRuntimeInformation() { return FRuntime; }
    // The layout has a map object link, and no picture element owns it or that element's graphic
    // is published on the portal.
    bool NeedBuildPortalInformation() const;
    // The map placement of the picture element the layout belongs to.
    TADC_VEZOMapInfo* GetVEZOMapInfo() const;

    // --- IBorlexVEZOMapLayout
    bool DrawScalebar() const override;
    bool DrawNorthArrow() const override;
    int32_t ScalebarX() const override;
    int32_t ScalebarY() const override;
    double ScalebarWidthPercent() const override;
    bool DrawLegend() const override;
    int32_t LegendX() const override;
    int32_t LegendY() const override;
    int32_t LegendXWide() const override;
    bool UseUserExtent() const override;
    bool UseUserCenter() const override;
    TWO_Extent UserExtent() const override;
    TWO_Extent UserCenter() const override;
    bool RoundMapLimits() const override;
    double RoundStep() const override;
    TVEZOMapLayoutExtent* VEZO_MapLayoutExtent() override;
    TVEZONorthArrow VEZO_NorthArrow() const override;
    // The scale bar and the legend (after the map drew and connected its legend); the site-plan
    // frames are kept as they were read and draw nothing.
    void VEZO_AddMapElements(TW_Borlex& elementList, const TWRect& mapRect) override;
    void VEZO_MapLayoutExtentChanged() override;
    bool VEZO_HasOverlays() const override;
    void VEZO_CreateMissingOverlayPictures() override;
    void VEZO_HandleOverlays(TW_Borlex* parentGraphic, const TWRect& elementRect, const TWL_DrawOptions& drawOpt,
                             const TWO_System& world, TW_Borlex* parent, TWO_DeviceContext* drawDC) override;
    void AdjustUserCenter() override;
    void AdjustUserCenterTo(const TWO_Extent& extent) override;
    void SetCenterScale(double scale) override;
    void SetNorthArrowAngle(int32_t angle) override;
    const std::vector<TSimpleLink>& VEZO_SimpleLinks() const override { return FRuntime.SimpleLinks; }

private:
    TMapRuntimeInformation FRuntime;
    TVEZOMapLayoutExtent FExtentMirror;
};
