#include "shell/ui/WE_FrameClassRegistration.h"

#include "database/ui/DatabaseFrameRegistration.h"
#include "dictionaries/ui/DictionariesFrameRegistration.h"
#include "editor/ui/EditorFrameRegistration.h"
#include "graphics/documents/ui/GraphicsFrameRegistration.h"
#include "gui/TBorlexFrameClasses.h"
#include "objects/ui/ObjectsFrameRegistration.h"
#include "schema/ui/SchemaFrameRegistration.h"
#include "shell/ui/FoundationFrameRegistration.h"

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
    RegisterDictionariesFrameClasses(registry);
    RegisterEditorFrameClasses(registry);
    RegisterGraphicsFrameClasses(registry);
}
