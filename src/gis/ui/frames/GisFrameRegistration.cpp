/*
 * Tells the frame registry which property frame belongs to which class of map object. Each call
 * names the object class first and its frame second, both as template arguments, so a pair is
 * fixed when the program is built. The single entry point registers the pairs listed here and then
 * hands the same registry to the functions for topology and for map layout.
 */
#include "gis/ui/frames/GisFrameRegistration.h"

#include "gis/layout/TW_QVC_MapRotation.h"
#include "gis/layout/TW_ScaleBar.h"
#include "gis/layout/TW_VEZO_MapLegendItemOptions.h"
#include "gis/layout/TW_VEZO_MapLegendLayerOptions.h"
#include "gis/map/TW_VEZO_DigitizeField.h"
#include "gis/map/TW_VEZO_DigitizeObject.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_LayerConfig.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/map/TW_VEZO_MapStartView.h"
#include "gis/map/TW_VEZO_QuickSearchParams.h"
#include "gis/map/TW_VEZO_WebMapSettings.h"
#include "gis/map/TW_WebMap_MapScript.h"
#include "gis/map/TW_WebMap_MasterPage.h"
#include "gis/query/TW_VEZO_Behavior.h"
#include "gis/query/TW_VEZO_BehaviorPleSubMap.h"
#include "gis/query/TW_VEZO_BehaviorQuickSearch.h"
#include "gis/query/TW_VEZO_BehaviorSearchMarker.h"
#include "gis/query/TW_VEZO_BehaviorSelection.h"
#include "gis/query/TW_VEZO_MapObjectLink.h"
#include "gis/query/TW_VEZO_ObjectMethod.h"
#include "gis/query/TW_VEZO_TSQLinkSource.h"
#include "gis/ui/frames/MapLayoutFrameRegistration.h"
#include "gis/ui/frames/TWFRM_QVC_MapRotation.h"
#include "gis/ui/frames/TWFRM_ScaleBar.h"
#include "gis/ui/frames/TWFRM_VEZO_Behavior.h"
#include "gis/ui/frames/TWFRM_VEZO_BehaviorPleSubMap.h"
#include "gis/ui/frames/TWFRM_VEZO_BehaviorQuickSearch.h"
#include "gis/ui/frames/TWFRM_VEZO_BehaviorSearchMarker.h"
#include "gis/ui/frames/TWFRM_VEZO_BehaviorSelection.h"
#include "gis/ui/frames/TWFRM_VEZO_DigitizeField.h"
#include "gis/ui/frames/TWFRM_VEZO_DigitizeObject.h"
#include "gis/ui/frames/TWFRM_VEZO_LayerBasic.h"
#include "gis/ui/frames/TWFRM_VEZO_LayerConfig.h"
#include "gis/ui/frames/TWFRM_VEZO_MapLegend_ItemOptions.h"
#include "gis/ui/frames/TWFRM_VEZO_MapLegend_LayerOptions.h"
#include "gis/ui/frames/TWFRM_VEZO_MapObjectLink.h"
#include "gis/ui/frames/TWFRM_VEZO_MapSettings.h"
#include "gis/ui/frames/TWFRM_VEZO_MapStartView.h"
#include "gis/ui/frames/TWFRM_VEZO_ObjectMethod.h"
#include "gis/ui/frames/TWFRM_VEZO_QuickSearchParams.h"
#include "gis/ui/frames/TWFRM_VEZO_TSQLinkSource.h"
#include "gis/ui/frames/TWFRM_VEZO_WebMapSettings.h"
#include "gis/ui/frames/TWFRM_WebMap_Texts.h"
#include "gis/ui/frames/TopologyFrameRegistration.h"
#include "gui/TBorlexFrameClasses.h"

