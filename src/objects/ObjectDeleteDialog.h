#pragma once

#include <QString>

#include <cstdint>

class TPJO_Database;
class TWClass_Database;

// The object-deletion question: text 2333 with the object's name, caption 2331, No by default. On
// Yes the object is deleted from the database and from the groups holding it, in one unit of work
// with the rights checked first. True when it was deleted.
bool ExecuteLocationDeleteDialog(TPJO_Database& database, TWClass_Database* registered,
                                 const QString& longName, const QString& projectID, int32_t objectID);
