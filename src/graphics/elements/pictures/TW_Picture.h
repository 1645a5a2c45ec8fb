#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_Geometry.h"

#include <QString>

#include <cstdint>

class TWClass_GraphicElementar;
class TWClass_PictureDataSource;
class TWClass_PictureDrawOptions;
class TWClass_WLPortalLink;
class TWO_DeviceContext;
class TWO_System;
struct TWL_DrawOptions;

// A picture of a layout: where its image comes from (the data source), how it is drawn (the draw
// options) and its portal link. It draws itself into a page rectangle through the raster and
// metafile holders, the graphic-document factory for embedded graphics, a named picture of the
// layout list or the prepared archive document. It holds no effects object; the effect operations
// are kept for the callers and do nothing.
class TWClass_Picture : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Picture)

    enum : uint8_t
    {
        PropPictureDataSource = 1,
        PropPictureDrawOptions = 2,
        PropWLPortalLink = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    // The data source; the map layout of a map element, else the draw options; the portal link
    // while the element's portal is on.
    void TreeViewUI_CreateChildNodes() override;
    int32_t ClassChangeMsg() const override { return 202; }

    TWClass_PictureDataSource* PictureDataSource() const;
    TWClass_PictureDrawOptions* PictureDrawOptions() const;
    TWClass_WLPortalLink* WLPortalLink() const;
    // Always none: a picture holds no effects object.
    TW_Borlex* PictureEffects() const { return nullptr; }

    // The device rectangle of the drawing in progress.
    TWRect LastDrawRectangle;

    void PreparePicture();
    // Draws into the page rectangle outRect; true when a picture was drawn.
    bool WorldDrawDC(const TWO_System& world, TWO_DeviceContext& dc, const TWL_DrawOptions& drawOpt,
                     const TWRect& outRect);
    // The nearest graphic element above reports map information.
    bool IsVEZOMap() const;
    TWClass_GraphicElementar* OwnerElement() const;
    // The picture of the layout-list entry named name (ignoring case) of the layout list, none.
    static TWClass_Picture* FindLayoutListPicture(const TW_Borlex* layoutList, const QString& name);

    void PrepareEffects() {}
    void PictureEffectsChanged() {}
    void PreparePictureEffectShadow() {}
    void RemovePictureEffectShadow() {}
    void PreparePictureEffectColoring() {}
    void RemovePictureEffectColoring() {}
    void PreparePictureEffectVignette() {}
    void RemovePictureEffectVignette() {}
    void PreparePictureEffectTransparency() {}
    void RemovePictureEffectTransparency() {}

private:
    bool DrawArchivePicture(const TWO_System& world, TWO_DeviceContext& dc, const TWL_DrawOptions& drawOpt,
                            const TWRect& outRect);
};
