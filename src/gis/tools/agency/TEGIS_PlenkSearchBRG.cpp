/*
 * Looks up the elementary layer whose name is stored in the registry, with a built-in German
 * default, rebuilds it and zooms the viewer to its extent. A name unknown to the map is reported
 * in a message box, while a failed rebuild only returns false.
 */
#include "gis/tools/agency/TEGIS_PlenkSearchBRG.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_Registry.h"
#include "gis/kernel/TW_GisLayer.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerElementar.h"
#include "gis/map/TW_VEZO_Map.h"

using namespace Qt::StringLiterals;

namespace TEGIS_PlenkSearchBRGDetail {

constexpr uint16_t TextLayerNotFound = 8131; // "The Layer %s could not be found in the map."
constexpr uint16_t TextNote = 3189;

} // namespace TEGIS_PlenkSearchBRGDetail

bool TEGIS_PlenkSearchBRG::Setup(TWClass_VEZO_Map& map)
{
    using namespace TEGIS_PlenkSearchBRGDetail;
    const QString name = ExtReg_ReadString(u"ChildWindows\\VEZO"_s, QString(), u"PlenkBrgQueryName"_s,
                                           u"Bohrungen nach Endteufe"_s);
    TWClass_VEZO_LayerElementar* layer = map.GetBorlexLayer(name);
    if (!layer) {
        MessageBoxResFmt(TextLayerNotFound, {name}, TextNote, mtError);
        return false;
    }
    // The order matters: the extent used below must belong to the rebuilt layer.
    if (!map.RefreshLayer(*layer, false) || !layer->TatukLayer() || !map.GISView())
        return false;
    map.GISView()->SetVisibleExtent(layer->TatukLayer()->Extent());
    return true;
}
