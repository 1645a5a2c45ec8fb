/*
 * Keeps the required-entry switch in one static flag that the query, the setter and the scope
 * class share.
 */
#include "schema/fields/TRequiredEntrySuspendedScope.h"

namespace TRequiredEntrySuspendedScopeDetail {

bool& Flag()
{
    static bool suspended = false;
    return suspended;
}

} // namespace TRequiredEntrySuspendedScopeDetail

bool RequiredEntrySuspended()
{
    return TRequiredEntrySuspendedScopeDetail::Flag();
}

bool SetRequiredEntrySuspended(bool suspended)
{
    const bool previous = TRequiredEntrySuspendedScopeDetail::Flag();
    TRequiredEntrySuspendedScopeDetail::Flag() = suspended;
    return previous;
}

TRequiredEntrySuspendedScope::TRequiredEntrySuspendedScope() : FPrevious(SetRequiredEntrySuspended(true)) {}

TRequiredEntrySuspendedScope::~TRequiredEntrySuspendedScope()
{
    // Restoring the saved state instead of false keeps the switch set until the outermost of
    // several nested scopes ends.
    SetRequiredEntrySuspended(FPrevious);
}
