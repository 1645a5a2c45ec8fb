#include "export/ui/ExportFrameRegistration.h"

#include "export/gridding/TW_CommandScript.h"
#include "export/gridding/TW_InterpolationExport.h"
#include "export/ui/TWFRM_CommandScript.h"
#include "export/ui/TWFRM_SurferScriptContainer.h"
#include "export/publications/TW_PublicationMethodCreateDatabaseReport.h"
#include "export/ui/reports/TWFRM_PublicationMethodCreateDatabaseReport.h"
#include "gui/TBorlexFrameClasses.h"

void RegisterExportFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_CommandScript, TWFRM_CommandScript>();
    registry.RegisterClass<TWClass_SurferScriptContainer, TWFRM_SurferScriptContainer>();
    // The database report.
    registry.RegisterClass<TWClass_PublicationMethodCreateDatabaseReport,
                           TWFRM_PublicationMethodCreateDatabaseReport>();
}
