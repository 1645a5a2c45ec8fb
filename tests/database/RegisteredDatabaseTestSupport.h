#pragma once

#include "ProjectDatabaseTestSupport.h"

#include <QString>

class TWClass_Databases;

// Registered databases of a main INI file written by the test, over the test's backend: the
// configuration root and the application root live for one test.
class RegisteredDatabaseTest : public ProjectDatabaseTest
{
protected:
    void TearDown() override;

    // The FireDAC connection string of the backend.
    QString BackendConnection() const;
    // Writes "BORLEX.INI" into the test folder and creates both roots.
    TWClass_Databases& Start(const QString& iniText);
    // "[SystemDataBases] 1=<name>" and its section with the backend's connection (and extra lines).
    static QString IniOf(const QString& name, const QString& connection,
                         const QString& extraLines = QString());
    // An open connection to the backend without the tables of the table set and without the project
    // manager (the SQLite file empty); none (and the reason) when the backend cannot be reached.
    std::unique_ptr<TPJO_Database> CleanBackend(QString& whyNot);
};

// Ends the test when the backend cannot be reached: FAIL when servers are required, else SKIP.
#define BORLEX_CLEAN_BACKEND(var)                                                                            \
    std::unique_ptr<TPJO_Database> var;                                                                      \
    {                                                                                                        \
        QString borlexWhyNot;                                                                                \
        var = CleanBackend(borlexWhyNot);                                                                    \
        if (!var) {                                                                                          \
            if (TestServersRequired())                                                                       \
                FAIL() << TestBackendName(GetParam()) << " is required: " << borlexWhyNot.toStdString();     \
            GTEST_SKIP() << TestBackendName(GetParam()) << " not reachable: " << borlexWhyNot.toStdString(); \
        }                                                                                                    \
    }
