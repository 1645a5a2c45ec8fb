#pragma once

#include <QString>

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
