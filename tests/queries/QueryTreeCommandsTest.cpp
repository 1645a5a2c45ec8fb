// The steps of the query, group, selection and object commands of the databases tree, on nodes of
// the test's own (which record what the commands ask of them) over a registered database on
// SQLite, PostgreSQL and MariaDB: new rows and their ids (also of two programs at once), deleting,
// duplicating beside the source and into projects, the group's members, the refresh of their names,
// deleting every object of a query and duplicating an object.
#include "DatabaseTestServers.h"
#include "MeasurementTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TW_FakeConnectionHooks.h"
#include "TestChildProcess.h"
#include "TestWaits.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_Databases.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "database/schema/TW_ProjectParams.h"
#include "database/schema/measurements/TMeasurementDatabaseDescriptionHook.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "queries/commands/TWQ_CommandNode.h"
#include "queries/commands/TWQ_ObjectCommands.h"
#include "queries/commands/TWQ_ObjectGroupController.h"
#include "queries/commands/TWQ_QueryTreeCommands.h"
#include "queries/commands/TWQ_SelectionCommands.h"
#include "queries/commands/TW_QueryMethod_RefeshGroupObjectNames.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_PreSelections.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQUserSQL.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TWDO_DF_SQLCmd.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace QueryTreeCommandsTestDetail {

// The ini section, the name given to OpenDB and the database name of the fake nodes all use this
// one text. A group refuses a node with another database name, so they must stay the same.
const QString SiteName = u"Site"_s;
// Passed with each PRJDEF_LoadData call that loads a stored query. The damaged bytes of a later
// test start with this text and hold no query after it.
const QString StoredQueryStream = u"Borlex30-LOCMESQUERY"_s;

// A node of the tree as a test makes it: it answers what it is given and notes what the commands
// ask it to do.
class TFakeNode : public TWQ_CommandNode
{
public:
    // The fields are public so that a test sets just what a command will ask for. What is left
    // unset answers with null, an empty text or false, like a node that has no such thing.
    TKind NodeKind = TKind::Other;
    QString Project;
    QString DatabaseNameText = SiteName;
    QString CaptionText;
    // The raw pointers in this class are borrowed. The database, the definitions and the other
    // nodes have to live longer than the node that names them.
    TWClass_Database* Db = nullptr;
    TPJO_PrjDefs* Defs = nullptr;
    QString Pool;
    TPJO_PrjDefObj* Def = nullptr;
    const TWClass_WQResultObject* Object = nullptr;
    TWClass_PreSelection* Sel = nullptr;
    // What QueryNode() answers: for an object node or a selection node, the query node it belongs
    // to. Objects are added to a result through the query of this node.
    TFakeNode* Above = nullptr;
    TFakeNode* FolderNode = nullptr;
    // Both maps are keyed by project id. A missing entry makes the lookup return null, which is
    // how a test plays a project that has no folder or no definitions in the tree.
    std::map<QString, TFakeNode*> ProjectFolders;
    std::map<QString, TPJO_PrjDefs*> ProjectDefs;
    bool Children = false;
    std::vector<TShownObject> Shown;
    // Runs inside DeleteShownObject after the call is noted. The tests use it to do the real
    // deletion, and in one case to close the connection between two objects.
    std::function<void(const QString&, int32_t)> OnDeleteShown;
    // An optional log outside the node, with the caption in front of each entry; Calls holds the
    // same calls without the caption.
    QStringList* Log = nullptr;

    TKind Kind() const override { return NodeKind; }
    QString Caption() const override { return CaptionText; }
    QString ProjectID() const override { return Project; }
    QString DatabaseName() const override { return DatabaseNameText; }
    TWClass_Database* Database() const override { return Db; }
    // The list and the pool belong together: the pool is the PRJ_ID under which the rows of this
    // list are stored, a project id or "DBDEF".
    TPJO_PrjDefs* Definitions(QString& pool) const override
    {
        pool = Pool;
        return Defs;
    }
    TPJO_PrjDefObj* Definition() const override { return Def; }
    // Answered from the definition, so once ForgetDefinition has cleared Def the node has no query
    // either.
    TWClass_WQQuery* Query() override { return Def ? Def->Query() : nullptr; }
    TWQ_CommandNode* QueryNode() const override { return Above; }
    TWQ_CommandNode* Folder() const override { return FolderNode; }
    TWQ_CommandNode* ProjectFolder(const QString& projectID, TWQ_QueryResultType) const override
    {
        const auto found = ProjectFolders.find(projectID);
        return found == ProjectFolders.end() ? nullptr : found->second;
    }
    TPJO_PrjDefs* ProjectDefinitions(const QString& projectID) const override
    {
        const auto found = ProjectDefs.find(projectID);
        return found == ProjectDefs.end() ? nullptr : found->second;
    }
    const TWClass_WQResultObject* ResultObject() const override { return Object; }
    TWClass_PreSelection* Selection() const override { return Sel; }
    // As the tree's nodes do: an object node gives its own result object, a query node those of
    // its query (of the project only when one is given); each through the source query, which
    // skips members.
    bool AddObjectsToResult(TWClass_WQResult& result, TWQResultObjectTypes types,
                            const QString& onlyFromProject) override
    {
        Note(u"AddObjects"_s);
        // The set has one bit per object type, at the position of the type's ordinal: a type with
        // ordinal 2 is taken when the bit of value 4 is set.
        const auto takes = [types](const TWClass_WQResultObject& object) {
            return (types & (1u << static_cast<uint8_t>(object.ObjectType()))) != 0;
        };
        if (Object) {
            // An object node cannot add itself alone: without a query node above, or with one that
            // has no query, it adds nothing. AddResultObject comes last in the chain because it
            // changes the result, and the conditions before it must hold first.
            TWClass_WQQuery* source = Above ? Above->Query() : nullptr;
            return source && takes(*Object) &&
                   (onlyFromProject.isEmpty() || onlyFromProject == Object->PRJID()) &&
                   source->AddResultObject(*Object, result);
        }
        TWClass_WQQuery* query = Query();
        bool added = false;
        // The loop condition tests the query first, so a node without a query returns false. The
        // loop does not stop at the first success, as all new objects have to be added; the result
        // is true when at least one was new.
        for (qsizetype i = 0; query && i < query->ObjectCount(); ++i) {
            const TWClass_WQResultObject& object = *query->ObjectAt(i);
            if (takes(object) && (onlyFromProject.isEmpty() || onlyFromProject == object.PRJID()) &&
                query->AddResultObject(object, result))
                added = true;
        }
        return added;
    }
    void Detach() override { Note(u"Detach"_s); }
    void ForgetDefinition() override
    {
        Note(u"ForgetDefinition"_s);
        // Clearing Def lets a test tell a finished deletion, where Def is null, from a failed one,
        // where Def still points to the definition.
        Def = nullptr;
    }
    void RemoveFromTree() override { Note(u"RemoveFromTree"_s); }
    void Select() override { Note(u"Select"_s); }
    void Refresh() override { Note(u"Refresh"_s); }
    bool HasChildren() const override { return Children; }
    void ReleaseChildren() override { Note(u"ReleaseChildren"_s); }
    void ShowNewQueryNode(TPJO_PrjDefObj& definition) override
    {
        Note(u"ShowNewQueryNode "_s + QString::number(definition.Obj_Ident));
    }
    void AppendQueryNode(TPJO_PrjDefObj& definition, bool select) override
    {
        // Tests compare the exact text, so "AppendQueryNode Mine selected" and "AppendQueryNode
        // Mine" tell whether the command wanted the new node selected.
        Note(u"AppendQueryNode "_s + definition.Obj_Name + (select ? u" selected"_s : QString()));
    }
    void ShowSelectionNodes(const TWClass_PreSelection* selected) override
    {
        // Without a selection the note ends in a blank, as the name after it is empty.
        Note(u"ShowSelectionNodes "_s + (selected ? selected->SelectionName() : QString()));
    }
    std::vector<TShownObject> ShownObjects() const override { return Shown; }
    void DeleteShownObject(const QString& projectID, int32_t objectID) override
    {
        Note(u"DeleteShownObject "_s + QString::number(objectID));
        if (OnDeleteShown)
            OnDeleteShown(projectID, objectID);
    }
    // The command is only noted and not carried out. A test that needs its effect, such as the run
    // after a refresh, has to bring it about itself.
    void StartCommand(TMethodIdent ident) override { Note(u"StartCommand "_s + QString::number(ident)); }

    // The calls of this node in order. A test that reuses a node clears the list between steps, or
    // it would compare old calls as well.
    QStringList Calls;

private:
    void Note(const QString& call)
    {
        Calls.append(call);
        if (Log)
            Log->append(CaptionText + u": "_s + call);
    }
};

// Returns 0 when the action throws nothing and the error's number otherwise; exceptions of other
// types pass through. With lines given, the messages of the error are collected too. The callers
// below check these lines and not the number, as the text they look for may belong to any message
// of the error.
uint16_t ErrorNumber(const std::function<void()>& action, QStringList* lines = nullptr)
{
    try {
        action();
    } catch (const EBorlexError& error) {
        if (lines)
            GetErrorMessages(error, *lines);
        return error.WDError();
    }
    return 0;
}

// Part of a line is enough, so an expected text is also found inside a longer message.
bool LinesContain(const QStringList& lines, const QString& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(text); });
}

// The stored definitions of the pool read back, their queries loaded.
std::unique_ptr<TPJO_PrjDefs> StoredDefinitions(TPJO_Database& physical, const QString& pool)
{
    // Reads into a new list, so the result shows what is stored and not what the project's list in
    // memory holds. LoadInfo brings the rows without their queries, so LoadData has to follow for
    // each one; before it Query() is null.
    auto definitions = std::make_unique<TPJO_PrjDefs>();
    physical.PRJDEF_LoadInfo(pool, QString(), true, *definitions);
    for (qsizetype i = 0; i < definitions->Count(); ++i)
        physical.PRJDEF_LoadData(pool, *definitions->At(i), StoredQueryStream);
    return definitions;
}

