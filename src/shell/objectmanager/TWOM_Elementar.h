#pragma once

#include "commands/TW_MethodClasses.h"
#include "commands/TW_MethodIdent.h"
#include "documents/TADC_Types.h"
#include "foundation/model/TW_Borlex.h"
#include "querymodel/TW_WQTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TPJO_Database;
class TWClass_DataEditNodeInfo;
class TWClass_DocumentItem;
class TWClass_DocumentsOfObject;
class TWClass_MESEditInvType;
class TWClass_Selectors;
class TWOMDB_DocumentElement;
class TWOMDB_Documents;
class TWOMDB_MesQuery;
class TPJO_PrjDefObj;
class TPJO_PrjDefs;
class TWClass_BorlexConfigSpecialFunctions;
class TWClass_BorlexObjectPath;
class TWClass_BorlexConfigSystem;
class TWClass_Database;
class TWClass_DatabaseProject;
class TWClass_Databases;
class TWClass_FavouredURLs;
class TWClass_ObjectTypeDefinitions;
class TWClass_ProjectParams;
class TWClass_WQQuery;
class TWClass_WQResult;
class TWClass_WQResultObject;
class TWClass_WQSingleQuery;
class TWClass_WQSystemQuery;
class TWOMDB_Database;
class TWOMDB_ObjectQuery;
class TWOMDB_Project;
struct TObjectLOCRegistry;
class TObjectLOCRegistryItem;

// One piece of a plug-in's command line: its value and whether the display text quotes it.
struct TWOMPluginArg
{
    QString Value;
    bool Quoted = false;
};
using TWOMPluginArgs = std::vector<TWOMPluginArg>;

// Which investigation types a query node reports to the measurement editor: those of its first
// result object only, or those of every result object.
enum TNodeInvTypeCollection : uint8_t
{
    ColNodeInvTypeFirstOnly,
    ColNodeInvTypeAll,
};

// Where a node is dragged to.
enum TWOMDragDropDest : uint8_t
{
    twomdd_SingleFrame, // a single-object frame of a layout
    twomdd_MultiFrame,  // a multi-object frame
    twomdd_QVLayout,    // a quick-view layout
};

// A node of the object-manager trees (databases and system side). Nodes are run-time objects:
// they declare no numbered properties and are never streamed; the parent node owns its children
// (its child objects) and frees them when it removes them or is freed itself.
//
// A node offers the commands that may run on it (GetMethodList fills the program's command list of
// the selected node, BuildMethodList adds the plug-in commands after them), builds its children on
// the first expansion, refreshes them, and finds the database and project nodes above it.
class TWOM_Elementar : public TW_Borlex
{
    BORLEX_CLASS(TWOM_Elementar)

    // The children go first; then the windows bound to the node are told to let it go, so that
    // no window ever holds a freed node.
    ~TWOM_Elementar() override;

    // ---- Overridden operations of the object model
    void InitRuntimeFields() override;
    // "..." until a node class knows better.
    QString GetDetails() const override;
    // A leaf starts its default command (when offered and not open yet); a node with children
    // leaves the double click to the tree.
    void TreeViewUI_HandleOnDblClick() override;
    // ExpandingEvent; when expanding is allowed the open windows hear of it.
    void TreeViewUI_HandleExpandingEvent(bool& allowExpansion) override;

    // ---- The command started by a double click; CWT_Unknown for none
    TMethodIdent DefaultMethod = CWT_Unknown;