// The registry belongs to the caller and is filled in place. A new pair needs the headers of both
// its object class and its frame included above.
void RegisterGisFrameClasses(TBorlexFrameClasses& registry)
{
    // A map layer's node shows its settings (the layer names them as its frame class).
    registry.RegisterClass<TWClass_VEZO_LayerBasic, TWFRM_VEZO_LayerBasic>();
    registry.RegisterClass<TWClass_VEZO_LayerConfig, TWFRM_VEZO_LayerConfig>();
    // Not the same as the quick search entry among the user's preferences below: the two are
    // separate classes with separate frames, and a change to one leaves the other as it is.
    registry.RegisterClass<TWClass_VEZO_QuickSearchParams, TWFRM_VEZO_QuickSearchParams>();
    registry.RegisterClass<TWClass_VEZO_MapSettings, TWFRM_VEZO_MapSettings>();
    registry.RegisterClass<TWClass_VEZO_MapStartView, TWFRM_VEZO_MapStartView>();
    registry.RegisterClass<TWClass_VEZO_WebMapSettings, TWFRM_VEZO_WebMapSettings>();
    registry.RegisterClass<TWClass_VEZO_ObjectMethod, TWFRM_VEZO_ObjectMethod>();
    registry.RegisterClass<TWClass_VEZO_MapObjectLink, TWFRM_VEZO_MapObjectLink>();
    // The user's map preferences.
    registry.RegisterClass<TWClass_VEZO_Behavior, TWFRM_VEZO_Behavior>();
    // Each part of the preferences is a class with its own frame, beside the frame of the
    // preferences as a whole. A further part needs its own line here.
    registry.RegisterClass<TWClass_VEZO_BehaviorSelection, TWFRM_VEZO_BehaviorSelection>();
    registry.RegisterClass<TWClass_VEZO_BehaviorSearchMarker, TWFRM_VEZO_BehaviorSearchMarker>();
    registry.RegisterClass<TWClass_VEZO_BehaviorQuickSearch, TWFRM_VEZO_BehaviorQuickSearch>();
    registry.RegisterClass<TWClass_VEZO_BehaviorPleSubMap, TWFRM_VEZO_BehaviorPleSubMap>();
    // Digitising into the map.
    registry.RegisterClass<TWClass_VEZO_DigitizeField, TWFRM_VEZO_DigitizeField>();
    registry.RegisterClass<TWClass_VEZO_DigitizeObject, TWFRM_VEZO_DigitizeObject>();
    // The quick setting of a layout map.
    registry.RegisterClass<TWClass_QVC_MapRotation, TWFRM_QVC_MapRotation>();
    // A different class from TWClass_VEZO_MapScaleBar, which RegisterMapLayoutFrameClasses pairs
    // with another frame.
    registry.RegisterClass<TWClass_ScaleBar, TWFRM_ScaleBar>();
    // Only the options for the legend's layers and items are paired here; the legend itself is
    // registered with the map layout elements.
    registry.RegisterClass<TWClass_VEZO_MapLegend_LayerOptions, TWFRM_VEZO_MapLegend_LayerOptions>();
    registry.RegisterClass<TWClass_VEZO_MapLegend_ItemOptions, TWFRM_VEZO_MapLegend_ItemOptions>();
    // The result of another topology operation an operation works on.
    registry.RegisterClass<TWClass_VEZO_TSQLinkSource, TWFRM_VEZO_TSQLinkSource>();
    // The two texts of a web map template.
    registry.RegisterClass<TWClass_WebMap_MasterPage, TWFRM_WebMap_MasterPage>();
    // Both text frames come from the one header TWFRM_WebMap_Texts.h, while the two object classes
    // have a header each.
    registry.RegisterClass<TWClass_WebMap_MapScript, TWFRM_WebMap_MapScript>();
    // The topology pairs are kept in a function of their own, apart from the link source above,
    // which is registered directly.
    RegisterTopologyFrameClasses(registry);
    // Passing the same registry on means that a caller of this function gets the layout elements
    // as well and need not register them separately.
    RegisterMapLayoutFrameClasses(registry);
}
