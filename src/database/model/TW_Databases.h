#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/TBorlexStringList.h"
#include "sql/connection/TWDODatabase.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TPJO_Database;
class TWClass_Database;
class TWClass_DatabaseProject;
class TWClass_ProjectParams;

enum TProjectNeedOption : uint8_t
{
    prnop_AllowChooseDB = 1u << 0,
};
using TProjectNeedOptions = uint8_t;

// The registered databases, sorted by name: those named in section "SystemDataBases" of the main
// INI file and those each user registered in the per-user settings. It finds databases by name,
// opens them on demand and resolves project parameters (database name and project id, as graphics
// and layouts store them) to open projects.
class TWClass_Databases : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Databases)

    void InitProperties() override;
    void InitRuntimeFields() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_Database* Item(qsizetype index) const;
    // By name, ignoring case.
    TWClass_Database* FindDataBaseItem(const QString& compareName) const;
    TPJO_Database* FindDataBase(const QString& compareName) const;
    // Inserted in name order; a name already registered gets " [1]" and DuplicateName.
    qsizetype AddDatabase(TWDO_DataBaseType databaseType, const QString& databaseName,
                          const QString& womGroup, bool userDefined);
    // Builds the list when it is empty.
    void InitConfigDataBases();
    // Closes every project, frees every entry, re-reads the INI sections and builds the list anew.
    void RefreshConfigDataBases();
    // The names, each with its database as the list object; optionally only the visible ones.
    void GetDBNames(TWDO_DataBaseTypes types, bool womVisibleOnly, TBorlexStringList& names);
    // Opens the database of the name; an unknown name raises a plain exception with text 2465.
    TWClass_Database* OpenDB(const QString& compareName, const QString& userName, const QString& password,
                             bool skipLogin);
    TWClass_Database* WebServiceDataBaseNeeded(const QString& compareName, const QString& userName,
                                               const QString& password, bool tryRefresh);
    // Opens the database of the name (login allowed); 2354 when there is none.
    TWClass_Database* DataBaseNeed(const QString& compareName);
    void DeleteDataBase(const QString& compareName);
    QString GetUniqueDatabaseName(const QString& name) const;
    void ResetChooseRenameDatabases();

    TWClass_DatabaseProject* FindProject(const QString& databaseName, const QString& projectID) const;
    TWClass_DatabaseProject* FindProjectDBIndepend(const QString& projectID) const;
    void ChangeProjectParams(const QString& databaseName, const QString& projectID,
                             TWClass_ProjectParams& params);
    void RemoveProject(const TWClass_ProjectParams& params);
    void RemoveDatabaseProjects(const QString& databaseName);
    void RemoveAllProjects();
    bool CheckChooseDatabaseName(TWClass_ProjectParams& params);
    TWClass_DatabaseProject* ProjectNeeded(TWClass_ProjectParams& params, TProjectNeedOptions options);
    TWClass_Database* ProjectDatabaseNeeded(TWClass_ProjectParams& params, TProjectNeedOptions options);

    // Object paths: a database named by a step is opened (with the login of the step's options);
    // a path ending here stands for a run-time copy of the list without the automation children.
    TW_Borlex* ObjectPathFindItem(uint16_t classNumber, TWClass_BorlexObjectPathItem* pathItem) override;
    TW_Borlex* ObjectPathLastItem(TWClass_BorlexObjectPathItem* pathItem) override;

    // Names for which the user declined to choose a replacement, and old=new lines of the choices,
    // during this program run.
    TBorlexStringList CancelChooseRenameDatabases;
    TBorlexStringList ChoosedRenameDatabases;
};

// The plain exception of a database name that is not registered (text 2465).
class EDatabaseNotFound : public std::exception
{
public:
    explicit EDatabaseNotFound(const QString& message);
    const char* what() const noexcept override { return FWhat.constData(); }
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
    QByteArray FWhat;
};
