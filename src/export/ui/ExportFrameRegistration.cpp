#include "export/ui/ExportFrameRegistration.h"

#include "export/gridding/TW_CommandScript.h"
#include "export/gridding/TW_InterpolationExport.h"
#include "export/ui/TWFRM_CommandScript.h"
#include "export/ui/TWFRM_SurferScriptContainer.h"
#include "export/publications/TW_Publication.h"
#include "export/publications/TW_PublicationMethodUserConfig.h"
#include "export/publications/TW_PublicationMethods.h"
#include "export/ui/publish/TWFRM_Publication.h"
#include "export/ui/publish/TWFRM_PublicationMethodUserConfig.h"
#include "export/ui/publish/TWFRM_PublicationMethods.h"
#include "export/publications/TW_PublicationElement.h"
#include "export/publications/TW_PublicationMethodExportGroundDescriptions.h"
#include "export/publications/TW_PublicationMethodSendData.h"
#include "export/publications/TW_PublicationMethodUnzipDataSequences.h"
#include "export/ui/publish/TWFRM_PublicationMethodExportGroundDescriptions.h"
#include "export/ui/publish/TWFRM_PublicationMethodSendData.h"
#include "export/ui/publish/TWFRM_PublicationNotes.h"
#include "export/publications/TW_PublicationConfig.h"
#include "export/publications/TW_SQLExecute.h"
#include "export/ui/publish/TWFRM_PublicationConfig.h"
#include "export/ui/publish/TWFRM_PublicationElements.h"
#include "gui/TBorlexFrameClasses.h"

void RegisterExportFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_CommandScript, TWFRM_CommandScript>();
    registry.RegisterClass<TWClass_SurferScriptContainer, TWFRM_SurferScriptContainer>();
    // The publish window and the publications.
    registry.RegisterClass<TWClass_PublicationMethods, TWFRM_PublicationMethods>();
    registry.RegisterClass<TWClass_PublicationMethodUserConfig, TWFRM_PublicationMethodUserConfig>();
    registry.RegisterClass<TWClass_Publication, TWFRM_Publication>();
    registry.RegisterClass<TWClass_PublicationMethodSendData, TWFRM_PublicationMethodSendData>();
    registry.RegisterClass<TWClass_PublicationMethodExportGroundDescriptions,
                           TWFRM_PublicationMethodExportGroundDescriptions>();
    registry.RegisterClass<TWClass_PublicationMethodUnzipDataSequences, TWFRM_PublicationNotes>();
    registry.RegisterClass<TWClass_PublicationElementUnzipDataSequences, TWFRM_PublicationNotes>();
    registry.RegisterClass<TWClass_PublicationElementCloseDatabase, TWFRM_PublicationNotes>();
    registry.RegisterClass<TWClass_PublicationConfig, TWFRM_PublicationConfig>();
    registry.RegisterClass<TWClass_PublicationElementSQLExecute, TWFRM_PublicationElementSQLExecute>();
    registry.RegisterClass<TWClass_SQLCommand, TWFRM_SQLCommand>();
    registry.RegisterClass<TWClass_PublicationElementExportGroundDesc, TWFRM_PublicationElementExportGroundDesc>();
}