// The child of the concurrency test: opens the site (its connection in the argument), waits for
// the "go" file of the folder and adds definitions, printing each id.
int AddDefinitionsChild(const QString& argument)
{
    // The parts are folder, connection, count and project. A '|' inside the connection would give
    // more than four parts and end the child with 2. The other exit codes tell where it stopped: 3
    // at the configuration, 4 at opening the database, 5 while waiting for the file.
    const QStringList parts = argument.split(u'|');
    if (parts.size() != 4)
        return 2;
    const QString folder = parts[0];
    const QString connection = parts[1];
    const int count = parts[2].toInt();
    const QString projectID = parts[3];
    // Each child writes its ini into a temporary folder of its own, so the two do not share a
    // configuration file.
    QTemporaryDir own;
    // The child is a new process in which nothing of the fixture's setup exists. Description hook,
    // configuration, application and database are therefore all set up again here.
    IBorlexDatabaseMeasurementDescription::Install(&TMeasurementDatabaseDescriptionHook::Instance());
    if (!ConfigureFromMainIni(own.path(), u"[SystemDataBases]\n1=Site\n\n[Site]\nFireDACConnection="_s +
                                              connection + u'\n'))
        return 3;
    RefreshConfigDatabase();
    TWClass_Databases& databases = *CreateBorlexApplication().Databases();
    databases.InitConfigDataBases();
    TWClass_Database* database = databases.OpenDB(SiteName, QString(), QString(), true);
    if (!database)
        return 4;
    // This list is known to this child only. It cannot show the ids given out by the other one, so
    // different ids have to come about through the database.
    TPJO_PrjDefs definitions;
    std::fprintf(stdout, "ready\n");
    // Output to a pipe is buffered; without the flush the test would not see "ready" while the
    // child is already waiting for the file.
    std::fflush(stdout);
    // The test makes the file once both children are ready; without it the child gives up.
    QDeadlineTimer deadline(DefaultTestWaitMs);
    while (!QFile::exists(folder + u"/go"_s)) {
        if (deadline.hasExpired())
            return 5;
        QThread::msleep(5);
    }
    for (int i = 0; i < count; ++i) {
        TPJO_PrjDefObj* definition = database->WDODatabase()->PRJDEF_AddQuery(
            WQOrdinal(wqqet_sqlselect), WQOrdinal(wqqrt_loc), definitions, projectID, QString());
        // The test picks out lines that start with "id " and takes the rest as the number, so this
        // format and the parsing there have to change together.
        std::fprintf(stdout, "id %d\n", definition->Obj_Ident);
        std::fflush(stdout);
    }
    FreeBorlexApplication();
    FreeConfiguration();
    return 0;
}

// Ties the function to the name with which the concurrency test calls StartTestChild.
const TTestChildRegistration AddDefinitionsChildEntry("AddDefinitions", AddDefinitionsChild);

// A database "Site" with the borehole type, the projects PRJ001 "Pit 1" (three boreholes B1..B3),
// PRJ002 "Pit 2" and PRJ003 "Pit 3".
class QueryTreeCommands : public RegisteredDatabaseTest
{
protected:
    void SetUp() override
    {
        // The installed hook is global to the process, so the earlier one is remembered and put
        // back in TearDown.
        FPreviousDescription =
            IBorlexDatabaseMeasurementDescription::Install(&TMeasurementDatabaseDescriptionHook::Instance());
    }
    void TearDown() override
    {
        // The kept lists and the test's own connection go before the base class takes the database
        // setup down. The description hook is put back last, so it is still in place during that
        // step.
        FKept.clear();
        FSetup.reset();
        RegisteredDatabaseTest::TearDown();
        IBorlexDatabaseMeasurementDescription::Install(FPreviousDescription);
    }

    // The steps build on each other: a clean backend, the started application, the opened site,
    // the system tables, the object type, the projects and at last the boreholes. False means that
    // the backend or the site could not be had; whyNot then holds the reason, and BORLEX_OPEN_SITE
    // ends the test with it.
    bool OpenSite(QString& whyNot)
    {
        // This connection is separate from the one the site uses. It stays usable after a test has
        // closed the program's connection.
        FSetup = CleanBackend(whyNot);
        if (!FSetup)
            return false;
        TWClass_Databases& databases = Start(IniOf(SiteName, BackendConnection()));
        FSite = databases.OpenDB(SiteName, QString(), QString(), true);
        if (!FSite) {
            whyNot = u"the site did not open"_s;
            return false;
        }
        TPJO_Database& physical = Physical();
        physical.TABLES_CheckSystemTables(true);
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        definitions->LoadBorlexClassFromFile(u":/syslib/LTPDEF.SYS"_s, true);
        TObjectDatabaseAccess(physical, FSite)
            .OBJECT_PrepareObjectType(u"BOREHOLE"_s, definitions.get(), u"PRJ001"_s,
                                      TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
        for (const auto& [id, name] : {std::pair{u"PRJ001"_s, u"Pit 1"_s}, std::pair{u"PRJ002"_s, u"Pit 2"_s},
                                       std::pair{u"PRJ003"_s, u"Pit 3"_s}}) {
            auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
            QString message;
            physical.PRJMAN_PrepareProjectParams(*params, id, message, false, QString(), QString(), QString(),
                                                 QString(), QString(), QString(), QString(), QString(),
                                                 u"anna"_s, name);
            FSite->PROJECT_Create(*params);
        }
        // Numbers 1 to 3 are taken in PRJ001 from here on. The copy tests rely on this when they
        // expect 4 for the next object.
        for (int id = 1; id <= 3; ++id)
            AddBorehole(u"PRJ001"_s, id, u"B"_s + QString::number(id), 0);
        return true;
    }

    // Usable only after OpenSite has succeeded, as FSite is null before.
    TPJO_Database& Physical() const { return *FSite->WDODatabase(); }
    TPJO_PrjDefs& ProjectDefs(const QString& projectID) const
    {
        // The project's live list in memory. What is stored in the table is read with
        // StoredDefinitions, and several tests compare the two.
        return FSite->PROJECT_Needed(projectID)->ProjectQueries();
    }
    // A borehole's registry row and master data; options 1 keeps it from being deleted.
    void AddBorehole(const QString& projectID, int id, const QString& name, int options)
    {
        // The number is padded to four digits: borehole 2 of PRJ001 gets PRJ0010002BOH000.
        const QString invid = projectID + QString::number(id).rightJustified(4, u'0') + u"BOH000"_s;
        // The rows are written with plain SQL instead of the object commands, so a test can give
        // OPT_PARAM directly. The name goes into both SHORTNAME and LONGNAME, as %5 stands twice
        // in the text.
        Physical().ExecuteSQL(
            u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, "
            "SHORTNAME, LONGNAME) VALUES ('%1', %2, 'BOREHOLE', '%3', %4, '%5', '%5')"_s.arg(projectID)
                .arg(id)
                .arg(invid)
                .arg(options)
                .arg(name));
        Physical().ExecuteSQL(u"INSERT INTO BORLEX_LOC_BHHEAD (PRJ_ID, LOCID, RECID, LONGNAME) "
                              "VALUES ('%1', %2, 1, '%3')"_s.arg(projectID)
                                  .arg(id)
                                  .arg(name));
    }
    QStringList Column(const QString& sql) const
    {
        QStringList values;
        Physical().ReadFieldValues(sql, &values, true);
        return values;
    }
    // The same through the test's own connection (the program's may be gone).
    QStringList SetupColumn(const QString& sql) const
    {
        QStringList values;
        FSetup->ReadFieldValues(sql, &values, true);
        return values;
    }
    // The stored bytes of a definition row's query.
    QByteArray Blob(int32_t id) const
    {
        // The bytes are returned without being read as a query, so a comparison shows whether a
        // row was written at all, even when its content is damaged.
        TWDO_DF_SQLCmd command;
        command.SQLCmd = u"SELECT OBJ_DATA FROM BORLEX_SYS_PRJDEFS WHERE OBJ_ID = "_s + QString::number(id);
        TBorlexStream blob;
        Physical().WDO_GetBlobData(command, blob);
        return blob.Data();
    }
    // An empty list gives an empty text, which converts to 0, so a query without a row counts as
    // zero.
    int Count(const QString& sql) const { return Column(sql).value(0).toInt(); }
    // A stored query or group of the kind in the project, over all objects of the location
    // register, with its user SQL.
    TPJO_PrjDefObj* StoredQuery(const QString& projectID, const QString& name, bool group,
                                TWQ_QueryResultType resultType = wqqrt_loc)
    {
        auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        // Only a query gets a statement. A group is marked by its execute type and starts empty;
        // its objects are members that are added afterwards.
        if (!group) {
            query->InitLocTypeQuery(QString(), Physical().OneTableSetPrefix());
        } else {
            query->SetQueryExecuteType(wqqet_group);
        }
        // The result type decides the kind of the row: with wqqrt_mes a query is stored as
        // MESQUERY, with wqqrt_loc as LOCQUERY.
        query->SetQueryResultType(resultType);
        query->SetQueryName(name);
        query->SetQueryType(wqwqt_User);
        // The row is stored at once, and the returned definition is the entry in the project's
        // list. The tests work on its Query() from here on, as the query built above ends with
        // this method.
        return Physical().PRJDEF_AddQuery(*query, projectID, ProjectDefs(projectID));
    }
    // A query node of the definition in the project, below its folder.
    std::unique_ptr<TFakeNode> QueryNodeOf(TPJO_PrjDefObj* definition, const QString& projectID,
                                           TFakeNode* folder = nullptr)
    {
        auto node = std::make_unique<TFakeNode>();
        // The node's kind follows from the definition, so a measuring-point query becomes a
        // MesQuery node without the caller saying so. A null definition gives an object query node
        // with an empty caption.
        node->NodeKind = definition && definition->IsDBMesQueryOrGroup()
                             ? TWQ_CommandNode::TKind::MesQuery
                             : TWQ_CommandNode::TKind::ObjectQuery;
        node->Project = projectID;
        node->Db = FSite;
        node->Defs = &ProjectDefs(projectID);
        node->Pool = projectID;
        node->Def = definition;
        node->CaptionText = definition ? definition->Obj_Name : QString();
        node->FolderNode = folder;
        return node;
    }
    std::unique_ptr<TFakeNode> FolderOf(TWQ_CommandNode::TKind kind, const QString& projectID)
    {
        auto node = std::make_unique<TFakeNode>();
        node->NodeKind = kind;
        node->Project = projectID;
        node->Db = FSite;
        node->CaptionText = u"Folder "_s + projectID;
        // An empty project id stands for the database's own objects: the definitions are then
        // those of the database, and their pool is "DBDEF" instead of a project id.
        if (!projectID.isEmpty()) {
            node->Defs = &ProjectDefs(projectID);
            node->Pool = projectID;
        } else {
            node->Defs = &Physical().DatabaseDEF();
            node->Pool = u"DBDEF"_s;
        }
        return node;
    }
    // A group of the objects (project, id, name) of the project, stored.
    TPJO_PrjDefObj* StoredGroup(const QString& projectID, const QString& name,
                                const QList<std::tuple<QString, int, QString>>& members)
    {
        // StoredQuery writes the group while it is still empty; the members are then added in
        // memory only. The PRJDEF_HandleData call at the end brings them into the row, and without
        // it the stored group would read back empty.
        TPJO_PrjDefObj* definition = StoredQuery(projectID, name, true);
        TWClass_WQResult& result = *definition->Query()->QueryResult();
        for (const auto& [project, id, memberName] : members) {
            result.Objects()->AddLocationObject(project, id, memberName);
            // A result lists its projects apart from its objects, so each member's project is
            // added here as well. It is added by name each time; members of the same project
            // simply repeat the call.
            result.CheckAddProject(project, SiteName);
        }
        Physical().PRJDEF_HandleData(2, projectID, &ProjectDefs(projectID), definition);
        return definition;
    }

    // A groundwater level of the object (the default data type of boreholes, added to the site).
    void AddGroundwaterLevel(const QString& projectID, int32_t objectID)
    {
        // Builds the ident in the same way as AddBorehole, so the level belongs to the borehole
        // with this number: object 1 of PRJ001 gives PRJ0010001BOH000.
        AddTestGroundwaterLevel(Physical(),
                                projectID + QString::number(objectID).rightJustified(4, u'0') + u"BOH000"_s);
    }

    // The query of the stored row read back; it lives until the test ends.
    const TWClass_WQQuery* StoredRowQuery(const QString& pool, int32_t id)
    {
        // The list owns the query, so it is kept until TearDown. A pointer into a local list would
        // be invalid as soon as this method returned.
        FKept.push_back(StoredDefinitions(Physical(), pool));
        const TPJO_PrjDefObj* row = FKept.back()->GetDefObjByIdent(id, QString());
        // A row that is no longer there gives null, so callers that expect a deletion or a failure
        // should test the pointer first.
        return row ? row->Query() : nullptr;
    }

    // Null until OpenSite has opened the site. The fixture only uses the database and does not
    // delete it.
    TWClass_Database* FSite = nullptr;
    std::unique_ptr<TPJO_Database> FSetup;
    // The lists read by StoredRowQuery, one for each call, so pointers from earlier calls stay
    // valid beside later ones.
    std::vector<std::unique_ptr<TPJO_PrjDefs>> FKept;

private:
    IBorlexDatabaseMeasurementDescription* FPreviousDescription = nullptr;
};

// Belongs at the start of a test, as FSite and the sample projects do not exist before it. The
// inner block keeps borlexWhyNot out of the test's own scope.
#define BORLEX_OPEN_SITE()                                                                                   \
    {                                                                                                        \
        QString borlexWhyNot;                                                                                \
        if (!OpenSite(borlexWhyNot))                                                                         \
            BORLEX_END_UNREACHABLE(GetParam(), borlexWhyNot);                                                \
    }

} // namespace QueryTreeCommandsTestDetail

