#pragma once

#include <QString>

#include <memory>

class TWDOBASDatabase;

// Opens a delivered exchange or master database read-only: an Access file (".mdb", ".accdb")
// through mdbtools' ODBC driver, any other file as an SQLite database. A given ODBC connection
// string ("%1" for the file) is used instead for an Access file (the tests read SQLite files of
// the same layout through the SQLite ODBC driver). 3692 for a missing file; a file that does not
// open, or whose tables cannot be listed, gives 1044 chained onto the driver's message. The table
// names are handed out.
std::unique_ptr<TWDOBASDatabase> Agency_OpenExchangeFile(const QString& fileName, const QString& odbcConnection,
                                                         const QString& connectionName, QStringList& tableNames);