    // ---- Virtual operations of the node classes (the base answers in the comment)
    // The tool tip of the node: empty.
    virtual QString GetHint() const { return QString(); }
    virtual bool CanDragDrop(TWOMDragDropDest /*destination*/) const { return false; }
    // Builds the children when there are none yet (TreeViewUI_AddChildsOnExpand); expansion is
    // allowed when children exist afterwards. A failure keeps the has-children mark and passes on.
    virtual void ExpandingEvent(bool& allowExpansion);
    virtual void BeforeRefresh() {}
    virtual void AfterRefresh() {}
    // Appends the node's commands to the command list of the selected node: none.
    virtual void GetMethodList() {}
    // Whether the node's query configuration hides the command of the public number: false.
    virtual bool IsHiddenQueryMethod(int32_t /*methodVUID*/) const { return false; }
    virtual bool Publication_CanSendData() const { return false; }
    virtual bool Publication_CanCreateDatabaseReport() const { return false; }
    virtual bool Publication_CanSEPExport() { return false; }
    virtual bool Publication_CanKABExport() { return false; }
    virtual bool Publication_CanSHPExport() { return false; }
    virtual bool Publication_CanMesExport() { return false; }
    virtual bool Publication_CanXMLExport() { return false; }
    virtual bool Publication_CanAGSExport() { return false; }
    virtual bool Publication_CanUnzipDataSequences() { return false; }
    virtual bool Publication_CanGMSExport() { return false; }
    virtual bool Publication_CanGroundDescriptionsExport() { return false; }
    // Whether the node's open database has at least one measurement data type.
    bool DatabaseHasMesDataTypes() const;
    // The node kind number under which the plug-in configuration attaches commands: 0.
    virtual int32_t PluginNodeID() const { return 0; }
    // Whether the plug-in is offered on the node for the node description: false.
    virtual bool PluginEnable(const TW3_PluginReferenz& /*plugin*/,
                              const TW3_PluginNodeDesc& /*nodeDesc*/) const
    {
        return false;
    }
    // The project parameters of the node: none.
    virtual TWClass_ProjectParams* GetProjectParams() const { return nullptr; }
    virtual QString PRJ_ID() const { return QString(); }
    virtual int32_t LOC_ID() const { return 0; }
    virtual QString INV_ID() const { return QString(); }
    virtual bool ShowDocumentsNodeOnlyIfDocsExists() const { return true; }

    // ---- Documents of the archive (the base answers in the comment)
    // Where the node's documents hang: project id, investigation id, read-only and the kind of
    // link; false (all cleared): the node has no documents.
    virtual bool GetADCLinkInfo(QString& projectID, QString& invid, bool& readOnly,
                                TADC_TreeEntryType& linkObjType);
    // The kind of owner the database's document settings speak of: adcn_Unknown.
    virtual TADCObjectNode GetADCLinkObjType() const { return adcn_Unknown; }
    // Rebuilds the documents node when the database shows documents on this kind of node.
    virtual void RefreshDocuments();
    virtual bool IsDocument() const { return false; }
    virtual bool IsDocumentFolder() const { return false; }
    virtual int32_t ADC_ID() const { return 0; }
    // Drops loaded document content: nothing.
    virtual void CloseADCData() {}
    virtual TWClass_DocumentItem* GetADCObject() const { return nullptr; }
    virtual TWClass_DocumentsOfObject* GetADCObjects() const { return nullptr; }
    // The document ids of the node (graphic documents only when asked) appended to the list when
    // given; true when there is one: false.
    virtual bool GetADCIds(QStringList* list, bool graphicsOnly) const;
    // Adds the documents node of the owner (when the node has documents, or shows an empty one)
    // with its folder and document nodes; none. A failed read frees the half-built node.
    TWOMDB_Documents* AddDocumentsNode();
    // The documents node anew.
    void RefreshDocumentsNode();
    // A documents child with at least one document.
    bool HasDocuments() const;
    // The nearest node above that is no documents or document node; none.
    TWOM_Elementar* GetDocumentsOwnerNode() const;
    // The document node of the id in the node's subtree; none.
    TWOMDB_DocumentElement* FindDocument(int32_t adcID);
    // Selects the document element of the folder the document manager showed last (the first
    // element when it remembers none); false when nothing was selected.
    bool TrySelectDocEntry();
    // The preview, print and start-with-program commands of a document and the double-click
    // command.
    void CheckADCPreviewOrSpecialMethod(TWClass_DocumentItem& document);
    // Whether the document command can open the node's document; false without document or
    // database.
    bool ADCCanOpenInDocumentMethod(TMethodIdent documentMethod, TWClass_DocumentItem*& document,
                                    TWClass_Database*& database) const;
    // An open command window uses the node's document.
    bool ADCOpenInDocumentMethod() const;
    // A document was saved by its program: the nodes of that document take its date and size.
    void ADCObjectOLEChange(const TWClass_DocumentItem& changed);
    // The documents of one owner changed: its nodes rebuild their documents.
    void ADCGeneralChange(const TWClass_DocumentsOfObject& changed);

