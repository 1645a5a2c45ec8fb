#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <memory>

class TPJO_PrjDefs;
class TWClass_Database;
class TWClass_ProjectParams;

// A project opened in a registered database: its parameters and the definitions shown under it,
// kept in the database's cache of open projects so that a project is opened once.
class TWClass_DatabaseProject : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DatabaseProject)

    TWClass_DatabaseProject();
    ~TWClass_DatabaseProject() override;

    void InitProperties() override;
    QString ObjectPathCollectionItemIdentifier() const override;

    TWClass_ProjectParams* ProjectParams() const;
    // The project's definitions. The built-in queries of its database join them at their head when
    // they are first asked for after the open (SetDefaultQueriesPending).
    TPJO_PrjDefs& ProjectQueries() const;
    void SetDefaultQueriesPending() { FDefaultQueriesPending = true; }
    QString ProjectID() const;
    QString ProjectName() const;
    // The name of the registered database that holds the entry in its cache, else PrjDatabaseName.
    QString DatabaseName() const;
    // The registered database whose cache holds the entry; none for a loose entry.
    TWClass_Database* OwnerDatabase() const;

    // "1,database,project id,project name" and ",alias" when there is one.
    QString PROJECT_CreateString(bool& hasName) const;
    // The next free object number of the project (-1 outside a registered database).
    int32_t OBJECT_GetFirstFreeID();
    void OBJECT_SetLastLocRegLocID(int32_t newLocID);
    int32_t LastLocRegLocID() const { return FLastLocRegLocID; }

private:
    std::unique_ptr<TPJO_PrjDefs> FProjectQueries;
    mutable bool FDefaultQueriesPending = false;
    int32_t FLastLocRegLocID = 0;
};
