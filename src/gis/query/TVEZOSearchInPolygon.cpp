/*
 * Finds the objects of one layer that meet the united polygons of another, and shows area and hits
 * in a preview viewer of its own. Setup comes first: it creates the preview layer that Run clears
 * and fills, lists the layers to choose from, loads the stored choices and starts a preview. Run
 * then unites the matching polygons, buffers them if asked, tests the query layer against that
 * area and sets the status line. With select it also stores the choices and selects the hits in
 * the map.
 */
#include "gis/query/TVEZOSearchInPolygon.h"

#include "gis/kernel/TW_GisCondition.h"
#include "gis/kernel/TW_GisCRS.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisTopology.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/config/TW_SolutionData.h"
#include "foundation/config/TW_SolutionDesign.h"
#include "foundation/config/TW_SolutionResources.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

namespace TVEZOSearchInPolygonDetail {

constexpr uint16_t TextNoPolygon = 10150;
constexpr uint16_t TextMatches = 5009;

const QString& RegistryKey()
{
    static const QString key = u"ChildWindows\\VEZO"_s;
    return key;
}

const QString PreviewLayerName = u"DemoLayer"_s;

// Copies the shape's parts into a new shape of the layer.
TW_GisShape* CopyInto(TW_GisLayerVector& layer, const TW_GisShape& shape)
{
    // The shape is created in the layer, so callers use the returned pointer without freeing it.
    TW_GisShape* copy = layer.CreateShape(shape.ShapeType());
    copy->SetParts(shape.Parts());
    layer.ShapesChanged();
    return copy;
}

} // namespace TVEZOSearchInPolygonDetail

TVEZOSearchInPolygon::TVEZOSearchInPolygon() : FPreview(std::make_unique<TW_GisViewer>()) {}

// Defined here because the header only forward declares TW_GisViewer, and the unique_ptr needs the
// full type to delete it.
TVEZOSearchInPolygon::~TVEZOSearchInPolygon() = default;

// Can be called again for another map or with null; null leaves the lists and the unit empty, and
// the preview run then finds no layers.
void TVEZOSearchInPolygon::Setup(TWClass_VEZO_Map* map)
{
    using namespace TVEZOSearchInPolygonDetail;
    FMap = map;
    // 0 stands for no known coordinate system, either without a map or without its settings.
    const int32_t epsg = map && map->MapSettings() ? static_cast<int32_t>(map->MapSettings()->EPSGCode()) : 0;
    if (!FPreviewLayer) {
        auto layer = std::make_unique<TW_GisLayerVector>(PreviewLayerName);
        layer->Transparency = 80;
        // The hits are drawn as circles of 8 pixels with a black outline of 2.
        TW_GisLayerParams& params = layer->Params();
        params.SetValue(u"Marker.Style"_s, u"CIRCLE"_s);
        params.SetValue(u"Marker.Size"_s, u"-8"_s);
        params.SetValue(u"Marker.OutlineColor"_s, u"BLACK"_s);
        params.SetValue(u"Marker.OutlineWidth"_s, u"2"_s);
        if (epsg != 0)
            layer->SetCRS(TW_GisCRS::FromEPSG(epsg));
        // The viewer takes the layer over; FPreviewLayer is only a pointer into it and is valid as
        // long as FPreview lives.
        FPreviewLayer = static_cast<TW_GisLayerVector*>(FPreview->Add(std::move(layer)));
    }
    if (FPreview->CRS().EPSG() != epsg)
        FPreview->SetCRS(epsg != 0 ? TW_GisCRS::FromEPSG(epsg) : TW_GisCRS());
    FMapUnit = map ? map->PRINT_MapUnits() : QString();
    FQueryLayerNames.clear();
    FPolygonLayerNames.clear();
    if (map) {
        for (TWClass_VEZO_LayerElementarVector* layer : map->VEZO_Layers()->VectorLayers()) {
            // A query layer goes into the first list only, even when it holds polygons.
            if (layer->IsBorlexQueryLayer())
                FQueryLayerNames.append(layer->DisplayName());
            else if (layer->HasPolygons() || layer->HasLines())
                FPolygonLayerNames.append(layer->DisplayName());
        }
    }
    // Needs both lists filled, since stored names are checked against them. The preview comes last
    // because it uses the loaded choices.
    LoadSettings();
    Run(false);
}

// Null without a map, for an empty name, or when the layer found is of another kind.
TWClass_VEZO_LayerElementarVector* TVEZOSearchInPolygon::VectorLayer(const QString& name) const
{
    if (!FMap || name.isEmpty())
        return nullptr;
    return dynamic_cast<TWClass_VEZO_LayerElementarVector*>(FMap->GetBorlexLayer(name));
}