using namespace QueryTreeCommandsTestDetail;

// ---- New query, new group

TEST_P(QueryTreeCommands, NewRowsGetTheirKindTheDefaultNameAndTheFirstFreeId)
{
    BORLEX_OPEN_SITE();
    // An earlier row of another project holds the highest id: the next one is above it.
    TPJO_PrjDefObj* earlier = StoredQuery(u"PRJ002"_s, u"Older"_s, false);
    const int32_t first = earlier->Obj_Ident;
    auto objects = FolderOf(TWQ_CommandNode::TKind::Objects, u"PRJ001"_s);
    auto mesPoints = FolderOf(TWQ_CommandNode::TKind::MesPoints, u"PRJ001"_s);
    struct TCase
    {
        TFakeNode* Folder;
        bool Group;
        const char16_t* Kind;
        uint16_t Name;
        TMethodIdent Started;
    };
    // Folder and group flag together give four kinds of row. The default name and the started
    // command depend on the group flag alone: 2341 and CWT_BuildLocQuery for queries, 2350 and
    // CWT_BuildLocGroup for groups, in both folders.
    const TCase cases[] = {
        {objects.get(), false, u"LOCQUERY", 2341, CWT_BuildLocQuery},
        {objects.get(), true, u"LOCGROUP", 2350, CWT_BuildLocGroup},
        {mesPoints.get(), false, u"MESQUERY", 2341, CWT_BuildLocQuery},
        {mesPoints.get(), true, u"MESGROUP", 2350, CWT_BuildLocGroup},
    };
    // Ids are counted over the whole table and not per project. If the row in PRJ002 got id n, the
    // four cases get n+1 to n+4 although they are in PRJ001, and the row of the database further
    // down gets n+5.
    int32_t expectedID = first;
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Kind).toStdString());
        // Each folder serves two cases, so the calls of the case before are removed first.
        c.Folder->Calls.clear();
        TPJO_PrjDefObj* definition = TWQ_QueryTreeCommands::AddQuery(*c.Folder, c.Group);
        ASSERT_NE(definition, nullptr);
        EXPECT_EQ(definition->Obj_Ident, ++expectedID);
        // The comparison covers the order as well: the new node is shown first, then the command
        // is started.
        EXPECT_EQ(c.Folder->Calls, (QStringList{u"ShowNewQueryNode "_s + QString::number(expectedID),
                                                u"StartCommand "_s + QString::number(c.Started)}));
        const QString row = u" WHERE PRJ_ID = 'PRJ001' AND OBJ_ID = "_s + QString::number(expectedID);
        EXPECT_EQ(Column(u"SELECT OBJ_DESC FROM BORLEX_SYS_PRJDEFS"_s + row),
                  QStringList{QString::fromUtf16(c.Kind)});
        EXPECT_EQ(Column(u"SELECT OBJ_NAME FROM BORLEX_SYS_PRJDEFS"_s + row),
                  QStringList{LocalizedString(c.Name)});
    }
    // Below the database's own objects the row goes to the pool "DBDEF".
    auto databaseFolder = FolderOf(TWQ_CommandNode::TKind::Objects, QString());
    TPJO_PrjDefObj* ofDatabase = TWQ_QueryTreeCommands::AddQuery(*databaseFolder, false);
    ASSERT_NE(ofDatabase, nullptr);
    EXPECT_EQ(ofDatabase->Obj_Ident, expectedID + 1);
    EXPECT_EQ(Count(u"SELECT COUNT(*) FROM BORLEX_SYS_PRJDEFS WHERE PRJ_ID = 'DBDEF'"_s), 1);
    // Anything but a folder takes no new query.
    auto other = FolderOf(TWQ_CommandNode::TKind::ObjectQuery, u"PRJ001"_s);
    // The node has a database, definitions and a pool like the folders above; only its kind
    // differs, so the refusal comes from the kind.
    EXPECT_FALSE(TWQ_QueryTreeCommands::CanAddQuery(*other));
}

