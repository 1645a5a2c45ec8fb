// The run of a user-defined publication and its elements, on every backend.
#include "../objects/ObjectLifeCycleSupport.h"

#include "FakePublicationNode.h"

#include "commands/TW_MethodHandler.h"
#include "export/publications/TW_Publication.h"
#include "export/publications/TW_PublicationElement.h"
#include "export/publications/TW_PublicationElements.h"
#include "export/publications/TW_PublicationMethodUnzipDataSequences.h"
#include "export/publications/TW_PublicationMethodUserConfig.h"
#include "export/publications/TW_SQLExecute.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "querymodel/TW_WQTables.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace PublicationRunTest {

using namespace ObjectLifeCycle;
using namespace Qt::StringLiterals;

// A node of its own ids; a project node selects the objects of its project.
class TIdsNode : public TFakePublicationNode
{
public:
    QString ProjectID;
    int32_t ObjectID = 0;
    QString InvestigationID;
    // Not owned. While it is null, PrepareObjectQuery refuses even on a project node.
    TPJO_Database* Physical = nullptr;

    QString PRJ_ID() const override { return ProjectID; }
    int32_t LOC_ID() const override { return ObjectID; }
    QString INV_ID() const override { return InvestigationID; }
    // Returning false means that the node selects no objects and leaves the query untouched. On a
    // project node the query is limited to the registry rows whose PRJ_ID equals the node's own,
    // with the value quoted by the database because it may contain a quote.
    bool PrepareObjectQuery(TWClass_WQQuery& query) override
    {
        if (NodeKind != TKind::Project || !Physical)
            return false;
        const QString table = Physical->WDO_GetPrefixTabName(u"LOC_LOCREG"_s);
        query.InitSimpleLocQuery(table, table + u".PRJ_ID"_s, u'=' + Physical->QuotedValue(ProjectID), true);
        return true;
    }
};

// What the progress events of a run said.
struct TProgressLog
{
    QStringList Lines;
    // The handlers hold the address of this log, so it must stay alive and in place until the last
    // run of the method is over. The lines keep the order of the events, which lets a test compare
    // the whole course of a run at once.
    void Attach(TWClass_PublicationMethod& method)
    {
        method.OnExportProgressBegin = [this](int32_t max) { Lines.append(u"begin "_s + QString::number(max)); };
        method.OnExportProgress = [this](int32_t done, int32_t count, const QString& text) {
            Lines.append(QString::number(done) + u'/' + QString::number(count) + u' ' + text);
        };
        method.OnExportProgressEnd = [this](TWClass_PublicationMethod&) { Lines.append(u"end"_s); };
    }
};

// Adds one SQL element with a command for each pair of database type and text;
// ProviderType_Unknown stands for all databases. The publication owns the element. The pointer is
// returned so that a test can go on to change it, for example to make it inactive.
TWClass_PublicationElementSQLExecute* AddSQL(TWClass_Publication& publication, const QString& name,
                                              const QList<std::pair<TWDO_ProviderType, QString>>& commands,
                                              bool ignoreErrors = false)
{
    auto* element = publication.Elements()->AddClassToCollection<TWClass_PublicationElementSQLExecute>();
    element->SetName(name);
    for (const auto& [type, sql] : commands)
        element->SQLExecute()->SQLCommands()->AddCommand(type, sql);
    element->SQLExecute()->SetIgnoreErrors(ignoreErrors);
    return element;
}

// The value goes into the literal as it is, without quoting, so that placeholders reach the
// publication unchanged. Insert(3, "all $LocId$") ends in VALUES (3, 'all $LocId$').
QString Insert(int number, const QString& value)
{
    return u"INSERT INTO PUBRUN (N, V) VALUES ("_s + QString::number(number) + u", '"_s + value + u"')"_s;
}

class PublicationRun : public TObjectLifeCycleTest
{
protected:
    // The method handler is shared by the whole process. An entry left by the close element would
    // otherwise still be queued when the next test begins.
    void TearDown() override
    {
        BorlexMethodHandler().StartupMethods().clear();
        TObjectLifeCycleTest::TearDown();
    }

