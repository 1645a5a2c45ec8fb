#include "export/ui/ExportFrameRegistration.h"

#include "export/formats/TW_PublicationMethodExportAGS.h"
#include "export/formats/TW_PublicationMethodExportGMS.h"
#include "export/formats/TW_PublicationMethodExportKAB.h"
#include "export/formats/TW_PublicationMethodExportMES.h"
#include "export/formats/TW_PublicationMethodExportSEP.h"
#include "export/formats/TW_PublicationMethodExportSHP.h"
#include "export/gridding/TW_CommandScript.h"
#include "export/gridding/TW_InterpolationExport.h"
#include "export/ui/TWFRM_CommandScript.h"
#include "export/ui/TWFRM_SurferScriptContainer.h"
#include "export/ui/formats/TWFRM_PublicationMethodExportAGS.h"
#include "export/ui/formats/TWFRM_PublicationMethodExportGMS.h"
#include "export/ui/formats/TWFRM_PublicationMethodExportKAB.h"
#include "export/ui/formats/TWFRM_PublicationMethodExportMES.h"
#include "export/ui/formats/TWFRM_PublicationMethodExportSEP.h"
#include "export/ui/formats/TWFRM_PublicationMethodExportSHP.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"

void RegisterExportFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_CommandScript, TWFRM_CommandScript>();
    registry.RegisterClass<TWClass_SurferScriptContainer, TWFRM_SurferScriptContainer>();
    registry.RegisterClass<TWClass_CommandScripts, TWFRM_Collection>();
    // The pages of the export methods in the publication window.
    registry.RegisterClass<TWClass_PublicationMethodExportMES, TWFRM_PublicationMethodExportMES>();
    registry.RegisterClass<TWClass_PublicationMethodExportAGS, TWFRM_PublicationMethodExportAGS>();
    registry.RegisterClass<TWClass_PublicationMethodExportGMS, TWFRM_PublicationMethodExportGMS>();
    registry.RegisterClass<TWClass_PublicationMethodExportSEP, TWFRM_PublicationMethodExportSEP>();
    registry.RegisterClass<TWClass_PublicationMethodExportKAB, TWFRM_PublicationMethodExportKAB>();
    registry.RegisterClass<TWClass_PublicationMethodExportSHP, TWFRM_PublicationMethodExportSHP>();
}
