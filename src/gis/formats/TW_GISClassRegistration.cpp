#include "gis/formats/TW_GISClassRegistration.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_MetaClass.h"

// The built classes register themselves by name through their class references; these includes
// make sure the linker keeps them.
#include "gis/map/TW_VEZO_DigitizeField.h"
#include "gis/map/TW_VEZO_DigitizeFields.h"
#include "gis/map/TW_VEZO_DigitizeObject.h"
#include "gis/map/TW_VEZO_DigitizeSettings.h"
#include "gis/map/TW_VEZO_Geometry.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_CrossSectionRef.h"
#include "gis/map/TW_CrossSectionRefs.h"
#include "gis/map/TW_VEZO_BufferedSectionPoints.h"
#include "gis/map/TW_VEZO_LayerCrossSection.h"
#include "gis/map/TW_VEZO_LayerADC.h"
#include "gis/map/TW_VEZO_LayerConfig.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/map/TW_VEZO_SpecialParams.h"
#include "gis/map/TW_VEZO_MapStartView.h"
#include "gis/layout/TW_QVC_MapRotation.h"
#include "gis/layout/TW_QVC_VEZO.h"
#include "gis/layout/TW_ScaleBar.h"
#include "gis/layout/TW_ScaleBarParams.h"
#include "gis/layout/TW_ScaleBarText.h"
#include "gis/layout/TW_VEZO_MapLayout.h"
#include "gis/layout/TW_VEZO_MapLayoutExtent.h"
#include "gis/layout/TW_VEZO_MapLegend.h"
#include "gis/layout/TW_VEZO_MapLegendItemOptions.h"
#include "gis/layout/TW_VEZO_MapLegendLayerOptions.h"
#include "gis/layout/TW_VEZO_MapNorthArrow.h"
#include "gis/layout/TW_VEZO_MapScaleBar.h"
#include "gis/layout/TW_VEZO_MiniLayout.h"
#include "gis/layout/TW_VEZO_OverlayManager.h"
#include "gis/map/TW_VEZO_QuickSearchParams.h"
#include "gis/map/TW_VEZO_TMSConfig.h"
#include "gis/map/TW_VEZO_WebMapSettings.h"
#include "gis/map/TW_WebMap_MapScript.h"
#include "gis/map/TW_WebMap_MasterPage.h"
#include "gis/map/TW_WebMap_Template.h"
#include "gis/query/TW_VEZO_Behavior.h"
#include "gis/query/TW_VEZO_BehaviorPleSubMap.h"
#include "gis/query/TW_VEZO_BehaviorQuickSearch.h"
#include "gis/query/TW_VEZO_BehaviorSearchMarker.h"
#include "gis/query/TW_VEZO_BehaviorSelection.h"
#include "gis/query/TW_VEZO_MapObjectLink.h"
#include "gis/query/TW_VEZO_MapObjectLinks.h"
#include "gis/query/TW_VEZO_MapSearchQuery.h"
#include "gis/query/TW_VEZO_MapSearchRequiredLayer.h"
#include "gis/query/TW_VEZO_MapSearchRequiredLayers.h"
#include "gis/query/TW_VEZO_BufferOptions.h"
#include "gis/query/TW_VEZO_CompareOptions.h"
#include "gis/query/TW_VEZO_TopoOperationParams.h"
#include "gis/query/TW_VEZO_TSQLinkSource.h"
#include "gis/query/TW_VEZO_TSQLayerSource.h"
#include "gis/query/TW_VEZO_TSQSource.h"
#include "gis/query/TW_VEZO_TSQSources.h"
#include "gis/query/TW_VEZO_TopoOperation.h"
#include "gis/query/TW_VEZO_TopoOperations.h"
#include "gis/query/TW_VEZO_TopoProcess.h"
#include "gis/query/TW_VEZO_TopoProcesses.h"
#include "gis/query/TW_VEZO_LayerQuery.h"
#include "gis/query/TW_VEZO_ObjectMethod.h"
#include "gis/query/TW_WQGISQuery.h"
#include "gis/query/TW_VEZO_SingleObjectMethods.h"

