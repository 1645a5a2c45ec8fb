#pragma once

#include "foundation/model/TW_Borlex.h"
#include "sections/siteplan/TSitePlanFrameLayout.h"

class TWClass_SitePlanBorders;
class TWClass_SitePlanGrid;
class TWClass_SitePlanGridText;

// A map frame: up to four border lines, a coordinate grid and grid labels with ticks around a
// map on the page. It turns itself into plain line and text elements of its graphic on request;
// it is the template of a site plan's frame scene.
class TWClass_SitePlanFrame : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SitePlanFrame)

    enum : uint8_t
    {
        PropBorders = 1,
        PropGrid = 2,
        PropGridText = 3,
        PropOffsetX = 4,
        PropOffsetY = 5,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Map frame".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 94; }

    TWClass_SitePlanBorders* Borders() const;
    TWClass_SitePlanGrid* Grid() const;
    TWClass_SitePlanGridText* GridText() const;
    int16_t OffsetX() const { return GetPVInt16(PropOffsetX); }
    void SetOffsetX(int16_t value) { SetPVInt16(PropOffsetX, value); }
    int16_t OffsetY() const { return GetPVInt16(PropOffsetY); }
    void SetOffsetY(int16_t value) { SetPVInt16(PropOffsetY, value); }

    // The help of the frame and its parts: the map layout's page inside one, else the frame's.
    int32_t GetHelpClassID(int referenceType) const override;
    // The frame's settings as its layout reads them.
    TSitePlanFrameStyle Style() const;
    // Appends the frame's border lines, grid lines, ticks and grid labels to the element list of
    // the graphic that holds the frame, all on the layer; nothing for a scale of 0 or outside a
    // graphic. Every label takes its own copy of the grid-text font, which itself stays as it is.
    void GetElementList(TW_Borlex* elementList, uint8_t layer, const TSitePlanFrameMap& map) const;
};

// The map frames of a map layout element: each frame drawn around the element's map.
class TWClass_SitePlanFrames : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SitePlanFrames)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Map frame".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 338; }

    // None for an index outside the list or an item of another class.
    TWClass_SitePlanFrame* Frame(qsizetype index) const;
    // Appends a frame without the grid lines of either direction and without grid labels, as a map
    // layout adds one.
    TWClass_SitePlanFrame* AddSingleFrame();
};
