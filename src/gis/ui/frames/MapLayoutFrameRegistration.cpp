#include "gis/ui/frames/MapLayoutFrameRegistration.h"

#include "gis/layout/TW_VEZO_MapNorthArrow.h"
#include "gis/layout/TW_VEZO_MiniLayout.h"
#include "gis/ui/frames/TWFRM_VEZO_MapNorthArrow.h"
#include "gis/ui/frames/TWFRM_VEZO_MiniLayout.h"
#include "gui/TBorlexFrameClasses.h"

void RegisterMapLayoutFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_VEZO_MapNorthArrow, TWFRM_VEZO_MapNorthArrow>();
    registry.RegisterClass<TWClass_VEZO_MiniLayout, TWFRM_VEZO_MiniLayout>();
}
