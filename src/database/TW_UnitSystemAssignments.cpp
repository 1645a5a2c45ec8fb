#include "database/TW_UnitSystemAssignments.h"

#include <utility>

namespace TWUnitSystemAssignmentsDetail {

TUnitSystemAssignmentsHook& InstalledHook()
{
    static TUnitSystemAssignmentsHook hook;
    return hook;
}

} // namespace TWUnitSystemAssignmentsDetail

TUnitSystemAssignmentsHook SetUnitSystemAssignmentsHook(TUnitSystemAssignmentsHook hook)
{
    return std::exchange(TWUnitSystemAssignmentsDetail::InstalledHook(), std::move(hook));
}

bool UnitSystemHasAssignments(const QString& guid)
{
    const TUnitSystemAssignmentsHook& hook = TWUnitSystemAssignmentsDetail::InstalledHook();
    return hook.HasUnitSystem && hook.HasUnitSystem(guid);
}

void RemoveUnitSystemAssignments(const QString& guid)
{
    const TUnitSystemAssignmentsHook& hook = TWUnitSystemAssignmentsDetail::InstalledHook();
    if (hook.RemoveUnitSystem)
        hook.RemoveUnitSystem(guid);
}

void CopyUnitSystemAssignments(const QString& fromGuid, const QString& toGuid)
{
    const TUnitSystemAssignmentsHook& hook = TWUnitSystemAssignmentsDetail::InstalledHook();
    if (hook.CopyUnitSystem)
        hook.CopyUnitSystem(fromGuid, toGuid);
}