    // Builds a method ready to run on the given publication. The database and the node are held by
    // address only, so both must live as long as the method is used.
    std::unique_ptr<TWClass_PublicationMethodUserConfig> Method(TWClass_Database& database, IBorlexPublicationNode& node,
                                                                const TWClass_Publication& publication)
    {
        auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodUserConfig>();
        method->PublicationConfig()->AssignClass(&publication);
        method->Database = &database;
        method->WOMClass = &node;
        return method;
    }

    // The table the SQL elements write into, empty (a server keeps it from an earlier test).
    void MakeRunTable(TPJO_Database& physical)
    {
        // Dropping first also removes a table of the same name with other columns, so the CREATE
        // cannot meet an existing one.
        physical.ExecuteSQL(u"DROP TABLE IF EXISTS PUBRUN"_s);
        physical.ExecuteSQL(u"CREATE TABLE PUBRUN (N INTEGER, V VARCHAR(60))"_s);
    }

    QList<QStringList> Rows(TPJO_Database& physical)
    {
        // Sorted by N because a database promises no row order without it. The tests give each
        // element its own number, so the rows show which elements wrote.
        return physical.WDO_ReadBoundRows(u"SELECT N, V FROM PUBRUN ORDER BY N"_s, {});
    }
};

TEST_P(PublicationRun, TheElementsRunInOrderForTheDatabaseTypeWithTheNodesIdsQuoted)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TPJO_Database& physical = *database.WDODatabase();
    MakeRunTable(physical);
    const TWDO_ProviderType own = physical.ProviderType();
    // A type that is certain to differ from the backend under test: PostGre on SQLite, SQLite on
    // all others. A command for it must never be chosen.
    const TWDO_ProviderType other = own == ProviderType_SQLite ? ProviderType_PostGre : ProviderType_SQLite;

    TIdsNode node;
    // A quote and a backslash: neither may end the literal of the user's SQL.
    node.ProjectID = u"AB'1\\"_s;
    node.ObjectID = 42;
    node.InvestigationID = u"I'X"_s;
    auto publication = TW_Borlex::CreateRoot<TWClass_Publication>();
    // An inactive element writes no row but still counts in the progress and is named there.
    AddSQL(*publication, u"Skipped"_s, {{ProviderType_Unknown, Insert(1, u"inactive"_s)}})->SetActive(false);
    // Has a command for one server type only and none for all databases, so on the tested backends
    // nothing is run and row 2 is missing. Its empty name makes the progress fall back to the text
    // 2287.
    AddSQL(*publication, QString(), {{ProviderType_MSSQLServer, Insert(2, u"server only"_s)}});
    // Neither command is for the backend's own type, so the one for all databases is used. The
    // placeholder is written in two ways, $locid$ and $LocId$, and both give 42: case does not
    // matter, and names are replaced as well as SQL.
    AddSQL(*publication, u"Object $locid$"_s,
           {{other, Insert(3, u"other type"_s)}, {ProviderType_Unknown, Insert(3, u"all $LocId$"_s)}});
    // The command for the backend's own type wins over the one for all databases, although it was
    // added later.
    AddSQL(*publication, u"Ids"_s,
           {{ProviderType_Unknown, Insert(4, u"all"_s)}, {own, Insert(4, u"$PRJID$|$invid$"_s)}});
    // The table does not exist, so the command fails. Because this element ignores errors, the
    // next one still runs and writes row 5.
    AddSQL(*publication, u"Broken"_s, {{ProviderType_Unknown, u"INSERT INTO NO_SUCH_TABLE VALUES (1)"_s}}, true);
    AddSQL(*publication, u"Last"_s, {{ProviderType_Unknown, Insert(5, u"last"_s)}});

    auto method = Method(database, node, *publication);
    TProgressLog log;
    log.Attach(*method);
    method->Run();
    EXPECT_FALSE(method->Cancel);
    // The run begins with the number of elements plus one, here 6 + 1 = 7, while the steps count
    // the elements alone, from 1/6 to 6/6.
    EXPECT_EQ(log.Lines, (QStringList{u"begin 7"_s, u"1/6 Skipped"_s, u"2/6 "_s + LocalizedString(2287),
                                      u"3/6 Object 42"_s, u"4/6 Ids"_s, u"5/6 Broken"_s, u"6/6 Last"_s, u"end"_s}));
    // Row 4 gives back the quote and the backslash exactly as the node holds them. Had either
    // ended the literal, the INSERT would have failed or stored another text.
    EXPECT_EQ(Rows(physical), (QList<QStringList>{{u"3"_s, u"all 42"_s},
                                                  {u"4"_s, u"AB'1\\|I'X"_s},
                                                  {u"5"_s, u"last"_s}}));
    // The publication has no active close element, so the method stays open.
    EXPECT_FALSE(method->CloseMethodAfterExecute());
}

