/*
 * Ties each field dependency class to the frame class registered for it.
 */
#include "objects/ui/ObjectsFrameRegistration.h"

#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"
#include "objects/ui/TWFRM_FieldDependency.h"
#include "objects/ui/TWFRM_FieldDependencyDef.h"
#include "schema/tables/TW_FieldDependencies.h"
#include "schema/tables/TW_FieldDependency.h"
#include "schema/tables/TW_FieldDependencyDef.h"
#include "schema/tables/TW_FieldDependencyDefs.h"

void RegisterObjectsFrameClasses(TBorlexFrameClasses& registry)
{
    // Both list classes share the general collection frame, while the single items below have
    // frames of their own. A class and its frame are paired only by these template arguments.
    registry.RegisterClass<TWClass_FieldDependencies, TWFRM_Collection>();
    registry.RegisterClass<TWClass_FieldDependency, TWFRM_FieldDependency>();
    registry.RegisterClass<TWClass_FieldDependencyDef, TWFRM_FieldDependencyDef>();
    registry.RegisterClass<TWClass_FieldDependencyDefs, TWFRM_Collection>();
}
