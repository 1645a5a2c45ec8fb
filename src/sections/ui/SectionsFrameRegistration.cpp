#include "sections/ui/SectionsFrameRegistration.h"

#include "gui/TBorlexFrameClasses.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionHorScaleGraphic.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/section/TW_SectionScene.h"
#include "sections/section/TW_SectionSceneObjects.h"
#include "sections/section/TW_SectionScenes.h"
#include "sections/siteplan/TW_SitePlan.h"
#include "sections/siteplan/TW_SitePlanBorders.h"
#include "sections/siteplan/TW_SitePlanGrid.h"
#include "sections/siteplan/TW_SitePlanGridText.h"
#include "sections/siteplan/TW_SiteplanCalculationOptions.h"
#include "sections/siteplan/TW_SitePlanObjects.h"
#include "sections/siteplan/TW_SitePlanParams.h"
#include "sections/siteplan/TW_SitePlanScene.h"
#include "sections/siteplan/TW_SitePlanScenes.h"
#include "sections/ui/TWFRM_Section.h"
#include "sections/ui/TWFRM_SectionHorScaleGraphic.h"
#include "sections/ui/TWFRM_SectionObjects.h"
#include "sections/ui/TWFRM_SectionParams.h"
#include "sections/ui/TWFRM_SectionPoints.h"
#include "sections/ui/TWFRM_SectionScene.h"
#include "sections/ui/TWFRM_SectionSceneObjects.h"
#include "sections/ui/TWFRM_SectionScenes.h"
#include "sections/ui/TWFRM_SitePlan.h"
#include "sections/ui/TWFRM_SitePlanBorders.h"
#include "sections/ui/TWFRM_SitePlanGrid.h"
#include "sections/ui/TWFRM_SitePlanGridText.h"
#include "sections/ui/TWFRM_SiteplanCalculationOptions.h"
#include "sections/ui/TWFRM_SitePlanParams.h"
#include "sections/ui/TWFRM_SiteplanObjects.h"
#include "sections/ui/TWFRM_SiteplanScene.h"
#include "sections/ui/TWFRM_SiteplanScenes.h"

void RegisterSectionsFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_Section, TWFRM_Section>();
    registry.RegisterClass<TWClass_SectionObjects, TWFRM_SectionObjects>();
    registry.RegisterClass<TWClass_SectionPoints, TWFRM_SectionPoints>();
    registry.RegisterClass<TWClass_SectionParams, TWFRM_SectionParams>();
    registry.RegisterClass<TWClass_SectionScenes, TWFRM_SectionScenes>();
    registry.RegisterClass<TWClass_SectionScene, TWFRM_SectionScene>();
    registry.RegisterClass<TWClass_SectionSceneObjects, TWFRM_SectionSceneObjects>();
    registry.RegisterClass<TWClass_SectionHorScaleGraphic, TWFRM_SectionHorScaleGraphic>();
    registry.RegisterClass<TWClass_SitePlan, TWFRM_SitePlan>();
    registry.RegisterClass<TWClass_SitePlanObjects, TWFRM_SiteplanObjects>();
    registry.RegisterClass<TWClass_SitePlanParams, TWFRM_SitePlanParams>();
    registry.RegisterClass<TWClass_SitePlanScenes, TWFRM_SiteplanScenes>();
    registry.RegisterClass<TWClass_SitePlanScene, TWFRM_SiteplanScene>();
    registry.RegisterClass<TWClass_SiteplanCalculationOptions, TWFRM_SiteplanCalculationOptions>();
    registry.RegisterClass<TWClass_SitePlanBorders, TWFRM_SitePlanBorders>();
    registry.RegisterClass<TWClass_SitePlanGrid, TWFRM_SitePlanGrid>();
    registry.RegisterClass<TWClass_SitePlanGridText, TWFRM_SitePlanGridText>();
}
