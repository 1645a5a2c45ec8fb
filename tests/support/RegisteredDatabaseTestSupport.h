#pragma once

#include "DatabaseTestServers.h"
#include "MainIniConfiguration.h"

#include "database/schema/TPJO_Database.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class TWClass_Databases;


// Registered databases of a main INI file written by the test, over the test's backend (a SQLite
// file in the test folder or the PostgreSQL test server): the configuration root and the
// application root live for one test.
class RegisteredDatabaseTest : public ::testing::TestWithParam<TTestBackend>
{
protected:
    void TearDown() override;

    // The FireDAC connection string of the backend. On a server each test executable has a
    // database of its own, so that the executables never meet each other's tables.
    QString BackendConnection() const;
    // Writes "BORLEX.INI" into the test folder and creates both roots; the registered databases
    // are read in unless `readDatabases` is false (then the first use reads them).
    TWClass_Databases& Start(const QString& iniText, bool readDatabases = true);
    // "[SystemDataBases] 1=<name>" and its section with the backend's connection (and extra lines).
    static QString IniOf(const QString& name, const QString& connection,
                         const QString& extraLines = QString());
    // An open connection to the backend without the tables of the table set and without the project
    // manager (the SQLite file empty); none (and the reason) when the backend cannot be reached.
    std::unique_ptr<TPJO_Database> CleanBackend(QString& whyNot);

    QTemporaryDir FDir;
};

// Ends the test when the backend cannot be reached: FAIL when servers are required, else SKIP.
#define BORLEX_CLEAN_BACKEND(var)                                                                            \
    std::unique_ptr<TPJO_Database> var;                                                                      \
    {                                                                                                        \
        QString borlexWhyNot;                                                                                \
        var = CleanBackend(borlexWhyNot);                                                                    \
        if (!var)                                                                                            \
            BORLEX_END_UNREACHABLE(GetParam(), borlexWhyNot);                                                \
    }