    // ---- Measurement editor (the base answers in the comment)
    // Makes the node ready for the editor: nothing.
    virtual void DataEdit_Prepare() {}
    // Fills what the editor offers for the node: nothing.
    virtual void DataEdit_GetNodeInfo(TWClass_DataEditNodeInfo& /*info*/,
                                      TNodeInvTypeCollection /*collection*/)
    {
    }
    // The measuring points of the investigation type (ids, display names) and the selectors the
    // editor starts with: no selectors.
    virtual void MESEdit_GetInvIDList(const TWClass_MESEditInvType& invType, QStringList& invIDs,
                                      QStringList& invIDNames, TWClass_Selectors*& selectors);
    void MESEdit_GetInvIDList(const TWClass_MESEditInvType& invType, QStringList& invIDs,
                              QStringList& invIDNames);
    void MESEdit_GetInvIDList(const TWClass_MESEditInvType& invType, QStringList& invIDNames);
    // The measuring points an import may write to ("id<tab>name" lines): none.
    virtual void MESImport_GetInvIDList(QStringList& /*invIDNames*/) {}
    // The objects holding the sample table ("id<tab>name" lines): none.
    virtual void MESImportSamples_GetInvIDList(const QString& /*sampleTableDesc*/,
                                               QStringList& /*invIDNames*/)
    {
    }
    // The data types an export offers: none.
    virtual void MESExport_GetDataTypesList(QStringList& /*dataTypes*/) {}
    // Adds the investigation type (with its name and registration type from the database's
    // measurement description) unless the node information holds it already.
    static void DataEdit_CheckAddMESEditInvType(TPJO_Database& database, const QString& invType,
                                                TWClass_DataEditNodeInfo& info);
    // The investigation type, object type, rights and units of one result object.
    void DataEdit_GetResultObjectNodeInfo(TWClass_WQQuery& query, TWClass_WQResultObject& resultObject,
                                          TWClass_DataEditNodeInfo& info);
    // Measurement data were saved: object and measuring-point nodes below re-read their details
    // (all of them without a list, those of the listed ids otherwise) and refresh their images.
    // Only where the database shows details in the tree.
    void DBMesEditChange(const QStringList* checkObjectDetailsINVIDs);
    // The folder a system-side folder node stands for: empty.
    virtual QString GetFolderName() const { return QString(); }

    // ---- Queries behind the node (the base answers in the comment)
    // The stored definition the node stands for: none.
    virtual TPJO_PrjDefObj* GetObjectPrjDef() const { return nullptr; }
    // The tree object a template query below the node is restricted to: empty.
    virtual QString GetQueryTemplateObjectID() const { return QString(); }
    // The query result object the node shows: none.
    virtual TWClass_WQResultObject* GetQueryResultObject() const { return nullptr; }
    // Sets the query up to return exactly the node's object: false (not possible).
    virtual bool PrepareObjectQuery(TWClass_WQQuery& /*query*/) { return false; }
    // The object behind the node was saved under a new name (the saved location object): nothing.
    virtual void ObjectNameChanged(TW_Borlex* /*borlexObject*/) {}

