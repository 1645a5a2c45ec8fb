#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class TPJO_Database;
class TWClass_Database;

// The object-deletion question of the program's delete window, for the windows below the shell
// that delete an object (the object editor): it names the object and what goes with it and, on
// Yes, deletes the object from the database and from the groups holding it. True when it was
// deleted. A protected object is refused with its message and stays.
using TConfirmAndDeleteObjectHook =
    std::function<bool(TPJO_Database& database, TWClass_Database* registered, const QString& longName,
                       const QString& projectID, int32_t objectID)>;

// The program installs its delete window at start-up; without one nothing is deleted (false).
// Returns the hook it replaces; an empty hook restores the default.
TConfirmAndDeleteObjectHook SetConfirmAndDeleteObjectHook(TConfirmAndDeleteObjectHook hook);
bool ConfirmAndDeleteObject(TPJO_Database& database, TWClass_Database* registered, const QString& longName,
                            const QString& projectID, int32_t objectID);
