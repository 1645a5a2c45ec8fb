/*
 * Pairs the elements of a map layout with their property frames in the registry it is given.
 * RegisterGisFrameClasses calls it as its last step, so these pairs join the others there.
 */
#include "gis/ui/frames/MapLayoutFrameRegistration.h"

#include "gis/layout/TW_VEZO_MapLayoutExtent.h"
#include "gis/layout/TW_VEZO_MapLegend.h"
#include "gis/layout/TW_VEZO_MapNorthArrow.h"
#include "gis/layout/TW_VEZO_MapScaleBar.h"
#include "gis/layout/TW_VEZO_MiniLayout.h"
#include "gis/ui/frames/TWFRM_VEZO_MapLayoutExtent.h"
#include "gis/ui/frames/TWFRM_VEZO_MapLegend.h"
#include "gis/ui/frames/TWFRM_VEZO_MapNorthArrow.h"
#include "gis/ui/frames/TWFRM_VEZO_MapScaleBar.h"
#include "gis/ui/frames/TWFRM_VEZO_MiniLayout.h"
#include "gui/TBorlexFrameClasses.h"

void RegisterMapLayoutFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_VEZO_MapLayoutExtent, TWFRM_VEZO_MapLayoutExtent>();
    // The legend's layer and item options are paired in RegisterGisFrameClasses, so work on the
    // legend's frames may touch both places.
    registry.RegisterClass<TWClass_VEZO_MapLegend, TWFRM_VEZO_MapLegend>();
    registry.RegisterClass<TWClass_VEZO_MapNorthArrow, TWFRM_VEZO_MapNorthArrow>();
    registry.RegisterClass<TWClass_VEZO_MapScaleBar, TWFRM_VEZO_MapScaleBar>();
    registry.RegisterClass<TWClass_VEZO_MiniLayout, TWFRM_VEZO_MiniLayout>();
}
