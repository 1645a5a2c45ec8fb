/*
 * Builds independent copies of the map's mini-map layers, which the caller owns and which leave
 * the originals untouched.
 */
#include "gis/map/VEZOMiniMapLayers.h"

#include "gis/kernel/TW_GisFiles.h"
#include "gis/kernel/TW_GisLayer.h"
#include "gis/map/TW_VEZO_LayerADC.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"

std::vector<std::unique_ptr<TW_GisLayer>> VEZO_MiniMapLayerCopies(const TWClass_VEZO_Map& map)
{
    std::vector<std::unique_ptr<TW_GisLayer>> copies;
    TWClass_VEZO_Layers* layers = map.VEZO_Layers();
    // A map without a layer list yields an empty result.
    for (qsizetype i = 0; layers && i < layers->Count(); ++i) {
        auto* layer = dynamic_cast<TWClass_VEZO_LayerADC*>(layers->Layer(i));
        // The tests run in order, each guarding the next: LayerBasic is checked before its
        // settings are read, and TatukLayer before it is dereferenced below.
        if (!layer || layer->HasLoadErrors() || !layer->LayerBasic() || !layer->LayerBasic()->UseForMiniMap() ||
            layer->LayerBasic()->LayerType() != lt_SHP || !layer->TatukLayer())
            continue;
        const TW_GisLayer& source = *layer->TatukLayer();
        // The loaded layer's own path has priority; the file name is used only when that is empty.
        const QString path = source.Path().isEmpty() ? layer->FileName() : source.Path();
        std::unique_ptr<TW_GisLayer> copy = TW_GisFiles::Open(path, source.Name());
        copy->SetPath(path);
        // Opening the file does not bring along settings changed on the source, so parameters and
        // code page are carried over.
        copy->SetParamsText(source.ParamsText());
        copy->CodePage = source.CodePage;
        copies.push_back(std::move(copy));
    }
    return copies;
}
