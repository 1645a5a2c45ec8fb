#include "shell/ui/WE_FrameClassRegistration.h"

#include "database/ui/DatabaseFrameRegistration.h"
#include "dictionaries/ui/DictionariesFrameRegistration.h"
#include "editor/ui/EditorFrameRegistration.h"
#include "foundation/net/TW_HTTP_ProxyConfig.h"
#include "graphics/documents/ui/GraphicsFrameRegistration.h"
#include "gui/TBorlexFrameClasses.h"
#include "logs/ui/LogsFrameRegistration.h"
#include "objects/ui/ObjectsFrameRegistration.h"
#include "queries/ui/QueriesFrameRegistration.h"
#include "shell/ui/FoundationFrameRegistration.h"
#include "shell/ui/SchemaFrameRegistration.h"
#include "shell/ui/TWFRM_HTTP_ProxyConfig.h"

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
    RegisterEditorFrameClasses(registry);
    RegisterGraphicsFrameClasses(registry);
    RegisterLogsFrameClasses(registry);
    // The user's own settings, which are never stored as an object (the proxy password must not
    // reach a stream).
    registry.RegisterClass<TWClass_HTTP_ProxyConfig, TWFRM_HTTP_ProxyConfig>();
}