const TGISClassRow GISClassRows[] = {
    {"TWClass_VEZO_LayerADC", 682},
    {"TWClass_VEZO_Layers", 683},
    {"TWClass_VEZO_Map", 684},
    {"TWClass_VEZO_LayerElementar", 685},
    {"TWClass_VEZO_LayerQuery", 686},
    {"TWClass_VEZO_LayerBasic", 687},
    {"TWClass_VEZO_MapSettings", 778},
    {"TWClass_VEZO_DigitizeField", 788},
    {"TWClass_VEZO_DigitizeFields", 789},
    {"TWClass_VEZO_DigitizeSettings", 790},
    {"TWClass_VEZO_DigitizeObject", 898},
    {"TWClass_VEZO_LayerCrossSection", 814},
    {"TWClass_VEZO_MapSearchRequiredLayer", 955},
    {"TWClass_VEZO_MapSearchQuery", 954},
    {"TWClass_VEZO_MapSearchRequiredLayers", 956},
    {"TWClass_VEZO_Behavior", 960},
    {"TWClass_VEZO_BehaviorSelection", 961},
    {"TWClass_VEZO_BehaviorSearchMarker", 962},
    {"TWClass_VEZO_BehaviorPleSubMap", 1024},
    {"TWClass_VEZO_QuickSearchParams", 967},
    {"TWClass_VEZO_BehaviorQuickSearch", 968},
    {"TWClass_CrossSectionRef", 969},
    {"TWClass_CrossSectionRefs", 970},
    {"TWClass_VEZO_Geometry", 1011},
    {"TWClass_VEZO_TSQLayerSource", 1014},
    {"TWClass_VEZO_TSQLinkSource", 1013},
    {"TWClass_VEZO_TSQSource", 1015},
    {"TWClass_VEZO_TSQSources", 1016},
    {"TWClass_VEZO_TopoOperation", 1017},
    {"TWClass_VEZO_TopoOperations", 1026},
    {"TWClass_VEZO_TopoProcess", 1027},
    {"TWClass_VEZO_TopoProcesses", 1028},
    {"TWClass_VEZO_BufferedSectionPoints", 1031},
    {"TWClass_VEZO_BufferOptions", 1032},
    {"TWClass_VEZO_TopoOperationParams", 1030},
    {"TWClass_VEZO_CompareOptions", 1033},
    {"TWClass_VEZO_SpecialParams", 1126},
    {"TWClass_VEZO_TMSConfig", 1140},
    {"TWClass_VEZO_TMSConfigs", 1201},
    {"TWClass_VEZO_LayerConfig", 770},
    {"TWClass_VEZO_LayerElementarVector", 1210},
    {"TWClass_VEZO_MapLayout", 884},
    {"TWClass_VEZO_MapLayoutExtent", 782},
    {"TWClass_VEZO_MapLegend", 783},
    {"TWClass_VEZO_MapScaleBar", 957},
    {"TWClass_VEZO_MapObjectLink", 1239},
    {"TWClass_VEZO_MapObjectLinks", 1242},
    {"TWClass_VEZO_ObjectMethod", 688},
    {"TWClass_VEZO_SingleObjectMethods", 689},
    {"TWClass_VEZO_MapNorthArrow", 1247},
    {"TWClass_VEZO_WebMapSettings", 1350},
    {"TWClass_VEZO_MapLegend_LayerOptions", 1361},
    {"TWClass_VEZO_MapLegend_ItemOptions", 1362},
    {"TWClass_VEZO_MapStartView", 1365},
    {"TWClass_VEZO_MiniLayout", 1366},
    {"TWClass_VEZO_MiniLayouts", 1367},
    {"TWClass_VEZO_OverlayManager", 1370},
    {"TWClass_VEZO_OverlayObject", 1371},
    {"TWClass_VEZO_OverlayObjects", 1372},
    {"TWClass_VEZO_Overlay", 1373},
    {"TWClass_VEZO_Overlays", 1374},
};

// Computed here because the header declares the array without a bound, so sizeof works on it only
// where the rows are visible. It follows the table by itself when rows are added or removed: with
// 61 rows of 16 bytes on a 64-bit target, 976 / 16 gives 61. The header's extern declarations also
// matter, because a const at namespace scope would otherwise be private to this source file and
// other users would not link.
const std::size_t GISClassRowCount = sizeof(GISClassRows) / sizeof(GISClassRows[0]);

