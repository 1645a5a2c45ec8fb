#include "gis/ui/frames/GisFrameRegistration.h"

#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_LayerConfig.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/map/TW_VEZO_MapStartView.h"
#include "gis/map/TW_VEZO_QuickSearchParams.h"
#include "gis/map/TW_VEZO_WebMapSettings.h"
#include "gis/ui/frames/TWFRM_VEZO_LayerBasic.h"
#include "gis/ui/frames/TWFRM_VEZO_LayerConfig.h"
#include "gis/ui/frames/TWFRM_VEZO_MapSettings.h"
#include "gis/ui/frames/TWFRM_VEZO_MapStartView.h"
#include "gis/ui/frames/TWFRM_VEZO_QuickSearchParams.h"
#include "gis/ui/frames/TWFRM_VEZO_WebMapSettings.h"
#include "gui/TBorlexFrameClasses.h"

void RegisterGisFrameClasses(TBorlexFrameClasses& registry)
{
    // A map layer's node shows its settings (the layer names them as its frame class).
    registry.RegisterClass<TWClass_VEZO_LayerBasic, TWFRM_VEZO_LayerBasic>();
    registry.RegisterClass<TWClass_VEZO_LayerConfig, TWFRM_VEZO_LayerConfig>();
    registry.RegisterClass<TWClass_VEZO_QuickSearchParams, TWFRM_VEZO_QuickSearchParams>();
    registry.RegisterClass<TWClass_VEZO_MapSettings, TWFRM_VEZO_MapSettings>();
    registry.RegisterClass<TWClass_VEZO_MapStartView, TWFRM_VEZO_MapStartView>();
    registry.RegisterClass<TWClass_VEZO_WebMapSettings, TWFRM_VEZO_WebMapSettings>();
}
