#include "export/ui/ExportFrameRegistration.h"

#include "export/gridding/TW_CommandScript.h"
#include "export/gridding/TW_InterpolationExport.h"
#include "export/ui/TWFRM_CommandScript.h"
#include "export/ui/TWFRM_SurferScriptContainer.h"
#include "export/ui/xml/XMLExportUiRegistration.h"
#include "gui/TBorlexFrameClasses.h"

void RegisterExportFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_CommandScript, TWFRM_CommandScript>();
    registry.RegisterClass<TWClass_SurferScriptContainer, TWFRM_SurferScriptContainer>();
    // The XML templates and the XML export page.
    RegisterXMLExportFrameClasses(registry);
}
