#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

class TPJO_Database;
class TWClass_Database;
class TWClass_DatabaseProject;
class TWClass_ProjectParams;
class TWOMDB_DatabaseGroup;
class TWOMDB_MesPoints;
class TWOMDB_ObjectQuery;
class TWOMDB_Objects;
class TWOMDB_Project;
class TWOMDB_MesQuery;
class TWOMDB_ObjectsSelectionDoc;
class TWOMDB_ObjectsSelectionDocElement;
class TPJO_PrjDefObj;

// How selected ids are put into the selection groups.
enum TExtendedObjectNodesOption : uint8_t
{
    teon_UseExistingGroup = 1, // add to a group of that name when there is one
    teon_NoSingleObjects = 2,  // a named group even for one id
    teon_noTreeSelection = 4,  // select nothing
};
using TExtendedObjectNodesOptions = uint8_t;

// One registered database. Its first expansion opens the database and lists its projects, then
// the database-level objects and measuring-points nodes; Close frees them and closes the database.
class TWOMDB_Database : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMDB_Database)

    // The database's name; "Database" without one.
    QString GetUserClassName() const override;
    // The open or closed image of the connection kind.
    int32_t ClassImageIndex() const override;
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    // The database's object-manager hint (its file), else "...".
    QString GetDetails() const override;
    QString GetHint() const override;
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    // A plain query over all objects of the database (the object registry), no condition.
    bool PrepareObjectQuery(TWClass_WQQuery& query) override;
    int32_t PluginNodeID() const override { return 2; }
    bool PluginEnable(const TW3_PluginReferenz& plugin, const TW3_PluginNodeDesc& nodeDesc) const override;
    bool Publication_CanSendData() const override;
    bool Publication_CanCreateDatabaseReport() const override;
    bool ShowDocumentsNodeOnlyIfDocsExists() const override { return false; }
    bool GetADCLinkInfo(QString& projectID, QString& invid, bool& readOnly,
                        TADC_TreeEntryType& linkObjType) override;
    TADCObjectNode GetADCLinkObjType() const override { return adcn_DataBase; }
    // The portal address of the database's settings, filled in for the user of the database's
    // object owner.
    void AddWebPortalMethods() override;

    TWClass_Database* Database() const { return FDatabase; }
    void SetDatabase(TWClass_Database* database) { FDatabase = database; }
    // The physical database; none without a database.
    TPJO_Database* PPJO_Database() const;
    TWOMDB_DatabaseGroup* DatabaseGroup() const { return FDatabaseGroup; }
    void SetDatabaseGroup(TWOMDB_DatabaseGroup* group) { FDatabaseGroup = group; }
    // New projects may be created here ("[DBCreateList]").
    bool AllowPrjCreate = true;
    // The configured project filter is ignored (automation).
    bool IgnoreWhere = false;

    // Closes the projects and the database and frees the children, unless the document windows of
    // the database refuse to close.
    void Close();
    // Whether the database's document windows may close.
    bool CloseAllADCMethods();
    TWOMDB_Objects* GetLocationsNode() const;
    TWOMDB_MesPoints* GetMesPointsNode() const;
    // Whether the plug-in node description accepts this database: the database parameter empty,
    // "0" or "1" (any), "2" (one table set only), or the database's name.
    bool PluginDB(const TW3_PluginNodeDesc& nodeDesc) const;

    // ---- Projects
    // A node for each project of the project list; true when there was one.
    bool AddProjectNodes();
    // A node with a copy of the parameters, before the objects node (else the documents node, else
    // last).
    TWOMDB_Project* AddProjektNode(const TWClass_ProjectParams& params);
    // A project of the agency's own project list (<prefix>_MIRD_PRJ): an object-query node of the
    // project's objects, named by the project, its number as the description text. Added last.
    TWOMDB_ObjectQuery* AddMIRDProject(int32_t projectNumber, uint32_t option, const QString& projectName);
    // The first project node of the id / alias (exact); none.
    TWOMDB_Project* SearchProjektKnoten(const QString& projectID) const;
    TWOMDB_Project* SearchProjektKnotenByAlias(const QString& alias) const;
    // The project's node, added when the project list is not shown, expanded; raises 2466 when the
    // project does not exist.
    TWOMDB_Project* ProjektNeeded(const QString& projectID);
    // Prepares and creates the project and adds, selects and expands its node; false with the
    // refusal in errorMessage.
    bool CreateProject(const QString& projectID, const QString& projectName, const QString& projectAuthor,
                       const QString& projectAlias, const QString& projectReport, const QString& projectTitle,
                       const QString& projectClient, const QString& projectGeoPos,
                       const QString& projectCUWAClient, const QString& projectCUWAContractor,
                       const QString& projectCUWALTP, bool imperialUnits, QString& errorMessage);
    bool CreateProject(const QString& projectName, const QString& projectAuthor);
    // New name, author and alias (and, with the geotechnical project form, the seven extended
    // fields) for the project, in the database, its project list and its node; false with the
    // refusal in errorMessage, nothing changed then.
    bool ModifyProject(TWClass_DatabaseProject& databaseProject, const QString& projectName,
                       const QString& projectAuthor, const QString& projectAlias,
                       const QString& projectReport, const QString& projectTitle,
                       const QString& projectClient, const QString& projectGeoPos,
                       const QString& projectCUWAClient, const QString& projectCUWAContractor,
                       const QString& projectCUWALTP, QString& errorMessage);
    // Deletes the project with all its data (PROJECT_Delete) and removes its node and its place in
    // the project history; the node is freed.
    void DeleteProject(TWOMDB_Project* projectNode);
    // The database-level objects node, added when missing; the database node and it are expanded.
    TWOMDB_Objects* CheckPrepareWOMDB_Objects();
    // The query node of today's new objects of a database with unique object ids ("New objects
    // created / imported at" and the date) below the database-level objects node; stored as a
    // database-level query when it is not there yet.
    TWOMDB_ObjectQuery* PrepareUniqueAddLocation();
    // The object (every object of the project for -1) was deleted: its nodes go, and so do its
    // result objects in the queries below the database.
    void ObjectWasDeleted(const QString& projectID, int32_t locationID);

    // ---- Selections by id (automation, map selections, portal links)
    // The selection folder with its single-id groups and its folder of named groups, once.
    void PrepareExtendedObjectNodes();
    // Puts the ids (one per line, "=" and what follows ignored) of the object type (0 objects,
    // 1 measuring points, 3 documents) into the single-id group (one line) or a named group.
    void AddExtendedObjectNodes(const QString& invids, uint8_t objectType, const QString& groupName,
                                TExtendedObjectNodesOptions options);
    // A run-time group definition in the database's definition list (never stored); none.
    TPJO_PrjDefObj* AddDBExtObjGroup(TPJO_Database& physical, TWQ_QueryResultType resultType,
                                     const QString& groupName);
    TWOMDB_ObjectQuery* AddRuntimeLocGroup(TWOM_Elementar& parent, const QString& name, int32_t image);
    TWOMDB_MesQuery* AddRuntimeMesGroup(TWOM_Elementar& parent, const QString& name, int32_t image);
    TWOMDB_ObjectsSelectionDoc* AddRuntimeAdcGroup(TWOM_Elementar& parent, const QString& name);
    // A link of the portal display: builds the map-selection group of the ids and queues the
    // command with its parameters. Parameters that could add sections or keys to the "[Params]"
    // text are refused, and so is a command that is no number; those failures are swallowed.
    void CallBorlexMethodFromURLParams(const QString& urlParams);
    // The display name of an object or measuring point of the id; empty when none.
    QString ExtendedObjectName(const QString& invid, uint8_t objectType);

    // When the user opened the database (the tree's expansion, the open command) and it is a
    // writable database that holds none of the program's tables: the user is asked, once per
    // opening, whether it shall be prepared (its system tables and project manager made); on yes it
    // is prepared and opened again as a database of the program, on the same login, and its node
    // shows what it holds now. Commands that open a database for their own work do not ask.
    void OfferToPrepareNewDatabase();

private:
    TWOMDB_DatabaseGroup* FDatabaseGroup = nullptr;
    // The question of OfferToPrepareNewDatabase was asked for the current opening.
    bool FPreparationAsked = false;
    TWClass_Database* FDatabase = nullptr;
};