TEST_P(PublicationRun, AnSQLErrorStopsThePublicationAndTheProgressEnds)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TPJO_Database& physical = *database.WDODatabase();
    MakeRunTable(physical);
    TIdsNode node;
    auto publication = TW_Borlex::CreateRoot<TWClass_Publication>();
    AddSQL(*publication, u"First"_s, {{ProviderType_Unknown, Insert(1, u"first"_s)}});
    AddSQL(*publication, u"Broken"_s, {{ProviderType_Unknown, u"INSERT INTO NO_SUCH_TABLE VALUES (1)"_s}});
    AddSQL(*publication, u"After"_s, {{ProviderType_Unknown, Insert(2, u"after"_s)}});
    auto method = Method(database, node, *publication);
    TProgressLog log;
    log.Attach(*method);
    bool after = false;
    method->OnAfterExecute = [&](TWClass_PublicationMethod&) { after = true; };
    // This element does not ignore errors, so its error leaves Run() and the after-event is
    // skipped. The end of the progress is reported all the same, which a progress display needs in
    // order to close.
    EXPECT_THROW(method->Run(), EBorlexError);
    EXPECT_FALSE(after);
    EXPECT_EQ(log.Lines.last(), u"end"_s);
    // The four lines are the begin, the steps of First and Broken, and the end. The step of an
    // element is reported before it runs, so Broken has a line and After has none.
    EXPECT_EQ(log.Lines.size(), 4) << log.Lines.join(u'\n').toStdString();
    // The row of the first element stays: a later failure does not undo what earlier elements
    // wrote.
    EXPECT_EQ(Rows(physical), (QList<QStringList>{{u"1"_s, u"first"_s}}));

    // A cancel between elements stops before the next one.
    physical.ExecuteSQL(u"DELETE FROM PUBRUN"_s);
    auto cancelled = TW_Borlex::CreateRoot<TWClass_Publication>();
    AddSQL(*cancelled, u"First"_s, {{ProviderType_Unknown, Insert(1, u"first"_s)}});
    AddSQL(*cancelled, u"Second"_s, {{ProviderType_Unknown, Insert(2, u"second"_s)}});
    auto second = Method(database, node, *cancelled);
    // The handler is called before each element. At step 1 it sets Cancel to false, at step 2 to
    // true, so the second INSERT is not carried out.
    second->OnExportProgress = [&](int32_t done, int32_t, const QString&) { second->Cancel = done == 2; };
    bool ended = false;
    second->OnExportProgressEnd = [&](TWClass_PublicationMethod&) { ended = true; };
    // Unlike an error, a cancel lets Run() return normally, and the end is still reported.
    second->Run();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(second->Cancel);
    EXPECT_EQ(Rows(physical), (QList<QStringList>{{u"1"_s, u"first"_s}}));
}