TEST_P(QueryTreeCommands, TwoProgramsAddingAtOnceGetDifferentIds)
{
    BORLEX_OPEN_SITE();
    constexpr int PerChild = 15;
    QString connection = BackendConnection();
    // The order of the parts is the one AddDefinitionsChild expects. The folder is the test's own,
    // where the children will look for the file "go".
    const QString argument =
        FDir.path() + u'|' + connection + u'|' + QString::number(PerChild) + u"|PRJ001"_s;
    std::vector<std::unique_ptr<QProcess>> children;
    for (int i = 0; i < 2; ++i) {
        children.push_back(StartTestChild("AddDefinitions", argument));
        ASSERT_TRUE(children.back());
    }
    // Both are ready before either starts.
    for (auto& child : children) {
        QDeadlineTimer deadline(DefaultTestWaitMs);
        // peek leaves the output in the buffer, so the id lines can still be read in full at the
        // end. The loop also ends when the child has stopped running, so a child that fails early
        // does not cost the whole waiting time.
        while (!child->peek(1 << 16).contains("ready") && child->state() == QProcess::Running &&
               !deadline.hasExpired())
            child->waitForReadyRead(1000);
        ASSERT_TRUE(child->peek(1 << 16).contains("ready"))
            << "waited " << DefaultTestWaitMs << " ms for the child to open its database and say \"ready\": "
            << child->readAllStandardError().toStdString();
    }
    // An empty file is enough, as the children only ask whether it exists. It is made after both
    // have reported ready, so that their insertions run at the same time and not one after the
    // other.
    QFile go(FDir.filePath(u"go"_s));
    ASSERT_TRUE(go.open(QIODevice::WriteOnly));
    go.close();
    QStringList ids;
    for (auto& child : children) {
        // Waiting ends after 300000 ms, five minutes, and then counts as a failure.
        ASSERT_TRUE(child->waitForFinished(300000));
        const QByteArray error = child->readAllStandardError();
        EXPECT_EQ(child->exitCode(), 0) << error.toStdString();
        for (const QByteArray& line : child->readAllStandardOutput().split('\n')) {
            if (line.startsWith("id "))
                ids.append(QString::fromLatin1(line.mid(3)));
        }
    }
    // Two children with 15 definitions each give 30 ids. A child that broke off early would
    // already show in this count.
    EXPECT_EQ(ids.size(), 2 * PerChild);
    const QSet<QString> distinct(ids.begin(), ids.end());
    EXPECT_EQ(distinct.size(), ids.size()) << ids.join(u' ').toStdString();
    // The printed ids are what the programs believe they were given, the rows are what has
    // arrived. Both are checked, since a row lost or written over would leave fewer than 30 here.
    const QStringList stored = Column(u"SELECT OBJ_ID FROM BORLEX_SYS_PRJDEFS WHERE PRJ_ID = 'PRJ001'"_s);
    EXPECT_EQ(QSet<QString>(stored.begin(), stored.end()).size(), stored.size());
    EXPECT_EQ(stored.size(), 2 * PerChild);
}

// ---- Delete

