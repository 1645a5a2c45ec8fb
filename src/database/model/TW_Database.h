#pragma once

#include "database/TWDO_DF_DDLCommand.h"
#include "database/connection/TWDODatabase.h"
#include "foundation/model/TW_Borlex.h"
#include "queries/objectqueries/model/TW_WQConfigSysExecute.h"
#include "queries/objectqueries/model/TW_WQQuery.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <memory>

class TPJO_Database;
class TPJO_PrjDefs;
class TWClass_DatabaseProject;
class TWClass_DatabaseProjects;
class TWClass_DatabaseProjectsCache;
class TWClass_ObjectRegistry;
class TWClass_ObjectTypeDefinitions;
class TWClass_ObjectTypeVersionOptionSets;
class TWClass_ProjectList;
class TWClass_ProjectParams;
class TWClass_Table;
class TWClass_WQSystemQuery;

// The error that ends an open refused for outdated object types: it carries no text; the
// application's exception handling shows the list of outdated object types instead.
class EObjectTypeVersionError : public std::exception
{
public:
    const char* what() const noexcept override { return ""; }
};

// One registered database as the model sees it: a named entry of the database list that owns the
// physical database (the connection with the program's schema), the project list read from its
// project manager, the cache of open projects and the object registry cache. It opens the database
// with its checks and loads, and opens, creates and closes projects.
class TWClass_Database : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Database)

    TWClass_Database();
    ~TWClass_Database() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    QString ObjectPathCollectionItemIdentifier() const override { return DatabaseName(); }
    // Object paths through a database: the automation copies of its object types, measurement
    // description and projects are filled while a path passes and freed by ObjectPathReduceData.
    TW_Borlex* ObjectPathFindItem(uint16_t classNumber, TWClass_BorlexObjectPathItem* pathItem) override;
    TW_Borlex* ObjectPathLastItem(TWClass_BorlexObjectPathItem* pathItem) override;
    void ObjectPathReduceData();
    // The automation copy of the project list, read anew while the database is open.
    void API_RefreshDatabaseProjects();
    TWClass_DatabaseProjects* APIDatabaseProjects() const;

    QString DatabaseName() const { return GetPVString(1); }
    TWClass_ProjectList* ProjectList() const;
    TWClass_DatabaseProjectsCache* DatabaseProjectsCache() const;
    TPJO_Database* WDODatabase() const { return FWDODatabase.get(); }
    TWClass_ObjectRegistry* ObjectRegistry() const { return FObjectRegistry.get(); }
    TWClass_ObjectTypeDefinitions* ObjectTypeDefinitions() const;
    TWClass_ObjectTypeVersionOptionSets* ObjectTypeVersionSets() const
    {
        return FObjectTypeVersionSets.get();
    }
    // The folder of the database file, without a trailing separator; empty for a server.
    QString DBRootFolder() const;
    // Every "$%DBROOT$" (ignoring case) replaced by DBRootFolder.
    QString FILE_CheckDBRoot(const QString& fileName) const;

    // Set when the list registered the entry under its name + " [1]" because the name was taken.
    bool DuplicateName = false;
    bool LastSaveObjectFailed = false;
    int32_t LastDocumentID = 0;

    // ---- Opening and closing
    void INIT_CreatePhysicalLink(TWDO_DataBaseType databaseType, const QString& databaseName);
    // Opens unless open (user and password set first) and reads the project list.
    void INIT_OpenPhysicalLink(const QString& userName, const QString& password, bool skipLogin);
    void INIT_OpenPhysicalLink();
    // The opening sequence: connect, checks, rights, object types, definitions. An empty file name
    // opens the configured connection, else that Access file.
    void BorlexOpen(bool skipLogin, const QString& mdbFileName);
    void BorlexClose();
    // A new run-time table with a copy of the registered structure; false when none.
    bool TABLE_CreateFromDatabaseStructure(const QString& descriptor,
                                           std::unique_ptr<TWClass_Table>& table) const;
    // Opening writes nothing to a read-only database.
    bool OpensReadOnly() const;

    // ---- Projects
    TWClass_DatabaseProject* PROJECT_Add();
    TWClass_DatabaseProject* PROJECT_Add(const QString& projectID);
    void PROJECT_Open(TWClass_DatabaseProject& project);
    void PROJECT_Close(const QString& projectID);
    void PROJECT_Close(TWClass_DatabaseProject* project);
    void PROJECT_CloseAll();
    void PROJECT_Create(TWClass_ProjectParams& params);
    TWClass_DatabaseProject* PROJECT_Needed(TWClass_ProjectParams& params);
    TWClass_DatabaseProject* PROJECT_Needed(const QString& projectID);
    bool PROJECT_IsReadOnly(const QString& projectID) const;
    bool PROJECT_CanExportObjects(const QString& projectID) const;
    bool PROJECT_CanAddObjects(const QString& projectID) const;
    bool PROJECT_CanImportObjects(const QString& projectID) const;
    bool PROJECT_CanDeleteObjects(const QString& projectID) const;
    bool PROJECT_CanEditMesData(const QString& projectID) const;
    bool PROJECT_CanEditDocuments(const QString& projectID) const;
    bool PROJECT_CanEditQueries(const QString& projectID) const;

    // The built-in queries of a project: of an object type (of all objects for an empty code) and
    // of an investigation type; nothing when the list has one or the type is not to be shown.
    void PROJECT_AddObjectTypeQuery(TPJO_PrjDefs& list, const QString& objectType);
    void PROJECT_AddInvTypeQuery(TPJO_PrjDefs& list, const QString& invType);
    // Fills the project's parameters from the workflow-management database of the customer.
    void PROJECT_GetHOMP_JXQ_Info(TWClass_ProjectParams& params);

    // ---- Document tables
    // Checks (or creates) the four tables of the document archive and marks them present; the
    // program schema is prepared first when creating in an empty database. A missing table raises
    // under a check. Nothing when they are known already.
    void DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction action);
    // The check while a database opens: a database without document tables opens normally.
    void DOCUMENTS_CheckTablesOnOpen(bool emptyDatabase);

    // ---- Registry rows
    // The registry rows of the project into the object registry cache.
    void OBJECT_ReadProjectLOCREG(const QString& projectID);

    // ---- Look-ups of stored objects (the values are bound, never spliced into the SQL)
    // Another object of the location registry (INVID other than invid) has exactly these
    // coordinates; its long name comes back (empty when there is none). False without connection.
    bool OBJECT_HasDuplicateCoordinates(const QString& invid, double x, double y, QString& longName);
    // Another object of the master table "LOC_" + genTabName has the archive number with the same
    // archive subject and map sheet.
    bool OBJECT_HasARNUM(const QString& genTabName, const QString& invid, const QString& tk25,
                         const QString& arfach, const QString& arnum);
    // Another object of the master table has the statement number pair.
    bool OBJECT_HasENWNR(const QString& genTabName, const QString& invid, const QString& enwnr,
                         const QString& lfdEnwnr);

    // ---- System queries on object-tree nodes
    // Whether any loaded system query runs on nodes of the type in this database.
    bool QUERY_HasNodeQueries(TWQ_QueryParentNodeType nodeType) const;
    // Whether the system query is shown below a node of the type (with the node's object type as
    // condition for object and measuring-point nodes).
    bool QUERY_CanAddQueryToWOM(const TWClass_WQQuery& query, TWQ_QueryParentNodeType nodeType,
                                TWQ_QueryResultTypes resultTypes, const QString& condition) const;
    // The system query that stands in for the built-in query of the name; none when none does.
    TWClass_WQSystemQuery* QUERY_FindReplaceDefaultQuery(TWQ_QueryResultTypes resultTypes,
                                                         const QString& name) const;

private:
    void ReadProjectList();
    // True when no outdated object type refuses the open; a warning is shown at once.
    bool CheckObjectTypeVersions();
    [[noreturn]] void RaiseObjectTypeVersionError();
    void BuildDefaultQueries(TPJO_PrjDefs& list);
    const TWClass_ProjectParams* ListedProject(const QString& projectID) const;

    std::unique_ptr<TPJO_Database> FWDODatabase;
    std::unique_ptr<TWClass_ObjectRegistry> FObjectRegistry;
    std::unique_ptr<TWClass_ObjectTypeVersionOptionSets> FObjectTypeVersionSets;
};
