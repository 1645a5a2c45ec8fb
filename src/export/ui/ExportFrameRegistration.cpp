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
#include "export/ui/xml/XMLExportUiRegistration.h"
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
#include "export/publications/TW_PublicationMethodCreateDatabaseReport.h"
#include "export/ui/reports/TWFRM_PublicationMethodCreateDatabaseReport.h"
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
    // The XML templates and the XML export page.
    RegisterXMLExportFrameClasses(registry);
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
    // The database report.
    registry.RegisterClass<TWClass_PublicationMethodCreateDatabaseReport,
                           TWFRM_PublicationMethodCreateDatabaseReport>();
}
