#include "shell/ui/WE_FrameClassRegistration.h"

#include "database/ui/DatabaseFrameRegistration.h"
#include "objects/ui/ObjectsFrameRegistration.h"
#include "shell/ui/TBorlexFrameClasses.h"

void RegisterFrameClasses()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    TBorlexFrameClasses& registry = FrameClassRegistry();
    // Each subsystem registers its own rows, in the order of the subsystems.
    RegisterDatabaseFrameClasses(registry);
    RegisterObjectsFrameClasses(registry);
}