// Checks the polygon side only; Run itself returns -1 when the query layer is missing. A layer
// with lines but no polygons passes with UseBuffer and Buffer 5, but not with Buffer 0, as bare
// lines enclose no area.
bool TVEZOSearchInPolygon::CanExecute() const
{
    const TWClass_VEZO_LayerElementarVector* polygons =
        FPolygonLayerNames.contains(PolygonLayer) ? VectorLayer(PolygonLayer) : nullptr;
    if (!polygons)
        return false;
    return polygons->HasPolygons() || (polygons->HasLines() && UseBuffer && Buffer > 0);
}

int TVEZOSearchInPolygon::Run(bool select)
{
    using namespace TVEZOSearchInPolygonDetail;
    if (FInSearch || (!select && !AutoRefresh))
        return -1;
    // Clears the flag on every way out, including an exception from a condition that does not
    // parse. It is built after the check above, so a nested call that is turned away leaves the
    // outer run's flag alone.
    struct TInRun
    {
        bool& Flag;
        ~TInRun() { Flag = false; }
    } inRun{FInSearch};
    FInSearch = true;
    if (select)
        StoreSettings();
    FPreviewLayer->Clear();
    TWClass_VEZO_LayerElementarVector* polygons = VectorLayer(PolygonLayer);
    TWClass_VEZO_LayerElementarVector* objects = VectorLayer(QueryLayer);
    if (!polygons || !objects || !polygons->TatukVectorLayer() || !objects->TatukVectorLayer()) {
        Reframe();
        return -1;
    }
    // A condition of blanks trims to nothing and becomes False, which matches no polygon, so the
    // run ends with the no-polygon status.
    FUsedCondition = Input == sip_SelectedPolygons ? u"GIS_SELECTED = True"_s : Condition.trimmed();
    if (FUsedCondition.isEmpty())
        FUsedCondition = u"False"_s;
    const std::unique_ptr<TW_GisCondition> condition = TW_GisCondition::Parse(FUsedCondition);
    std::unique_ptr<TW_GisShape> united;
    int count = 0;
    polygons->TatukVectorLayer()->ForEachShape(condition.get(), TGisExtent(), [&](TW_GisShape& shape) {
        ++count;
        // The first polygon is copied as the start of the area and each later one is joined to it.
        // When Union returns null, the area gathered so far is kept.
        if (!united) {
            united = std::make_unique<TW_GisShape>(0, shape.ShapeType());
            united->SetParts(shape.Parts());
        } else if (auto joined = TW_GisTopology::Union(*united, shape)) {
            united = std::move(joined);
        }
        return true;
    });
    // The search did run here, so the answer is 0 and not -1.
    if (count == 0 || !united) {
        FStatusPicture = PictureNoPolygon;
        FStatusText = LocalizedString(TextNoPolygon);
        Reframe();
        return 0;
    }
    // The united polygons are drawn even with a buffer; the buffered shape is added beside them
    // and becomes the search area. If Buffer returns null, the unbuffered area is used.
    const TW_GisShape* area = CopyInto(*FPreviewLayer, *united);
    if (UseBuffer) {
        if (auto buffer = TW_GisTopology::Buffer(*united, Buffer))
            area = CopyInto(*FPreviewLayer, *buffer);
    }
    // A copy independent of the preview layer, because the loop below adds each hit to that layer
    // while still testing against the area.
    TW_GisShape areaCopy(0, area->ShapeType());
    areaCopy.SetParts(area->Parts());
    int hits = 0;
    // The extent narrows the candidates to those near the area, and Intersects then tests the real
    // geometry. An object partly inside counts as a hit.
    objects->TatukVectorLayer()->ForEachShape(nullptr, areaCopy.Extent(), [&](TW_GisShape& shape) {
        if (!TW_GisTopology::Intersects(areaCopy, shape))
            return true;
        ++hits;
        TW_GisShape* copy = CopyInto(*FPreviewLayer, shape);
        copy->Editable = true;
        copy->Selected = false;
        if (select) {
            objects->SelectShape(shape, true);
            objects->DoShapeSelectionChanged(&shape);
        }
        return true;
    });
    // Fired once after the loop, not per hit, and not at all when nothing was hit.
    if (select && hits > 0)
        FMap->FireMapSelectionChanged();
    Reframe();
    FStatusPicture = PictureMatches;
    FStatusText = QString::number(hits) + u' ' + LocalizedString(TextMatches);
    return hits;
}

