#include "shell/ui/WE_FrameClassRegistration.h"

#include "charts/ui/ChartsFrameRegistration.h"
#include "database/ui/DatabaseFrameRegistration.h"
#include "dictionaries/ui/DictionariesFrameRegistration.h"
#include "editor/ui/EditorFrameRegistration.h"
#include "export/ui/ExportFrameRegistration.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/net/TW_HTTP_ProxyConfig.h"
#include "archive/ui/ArchiveUiRegistration.h"
#include "automationserver/ui/AutomationServerUiRegistration.h"
#include "geotechnics/ui/GeotechnicsUiRegistration.h"
#include "gis/ui/frames/GisFrameRegistration.h"
#include "graphics/documents/ui/GraphicsFrameRegistration.h"
#include "graphics/documents/ui/TWFRM_GraphicLayout.h"
#include "graphics/documents/ui/TWFRM_PaperSize.h"
#include "graphics/elements/TW_PaperSizes.h"
#include "graphicswindow/TW_SystemPaperSizes.h"
#include "graphicswindow/ui/qvconfig/QVConfigFrameRegistration.h"
#include "graphicswindow/ui/thumbs/TWFRM_GraphicPreview.h"
#include "graphicswindow/ui/thumbs/TWL_GraphicPaintBox.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_HintEigenschaften.h"
#include "import/ui/ImportUiRegistration.h"
#include "logs/ui/LogsFrameRegistration.h"
#include "measurementdata/TW_DynamicMeasurementData.h"
#include "measurements/ui/MeasurementsFrameRegistration.h"
#include "objects/ui/ObjectsFrameRegistration.h"
#include "queries/ui/QueriesFrameRegistration.h"
#include "reports/calculated/ui/TWFRM_ListComparisonPages.h"
#include "reports/definition/TW_ReportGrainConfigA.h"
#include "reports/definition/TW_ReportGrainConfigF.h"
#include "reports/definition/TW_ReportGrainConfigMain.h"
#include "reports/ui/TWFRM_ReportGrainConfigA.h"
#include "reports/ui/ReportsFrameRegistration.h"
#include "reports/ui/TWFRM_ReportGrainConfigMain.h"
#include "sections/ui/SectionsFrameRegistration.h"
#include "shell/ui/FoundationFrameRegistration.h"
#include "shell/ui/SchemaFrameRegistration.h"
#include "shell/ui/TWFRM_HTTP_ProxyConfig.h"

#include <memory>

void RegisterFrameClasses()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    TBorlexFrameClasses& registry = FrameClassRegistry();
    // Each subsystem registers its own rows, in the order of the subsystems.
    RegisterFoundationFrameClasses(registry);
    RegisterSchemaFrameClasses(registry);
    RegisterDatabaseFrameClasses(registry);
    RegisterObjectsFrameClasses(registry);
    RegisterQueriesFrameClasses(registry);
    RegisterDictionariesFrameClasses(registry);
    RegisterMeasurementsFrameClasses(registry);
    // Measurement data loaded for a drawing has nothing to edit: its page only says so.
    registry.RegisterClass<TWClass_DynamicMeasurementData, TWFRM_HintEigenschaften>();
    RegisterEditorFrameClasses(registry);
    RegisterGraphicsFrameClasses(registry);
    // The page of a layout in a layout list previews it as the graphics window draws it.
    SetGraphicPreviewHook({[](QWidget* parent) -> QWidget* { return new TWFRM_GraphicPreview(parent); },
                           [](QWidget* preview, TWClass_Graphic* graphic) {
                               if (auto* frame = dynamic_cast<TWFRM_GraphicPreview*>(preview))
                                   frame->ShowGraphic(graphic);
                           }});
    // The paper-formats page of a layout reads and extends the installation's user formats.
    SetGraphicPaperSizesHooks(
        {[]() -> const TWClass_PaperSizes* {
             return SystemPaperSizes() ? SystemPaperSizes()->PaperSizes() : nullptr;
         },
         [](const TWClass_PaperSizes& sizes) {
             TWClass_SystemPaperSizes* system = SystemPaperSizes();
             const TWClass_BorlexConfig* config = BorlexConfig();
             if (!system || !config || !config->ConfigSystem())
                 return;
             // Added to a copy first, so that a failed store leaves the running list as it was.
             const std::unique_ptr<TW_Borlex> copy = system->CreateCopy();
             static_cast<TWClass_SystemPaperSizes*>(copy.get())
                 ->AddGraphicToUser(sizes, config->ConfigSystem()->SyslibFolder());
             system->AssignClass(copy.get());
         }});
    RegisterLogsFrameClasses(registry);
    RegisterGeotechnicsFrameClasses(registry);
    RegisterArchiveFrameClasses(registry);
    RegisterImportFrameClasses(registry);
    RegisterReportsFrameClasses(registry);
    // The settings of a report's grain-size sheets.
    registry.RegisterClass<TWClass_ReportGrainConfigA, TWFRM_ReportGrainConfigA>();
    registry.RegisterClass<TWClass_ReportGrainConfigF, TWFRM_ReportGrainConfigF>();
    registry.RegisterClass<TWClass_ReportGrainConfigMain, TWFRM_ReportGrainConfigMain>();
    // The list comparison of a report, its automatic parameter settings and its parameters.
    RegisterListComparisonFrameClasses(registry);
    RegisterQVConfigFrameClasses(registry);
    RegisterSectionsFrameClasses(registry);
    RegisterChartsFrameClasses(registry);
    RegisterGisFrameClasses(registry);
    RegisterExportFrameClasses(registry);
    RegisterAutomationServerFrameClasses(registry);
    // The user's own settings, which are never stored as an object (the proxy password must not
    // reach a stream).
    registry.RegisterClass<TWClass_HTTP_ProxyConfig, TWFRM_HTTP_ProxyConfig>();
}
