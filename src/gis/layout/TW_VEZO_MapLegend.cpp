/*
 * Turns the legend last connected into page elements: a frame and, for each layer, a headline, a
 * separator and rows of items. ConnectCurrentLegend must run before GetElementList, since it
 * supplies the legend and rectangle that the drawing reads; InitRuntimeFields drops both.
 * Distances come from the layer and item option children, and y runs down the page as blocks are
 * added. The bottom of the frame follows from the content, so the rectangle's own bottom is not
 * used.
 */
#include "gis/layout/TW_VEZO_MapLegend.h"

#include "gis/layout/TBorlexVEZOLegend.h"
#include "gis/layout/TW_VEZO_MapLegendItemOptions.h"
#include "gis/layout/TW_VEZO_MapLegendLayerOptions.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "sections/siteplan/TSitePlanGraphicOf.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/lines/TW_Line.h"

#include <cmath>

BORLEX_CLASS_IMPL(TWClass_VEZO_MapLegend, TW_Borlex)

namespace TWVEZOMapLegendDetail {

// An element that is null or has no basic part counts as height 0, so callers can add the result
// to y without a check of their own.
int32_t HeightOf(const TWClass_GraphicElementar* element)
{
    return element && element->Basic() ? element->Basic()->YWide() : 0;
}

} // namespace TWVEZOMapLegendDetail

void TWClass_VEZO_MapLegend::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropDrawLegend);
    if (InitProperty<TW_PropertyInt16>(PropXOffset))
        SetPVInt16(PropXOffset, -500);
    InitProperty<TW_PropertyInt16>(PropYOffset);
    if (InitProperty<TW_PropertyInt16>(PropXWide))
        SetPVInt16(PropXWide, 490);
    InitBorlexClass<TWClass_VEZO_MapLegend_LayerOptions>(PropLayerOptions, 1);
    InitBorlexClass<TWClass_VEZO_MapLegend_ItemOptions>(PropItemOptions, 2);
    InitBorlexClass<TWClass_Line>(PropBorder);
}

void TWClass_VEZO_MapLegend::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FCurrentLegend = nullptr;
    FLegendRect = TWRect{};
}

QString TWClass_VEZO_MapLegend::GetUserClassName() const
{
    return LocalizedString(1335);
}

TWClass_VEZO_MapLegend_LayerOptions* TWClass_VEZO_MapLegend::LayerOptions() const
{
    return ChildAs<TWClass_VEZO_MapLegend_LayerOptions>(PropLayerOptions);
}

TWClass_VEZO_MapLegend_ItemOptions* TWClass_VEZO_MapLegend::ItemOptions() const
{
    return ChildAs<TWClass_VEZO_MapLegend_ItemOptions>(PropItemOptions);
}

TWClass_Line* TWClass_VEZO_MapLegend::Border() const
{
    return ChildAs<TWClass_Line>(PropBorder);
}

// The legend is held as a plain pointer and not owned, so it must outlive its use here or be
// replaced by connecting null, after which GetElementList adds nothing. With 96 DPI and an image
// size of 70 the side is 96 / 1.778 / 2, rounded to 27 pixels.
void TWClass_VEZO_MapLegend::ConnectCurrentLegend(TBorlexVEZOLegend* legend, const TWRect& rect)
{
    FCurrentLegend = legend;
    FLegendRect = rect;
    // Pointer and rectangle are already stored at this point; a size of 0 is stopped here because
    // it would be a divisor below.
    if (!legend || !ItemOptions() || ItemOptions()->ImageSize() <= 0)
        return;
    const double dpi = legend->DPI > 0 ? legend->DPI : 96;
    const int side = static_cast<int>(std::lround(dpi / (ItemOptions()->ImageSize() / 100.0 * 2.54) / 2));
    legend->SetImageSize(side, side);
}

void TWClass_VEZO_MapLegend::GetElementList(TW_Borlex& elementList, uint8_t layer) const
{
    using namespace TWVEZOMapLegendDetail;
    TWClass_Graphic* graphic = SitePlanGraphicOf(*this);
    const TWClass_VEZO_MapLegend_LayerOptions* layerOptions = LayerOptions();
    const TWClass_VEZO_MapLegend_ItemOptions* itemOptions = ItemOptions();
    if (!graphic || !FCurrentLegend || !layerOptions || !itemOptions)
        return;
    const int32_t left = FLegendRect.Left;
    const int32_t top = FLegendRect.Top;
    const int32_t right = FLegendRect.Right;
    const int32_t width = right - left;
    const int32_t a = layerOptions->XShift();
    const int32_t b = itemOptions->XShift();
    const int32_t c = itemOptions->ImageSize();
    graphic->OBJECTS_AddLine(&elementList, left, top, width, 0, layer, Border());
    int32_t y = top + 10;
    const std::vector<TLegendLayer>& layers = FCurrentLegend->Layers();
    // Layers run from last to first, and the signed index lets the loop end below 0 and skip an
    // empty list. With top at 0, y starts at 10; a headline 40 high moves it to 80, the separator
    // to 90, one item of 70 to 170, and the frame closes at 190.
    for (qsizetype l = static_cast<qsizetype>(layers.size()) - 1; l >= 0; --l) {
        const TLegendLayer& legendLayer = layers[static_cast<size_t>(l)];
        if (layerOptions->ShowLayerNames()) {
            TWClass_GraphicElementar* text = graphic->OBJECTS_AddTextClipped(
                &elementList, layer, legendLayer.DisplayName, layerOptions->Font(), left + a, y + 20, width - 2 * a - 8);
            // The 30 units are the 20 above the headline and 10 below it.
            y += HeightOf(text) + 30;
        }
        if (layerOptions->DrawSeparatorLine()) {
            graphic->OBJECTS_AddLine(&elementList, left, y, width, 0, layer, layerOptions->Line());
            y += 10;
        }
        for (qsizetype i = 0; i < static_cast<qsizetype>(legendLayer.LegendItems.size()); ++i) {
            const QByteArray picture = FCurrentLegend->GetLegendPicture(l, i);
            if (!picture.isEmpty()) {
                TBorlexStream stream(picture);
                try {
                    graphic->OBJECTS_AddImage(&elementList, layer, left + b, y, c, c, stream);
                } catch (const std::exception&) {
                    // A picture that does not decode leaves its place empty.
                }
            }
            TWClass_GraphicElementar* text =
                graphic->OBJECTS_AddTextClipped(&elementList, layer, legendLayer.LegendItems[static_cast<size_t>(i)].DisplayName,
                                                itemOptions->Font(), left + b + c + 8, y, width - 2 * a - c - 8);
            if (text && text->Basic()) {
                // Its middle beside the picture's.
                text->Basic()->SetYPos(y + c / 2 - HeightOf(text) / 2);
            }
            // The pitch follows the picture side alone, also for a missing picture or a higher
            // text: 80 units for a side of 70.
            y += c + 10;
        }
    }
    const int32_t bottom = y + 20;
    graphic->OBJECTS_AddLine(&elementList, left, top, 0, bottom - top, layer, Border());
    graphic->OBJECTS_AddLine(&elementList, right, top, 0, bottom - top, layer, Border());
    graphic->OBJECTS_AddLine(&elementList, left, bottom, width, 0, layer, Border());
}