// An object type whose data sequences are kept as blobs, or as rows of the value table.
void AddSequenceType(TWClass_ObjectTypeDefinitions& source, const QString& type, bool blobs)
{
    source.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(type);
    AddObjectTestTable(source, type, type + u"H"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
    TWClass_TableStructure* registry = AddObjectTestTable(source, type, type + u"S"_s, 10, QString(), QString());
    TWClass_FieldDefs& registerFields = *registry->FieldDefs();
    registerFields.AddLongFieldDef(u"LOCID"_s, u"LOCID"_s)->SetField_Opt(1);
    registerFields.AddLongFieldDef(u"RECID"_s, u"RECID"_s);
    registerFields.AddLongFieldDef(u"SNDID"_s, u"SNDID"_s);
    registerFields.AddTextFieldDef(u"SNDNAME"_s, 40, u"SNDNAME"_s);
    registerFields.AddMemoFieldDef(u"SNDDATA"_s, u"SNDDATA"_s)->SetField_Type(u"B"_s);
    registerFields.SetFieldCnt();
    // This flag on the registry table is the only difference between the two kinds of type. It
    // decides whether the values of a sequence are saved in the blob or as rows.
    registry->Description()->SetIsMainTab(blobs);
    TWClass_FieldDefs& valueFields =
        *AddObjectTestTable(source, type, type + u"V"_s, 11, QString(), QString())->FieldDefs();
    valueFields.AddLongFieldDef(u"LOCID"_s, u"LOCID"_s)->SetField_Opt(1);
    valueFields.AddLongFieldDef(u"RECID"_s, u"RECID"_s);
    valueFields.AddLongFieldDef(u"SNDID"_s, u"SNDID"_s);
    valueFields.AddDoubleFieldDef(u"DEPTH"_s, u"DEPTH"_s);
    // The order of the fields matters, because the test fills records by position: counted from 0,
    // DEPTH is 3 and SNDVALUE is 4.
    valueFields.AddTextFieldDef(u"SNDVALUE"_s, 20, u"SNDVALUE"_s);
    valueFields.SetFieldCnt();
}

TEST_P(PublicationRun, UnpackingWritesTheBlobSequencesAsRowsAndLeavesOtherObjectsUnsaved)
{
    BORLEX_CLEAN_BACKEND(setup);
    setup->TABLES_CheckSystemTables(true);
    auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    AddSequenceType(*source, u"SQB"_s, true);
    AddSequenceType(*source, u"SQR"_s, false);
    setup->LOCTYPE_AddToDatabase(u"SQB"_s, *source);
    setup->LOCTYPE_AddToDatabase(u"SQR"_s, *source);
    AddProject(*setup, Project);
    TWClass_Database& database = Open();
    // The type definitions and the project were stored through setup before Open(). The tables of
    // both types are checked next, so that the objects can be saved into them.
    TPJO_Database& physical = *database.WDODatabase();
    physical.TABLES_CheckObjectTypeLOCTables(u"SQB"_s);
    physical.TABLES_CheckObjectTypeLOCTables(u"SQR"_s);
    TObjectDatabaseAccess access(physical, &database);
    // Stores an object with one sequence, CPT, and two values: 10 at depth 1.5 and 20.25 at depth
    // 2. Both types get the same content, so any difference in the database comes from how the
    // type keeps its sequences.
    const auto store = [&](int32_t id, const QString& type) {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Life"_s, Project, id, *physical.DatabaseOTD(), type);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"S"_s + QString::number(id), true);
        TWClass_Table& registry = *object->TABLES_TableNeeded(type + u"S"_s);
        TWClass_Table& values = *object->TABLES_TableNeeded(type + u"V"_s);
        // The positions 2 and 3 are SNDID and SNDNAME. The SNDID 1 is repeated in the value
        // records and ties them to this sequence.
        SetValues(*registry.AppendObjectRecord(false), {{2, u"1"_s}, {3, u"CPT"_s}});
        SetValues(*values.AppendObjectRecord(false), {{2, u"1"_s}, {3, u"1.5"_s}, {4, u"10"_s}});
        SetValues(*values.AppendObjectRecord(false), {{2, u"1"_s}, {3, u"2"_s}, {4, u"20.25"_s}});
        object->TABLES_SetAllUpdStatus();
        // The object is entered in the registry of objects first, and its data is saved after
        // that.
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, {});
    };
    store(1, u"SQB"_s);
    store(2, u"SQR"_s);
    const QString blobRows = u"LOC_SQBV"_s;
    const QString plainRows = u"LOC_SQRV"_s;
    // The starting point of the test: saving left no value rows for the blob type and two for the
    // other. Without it the counts after unpacking would prove nothing, hence ASSERT.
    ASSERT_EQ(RowCount(physical, blobRows), 0);
    ASSERT_EQ(RowCount(physical, plainRows), 2);

    // The element on an object-query node selects nothing and lets the publication go on.
    TIdsNode node;
    // The project and the database are already set, so only the node kind keeps PrepareObjectQuery
    // from selecting objects in the first run.
    node.ProjectID = Project;
    node.Physical = &physical;
    auto publication = TW_Borlex::CreateRoot<TWClass_Publication>();
    publication->Elements()->AddClassToCollection<TWClass_PublicationElementUnzipDataSequences>();
    auto onQuery = Method(database, node, *publication);
    onQuery->Run();
    EXPECT_FALSE(onQuery->Cancel);
    EXPECT_EQ(RowCount(physical, blobRows), 0);

    // On a project node it works on the objects of the project; twice leaves one set of rows.
    node.NodeKind = IBorlexPublicationNode::TKind::Project;
    // The second run finds the rows of the first. If it added to them instead of replacing them,
    // there would be four.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        auto onProject = Method(database, node, *publication);
        onProject->Run();
        EXPECT_FALSE(onProject->Cancel);
        EXPECT_EQ(physical.WDO_ReadBoundRows(u"SELECT SNDID, DEPTH, SNDVALUE FROM "_s +
                                                 physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(blobRows)) +
                                                 u" ORDER BY DEPTH"_s,
                                             {})
                      .size(),
                  2);
        // The type that already keeps rows is in the same project, and its two rows must be
        // neither lost nor doubled.
        EXPECT_EQ(RowCount(physical, plainRows), 2);
    }
    // Only the object that keeps blobs is saved.
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->QueryResult()->Objects()->AddLocationObject(Project, 1, u"S1"_s);
    query->QueryResult()->Objects()->AddLocationObject(Project, 2, u"S2"_s);
    // The result counts the objects that were saved: of the two in the query, only object 1 keeps
    // blobs.
    EXPECT_EQ(TWClass_PublicationMethodUnzipDataSequences::ExtractDataSequences(database, *query), 1);
    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // Reading the object back through the normal way of loading shows that the unpacked sequence
    // still has its two values and has not been doubled.
    access.OBJECT_LoadData(*loaded, Project, 1);
    EXPECT_EQ(loaded->TABLES_FindTableByType(11)->RecordCount(), 2);
}