// Works in two steps: the static list is filled on the first call, then the table is walked. A
// class that is built needs an entry in both places, the list to stay linked and the table to get
// its number. The list also names classes without a row, such as TWClass_ScaleBar,
// TWClass_QVC_VEZO and TWClass_WQGISQuery; they are kept in the program but receive no number from
// this function. The order inside the list has no effect on the order of registration.
void RegisterGISClasses(TW_ClassRegistry& registry)
{
    // Touching the class references keeps the built classes in the program whatever the linker
    // would drop.
    static const TW_MetaClass* const built[] = {
        &TWClass_VEZO_Layers::StaticClass(),           &TWClass_VEZO_LayerElementar::StaticClass(),
        &TWClass_VEZO_LayerBasic::StaticClass(),       &TWClass_VEZO_MapSettings::StaticClass(),
        &TWClass_VEZO_DigitizeField::StaticClass(),    &TWClass_VEZO_DigitizeFields::StaticClass(),
        &TWClass_VEZO_DigitizeSettings::StaticClass(), &TWClass_VEZO_DigitizeObject::StaticClass(),
        &TWClass_VEZO_Behavior::StaticClass(),         &TWClass_VEZO_BehaviorSelection::StaticClass(),
        &TWClass_VEZO_BehaviorSearchMarker::StaticClass(), &TWClass_VEZO_BehaviorPleSubMap::StaticClass(),
        &TWClass_VEZO_QuickSearchParams::StaticClass(), &TWClass_VEZO_BehaviorQuickSearch::StaticClass(),
        &TWClass_VEZO_Geometry::StaticClass(),         &TWClass_VEZO_TMSConfig::StaticClass(),
        &TWClass_CrossSectionRef::StaticClass(),       &TWClass_CrossSectionRefs::StaticClass(),
        &TWClass_VEZO_BufferedSectionPoints::StaticClass(), &TWClass_VEZO_LayerCrossSection::StaticClass(),
        &TWClass_VEZO_MapSearchQuery::StaticClass(),   &TWClass_VEZO_MapSearchRequiredLayer::StaticClass(),
        &TWClass_VEZO_MapSearchRequiredLayers::StaticClass(),
        &TWClass_VEZO_BufferOptions::StaticClass(),
        &TWClass_VEZO_CompareOptions::StaticClass(),
        &TWClass_VEZO_TopoOperationParams::StaticClass(),
        &TWClass_VEZO_TSQLinkSource::StaticClass(),
        &TWClass_VEZO_TSQLayerSource::StaticClass(),
        &TWClass_VEZO_TSQSource::StaticClass(),
        &TWClass_VEZO_TSQSources::StaticClass(),
        &TWClass_VEZO_TopoOperation::StaticClass(),
        &TWClass_VEZO_TopoOperations::StaticClass(),
        &TWClass_VEZO_TopoProcess::StaticClass(),
        &TWClass_VEZO_TopoProcesses::StaticClass(),
        &TWClass_VEZO_TMSConfigs::StaticClass(),
        &TWClass_VEZO_LayerConfig::StaticClass(),      &TWClass_VEZO_LayerElementarVector::StaticClass(),
        &TWClass_VEZO_MapObjectLink::StaticClass(),    &TWClass_VEZO_MapObjectLinks::StaticClass(),
        &TWClass_VEZO_ObjectMethod::StaticClass(),     &TWClass_VEZO_SingleObjectMethods::StaticClass(),
        &TWClass_VEZO_WebMapSettings::StaticClass(),   &TWClass_VEZO_MapStartView::StaticClass(),
        &TWClass_VEZO_Map::StaticClass(),              &TWClass_VEZO_LayerADC::StaticClass(),
        &TWClass_VEZO_SpecialParams::StaticClass(),
        &TWClass_VEZO_MapLayout::StaticClass(),        &TWClass_VEZO_MapLayoutExtent::StaticClass(),
        &TWClass_VEZO_MapLegend::StaticClass(),        &TWClass_VEZO_MapLegend_LayerOptions::StaticClass(),
        &TWClass_VEZO_MapLegend_ItemOptions::StaticClass(), &TWClass_VEZO_MapScaleBar::StaticClass(),
        &TWClass_ScaleBarParams::StaticClass(),        &TWClass_ScaleBar::StaticClass(),
        &TWClass_ScaleBarText::StaticClass(),          &TWClass_VEZO_MapNorthArrow::StaticClass(),
        &TWClass_QVC_MapRotation::StaticClass(),       &TWClass_QVC_VEZO::StaticClass(),
        &TWClass_VEZO_LayerQuery::StaticClass(),       &TWClass_WQGISQuery::StaticClass(),
        &TWClass_VEZO_MiniLayout::StaticClass(),       &TWClass_VEZO_MiniLayouts::StaticClass(),
        &TWClass_VEZO_OverlayManager::StaticClass(),   &TWClass_VEZO_Overlays::StaticClass(),
        &TWClass_VEZO_Overlay::StaticClass(),          &TWClass_VEZO_OverlayObjects::StaticClass(),
        &TWClass_VEZO_OverlayObject::StaticClass(),
        &TWClass_WebMap_Template::StaticClass(),      &TWClass_WebMap_MasterPage::StaticClass(),
        &TWClass_WebMap_MapScript::StaticClass(),
    };
    (void)built;
    // Must come after the list above, whose StaticClass calls have all been made by now. Nothing
    // is rolled back when a registration throws: the rows before the failing one stay registered
    // and the rest are left out. A second call on the same registry therefore stops at the first
    // row, TWClass_VEZO_LayerADC.
    for (std::size_t i = 0; i < GISClassRowCount; ++i) {
        const TGISClassRow& row = GISClassRows[i];
        const QString name = QString::fromLatin1(row.Name);
        if (const TW_MetaClass* cls = TW_MetaClass::FindBuiltClass(name))
            registry.RegisterBorlexClass(*cls, row.Number);
        else
            registry.RegisterStandIn(name, row.Number);
    }
}
