#pragma once

#include <QString>

#include <memory>

class TWClass_Database;

// The database a new installation works with at once: the SQLite file "borlex.sqlite" below the
// program-data folder's "databases/", registered in "BORLEX.INI" as "Borlex" (the default
// database), holding the system tables, the project manager and one first project.
//
// PrepareDefaultDatabase makes whatever of this is missing and opens the database; an existing
// file, registration or project is never overwritten, so a second call only opens it. It needs the
// configuration root (its main INI file) and the application root. loginName is the author of the
// first project.
TWClass_Database* PrepareDefaultDatabase(const QString& loginName);

// "Borlex".
QString DefaultDatabaseName();

// A new SQLite database file with the program's schema, as the default database gets it, for a
// database that is not registered (the data package of a mail): the file is made anew (an
// existing one is replaced; 1709 when it cannot be written) and the database is opened on it
// under the connection name, without a project.
std::unique_ptr<TWClass_Database> CreateUnregisteredDatabase(const QString& fileName,
                                                             const QString& connectionName);
