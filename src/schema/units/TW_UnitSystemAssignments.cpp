/*
 * Spreads each query or edit of a unit system's assignments over two stores: the table structures,
 * reached directly, and the measurement data types, reached through one process-wide hook. The
 * query stops at the first store that has the GUID, while removing and copying go to both. A store
 * that is not there is passed over, so these functions also work before the definitions are loaded
 * or a hook is installed.
 */
#include "schema/units/TW_UnitSystemAssignments.h"

#include "foundation/hooks/TBorlexHook.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableStructures.h"

#include <utility>

namespace TWUnitSystemAssignmentsDetail {

TUnitSystemAssignmentsHook& InstalledHook()
{
    // Built on first use, so it is ready even when static initialisation in another source file
    // gets here first.
    static TUnitSystemAssignmentsHook hook;
    return hook;
}

// Only HasUnitSystem decides the answer: a hook that sets just the other two functions is reported
// as not there.
const TBorlexHookRegistration HookRegistered(u"UnitSystemHasAssignments",
                                             [] { return static_cast<bool>(InstalledHook().HasUnitSystem); });

// The table structures of the system object-type definitions; none before they are loaded.
TWClass_TableStructures* SystemTableStructures()
{
    TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    return definitions ? definitions->TableStructures() : nullptr;
}

} // namespace TWUnitSystemAssignmentsDetail

TUnitSystemAssignmentsHook SetUnitSystemAssignmentsHook(TUnitSystemAssignmentsHook hook)
{
    // Passing the returned hook back in later puts the earlier state back.
    return std::exchange(TWUnitSystemAssignmentsDetail::InstalledHook(), std::move(hook));
}

bool UnitSystemHasAssignments(const QString& guid)
{
    const TWClass_TableStructures* structures = TWUnitSystemAssignmentsDetail::SystemTableStructures();
    if (structures && structures->HasUnitSystem(guid))
        return true;
    const TUnitSystemAssignmentsHook& hook = TWUnitSystemAssignmentsDetail::InstalledHook();
    // Calling an empty std::function throws, so each function of the hook is tested before its
    // call.
    return hook.HasUnitSystem && hook.HasUnitSystem(guid);
}

void RemoveUnitSystemAssignments(const QString& guid)
{
    if (TWClass_TableStructures* structures = TWUnitSystemAssignmentsDetail::SystemTableStructures())
        structures->RemoveUnitSystem(guid);
    const TUnitSystemAssignmentsHook& hook = TWUnitSystemAssignmentsDetail::InstalledHook();
    if (hook.RemoveUnitSystem)
        hook.RemoveUnitSystem(guid);
}

void CopyUnitSystemAssignments(const QString& fromGuid, const QString& toGuid)
{
    if (TWClass_TableStructures* structures = TWUnitSystemAssignmentsDetail::SystemTableStructures())
        structures->CopyUnitSystem(fromGuid, toGuid);
    const TUnitSystemAssignmentsHook& hook = TWUnitSystemAssignmentsDetail::InstalledHook();
    if (hook.CopyUnitSystem)
        hook.CopyUnitSystem(fromGuid, toGuid);
}