    // ---- Plug-in parameters (the base answers in the comment)
    // The objects text ("project,object" lines): empty.
    virtual QString GetPluginObjects() { return QString(); }
    // What the node appends to the command line after the window position and node kind: nothing.
    virtual void AddPluginExecuteArgs(TWOMPluginArgs& /*args*/) {}
    // The "[Params]" text of automation-server plug-ins.
    virtual QString GetPluginServerParams(int32_t left, int32_t top, const QString& pluginName,
                                          const QString& pluginModul);
    // Appends the node's own items to an automation object path: none.
    virtual void AddBorlexObjectPath(TWClass_BorlexObjectPath& /*path*/) {}

    // The command line as a text for display: a blank, left, top and the node kind, each followed by
    // a blank, then the node's pieces, blank-separated, quoted where the plug-in interface quotes
    // them. The password is never in it (see GetPluginPassword).
    QString GetPluginExecuteParams(int32_t left, int32_t top);
    // The same pieces as the argument list the plug-in program is started with; a quote or blank
    // inside a value never splits or joins arguments. The password argument is empty.
    QStringList GetPluginExecuteArgs(int32_t left, int32_t top);
    // The database password a program plug-in receives in its environment (never on its command
    // line, which every local user can read): BORLEX_PLUGIN_PASSWORD.
    QString GetPluginPassword() const;
    static constexpr const char* PluginPasswordVariable = "BORLEX_PLUGIN_PASSWORD";
    // The database part: name (":" + connection without password for ADO and FireDAC), user,
    // password (always empty here); nothing without a database node.
    void AddPluginDBArgs(TWOMPluginArgs& args);
    // The project part: the project id above, else "DB".
    void AddPluginProjectArgs(TWOMPluginArgs& args);
    // "Database=", "Username=", "Password=", "Owner=" lines; empty without a database node.
    QString GetPluginServerDBParams();
    // "PRJID=" (and "QueryName=") lines and an empty line.
    QString GetPluginServerProjectParams();
    // "[Objects]" and the objects text; empty without objects.
    QString GetPluginObjectsSection();
    QString GetPluginDBPrjObjects();
    // The automation object path of the node as class XML.
    QString GetAPIPluginServerParams(int32_t left, int32_t top, const QString& pluginName,
                                     const QString& pluginModul);
    // A new temporary file (user-only, removed at program end) holding the lines; its name.
    static QString WritePluginTempFile(const QStringList& lines);