// Fits the view to area and hits, then takes 0.8 of that zoom, so 10 becomes 8. An empty layer
// keeps the view as it was, but the viewer is still notified so that cleared shapes disappear.
void TVEZOSearchInPolygon::Reframe()
{
    const TGisExtent extent = FPreviewLayer->Extent();
    if (!extent.Empty) {
        FPreview->SetVisibleExtent(extent);
        FPreview->SetZoom(FPreview->Zoom() * 0.8);
    }
    FPreview->NotifyChanged();
}

// For each layer the stored name wins if the map offers it, then the current choice, then the
// first in the list, or an empty name if the list is empty. The numbers fall back to the current
// values when nothing is stored.
void TVEZOSearchInPolygon::LoadSettings()
{
    using namespace TVEZOSearchInPolygonDetail;
    const QString polygons = ExtReg_ReadString(RegistryKey(), QString(), u"TopoSearchLayer1"_s, QString());
    if (FPolygonLayerNames.contains(polygons))
        PolygonLayer = polygons;
    else if (!FPolygonLayerNames.contains(PolygonLayer))
        PolygonLayer = FPolygonLayerNames.value(0);
    const QString objects = ExtReg_ReadString(RegistryKey(), QString(), u"TopoSearchLayer2"_s, QString());
    if (FQueryLayerNames.contains(objects))
        QueryLayer = objects;
    else if (!FQueryLayerNames.contains(QueryLayer))
        QueryLayer = FQueryLayerNames.value(0);
    // Only 1 means on; a stored 2 reads as off. Below, a stored buffer of -5 becomes 0, and any
    // input other than 1 means the selected polygons.
    UseBuffer = ExtReg_ReadInteger(RegistryKey(), QString(), u"TopoSearchUseBuffer"_s, UseBuffer ? 1 : 0) == 1;
    AutoRefresh = ExtReg_ReadInteger(RegistryKey(), QString(), u"TopoSearchAutoRefresh"_s, AutoRefresh ? 1 : 0) == 1;
    Buffer = std::max(0, ExtReg_ReadInteger(RegistryKey(), QString(), u"TopoSearchBuffer"_s, Buffer));
    Input = ExtReg_ReadInteger(RegistryKey(), QString(), u"TopoSearchInput"_s, Input) == 1 ? sip_Condition
                                                                                            : sip_SelectedPolygons;
}

// Counterpart of LoadSettings: value names and the 0/1 coding must stay the same in both. Run
// calls it only when executing, so previews do not change what is stored.
void TVEZOSearchInPolygon::StoreSettings() const
{
    using namespace TVEZOSearchInPolygonDetail;
    ExtReg_WriteString(RegistryKey(), QString(), u"TopoSearchLayer1"_s, PolygonLayer);
    ExtReg_WriteString(RegistryKey(), QString(), u"TopoSearchLayer2"_s, QueryLayer);
    ExtReg_WriteInteger(RegistryKey(), QString(), u"TopoSearchUseBuffer"_s, UseBuffer ? 1 : 0);
    ExtReg_WriteInteger(RegistryKey(), QString(), u"TopoSearchAutoRefresh"_s, AutoRefresh ? 1 : 0);
    ExtReg_WriteInteger(RegistryKey(), QString(), u"TopoSearchBuffer"_s, Buffer);
    ExtReg_WriteInteger(RegistryKey(), QString(), u"TopoSearchInput"_s, Input);
}

// False as well when no configuration or no special functions are present.
bool TVEZOSearchInPolygon::ShowCustomerHeader()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSpecialFunctions* functions = config ? config->ConfigSpecialFunctions() : nullptr;
    return functions && functions->NetworkYIRM();
}

QString TVEZOSearchInPolygon::CustomerName()
{
    const TWClass_SolutionDesign* design = ActiveSolutionDesign();
    const TWClass_SolutionResources* resources = design ? design->Resources() : nullptr;
    if (!resources)
        return QString();
    return resources->SolutionName().isEmpty() ? resources->BorlexCaption() : resources->SolutionName();
}

// Returns a null image when a link in the chain is missing, the data is empty or it cannot be
// decoded, so callers test isNull.
QImage TVEZOSearchInPolygon::CustomerLogo()
{
    const TWClass_SolutionDesign* design = ActiveSolutionDesign();
    const TWClass_SolutionData* picture = design ? design->InfoImage() : nullptr;
    const TBorlexStream* data = picture ? picture->Data() : nullptr;
    QImage logo;
    if (data && !data->Data().isEmpty())
        logo.loadFromData(data->Data());
    return logo;
}

QString TVEZOSearchInPolygon::CustomerSearchText()
{
    return LocalizedString(5002) + u"..."_s;
}
