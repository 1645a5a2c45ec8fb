#pragma once

#include "foundation/model/TW_Borlex.h"
#include "querymodel/TW_WQConfigSysExecute.h"
#include "querymodel/TW_WQQuery.h"
#include "sql/TWDO_DF_DDLCommand.h"
#include "sql/connection/TWDODatabase.h"

#include <QFlags>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <memory>

class TADCAliasNames;
class TADCObjectTypeDefs;
class TPJO_Database;
class TPJO_PrjDefs;
class TWClass_DocumentItem;
class TWClass_DocumentItems;
class TWClass_DocumentLinks;
class TWClass_DocumentsOfObject;
class TWClass_DocumentsOfObjects;
class TWClass_Record;
struct TADCAddObjectInfo;
struct TDatabaseDocumentState;
enum TADCObjectNode : uint8_t;
enum TExeCmdAction : uint8_t;
enum TADC_TreeEntryType : uint8_t;
enum class TADC_PrepareOption : uint32_t;
using TADC_PrepareOptions = QFlags<TADC_PrepareOption>;

// The archive state of a registered database (database/model/documents); freed there.
struct TDatabaseDocumentStateDeleter
{
    void operator()(TDatabaseDocumentState* state) const;
};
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
    // A location object inserted from its class-XML text while the database uses unique location
    // ids; anything else as every object does.
    TW_Borlex* ObjectPathInsertObject(uint16_t classNumber, TWClass_BorlexObjectPathItem* pathItem,
                                      const TWVariant& objectData) override;
    void ObjectPathReduceData();
    // The snapshot of the location object the step names; none with the step marked.
    TW_Borlex* ReadDatabaseObject(TWClass_BorlexObjectPathItem* pathItem);
    // A new object of the project from the snapshot's class-XML text; an empty project id only
    // with unique location ids ("IERR_InsertDatabaseObject").
    void InsertDatabaseObject(TWClass_BorlexObjectPathItem* pathItem, const QString& projectID,
                              const QString& objectData);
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
    // opens the configured connection, else that desktop database file: an Access file by its
    // extension (".mdb", ".accdb"), any other a SQLite file.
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
    // Deletes the project with its objects, measurements, documents and stored definitions:
    // the project row first, then its data in one transaction; when that fails the project row
    // is written again (2032) and the data stay.
    void PROJECT_Delete(const TWClass_ProjectParams& params);
    // "LOCID,LOCTYPE,LONGNAME" of the project's registry rows, by LOCID.
    void PROJECT_GetLocationList(const QString& projectID, TWClass_Table& locationList);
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
    // The built-in queries of every type the database shows, placed at the head of the list before
    // the stored definitions (see TWClass_DatabaseProject::ProjectQueries).
    void PROJECT_InsertDefaultQueries(TPJO_PrjDefs& list);
    // Fills the project's parameters from the workflow-management database of the customer.
    void PROJECT_GetHOMP_JXQ_Info(TWClass_ProjectParams& params);

    // ---- Document archive (database/model/documents)
    // The archive's tables: ADC_ADCDATA (one row per document, its content in the blob ADC_DATA:
    // the file's bytes, or a one-entry ZIP archive when ADC_OPT bit 0 is set), ADC_ADCLINK (the
    // owner of each document), ADC_ADCSTRUC (the folder tree of each owner, an object stream),
    // ADC_ADCALIAS (folder aliases) and one description table per description type. A document
    // write is one transaction: no data row stays behind a content that could not be written.

    // Settings: the database's own (from its configuration file), else the configuration's.
    TADCObjectTypeDefs& DOCUMENTS_GetObjectTypeDefs();
    bool DOCUMENTS_CanUse();
    bool DOCUMENTS_AllowOnNode(TADCObjectNode node);
    bool DOCUMENTS_ShowDocumentsOnNode(TADCObjectNode node);
    bool DOCUMENTS_CheckDocumentRefresh();
    QString DOCUMENTS_GetTypeIncludeFilter();
    const QStringList* DOCUMENTS_GetConfigTree(TADC_TreeEntryType linkType);
    void DOCUMENTS_GetTypeInfo(const QString& type, TADCAddObjectInfo& info);
    // Kilobytes.
    int32_t DOCUMENTS_MaxDocumentSize(const QString& type);

    // Checks (or creates) the four tables of the document archive and marks them present; the
    // program schema is prepared first when creating in an empty database. A missing table raises
    // under a check. Nothing when they are known already.
    void DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction action);
    // The check while a database opens: a database without document tables opens normally.
    void DOCUMENTS_CheckTablesOnOpen(bool emptyDatabase);

    // Writing documents.
    // The right to write documents checked; the archive's tables and the table of the description
    // type (none for an empty or unknown one) checked and made where missing. A unit of work that
    // adds documents calls it before its transaction: a table made inside one that is rolled back
    // is gone while it counts as checked.
    void DOCUMENTS_PrepareTablesForAdding(const QString& descriptionType);
    // A new id; the data row, the content (with addData, written and read back), the link row and
    // the description row, in one transaction.
    void DOCUMENTS_AddDocument(TWClass_DocumentItem& item, bool addData);
    // A JPEG photo below the folder of the set; the set's structure is written.
    void DOCUMENTS_AddPhoto(TWClass_DocumentsOfObject& documents, TW_Borlex* parentFolder,
                            const QByteArray& picture, const QString& name);
    // A linked file or address in the folder "Linked Documents" of the object's set (made when
    // missing); the set holds a copy, the item is the caller's. An object type of the description
    // that the database does not define raises 8522.
    std::unique_ptr<TWClass_DocumentItem> DOCUMENTS_InsertLink(TWClass_DocumentsOfObject& documents,
                                                               const QString& inputName, bool isWebLink,
                                                               const QString& descriptionType);
    // Replaces the stored content; true when the caller may go on (see the size limit and the
    // questions of the archive).
    bool DOCUMENTS_UpdateDocumentData(TWClass_DocumentItem& item, const QByteArray& newContent,
                                      double newDate);
    void DOCUMENTS_HandleDocumentData(TExeCmdAction action, TWClass_DocumentItem& item, bool addData);
    void DOCUMENTS_WriteDocumentData(TWClass_DocumentItem& item);
    void DOCUMENTS_HandleLink(TExeCmdAction action, const TWClass_DocumentItem& item);
    void DOCUMENTS_HandleDescription(TExeCmdAction action, TWClass_DocumentItem& item);
    void DOCUMENTS_LoadDocumentDescription(TWClass_DocumentItem& item);
    // Insert, update, delete or select of the folder tree of the set's owner.
    void DOCUMENTS_HandleStructure(TExeCmdAction action, TWClass_DocumentsOfObject& documents);

    // Reading documents.
    void DOCUMENTS_ReadDocumentData(TWClass_DocumentItem& item, bool doUnZip);
    std::unique_ptr<TWClass_DocumentItem> DOCUMENTS_ReadDocumentItem(int32_t documentID);
    void DOCUMENTS_ReadDocumentItems(const QList<int32_t>& documentIDs, TWClass_DocumentItems& items);
    // The data rows of the ids (all rows for an empty list with readAll).
    void DOCUMENTS_ReadADCData(TWClass_Table& table, const QList<int32_t>& documentIDs);
    void DOCUMENTS_ReadADCDataRows(TWClass_Table& table, const QList<int32_t>& documentIDs);
    void DOCUMENTS_DocumentItemFromRecord(TWClass_DocumentItem& item, const TWClass_Record& record,
                                          int32_t guidField, const QString& invid, const QString& projectID);
    void DOCUMENTS_ReadDocumentsOfObject(TWClass_DocumentsOfObject& documents);
    void DOCUMENTS_ReadObjectDocumentItems(TWClass_DocumentsOfObject& documents);
    void DOCUMENTS_GetLinkedDocumentFileNames(QStringList& files, bool shortPath);

    // Deleting and moving.
    void DOCUMENTS_DeleteDocument(TWClass_DocumentItem& item);
    // Every document and folder tree of the project (objectID -1) or of the object.
    void DOCUMENTS_DeleteDocumentsOf(const QString& projectID, int32_t objectID);
    void DOCUMENTS_ChangeDocumentsLinks(const QList<int32_t>& documentIDs, TWClass_DocumentsOfObject& source,
                                        TWClass_DocumentsOfObject& destination);

    // Aliases.
    void DOCUMENTS_ReadAliasNames(TWClass_Table& table);
    void DOCUMENTS_GetAliasNames();
    const TADCAliasNames& DOCUMENTS_AliasNames();
    void DOCUMENTS_AddAliasNames(const TADCAliasNames& aliases);
    QString DOCUMENTS_GetDocumentFileName(const QString& storedName);
    QString DOCUMENTS_GetAliasFileName(const QString& fileName);
    void DOCUMENTS_CheckAlreadyInserted(const TWClass_DocumentsOfObject* documents,
                                        const QStringList& inputFiles, QList<int32_t>& alreadyIn,
                                        QStringList& result);
    int32_t DOCUMENTS_CheckAlreadyInsertedFile(const TWClass_DocumentsOfObject* documents,
                                               const QString& fileName);

    // Preparing and showing (the graphic and map documents wait for their subsystems: they get a
    // note in place of a preview).
    void DOCUMENTS_ADCPrepare(TWClass_DocumentItem& item, TADC_PrepareOptions options);
    void DOCUMENTS_PrepareDocumentItemsData(TWClass_DocumentItems& items, TADC_PrepareOptions options);
    // The file of the document (written to the program's private temporary folder for content
    // from the database), or the address.
    QString DOCUMENTS_ADCPrepareOLE(TWClass_DocumentItem& item, bool rememberTempFile);
    void DOCUMENTS_DisplayDocument(TWClass_DocumentItem& item);
    // Finds a document by id or by name through the levels and shows it, or (buildPortalParams)
    // describes its file in a "[DOCUMENT]" block.
    void DOCUMENTS_ShowDocument(const QString& linkObjectID, const QString& documentName, QString& text,
                                bool buildPortalParams);
    void DOCUMENTS_SaveAs(TWClass_DocumentItem& item, const QString& fileName);
    void DOCUMENTS_GetChildDocumentsList(TADC_TreeEntryType parentType, const QString& projectID,
                                         TWClass_DocumentLinks& links, bool parentReadOnly,
                                         int32_t locationNumber);
    void DOCUMENTS_GetAllDocumentsList(TADC_TreeEntryType parentType, const QString& projectID,
                                       TWClass_DocumentLinks& links, bool parentReadOnly,
                                       int32_t locationNumber);
    void DOCUMENTS_ReadLinkedChildKeys(TADC_TreeEntryType parentType, const QString& projectID,
                                       QStringList& keys, int32_t locationNumber);
    void DOCUMENTS_LoadBoreholeImageDescriptions(TWClass_DocumentItems& items, const QString& unitSystemName);
    QString DOCUMENTS_GetVEZODocInfo(TWClass_DocumentItem& item);
    void DOCUMENTS_SetVEZODocInfo(TWClass_DocumentItem& item, const QString& displayOption);

    // Copying documents into another (or this) database.
    void DOCUMENTS_CopyADCs(TWClass_Database& destination, const QString& sourceProjectID,
                            int32_t copyOptions, int32_t destinationObjectID, int32_t sourceObjectID,
                            const QString& destinationProjectID);
    // What a copy of the documents of the scope changes in the destination's schema (the archive
    // tables, the description types of the documents), done before the copy's unit of work.
    void DOCUMENTS_PrepareCopyADCs(TWClass_Database& destination, const QString& sourceProjectID,
                                   int32_t sourceObjectID);
    void DOCUMENTS_CopyDataBaseADCs(TWClass_Database& destination);
    int32_t DOCUMENTS_ReadLinks(const QString& projectID, int32_t objectID, TWClass_DocumentLinks& links);
    void DOCUMENTS_ReadDocumentsOfScope(const QString& projectID, int32_t objectID, bool withItems,
                                        TWClass_DocumentsOfObjects& documentSets, TWClass_Table& dataTable,
                                        TWClass_DocumentLinks& links);
    void DOCUMENTS_ReadADCDataOfLinks(TWClass_Table& dataTable, const TWClass_DocumentLinks& links);

    // ---- SQL names and conditions
    // The owner-qualified, prefixed table name followed by one blank.
    QString SQL_GetTableName(const QString& tableName) const;
    // "(PRJ_ID = '000123')".
    QString SQL_GetProjectIDCondition(const QString& projectID) const;
    // The project condition + " AND (LOCID = 7)".
    QString SQL_GetObjectIDCondition(const QString& projectID, int32_t objectID) const;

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
    // Adds the location object (and its project, when missing) to the result of the object group;
    // false when the result holds the object already.
    bool QUERY_CheckAddGroupLocationObject(TWClass_WQQuery& group, const QString& projectID,
                                           const QString& name, int32_t objectID) const;
    // Whether the system query is shown below a node of the type (with the node's object type as
    // condition for object and measuring-point nodes).
    bool QUERY_CanAddQueryToWOM(const TWClass_WQQuery& query, TWQ_QueryParentNodeType nodeType,
                                TWQ_QueryResultTypes resultTypes, const QString& condition) const;
    // Runs the query (unless it is executed) through the installed runner: over the whole
    // database, or over the project when its parameters are given.
    void QUERY_Execute(TWClass_WQQuery& query, const TWClass_ProjectParams* projectParams,
                       uint32_t convertValuesOptions, const QString& unitSystem,
                       TWQ_ParamsSourceOptions sources);
    // The system query that stands in for the built-in query of the name; none when none does.
    TWClass_WQSystemQuery* QUERY_FindReplaceDefaultQuery(TWQ_QueryResultTypes resultTypes,
                                                         const QString& name) const;

private:
    void ReadProjectList();
    // True when no outdated object type refuses the open; a warning is shown at once.
    bool CheckObjectTypeVersions();
    // Widens record ids kept as small integers (a read-only database is told about, not changed).
    void CheckRecordIDWidth(bool readOnly);
    [[noreturn]] void RaiseObjectTypeVersionError();
    void BuildDefaultQueries(TPJO_PrjDefs& list);
    const TWClass_ProjectParams* ListedProject(const QString& projectID) const;

    std::unique_ptr<TPJO_Database> FWDODatabase;
    std::unique_ptr<TWClass_ObjectRegistry> FObjectRegistry;
    std::unique_ptr<TWClass_ObjectTypeVersionOptionSets> FObjectTypeVersionSets;
    std::unique_ptr<TDatabaseDocumentState, TDatabaseDocumentStateDeleter> FDocumentState;
    // The archive state, made on first use.
    TDatabaseDocumentState& DocumentState();
};
