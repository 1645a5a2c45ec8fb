/*
 * Ties three topology process classes to the property frames that edit them, each call naming the
 * process class first and its frame second, so a new pair must keep that order.
 */
#include "gis/ui/frames/TopologyFrameRegistration.h"

#include "gis/query/TW_VEZO_TSQLayerSource.h"
#include "gis/query/TW_VEZO_TSQSource.h"
#include "gis/query/TW_VEZO_TopoOperation.h"
#include "gis/ui/frames/TWFRM_VEZO_TSQLayerSource.h"
#include "gis/ui/frames/TWFRM_VEZO_TSQSource.h"
#include "gis/ui/frames/TWFRM_VEZO_TopoOperation.h"
#include "gui/TBorlexFrameClasses.h"

void RegisterTopologyFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_VEZO_TopoOperation, TWFRM_VEZO_TopoOperation>();
    registry.RegisterClass<TWClass_VEZO_TSQSource, TWFRM_VEZO_TSQSource>();
    registry.RegisterClass<TWClass_VEZO_TSQLayerSource, TWFRM_VEZO_TSQLayerSource>();
}