    // ---- Query support
    // The loaded query of the node's definition with its template id set; none.
    TWClass_WQQuery* GetObjectQuery() const;
    // Loads the definition's query from the database; none without database.
    TWClass_WQQuery* ReadObjectQueryDef(TPJO_PrjDefObj& definition);
    // The query, loaded when needed.
    TWClass_WQQuery* ObjectQueryNeeded();
    // Runs the query for the node (groups count as run).
    void ExecutedObjectQuery(TWClass_WQQuery& query);
    // The query, loaded and run when needed.
    TWClass_WQQuery* ExecutedObjectQueryNeeded();
    int32_t QueryObjectCount() const;
    QString QueryObjectDescriptor() const;
    QString GetQueryName() const;
    bool ParentIsGroup() const;
    bool CanModifyQuery() const;
    // The database and project let the user change the node's definition (whatever its query);
    // true without definition.
    bool CanModifyDefinition() const;
    bool CanDuplicateQuery() const;
    // The definition list of the node's project (pool: the project id), else the database's
    // (pool "DBDEF"); none.
    TPJO_PrjDefs* GetObjectPrjDefs(QString& currentPool) const;
    bool GetObjectPrjDefInfo(TWClass_Database*& database, TPJO_PrjDefObj*& definition,
                             TPJO_PrjDefs*& definitions, QString& pool) const;
    // Adds and shows an object-query node of the definition; image -1: by the definition's kind.
    TWOMDB_ObjectQuery* AddLocQueryKnoten(TPJO_PrjDefObj* definition, int32_t defImage);
    // The same with a measurement-query node.
    TWOMDB_MesQuery* AddMesQueryKnoten(TPJO_PrjDefObj* definition, int32_t defImage);
    // Shows the new definition's query node and selects it: added to an expanded node, else the
    // node is refreshed and expanded.
    void AddNewQueryNode(TPJO_PrjDefObj* definition, TWQ_QueryResultType resultType);
    // Selects the child query node of the definition; false when there is none.
    bool SelectQueryNode(const TPJO_PrjDefObj* definition);
    // The children of an objects folder: automatic queries, system queries, stored queries.
    void AddObjectsQueries();
    // Stores the query as a new definition and shows its node in the objects folder.
    void AddObjectsQuery(const TWClass_WQQuery& query);
    // Adds the system queries that apply here, ordered by OrderID then name.
    void AddSystemQueriesNodes(TWQ_QueryParentNodeType parentNodeType, TWQ_QueryResultTypes resultTypes,
                               const QString& condition);
    // A node with a copy of the system query; none when it does not apply (errors swallowed).
    TWOM_Elementar* AddSystemQueryKnoten(const TWClass_WQSystemQuery& systemQuery);
    // Whether the query is shown: it has results, or need not have them, or has parameters.
    bool CheckAddQueryToWOM(TWClass_WQQuery& query);
    TWClass_WQSingleQuery* GetParentSingleQuery() const;
    // Adds the node's objects to the result: only those of the project when one is given.
    bool AddObjectsToQueryResult(TWClass_WQResult& queryResult, TWQResultObjectTypes resultTypes,
                                 const QString& onlyFromPRJ);
    bool AddObjectsToQueryResult(TWClass_WQResult& queryResult, bool appendData);
    // Renames every object node of the object below this node.
    void ObjectNameHasChanged(const QString& projectID, int32_t locationID, TW_Borlex* borlexObject);
    // Clears Executed of an executed SQL query node and refreshes it.
    static void ProcessClass_RefreshExecutedQuery(TW_Borlex* node);
    // The registry item of the node's result object (read when not cached); none.
    TObjectLOCRegistryItem* ObjectRegistryItem() const;
    QString ObjectTypeDecriptor() const;
    QString ObjectINVID() const;
    void ReadLOCREG(TObjectLOCRegistry& registry) const;

    // ---- Command list
    // The program's command list of the selected node, emptied and filled with GetMethodList and
    // then GetPluginMethodList, in the order the main window shows it.
    TW3_Methods& BuildMethodList();
    // Whether the command is hidden here: for the user (users configuration, solution design,
    // user rights of the node's database), else by the node's query configuration. A command that
    // is not registered is not hidden.
    bool IsHiddenMethod(TMethodIdent ident) const;
    // Whether the user rights of the node's database grant the command to the user.
    bool IsUserMethod(TMethodIdent ident) const;
    // Appends an icon command unless it is hidden; none then. Text number -1 or 0: empty text.
    TW3_Method* AddIconMethod(TMethodIdent ident, CDB_MethodImages image, int32_t nameId,
                              int32_t popupImage = -1, int32_t shortNameId = -1);
    // Appends a pop-up-menu command unless it is hidden.
    TW3_Method* AddPopupMethod(TMethodIdent ident, const QString& name);
    TW3_Method* AddPopupMethod(TMethodIdent ident, int32_t nameId);
    // The plug-in commands the node accepts, each at its description's insert position.
    void GetPluginMethodList();
    // The archive-exchange commands of the customer networks ([SpecialFunctions]), as the user
    // rights grant them; texts 9114 and 9119 exist in German only.
    void AddArchiveExchangeMethods();
    // The graphics command: switch to the open graphics window, else start it.
    void AddGraphicMethod();
    // A web-portal command with the address as its start parameter; nothing for an empty address.
    void AddWebPortalMethod(const QString& url, const QString& methodName);
    // The favoured portal links the node offers: none.
    virtual TWClass_FavouredURLs* GetFavouredURLs() const { return nullptr; }
    // One web-portal command per favoured link with an address, its macros expanded for the node
    // in this order: "%INVID", "%LOCREGINVID", "%PRJ_ID" ("*" outside a project), "%XCOORD",
    // "%YCOORD" (shortest form with "."), "%SHORTNAME", "%WebPortalObjects", then the password and
    // GIS parameters of the user found for the database's object owner. Each token stands between
    // two dollar signs and is replaced everywhere, ignoring case.
    virtual void AddWebPortalMethods();
    // Whether a window of the command is open.
    bool MethodIsActive(TMethodIdent ident) const;
    // Whether the command is in the current command list.
    bool HasMethodInList(TMethodIdent ident) const;
    // Starts the command on the selected node (main-window message) when it is in the command list
    // and its window is not open yet.
    void StartPossibleAndNotActiveMethod(TMethodIdent ident);