TEST_P(PublicationRun, TheCloseElementQueuesTheClosingOfTheDatabase)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TIdsNode node;
    auto publication = TW_Borlex::CreateRoot<TWClass_Publication>();
    // Without a close element there is nothing to close; the answer changes once the element is
    // added below.
    EXPECT_FALSE(publication->CloseDatabaseAfterExecute());
    // The ground-description element does nothing on an object-query node.
    publication->Elements()->AddClassToCollection<TWClass_PublicationElementExportGroundDesc>();
    auto* close = publication->Elements()->AddClassToCollection<TWClass_PublicationElementCloseDatabase>();
    close->SetName(u"Mine"_s);
    // The class name shown to the user is that of the kind of element and is not replaced by the
    // name given to it.
    EXPECT_EQ(close->GetUserClassName(), LocalizedString(2326));
    EXPECT_TRUE(publication->CloseDatabaseAfterExecute());
    // Emptied so that the single entry counted below can come only from this run.
    BorlexMethodHandler().StartupMethods().clear();
    auto method = Method(database, node, *publication);
    EXPECT_TRUE(method->CloseMethodAfterExecute());
    method->Run();
    EXPECT_FALSE(method->Cancel);
    // The run only queues the closing, so the database is still open while the publication
    // finishes. ASSERT guards the access to the first entry.
    ASSERT_EQ(BorlexMethodHandler().StartupMethods().size(), 1u);
    EXPECT_EQ(BorlexMethodHandler().StartupMethods().front().MethodIdent, 81);
}

// The tests above that are written with TEST_P run once for each backend this names. Those below
// use TEST and need no database.
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(PublicationRun);

TEST(PublicationElements, APublicationWithoutElementsBeginsWithOneStepAndEnds)
{
    TIdsNode node;
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodUserConfig>();
    method->WOMClass = &node;
    TProgressLog log;
    log.Attach(*method);
    // With no elements the begin is 0 + 1 = 1, and no step is reported. The method has no Database
    // here, so an empty run must not touch it.
    method->Run();
    EXPECT_EQ(log.Lines, (QStringList{u"begin 1"_s, u"end"_s}));
    EXPECT_FALSE(method->Cancel);
}

