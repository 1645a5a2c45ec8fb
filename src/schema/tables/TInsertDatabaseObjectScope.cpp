/*
 * Keeps one process-wide flag that a scope object raises while it lives; nested scopes each put
 * back the value they found, so an inner one leaves it raised.
 */
#include "schema/tables/TInsertDatabaseObjectScope.h"

namespace TInsertDatabaseObjectScopeDetail {

bool& Flag()
{
    static bool running = false;
    return running;
}

} // namespace TInsertDatabaseObjectScopeDetail

bool InsertDatabaseObjectRunning()
{
    return TInsertDatabaseObjectScopeDetail::Flag();
}

TInsertDatabaseObjectScope::TInsertDatabaseObjectScope() : FPrevious(TInsertDatabaseObjectScopeDetail::Flag())
{
    TInsertDatabaseObjectScopeDetail::Flag() = true;
}

TInsertDatabaseObjectScope::~TInsertDatabaseObjectScope()
{
    TInsertDatabaseObjectScopeDetail::Flag() = FPrevious;
}