    // ---- Tree
    // What a tree does on opening the node: the expanding event, then the node opens in the view.
    // False when the node has no children to show.
    bool Expand();
    // Rebuilds the node's children unless an open window refuses the change; expands it again when
    // it was expanded (or forceExpand), never with noExpand.
    void Refresh(bool forceExpand, bool noExpand);
    // The nearest ancestor that is a node; none.
    TWOM_Elementar* ParentKnoten() const;
    // The database node this node is or lies below; none.
    TWOMDB_Database* GetDataBaseKnoten() const;
    // The physical database of that node; none.
    TPJO_Database* GetWDODatabase() const;
    TWClass_Database* GetDatabase() const;
    QString GetDatabaseName() const;
    void CloseCurrentDatabase();
    // The project node this node is or lies below; none.
    TWOMDB_Project* GetProjektKnoten() const;
    // The open project of that node in the application's databases; none.
    TWClass_DatabaseProject* GetProjekt() const;
    // The object-type definitions of the node's database while it is open; none.
    TWClass_ObjectTypeDefinitions* GetNodeDatabaseOTD() const;
    // Below a database node, but not below a project node.
    bool IsChildInTableSetDB() const;
    // The database above is of the database-server kind.
    bool IsChildOfWebServerDB() const;
    // Characters 11 to 13 of INV_ID.
    QString INV_TYPE() const;

    // ---- Folder nodes of the system side
    // A folder node for every sub-folder of GetFolderName, recursively, each shown in the tree.
    void AddFolders();
    // This node when its folder is the folder (ignoring case), else the folder node below it.
    TWOM_Elementar* FindFolder(const QString& folderName);

    // The first child node of the class; none.
    template <class T> T* FirstChildNode() const
    {
        for (const auto& item : Items()) {
            TW_Borlex* child = item->AsBorlex();
            if (child && child->ClassType().InheritsFrom(T::StaticClass()))
                return static_cast<T*>(child);
        }
        return nullptr;
    }
    // The child nodes of the class in their order.
    template <class T> std::vector<T*> ChildNodes() const
    {
        std::vector<T*> children;
        for (const auto& item : Items()) {
            TW_Borlex* child = item->AsBorlex();
            if (child && child->ClassType().InheritsFrom(T::StaticClass()))
                children.push_back(static_cast<T*>(child));
        }
        return children;
    }

protected:
    // The application's registered databases; none without an application root.
    static TWClass_Databases* RegisteredDatabases();
    // The system and special-function sections of the application's configuration; none without one.
    static const TWClass_BorlexConfigSystem* SystemConfig();
    static const TWClass_BorlexConfigSpecialFunctions* SpecialFunctions();
    // The node itself or its nearest ancestor of the class; none.
    TW_Borlex* SelfOrAncestor(const TW_MetaClass& cls) const;
    // Appends the node's tree node below this node's (when this node is shown).
    template <class T> T* AddChildNode()
    {
        T* child = AddClassToCollection<T>();
        TreeViewUI_AddChildNode(child);
        return child;
    }
    // The plug-in test shared by the database-side node kinds: the node kind, the database node
    // above and the project above.
    bool PluginEnableDefault(const TW3_PluginNodeDesc& nodeDesc) const;
};