TEST(PublicationElements, TwoCommandsOfOneTypeMakeTheSecondInvalid)
{
    auto commands = TW_Borlex::CreateRoot<TWClass_SQLCommands>();
    TWClass_SQLCommand* first = commands->AddCommand(ProviderType_SQLite, u"SELECT 1"_s);
    TWClass_SQLCommand* all = commands->AddCommand(ProviderType_Unknown, u"SELECT 2"_s);
    TTW_ValidInfo info;
    // The command for all databases does not count as a duplicate of the one for SQLite.
    EXPECT_TRUE(first->ClassIsValid(info));
    TWClass_SQLCommand* second = commands->AddCommand(ProviderType_SQLite, u"SELECT 3"_s);
    // Of two commands with the same type it is the later one that is invalid. The info names the
    // error and the command at fault, so that a caller can point the user to it.
    EXPECT_FALSE(second->ClassIsValid(info));
    EXPECT_EQ(info.ErrorNumber, 2654);
    EXPECT_EQ(info.InvalidClass, second);
    EXPECT_EQ(all->GetUserClassName(), LocalizedString(2381));
    EXPECT_EQ(first->GetUserClassName(), u"SQLite"_s);
    // The command of the type, else the one for all databases, else none.
    EXPECT_EQ(commands->FindCommand(ProviderType_SQLite), first);
    // There is no command for MySQL, so the one for all databases is returned.
    EXPECT_EQ(commands->FindCommand(ProviderType_MySQL), all);
    auto serverOnly = TW_Borlex::CreateRoot<TWClass_SQLCommands>();
    serverOnly->AddCommand(ProviderType_MSSQLServer, u"SELECT 1"_s);
    // A command for another server type is no substitute, and without one for all databases the
    // result is null. Callers have to expect that.
    EXPECT_EQ(serverOnly->FindCommand(ProviderType_MSAccess), nullptr);
}

TEST(PublicationElements, ElementsKeepTheirClassesThroughThePublicationFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"run.WPC"_s);
    auto publication = TW_Borlex::CreateRoot<TWClass_Publication>();
    // The placeholders are saved as they were written; they are replaced only when the publication
    // runs. The loaded texts are therefore compared with $PRJID$ still in them.
    AddSQL(*publication, u"Insert"_s, {{ProviderType_PostGre, u"SELECT '$PRJID$'"_s}}, true)
        ->SQLExecute()
        ->TableNames()
        ->AddTable(u"LOC_$PRJID$"_s);
    publication->Elements()->AddClassToCollection<TWClass_PublicationElementExportGroundDesc>()->SetDescriptionType(
        u"DIN"_s);
    // The one inactive element, which shows that the flag is saved. The SQL element is never set
    // to active, so its check below also covers the default.
    publication->Elements()->AddClassToCollection<TWClass_PublicationElementUnzipDataSequences>()->SetActive(false);
    publication->Elements()->AddClassToCollection<TWClass_PublicationElementCloseDatabase>();
    publication->SaveBorlexClassToFile(file);

    auto loaded = TW_Borlex::CreateRoot<TWClass_Publication>();
    loaded->LoadBorlexClassFromFile(file, true);
    const TWClass_PublicationElements& elements = *loaded->Elements();
    ASSERT_EQ(elements.Count(), 4);
    // The collection returns its items by their base class. The cast succeeds only if loading has
    // created the same class again, and ASSERT keeps the lines after it from using a null pointer.
    const auto* sql = dynamic_cast<const TWClass_PublicationElementSQLExecute*>(elements.CollectionItemClass(0));
    ASSERT_NE(sql, nullptr);
    EXPECT_TRUE(sql->Active());
    EXPECT_TRUE(sql->SQLExecute()->IgnoreErrors());
    EXPECT_EQ(sql->SQLExecute()->TableNames()->TableNames(), QStringList{u"LOC_$PRJID$"_s});
    EXPECT_EQ(sql->SQLExecute()->SQLCommands()->FindCommand(ProviderType_PostGre)->SQL(), u"SELECT '$PRJID$'"_s);
    const auto* ground =
        dynamic_cast<const TWClass_PublicationElementExportGroundDesc*>(elements.CollectionItemClass(1));
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->DescriptionType(), u"DIN"_s);
    const auto* unzip =
        dynamic_cast<const TWClass_PublicationElementUnzipDataSequences*>(elements.CollectionItemClass(2));
    ASSERT_NE(unzip, nullptr);
    EXPECT_FALSE(unzip->Active());
    // The fourth element is checked by its effect: the publication asks for the closing only if
    // the close element has come back as such.
    EXPECT_TRUE(loaded->CloseDatabaseAfterExecute());
}

} // namespace PublicationRunTest