TEST_P(QueryTreeCommands, DeleteDetachesTheNodeFirstAndDeletesOnlyTheRow)
{
    BORLEX_OPEN_SITE();
    TPJO_PrjDefObj* group = StoredGroup(u"PRJ001"_s, u"Mine"_s, {{u"PRJ001"_s, 1, u"B1"_s}});
    const int32_t id = group->Obj_Ident;
    auto node = QueryNodeOf(group, u"PRJ001"_s);
    // The row is still there when the node is let go.
    QStringList log;
    node->Log = &log;
    ASSERT_TRUE(TWQ_QueryTreeCommands::CanDeleteQuery(*node));
    TWQ_QueryTreeCommands::DeleteQuery(*node);
    // The order matters: the node is let go before the row is touched. ForgetDefinition and
    // RemoveFromTree follow only after the row is deleted, as the next test shows, where a failed
    // deletion leaves Detach as the only call.
    EXPECT_EQ(node->Calls, (QStringList{u"Detach"_s, u"ForgetDefinition"_s, u"RemoveFromTree"_s}));
    EXPECT_EQ(Count(u"SELECT COUNT(*) FROM BORLEX_SYS_PRJDEFS WHERE OBJ_ID = "_s + QString::number(id)), 0);
    // The definition is gone from the project's list in memory too, so group points to nothing
    // usable from the deletion on; this is why the id was saved beforehand.
    EXPECT_EQ(ProjectDefs(u"PRJ001"_s).GetDefObjByIdent(id, QString()), nullptr);
    // The objects stay.
    EXPECT_EQ(Count(u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG WHERE PRJ_ID = 'PRJ001'"_s), 3);
}

TEST_P(QueryTreeCommands, AFailedDeletionGives2349AndLeavesTheTree)
{
    BORLEX_OPEN_SITE();
    TPJO_PrjDefObj* query = StoredQuery(u"PRJ001"_s, u"Mine"_s, false);
    const int32_t id = query->Obj_Ident;
    auto node = QueryNodeOf(query, u"PRJ001"_s);
    // The table is gone under the program's feet.
    Physical().ExecuteSQL(u"ALTER TABLE BORLEX_SYS_PRJDEFS RENAME TO BORLEX_SYS_PRJDEFX"_s);
    QStringList lines;
    ErrorNumber([&] { TWQ_QueryTreeCommands::DeleteQuery(*node); }, &lines);
    // The table gets its name back before the checks, as the last one reads it.
    Physical().ExecuteSQL(u"ALTER TABLE BORLEX_SYS_PRJDEFX RENAME TO BORLEX_SYS_PRJDEFS"_s);
    EXPECT_TRUE(LinesContain(lines, LocalizedStringFmt(2349, {u"Mine"_s, u"LOCQUERY"_s, id})))
        << lines.join(u" / "_s).toStdString();
    // After the failure everything except the detaching is as before: the node still has its
    // definition, the list still has the entry and the row is still stored.
    EXPECT_EQ(node->Calls, QStringList{u"Detach"_s});
    EXPECT_EQ(node->Def, query);
    EXPECT_EQ(ProjectDefs(u"PRJ001"_s).GetDefObjByIdent(id, QString()), query);
    EXPECT_EQ(Count(u"SELECT COUNT(*) FROM BORLEX_SYS_PRJDEFS WHERE OBJ_ID = "_s + QString::number(id)), 1);
}

// ---- Duplicate

TEST_P(QueryTreeCommands, DuplicatingBesideGivesASecondRowOfTheSameName)
{
    BORLEX_OPEN_SITE();
    auto folder = FolderOf(TWQ_CommandNode::TKind::Objects, u"PRJ001"_s);
    TPJO_PrjDefObj* group = StoredGroup(u"PRJ001"_s, u"Mine"_s, {{u"PRJ001"_s, 2, u"B2"_s}});
    auto node = QueryNodeOf(group, u"PRJ001"_s, folder.get());
    TPJO_PrjDefObj* copy = TWQ_QueryTreeCommands::DuplicateBeside(*node);
    ASSERT_NE(copy, nullptr);
    // Names need not be unique within a project; the id alone tells the copy from its source.
    EXPECT_NE(copy->Obj_Ident, group->Obj_Ident);
    EXPECT_EQ(folder->Calls, QStringList{u"AppendQueryNode Mine selected"_s});
    EXPECT_EQ(Column(u"SELECT OBJ_NAME FROM BORLEX_SYS_PRJDEFS WHERE PRJ_ID = 'PRJ001' ORDER BY OBJ_ID"_s),
              (QStringList{u"Mine"_s, u"Mine"_s}));
    // The copy holds the members, read back from its own row.
    std::unique_ptr<TPJO_PrjDefs> stored = StoredDefinitions(Physical(), u"PRJ001"_s);
    // The pointer leads into the list in stored, which therefore has to stay alive for the checks
    // that follow.
    const TWClass_WQQuery* storedCopy = stored->GetDefObjByIdent(copy->Obj_Ident, QString())->Query();
    ASSERT_EQ(storedCopy->ObjectCount(), 1);
    EXPECT_EQ(storedCopy->ObjectAt(0)->VisName(), u"B2"_s);
    EXPECT_EQ(storedCopy->QueryExecuteType(), wqqet_group);
}

TEST_P(QueryTreeCommands, DuplicatingIntoProjectsRewritesTheProjectInUserSQL)
{
    BORLEX_OPEN_SITE();
    TPJO_PrjDefObj* query = StoredQuery(u"PRJ001"_s, u"Mine"_s, false);
    TWClass_WQSingleQuery* single = query->Query()->FirstSingleQuery();
    // The project id stands in the statement as a literal. Copied unchanged, the query would go on
    // reading PRJ001 from within PRJ002.
    single->UserSQL()->SetSQL(u"SELECT PRJ_ID, LOCID FROM BORLEX_LOC_LOCREG WHERE PRJ_ID = 'PRJ001'"_s);
    // Query type and Executed are set to values that a copy must not simply take over, so the
    // later checks can tell a real adjustment from a plain copy.
    query->Query()->SetQueryType(wqwqt_LocTypes);
    query->Query()->Executed = true;
    Physical().PRJDEF_HandleData(2, u"PRJ001"_s, &ProjectDefs(u"PRJ001"_s), query);
    auto node = QueryNodeOf(query, u"PRJ001"_s);
    // The target project's folder was never expanded; the source's shows its children.
    auto targetFolder = FolderOf(TWQ_CommandNode::TKind::Objects, u"PRJ002"_s);
    auto sourceFolder = FolderOf(TWQ_CommandNode::TKind::Objects, u"PRJ001"_s);
    sourceFolder->Children = true;
    node->ProjectFolders = {{u"PRJ002"_s, targetFolder.get()}, {u"PRJ001"_s, sourceFolder.get()}};
    node->ProjectDefs = {{u"PRJ002"_s, &ProjectDefs(u"PRJ002"_s)}, {u"PRJ001"_s, &ProjectDefs(u"PRJ001"_s)}};
    TWQ_QueryTreeCommands::DuplicateIntoProjects(*node,
                                                 {{u"PRJ002"_s, u"Pit 2"_s}, {u"PRJ001"_s, u"Pit 1"_s}});
    EXPECT_TRUE(targetFolder->Calls.isEmpty()) << targetFolder->Calls.join(u", "_s).toStdString();
    // Two projects chosen: the copy's node in the source is not selected.
    EXPECT_EQ(sourceFolder->Calls, QStringList{u"AppendQueryNode Mine"_s});
    std::unique_ptr<TPJO_PrjDefs> stored = StoredDefinitions(Physical(), u"PRJ002"_s);
    ASSERT_EQ(stored->Count(), 1);
    const TWClass_WQQuery* copy = stored->At(0)->Query();
    EXPECT_EQ(copy->QueryType(), wqwqt_User);
    EXPECT_EQ(copy->FirstSingleQuery()->UserSQL()->SQL(),
              u"SELECT PRJ_ID, LOCID FROM BORLEX_LOC_LOCREG WHERE PRJ_ID = 'PRJ002'"_s);
    // In memory: not run in the other project, run as the source in its own.
    const TPJO_PrjDefs& target = ProjectDefs(u"PRJ002"_s);
    // The copy is the last entry, as new definitions are appended. Its position is taken from the
    // end, because a project's list in memory can also hold run-time queries.
    EXPECT_FALSE(target.At(target.Count() - 1)->Query()->Executed);
    const TPJO_PrjDefs& source = ProjectDefs(u"PRJ001"_s);
    EXPECT_TRUE(source.At(source.Count() - 1)->Query()->Executed);
    // Entry 0 is the original and entry 1 the copy beside it. In its own project the statement has
    // to stay as it was. The list read here is a temporary that lives until the end of the
    // statement, long enough for the comparison.
    EXPECT_EQ(
        StoredDefinitions(Physical(), u"PRJ001"_s)->At(1)->Query()->FirstSingleQuery()->UserSQL()->SQL(),
        u"SELECT PRJ_ID, LOCID FROM BORLEX_LOC_LOCREG WHERE PRJ_ID = 'PRJ001'"_s);
    // One project, the source's: its node is selected.
    sourceFolder->Calls.clear();
    TWQ_QueryTreeCommands::DuplicateIntoProjects(*node, {{u"PRJ001"_s, u"Pit 1"_s}});
    EXPECT_EQ(sourceFolder->Calls, QStringList{u"AppendQueryNode Mine selected"_s});
}

TEST_P(QueryTreeCommands, AFailingProjectStopsTheDuplicationAndTheEarlierCopiesStay)
{
    BORLEX_OPEN_SITE();
    TPJO_PrjDefObj* query = StoredQuery(u"PRJ001"_s, u"Mine"_s, false);
    auto node = QueryNodeOf(query, u"PRJ001"_s);
    for (const QString& id : {u"PRJ001"_s, u"PRJ002"_s, u"PRJ003"_s})
        node->ProjectDefs[id] = &ProjectDefs(id);
    // A project without node (PRJ009) is passed over.
    RefuseTestRows(Physical(), GetParam(), u"BORLEX_SYS_PRJDEFS"_s, u"NEW.PRJ_ID = 'PRJ003'"_s);
    QStringList lines;
    // The order of the projects is the point of the test: PRJ009 has no definitions and is passed
    // over, PRJ002 gets its copy, PRJ003 is refused by the database, and PRJ001 is never reached.
    ErrorNumber(
        [&] {
            TWQ_QueryTreeCommands::DuplicateIntoProjects(*node, {{u"PRJ009"_s, u"Pit 9"_s},
                                                                 {u"PRJ002"_s, u"Pit 2"_s},
                                                                 {u"PRJ003"_s, u"Pit 3"_s},
                                                                 {u"PRJ001"_s, u"Pit 1"_s}});
        },
        &lines);
    // The message names the project that failed, with its name and its id, so the user knows how
    // far the run has come.
    EXPECT_TRUE(LinesContain(lines, LocalizedStringFmt(10400, {u"Pit 3"_s, u"PRJ003"_s})))
        << lines.join(u" / "_s).toStdString();
    EXPECT_EQ(Count(u"SELECT COUNT(*) FROM BORLEX_SYS_PRJDEFS WHERE PRJ_ID = 'PRJ002'"_s), 1);
    EXPECT_EQ(Count(u"SELECT COUNT(*) FROM BORLEX_SYS_PRJDEFS WHERE PRJ_ID = 'PRJ003'"_s), 0);
    // The run stopped: nothing was copied into the source project after the failing one.
    EXPECT_EQ(Column(u"SELECT OBJ_NAME FROM BORLEX_SYS_PRJDEFS WHERE PRJ_ID = 'PRJ001'"_s),
              QStringList{u"Mine"_s});
    // Nor in memory: only the project's run-time queries are listed.
    const TPJO_PrjDefs& failed = ProjectDefs(u"PRJ003"_s);
    // Run-time queries have the id -1. A copy left in memory after the refused insertion would
    // stand out by another id.
    for (qsizetype i = 0; i < failed.Count(); ++i)
        EXPECT_EQ(failed.At(i)->Obj_Ident, -1) << failed.At(i)->Obj_Name.toStdString();
}

TEST_P(QueryTreeCommands, AProjectIdThatIsNoneIsRefusedBeforeAnythingIsWritten)
{
    BORLEX_OPEN_SITE();
    TPJO_PrjDefObj* query = StoredQuery(u"PRJ001"_s, u"Mine"_s, false);
    // The statement contains the source's project id, so copying would have to put the new id into
    // SQL text. That makes the check of the id necessary before anything else.
    query->Query()->FirstSingleQuery()->UserSQL()->SetSQL(
        u"SELECT PRJ_ID, LOCID FROM BORLEX_LOC_LOCREG WHERE PRJ_ID = 'PRJ001'"_s);
    auto node = QueryNodeOf(query, u"PRJ001"_s);
    // The odd id gets definitions on purpose. Without them the project would only be passed over,
    // like PRJ009 in the test above, and its id would not be checked.
    TPJO_PrjDefs target;
    node->ProjectDefs[u"A'B"_s] = &target;
    const int rows = Count(u"SELECT COUNT(*) FROM BORLEX_SYS_PRJDEFS"_s);
    QStringList lines;
    ErrorNumber([&] { TWQ_QueryTreeCommands::DuplicateIntoProjects(*node, {{u"A'B"_s, u"Odd"_s}}); }, &lines);
    EXPECT_TRUE(LinesContain(lines, LocalizedStringFmt(10400, {u"Odd"_s, u"A'B"_s})))
        << lines.join(u" / "_s).toStdString();
    // The error has two messages: 10400 tells which project failed, 2005 gives the cause.
    EXPECT_TRUE(LinesContain(lines, LocalizedString(2005))) << lines.join(u" / "_s).toStdString();
    EXPECT_EQ(Count(u"SELECT COUNT(*) FROM BORLEX_SYS_PRJDEFS"_s), rows);
    EXPECT_EQ(target.Count(), 0);
}

// ---- Groups

TEST_P(QueryTreeCommands, TheGroupTakesNodesOfItsProjectAndKindOnlyAndSkipsMembers)
{
    BORLEX_OPEN_SITE();
    TPJO_PrjDefObj* group = StoredGroup(u"PRJ001"_s, u"Mine"_s, {{u"PRJ001"_s, 1, u"B1"_s}});
    auto groupNode = QueryNodeOf(group, u"PRJ001"_s);
    std::unique_ptr<TWQ_ObjectGroupController> controller = TWQ_ObjectGroupController::Create(*groupNode);
    ASSERT_TRUE(controller);
    // The query over all objects of the project, run.
    TPJO_PrjDefObj* all = StoredQuery(u"PRJ001"_s, u"All"_s, false);
    // The query has to be run first, as it has no objects before and the nodes built below point
    // to objects of its result.
    FSite->QUERY_Execute(*all->Query(), nullptr, TWClass_Table::usccvop_RoundValues, QString(), 0);
    ASSERT_EQ(all->Query()->ObjectCount(), 3);
    auto allNode = QueryNodeOf(all, u"PRJ001"_s);
    // The index is the position in the result, so 0, 1 and 2 stand for B1, B2 and B3. The node
    // borrows the object from the query and names allNode as its query node; both have to outlive
    // it.
    const auto objectNode = [&](int index) {
        auto node = std::make_unique<TFakeNode>();
        node->NodeKind = TWQ_CommandNode::TKind::Object;
        node->Project = u"PRJ001"_s;
        node->Db = FSite;
        node->Object = all->Query()->ObjectAt(index);
        node->Above = allNode.get();
        return node;
    };
    auto member = objectNode(0);
    auto newcomer = objectNode(1);
    EXPECT_FALSE(controller->CanAddToGroup(*member));
    EXPECT_TRUE(controller->CanAddToGroup(*newcomer));
    EXPECT_TRUE(controller->CanAddToGroup(*allNode));
    EXPECT_FALSE(controller->CanAddToGroup(*groupNode)) << "the group's own node";
    // Of another project, of another database, of the other kind.
    auto foreignProject = objectNode(2);
    // B3 is no member and would be accepted as it is. Each of the three nodes differs from an
    // acceptable one in a single property, so the refusal can be put down to that property.
    foreignProject->Project = u"PRJ002"_s;
    EXPECT_FALSE(controller->CanAddToGroup(*foreignProject));
    auto foreignDatabase = objectNode(2);
    foreignDatabase->DatabaseNameText = u"Elsewhere"_s;
    EXPECT_FALSE(controller->CanAddToGroup(*foreignDatabase));
    auto mesPoint = objectNode(2);
    mesPoint->NodeKind = TWQ_CommandNode::TKind::MesPoint;
    EXPECT_FALSE(controller->CanAddToGroup(*mesPoint));

    // A member dropped again adds nothing; the query adds only the two that are new.
    EXPECT_FALSE(controller->AddWOMNode(*member));
    EXPECT_EQ(controller->MemberTexts(), QStringList{u"B1"_s});
    EXPECT_TRUE(controller->AddWOMNode(*allNode));
    EXPECT_EQ(controller->MemberTexts(), (QStringList{u"B1"_s, u"B2"_s, u"B3"_s}));
    // The query was accepted a moment ago; now all three objects are members, so the same call
    // adds nothing and returns false.
    EXPECT_FALSE(controller->AddWOMNode(*allNode));
    // Reordering from the first selected entry on.
    EXPECT_EQ(controller->MoveUp({0, 2}), (std::vector<qsizetype>{0, 1}));
    // Entries 0 and 2 were B1 and B3. B1 is at the top and stays at 0, while B3 moves to 1, in
    // front of B2. The returned {0, 1} are the new positions of the two.
    EXPECT_EQ(controller->MemberTexts(), (QStringList{u"B1"_s, u"B3"_s, u"B2"_s}));
    // B1 and B3 change places, and the result gives 1 as the new position of B3's former neighbour
    // below... now above it in the list.
    EXPECT_EQ(controller->MoveDown({0}), std::vector<qsizetype>{1});
    EXPECT_EQ(controller->MemberTexts(), (QStringList{u"B3"_s, u"B1"_s, u"B2"_s}));
    // Entry 2 is B2. Moved to 0 it pushes B3 and B1 down by one without changing their order.
    EXPECT_EQ(controller->MoveTo({2}, 0), std::vector<qsizetype>{0});
    EXPECT_EQ(controller->MemberTexts(), (QStringList{u"B2"_s, u"B3"_s, u"B1"_s}));
    // The index follows the moves: a member is still found.
    EXPECT_FALSE(controller->CanAddToGroup(*newcomer));
    // Nothing is stored before Apply.
    EXPECT_EQ(StoredRowQuery(u"PRJ001"_s, group->Obj_Ident)->ObjectCount(), 1);
}

TEST_P(QueryTreeCommands, ApplyStoresNameAndMembersAndDropsProjectsWithoutMembers)
{
    BORLEX_OPEN_SITE();
    // A group of the database with members of two projects.
    AddBorehole(u"PRJ002"_s, 1, u"H1"_s, 0);
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->SetQueryExecuteType(wqqet_group);
    query->SetQueryResultType(wqqrt_loc);
    query->SetQueryName(u"Both"_s);
    query->SetQueryType(wqwqt_User);
    query->QueryResult()->Objects()->AddLocationObject(u"PRJ001"_s, 1, u"B1"_s);
    query->QueryResult()->Objects()->AddLocationObject(u"PRJ002"_s, 1, u"H1"_s);
    query->QueryResult()->CheckAddProject(u"PRJ001"_s, SiteName);
    query->QueryResult()->CheckAddProject(u"PRJ002"_s, SiteName);
    TPJO_PrjDefObj* group = Physical().PRJDEF_AddQuery(*query, u"DBDEF"_s, Physical().DatabaseDEF());
    // With an empty project id FolderOf gives a node with the pool "DBDEF". The kind ObjectQuery
    // and the definition set on the next line make it stand for the group's own node.
    auto node = FolderOf(TWQ_CommandNode::TKind::ObjectQuery, QString());
    node->Def = group;
    std::unique_ptr<TWQ_ObjectGroupController> controller = TWQ_ObjectGroupController::Create(*node);
    ASSERT_TRUE(controller);
    // Position 1 is H1, the only member from PRJ002, so the project has no member left after this.
    EXPECT_TRUE(controller->Remove({1}));
    // The name consists of blanks only. It counts as missing, and the default text 1955 is stored
    // instead, both in the row and in the query.
    controller->Apply(u"   "_s);
    EXPECT_EQ(node->Calls, (QStringList{u"ReleaseChildren"_s, u"Select"_s, u"Refresh"_s}));
    std::unique_ptr<TPJO_PrjDefs> stored = StoredDefinitions(Physical(), u"DBDEF"_s);
    const TPJO_PrjDefObj* row = stored->GetDefObjByIdent(group->Obj_Ident, QString());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Obj_Name, LocalizedString(1955));
    EXPECT_EQ(row->Query()->QueryName(), LocalizedString(1955));
    EXPECT_EQ(row->Query()->ObjectCount(), 1);
    // PRJ002 is gone from the list of projects as well, although it was added to it explicitly
    // above.
    ASSERT_EQ(row->Query()->QueryResult()->ProjectCount(), 1);
    EXPECT_NE(row->Query()->QueryResult()->FindProject(u"PRJ001"_s), nullptr);
    // The node's group is the applied one.
    EXPECT_EQ(group->Query()->ObjectCount(), 1);

    // Edits after Apply that are left with Cancel keep the applied state.
    EXPECT_TRUE(controller->Remove({0}));
    // Destroying the controller without another Apply stands for Cancel. The removal made just
    // before must then reach neither the row nor the group that the node shows.
    controller.reset();
    stored = StoredDefinitions(Physical(), u"DBDEF"_s);
    EXPECT_EQ(stored->GetDefObjByIdent(group->Obj_Ident, QString())->Query()->ObjectCount(), 1);
    EXPECT_EQ(group->Query()->ObjectCount(), 1);
}

TEST_P(QueryTreeCommands, RefreshingNamesStoresChangedNamesAndNothingElse)
{
    BORLEX_OPEN_SITE();
    TPJO_PrjDefObj* group =
        StoredGroup(u"PRJ001"_s, u"Mine"_s, {{u"PRJ001"_s, 1, u"old name"_s}, {u"PRJ001"_s, 7, u"gone"_s}});
    auto node = QueryNodeOf(group, u"PRJ001"_s);
    // Number 1 is registered as B1, so its name changes and the call returns true. Number 7 is not
    // in the register, and this must not stop the update of the other member.
    EXPECT_TRUE(TWQ_QueryTreeCommands::RefreshGroupNames(*node));
    EXPECT_EQ(node->Calls, QStringList{u"Refresh"_s});
    const TWClass_WQQuery* stored = StoredRowQuery(u"PRJ001"_s, group->Obj_Ident);
    ASSERT_EQ(stored->ObjectCount(), 2);
    EXPECT_EQ(stored->ObjectAt(0)->VisName(), u"B1"_s);
    // The member was added with project, number and name only; the ident found here is the one
    // AddBorehole gave to the registered object.
    EXPECT_EQ(stored->ObjectAt(0)->ObjectIdent(), u"PRJ0010001BOH000"_s);
    // An object that is not registered keeps its name.
    EXPECT_EQ(stored->ObjectAt(1)->VisName(), u"gone"_s);
    // Names as they are, an empty group, a query: nothing is written (the row's name as another
    // program changed it stays).
    TPJO_PrjDefObj* empty = StoredGroup(u"PRJ001"_s, u"Empty"_s, {});
    TPJO_PrjDefObj* query = StoredQuery(u"PRJ001"_s, u"Query"_s, false);
    FSite->QUERY_Execute(*query->Query(), nullptr, TWClass_Table::usccvop_RoundValues, QString(), 0);
    for (TPJO_PrjDefObj* definition : {group, empty, query}) {
        const QString row = u" WHERE OBJ_ID = "_s + QString::number(definition->Obj_Ident);
        // The name is changed in the table only, past the definitions in memory. Any store of the
        // definition would put the old name back, so finding "outside" afterwards proves that
        // nothing was written.
        Physical().ExecuteSQL(u"UPDATE BORLEX_SYS_PRJDEFS SET OBJ_NAME = 'outside'"_s + row);
        auto refreshed = QueryNodeOf(definition, u"PRJ001"_s);
        EXPECT_FALSE(TWQ_QueryTreeCommands::RefreshGroupNames(*refreshed))
            << definition->Obj_Name.toStdString();
        // The node is refreshed even when no name has changed; only the return value tells the two
        // cases apart.
        EXPECT_EQ(refreshed->Calls, QStringList{u"Refresh"_s});
        EXPECT_EQ(Column(u"SELECT OBJ_NAME FROM BORLEX_SYS_PRJDEFS"_s + row), QStringList{u"outside"_s});
    }
}

// "Change parameters": the next run asks again, also with every value given; the node is asked
// once to refresh (which runs the query).
TEST_P(QueryTreeCommands, ChangeParametersAsksAtTheNextRunAndRefreshesOnce)
{
    BORLEX_OPEN_SITE();
    TPJO_PrjDefObj* definition = StoredQuery(u"PRJ001"_s, u"Deep"_s, false);
    auto node = QueryNodeOf(definition, u"PRJ001"_s);
    ASSERT_FALSE(definition->Query()->GetNewParams);
    EXPECT_TRUE(TWQ_QueryTreeCommands::NewQueryParams(*node));
    EXPECT_TRUE(definition->Query()->GetNewParams);
    // The fake node only notes the refresh and does not run the query. The run is therefore
    // started by hand below, to show that it resets the flag.
    EXPECT_EQ(node->Calls, QStringList{u"StartCommand "_s + QString::number(CWT_Refresh)});
    // The run clears the flag again.
    FSite->QUERY_Execute(*definition->Query(), nullptr, TWClass_Table::usccvop_RoundValues, QString(), 0);
    EXPECT_FALSE(definition->Query()->GetNewParams);
    // A node that is no query node is not asked.
    TFakeNode folder;
    folder.NodeKind = TWQ_CommandNode::TKind::Objects;
    // The folder has neither a definition nor a query, so the command has to refuse it by itself
    // and without any call to the node.
    EXPECT_FALSE(TWQ_QueryTreeCommands::NewQueryParams(folder));
    EXPECT_TRUE(folder.Calls.isEmpty());
}

TEST_P(QueryTreeCommands, ADamagedGroupIsNeverWrittenOver)
{
    BORLEX_OPEN_SITE();
    TPJO_PrjDefObj* group = StoredGroup(u"PRJ001"_s, u"Mine"_s, {{u"PRJ001"_s, 1, u"B1"_s}});
    const int32_t id = group->Obj_Ident;
    // Another program left bytes that are no group.
    const QString rowCondition = u"PRJ_ID = 'PRJ001' AND OBJ_ID = "_s + QString::number(id);
    // The bytes begin with the expected stream name but hold no query after it, so the damage
    // comes to light while the query is being loaded.
    TBorlexStream damaged(QByteArray("Borlex30-LOCMESQUERY broken"));
    Physical().WDO_PutBlobData(u"BORLEX_SYS_PRJDEFS"_s, u"OBJ_DATA"_s, rowCondition, brlxft_Blob, damaged);
    // A list of its own is read, because the project's list already has this group loaded and
    // intact in memory and would not show the damage.
    TPJO_PrjDefs definitions;
    Physical().PRJDEF_LoadInfo(u"PRJ001"_s, QString(), true, definitions);
    TPJO_PrjDefObj* row = definitions.GetDefObjByIdent(id, QString());
    ASSERT_NE(row, nullptr);
    EXPECT_THROW(Physical().PRJDEF_LoadData(u"PRJ001"_s, *row, StoredQueryStream), EBorlexError);
    ASSERT_NE(row->Query(), nullptr);
    // After a failed load there is a query object, but it is not marked as loaded. A test for null
    // alone would therefore take the damaged group for an empty one.
    EXPECT_FALSE(row->Query()->IsLoaded());
    auto node = QueryNodeOf(row, u"PRJ001"_s);
    // QueryNodeOf has set the project's list, but the damaged row belongs to the list read above.
    // The node has to name the list that holds its definition.
    node->Defs = &definitions;
    EXPECT_FALSE(TWQ_ObjectGroupController::Create(*node));
    EXPECT_FALSE(TWQ_QueryTreeCommands::CanDuplicate(*node));
    EXPECT_FALSE(TWQ_QueryTreeCommands::RefreshGroupNames(*node));
    QStringList lines;
    // Writing the definition directly is refused too, not only through the commands. Storing it
    // would replace the bytes with an empty group, and nothing of the members could be recovered.
    ErrorNumber([&] { Physical().PRJDEF_HandleData(2, u"PRJ001"_s, &definitions, row); }, &lines);
    EXPECT_TRUE(LinesContain(lines, LocalizedString(1631))) << lines.join(u" / "_s).toStdString();
    EXPECT_EQ(Blob(id), damaged.Data());
    // Deleting it is possible.
    EXPECT_TRUE(TWQ_QueryTreeCommands::CanDeleteQuery(*node));
    // Deletion does not need the content of the row, so it stays possible as the way to get rid of
    // a damaged group.
    TWQ_QueryTreeCommands::DeleteQuery(*node);
    EXPECT_EQ(Count(u"SELECT COUNT(*) FROM BORLEX_SYS_PRJDEFS WHERE "_s + rowCondition), 0);
}

// ---- Objects

TEST_P(QueryTreeCommands, DeleteAllKeepsProtectedObjectsAndTheQuery)
{
    BORLEX_OPEN_SITE();
    // B4 has option 1 and B5 option 2. Both are expected to survive, while B1 to B3 have 0.
    AddBorehole(u"PRJ001"_s, 4, u"B4"_s, 1);
    AddBorehole(u"PRJ001"_s, 5, u"B5"_s, 2);
    TPJO_PrjDefObj* group =
        StoredGroup(u"PRJ001"_s, u"Mine"_s, {{u"PRJ001"_s, 1, u"B1"_s}, {u"PRJ001"_s, 4, u"B4"_s}});
    auto node = QueryNodeOf(group, u"PRJ001"_s);
    TObjectDatabaseAccess access(Physical(), FSite);
    for (int id = 1; id <= 5; ++id)
        node->Shown.push_back({u"PRJ001"_s, id, u"B"_s + QString::number(id)});
    node->OnDeleteShown = [&](const QString& projectID, int32_t objectID) {
        // The option also takes the deleted object out of the groups, which is why B1 is missing
        // from the stored group at the end.
        access.OBJECT_DeleteObject(projectID, objectID,
                                   TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups);
    };
    EXPECT_FALSE(TWQ_ObjectCommands::CanDeleteObject(*FSite, u"PRJ001"_s, 4));
    EXPECT_TRUE(TWQ_ObjectCommands::CanDeleteObject(*FSite, u"PRJ001"_s, 3));
    // The result counts the objects that were kept, not those deleted: of five shown, 1 to 3 are
    // deleted, and 4 and 5 remain.
    EXPECT_EQ(TWQ_ObjectCommands::DeleteAllObjects(*node), 2);
    EXPECT_EQ(Column(u"SELECT LOCID FROM BORLEX_LOC_LOCREG WHERE PRJ_ID = 'PRJ001' ORDER BY LOCID"_s),
              (QStringList{u"4"_s, u"5"_s}));
    // The group stays, with its protected member only.
    const TWClass_WQQuery* stored = StoredRowQuery(u"PRJ001"_s, group->Obj_Ident);
    ASSERT_NE(stored, nullptr);
    // The group began with B1 and B4. B1 is deleted and leaves it, B4 is protected and stays, and
    // the group itself is not deleted.
    ASSERT_EQ(stored->ObjectCount(), 1);
    EXPECT_EQ(stored->ObjectAt(0)->VisName(), u"B4"_s);
}

TEST_P(QueryTreeCommands, ALostConnectionStopsDeleteAllAndNamesWhereItStopped)
{
    BORLEX_OPEN_SITE();
    auto node = QueryNodeOf(StoredQuery(u"PRJ001"_s, u"All"_s, false), u"PRJ001"_s);
    for (int id = 1; id <= 3; ++id)
        node->Shown.push_back({u"PRJ001"_s, id, u"B"_s + QString::number(id)});
    TObjectDatabaseAccess access(Physical(), FSite);
    // Counts the calls, so the connection can be closed after the first object is deleted and
    // before the work on the second begins.
    int deletions = 0;
    node->OnDeleteShown = [&](const QString& projectID, int32_t objectID) {
        // The connection goes before the second object.
        if (++deletions == 2)
            Physical().WDO_CloseDataBase();
        access.OBJECT_DeleteObject(projectID, objectID,
                                   TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups);
    };
    QStringList lines;
    // The first object goes through, the second fails and the error names it as B2. The third must
    // not be tried any more.
    ErrorNumber([&] { TWQ_ObjectCommands::DeleteAllObjects(*node); }, &lines);
    EXPECT_TRUE(LinesContain(lines, LocalizedStringFmt(10401, {u"B2"_s})))
        << lines.join(u" / "_s).toStdString();
    // The first object is gone whole, the others are whole.
    EXPECT_EQ(SetupColumn(u"SELECT LOCID FROM BORLEX_LOC_LOCREG WHERE PRJ_ID = 'PRJ001' ORDER BY LOCID"_s),
              (QStringList{u"2"_s, u"3"_s}));
    // An object has a row in the register and one in its master data. Both tables are read, as a
    // deletion broken off halfway would leave them with different numbers. The reading goes
    // through the test's own connection, because the program's is closed.
    EXPECT_EQ(SetupColumn(u"SELECT LOCID FROM BORLEX_LOC_BHHEAD WHERE PRJ_ID = 'PRJ001' ORDER BY LOCID"_s),
              (QStringList{u"2"_s, u"3"_s}));
}

TEST_P(QueryTreeCommands, ACopyIsNamedCopyOfAndTakesOnlyWhatTheObjectHas)
{
    BORLEX_OPEN_SITE();
    const TWQ_ObjectCommands::TDuplicateOptions content =
        TWQ_ObjectCommands::ObjectContent(*FSite, u"PRJ001"_s, 2);
    EXPECT_FALSE(content.Measurements);
    EXPECT_FALSE(content.Documents);
    // Asked for measurement values the object does not have: none are copied, the copy is made.
    const int32_t copy = TWQ_ObjectCommands::DuplicateObject(*FSite, u"PRJ001"_s, 2, {true, true});
    // Boreholes 1 to 3 exist, so the copy gets number 4.
    EXPECT_EQ(copy, 4);
    // The new name is the text 2362, a blank and the source's name. It has to be the same in the
    // master data and in the register, so both are compared.
    EXPECT_EQ(Column(u"SELECT LONGNAME FROM BORLEX_LOC_BHHEAD WHERE PRJ_ID = 'PRJ001' AND LOCID = 4"_s),
              QStringList{LocalizedString(2362) + u" B2"_s});
    EXPECT_EQ(Column(u"SELECT LONGNAME FROM BORLEX_LOC_LOCREG WHERE PRJ_ID = 'PRJ001' AND LOCID = 4"_s),
              QStringList{LocalizedString(2362) + u" B2"_s});
    EXPECT_EQ(Count(u"SELECT COUNT(*) FROM BORLEX_MES_MESREG"_s), 0);
    // The source stays as it was.
    EXPECT_EQ(Column(u"SELECT LONGNAME FROM BORLEX_LOC_BHHEAD WHERE PRJ_ID = 'PRJ001' AND LOCID = 2"_s),
              QStringList{u"B2"_s});
}

TEST_P(QueryTreeCommands, ACopyTakesTheMeasurementValuesWhenAsked)
{
    BORLEX_OPEN_SITE();
    AddGroundwaterLevel(u"PRJ001"_s, 1);
    // A fatal assertion in a helper ends only that helper. Without this check the test would go on
    // without the measurement it needs.
    ASSERT_FALSE(HasFatalFailure());
    const TWQ_ObjectCommands::TDuplicateOptions content =
        TWQ_ObjectCommands::ObjectContent(*FSite, u"PRJ001"_s, 1);
    EXPECT_TRUE(content.Measurements);
    EXPECT_FALSE(content.Documents);
    const int32_t without = TWQ_ObjectCommands::DuplicateObject(*FSite, u"PRJ001"_s, 1, {false, false});
    const int32_t with = TWQ_ObjectCommands::DuplicateObject(*FSite, u"PRJ001"_s, 1, {true, false});
    // Both copies are made from object 1 and numbered one after the other. They differ in the
    // first option alone, so the rows below show what that option does.
    EXPECT_EQ(without, 4);
    EXPECT_EQ(with, 5);
    // The register lists the source 0001 and the copy 0005. There is no row for 0004, the copy
    // made without measurements.
    EXPECT_EQ(Column(u"SELECT INVID FROM BORLEX_MES_MESREG ORDER BY INVID"_s),
              (QStringList{u"PRJ0010001BOH000"_s, u"PRJ0010005BOH000"_s}));
}

TEST_P(QueryTreeCommands, AFullProjectGives2012AndNoHalfObject)
{
    BORLEX_OPEN_SITE();
    // The highest number is now 9998, so a copy would need 9999, and this is refused.
    AddBorehole(u"PRJ001"_s, 9998, u"Last"_s, 0);
    // Both counts are taken before the attempt. Comparing them afterwards shows that neither the
    // register row nor the master data was left behind.
    const int registered = Count(u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s);
    const int heads = Count(u"SELECT COUNT(*) FROM BORLEX_LOC_BHHEAD"_s);
    QStringList lines;
    ErrorNumber([&] { TWQ_ObjectCommands::DuplicateObject(*FSite, u"PRJ001"_s, 1, {}); }, &lines);
    EXPECT_TRUE(LinesContain(lines, LocalizedString(2012))) << lines.join(u" / "_s).toStdString();
    EXPECT_EQ(Count(u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s), registered);
    EXPECT_EQ(Count(u"SELECT COUNT(*) FROM BORLEX_LOC_BHHEAD"_s), heads);
    // The registry in memory is checked as well, as an entry for 9999 there would show an object
    // that the database does not have.
    EXPECT_EQ(FSite->ObjectRegistry()->FindObjectLOCRegistryItem(u"PRJ001"_s, 9999), nullptr);
}

TEST_P(QueryTreeCommands, TheDisplayUnitOfAnObjectGoesToItsRegistryRow)
{
    BORLEX_OPEN_SITE();
    TWQ_ObjectCommands::SetObjectShowUnit(*FSite, u"PRJ001"_s, 3, true);
    // The value is masked with 8, so only the display unit's bit is compared and other options in
    // the same column do not disturb the test.
    EXPECT_EQ(Column(u"SELECT OPT_PARAM FROM BORLEX_LOC_LOCREG WHERE PRJ_ID = 'PRJ001' AND LOCID = 3"_s)
                      .value(0)
                      .toInt() &
                  8,
              8);
    TObjectDatabaseAccess access(Physical(), FSite);
    // The same setting is read once more through the registry item, so the stored bit and the
    // item's flag have to agree.
    EXPECT_TRUE(access.OBJECT_LOCRegistryItemNeeded(u"PRJ001"_s, 3)->OldFlag_ShowImperialUnit());
    TWQ_ObjectCommands::SetObjectShowUnit(*FSite, u"PRJ001"_s, 3, false);
    EXPECT_EQ(Column(u"SELECT OPT_PARAM FROM BORLEX_LOC_LOCREG WHERE PRJ_ID = 'PRJ001' AND LOCID = 3"_s)
                      .value(0)
                      .toInt() &
                  8,
              0);
}

// ---- Selections

TEST_P(QueryTreeCommands, SelectionsAreCreatedEditedDuplicatedAndDeletedWithTheirQuery)
{
    BORLEX_OPEN_SITE();
    TPJO_PrjDefObj* query = StoredQuery(u"PRJ001"_s, u"Points"_s, false, wqqrt_mes);
    const int32_t id = query->Obj_Ident;
    // A definition whose query is not loaded yet: it is read first.
    TPJO_PrjDefs definitions;
    Physical().PRJDEF_LoadInfo(u"PRJ001"_s, QString(), true, definitions);
    TPJO_PrjDefObj* unloaded = definitions.GetDefObjByIdent(id, QString());
    ASSERT_NE(unloaded, nullptr);
    // LoadInfo reads the row without its query. The null checked here is the starting point of the
    // test, as the commands have to get the query loaded first.
    ASSERT_EQ(unloaded->Query(), nullptr);
    struct TLoadingNode : TFakeNode
    {
        TPJO_Database* Loader = nullptr;
        // Loads the query at the first request and returns the loaded one afterwards. A command
        // that asks the definition directly, without going through the node, would still find
        // null.
        TWClass_WQQuery* Query() override
        {
            if (Def && !Def->Query())
                Loader->PRJDEF_LoadData(Pool, *Def, StoredQueryStream);
            return TFakeNode::Query();
        }
    };
    TLoadingNode queryNode;
    queryNode.NodeKind = TWQ_CommandNode::TKind::MesQuery;
    queryNode.Project = u"PRJ001"_s;
    queryNode.Db = FSite;
    queryNode.Defs = &definitions;
    queryNode.Pool = u"PRJ001"_s;
    queryNode.Def = unloaded;
    queryNode.Loader = &Physical();
    // For a query node the work copy is a new selection with the default name 7252; for a
    // selection node, further down, it is a copy of that selection.
    std::unique_ptr<TWClass_PreSelection> work = TWQ_SelectionCommands::WorkCopy(queryNode);
    ASSERT_TRUE(work);
    ASSERT_NE(unloaded->Query(), nullptr);
    EXPECT_EQ(work->SelectionName(), LocalizedString(7252));
    work->SetSelectionName(u"Summer"_s);
    // The returned selection is the one that now belongs to the query. The later steps use it, and
    // not the work copy, as the selection of the tree node.
    TWClass_PreSelection* created = TWQ_SelectionCommands::Commit(queryNode, *work);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(queryNode.Calls.last(), u"ShowSelectionNodes Summer"_s);
    // Reads the row anew at every call, so the names show what is stored at that moment and not
    // what the query holds in memory.
    const auto storedNames = [&] {
        QStringList names;
        const TWClass_PreSelections* stored = StoredRowQuery(u"PRJ001"_s, id)->QuerySelections();
        for (qsizetype i = 0; i < stored->Count(); ++i)
            names.append(stored->Item(i)->SelectionName());
        return names;
    };
    EXPECT_EQ(storedNames(), QStringList{u"Summer"_s});

    TFakeNode selectionNode;
    selectionNode.NodeKind = TWQ_CommandNode::TKind::MesSelection;
    selectionNode.Above = &queryNode;
    selectionNode.Sel = created;
    selectionNode.CaptionText = u"Summer"_s;
    // A cancelled edit: the work copy is dropped, nothing changes.
    const QByteArray blobBefore = Blob(id);
    {
        std::unique_ptr<TWClass_PreSelection> cancelled = TWQ_SelectionCommands::WorkCopy(selectionNode);
        ASSERT_TRUE(cancelled);
        EXPECT_EQ(cancelled->SelectionName(), u"Summer"_s);
        cancelled->SetSelectionName(u"Winter"_s);
    }
    // Both sides are checked: the selection in memory has its old name, and the stored bytes are
    // the same as before.
    EXPECT_EQ(created->SelectionName(), u"Summer"_s);
    EXPECT_EQ(Blob(id), blobBefore);

    TWClass_PreSelection* copy = TWQ_SelectionCommands::Duplicate(selectionNode);
    ASSERT_NE(copy, nullptr);
    // A copy keeps the name of its source, so two entries named Summer are expected; they are told
    // apart by their pointers only.
    EXPECT_EQ(storedNames(), (QStringList{u"Summer"_s, u"Summer"_s}));

    // A failed update keeps the change in memory and leaves the tree; the next one stores it.
    std::unique_ptr<TWClass_PreSelection> edit = TWQ_SelectionCommands::WorkCopy(selectionNode);
    edit->SetSelectionName(u"Autumn"_s);
    Physical().ExecuteSQL(u"ALTER TABLE BORLEX_SYS_PRJDEFS RENAME TO BORLEX_SYS_PRJDEFX"_s);
    // The calls so far include the display of Summer. They are removed, so that an empty list
    // after the failed update means the tree was left alone.
    queryNode.Calls.clear();
    QStringList lines;
    ErrorNumber([&] { TWQ_SelectionCommands::Commit(selectionNode, *edit); }, &lines);
    EXPECT_TRUE(LinesContain(lines, LocalizedStringFmt(2345, {u"Points"_s, u"MESQUERY"_s, id})))
        << lines.join(u" / "_s).toStdString();
    Physical().ExecuteSQL(u"ALTER TABLE BORLEX_SYS_PRJDEFX RENAME TO BORLEX_SYS_PRJDEFS"_s);
    // The edit has reached the selection in memory although the table was missing, while the row
    // still has the two old names. Memory and database differ until the next successful store.
    EXPECT_EQ(created->SelectionName(), u"Autumn"_s);
    EXPECT_TRUE(queryNode.Calls.isEmpty()) << queryNode.Calls.join(u", "_s).toStdString();
    EXPECT_EQ(storedNames(), (QStringList{u"Summer"_s, u"Summer"_s}));

    // Deleting the copy stores the edit too.
    TFakeNode copyNode = selectionNode;
    copyNode.Sel = copy;
    // Copying the node also copies the calls it has noted, so they are removed before the deletion
    // is checked.
    copyNode.Calls.clear();
    TWQ_SelectionCommands::Delete(copyNode);
    EXPECT_EQ(copyNode.Calls, (QStringList{u"Detach"_s, u"RemoveFromTree"_s}));
    // The whole query is stored at each change. The copy is gone, and the remaining selection now
    // appears as Autumn, the name whose storing failed before.
    EXPECT_EQ(storedNames(), QStringList{u"Autumn"_s});
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(QueryTreeCommands);
