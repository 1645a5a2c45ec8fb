// The export of ground descriptions into the table other programs read, on every backend.
#include "../objects/ObjectLifeCycleSupport.h"
#include "AGSExportSupport.h"

#include "FakePublicationNode.h"
#include "GroundDescriptionTestSupport.h"
#include "TW_OutsideTools.h"

#include "export/formats/TW_PublicationMethodExportAGS.h"
#include "export/publications/TW_Publication.h"
#include "export/publications/TW_PublicationElement.h"
#include "export/publications/TW_PublicationElements.h"
#include "export/publications/TW_PublicationMethodExportGroundDescriptions.h"
#include "export/publications/TW_PublicationMethodUserConfig.h"
#include "export/publications/TW_PublicationMethods.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_SubLayer.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/quickview/TW_GraphicQVConfig.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "foundation/model/TW_IDList.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_ObjectGroundDescription.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/tables/TW_TableDescription.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace GroundDescriptionExportTest {

using namespace AGSExportSupport;
using namespace ObjectLifeCycle;
using namespace Qt::StringLiterals;

// Writes the schema through the setup connection, which each test does before it opens the
// database under test. The object tables of the type are not made here; a test that stores objects
// gets them from OpenDescribed.
void BuildGroundSchema(TPJO_Database& setup)
{
    setup.TABLES_CheckSystemTables(true);
    setup.LOCTYPE_AddToDatabase(DescribedType, *DescribedTypeDefinitions());
    AddProject(setup, Project);
}

// Both suites build on this fixture. It holds one ground configuration in the process-wide
// TUGLConfigs for the length of a test, so the layers have a configuration under the name of their
// table.
class GroundDescriptionExport : public TObjectLifeCycleTest
{
protected:
    void SetUp() override
    {
        TObjectLifeCycleTest::SetUp();
        InstallGroundDescriptions();
        // TUGLConfigs::Current() is shared by the whole process, so what an earlier test left
        // there is cleared before the minimal configuration is registered under GroundTable.
        TUGLConfigs::Current()->ClearUGLConfigs();
        TUGLConfigs::Current()->AddUGL(GroundTable, MinimalGroundConfiguration());
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the shared configurations go first, then the base
        // fixture.
        TUGLConfigs::Current()->ClearUGLConfigs();
        TObjectLifeCycleTest::TearDown();
    }

    // The database of the described object type, its object tables made.
    TWClass_Database& OpenDescribed(TPJO_Database& setup)
    {
        // The order matters: the type has to be in the database before it is opened, and the
        // object tables are made from that type through the opened database.
        BuildGroundSchema(setup);
        TWClass_Database& database = Open();
        database.WDODatabase()->TABLES_CheckObjectTypeLOCTables(DescribedType);
        return database;
    }

    // Forwards to the shared helper with the project fixed. An ASSERT that fails in there returns
    // from the helper alone, so the calling test goes on without that object.
    void Store(TObjectDatabaseAccess& access, int32_t objectID, const QList<TDescribedLayer>& layers,
               const std::function<void(TWClass_UGL_Layer&, qsizetype)>& complete = {},
               const QString& longName = QString())
    {
        StoreDescribedObject(access, Project, objectID, layers, complete, longName);
    }
};

// Exports one object with two layers and one without a borehole, twice over, and compares the
// whole table after each run.
TEST_P(GroundDescriptionExport, EveryLayerBecomesARowAndASecondRunReplacesThem)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenDescribed(*setup);
    TPJO_Database& physical = *database.WDODatabase();
    TObjectDatabaseAccess access(physical, &database);
    // A layer is given by its bottom; its top is the bottom of the layer above, or 0 for the
    // first. Bottoms 1.2 and 3.5 therefore come out as 0 to 1.2 and 1.2 to 3.5.
    Store(access, 4, {{1.2, u"GU1"_s, QString(), u"Dense, brown\nSAND with \"cobbles\"."_s},
                      {3.5, u"GU2"_s, u"Ms"_s, u"Stiff CLAY."_s}});
    // This object is part of the query but has no layers, so it must add no row to the result.
    Store(access, 5, {});

    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->QueryResult()->Objects()->AddLocationObject(Project, 4, u"B4"_s);
    query->QueryResult()->Objects()->AddLocationObject(Project, 5, u"B5"_s);
    TFakePublicationNode node;
    // The node holds plain pointers to the database and the query, and the method one to the node.
    // All of them are declared before the method and so outlive it.
    node.NodeDatabase = &database;
    node.NodeQuery = query.get();
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportGroundDescriptions>();
    method->Database = &database;
    method->WOMClass = &node;
    method->StructureSelector = GroundTable;
    EXPECT_EQ(method->MethodVUID(), -1);
    const QString table = physical.WDO_GetPrefixTabName(u"EXP_GDESC"_s);
    // Without the ORDER BY a backend may return the rows in any order, and the comparison with the
    // expected list would not be stable.
    const QString select = u"SELECT PRJ_ID, LOCID, RECID, DEPTHFROM, DEPTHTO, GROUNDUNIT, UNITSYMBOL, GEOLDESC FROM "_s +
                           physical.WDO_SQLTableName(table) + u" ORDER BY LOCID, RECID"_s;
    // Two conversions show here: the line break in the first description becomes a space, and the
    // empty unit symbol of the first layer is filled with its ground unit GU1, while Ms of the
    // second is kept.
    const QList<QStringList> expected = {
        {Project, u"4"_s, u"1"_s, u"0"_s, u"1.2"_s, u"GU1"_s, u"GU1"_s, u"Dense, brown SAND with \"cobbles\"."_s},
        {Project, u"4"_s, u"2"_s, u"1.2"_s, u"3.5"_s, u"GU2"_s, u"Ms"_s, u"Stiff CLAY."_s},
    };
    // Backends may write the same depth differently as text. Columns 3 and 4 go through a double,
    // so that "0.0" and "0" both compare as "0".
    const auto rows = [&] {
        QList<QStringList> read = physical.WDO_ReadBoundRows(select, {});
        for (QStringList& row : read)
            for (int c : {3, 4})
                row[c] = QString::number(row[c].toDouble());
        return read;
    };
    // The second run must leave the same two rows; if it appended to the first run's rows, there
    // would be four.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        method->Run();
        EXPECT_EQ(rows(), expected);
    }
    // Only SQLite keeps the database in a file that a separate program can open by its path.
    if (GetParam() == TTestBackend::SQLite) {
        // The file as another program reads it.
        QString file;
        // The connection parameter is a list of key=value parts separated by semicolons.
        // "Database=" has 9 characters, so mid(9) leaves the path.
        for (const QString& part : physical.DatabaseConnectionParam().split(u';'))
            if (part.startsWith(u"Database="_s, Qt::CaseInsensitive))
                file = part.mid(9);
        // The other process sees committed data only, so this also shows that the export does not
        // leave its rows in an open transaction.
        const TOutsideToolRun read = RunOutsideTool(
            u"sqlite3"_s, {file, u"SELECT COUNT(*), MIN(DEPTHFROM), MAX(DEPTHTO), GROUP_CONCAT(UNITSYMBOL) FROM "_s + table});
        ASSERT_TRUE(OutsideToolSucceeded(read));
        EXPECT_EQ(read.Output.trimmed(), u"2|0.0|3.5|GU1,Ms"_s);
    }
}

// The descriptor becomes part of the name of the export table, so text that is not a plain name
// has to end in an error. The object tables are not needed, since the query holds no objects.
TEST_P(GroundDescriptionExport, ADescriptorThatIsNoPlainNameIsRefused)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildGroundSchema(*setup);
    TWClass_Database& database = Open();
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    EXPECT_THROW(TWClass_PublicationMethodExportGroundDescriptions::ExportGroundDescriptions(
                     database, *query, u"X; DROP TABLE y"_s),
                 EBorlexError);
    // A query without results makes the table and writes nothing.
    TWClass_PublicationMethodExportGroundDescriptions::ExportGroundDescriptions(database, *query, GroundTable);
    TPJO_Database& physical = *database.WDODatabase();
    // Counting in a missing table would be an error, so a count of 0 shows both that the table was
    // made and that it is empty.
    EXPECT_EQ(physical.WDO_ReadBoundRows(u"SELECT COUNT(*) FROM "_s +
                                             physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(u"EXP_GDESC"_s)),
                                         {}),
              QList<QStringList>{QStringList{u"0"_s}});
}

// A project node selects the objects of its project.
class TProjectNode : public TFakePublicationNode
{
public:
    // Not owned. It must be set before the method runs, because PrepareObjectQuery uses it without
    // a check.
    TPJO_Database* Physical = nullptr;
    // Fills the query with a condition instead of a ready list of objects: the location table,
    // restricted to rows whose PRJ_ID equals the quoted project.
    bool PrepareObjectQuery(TWClass_WQQuery& query) override
    {
        const QString table = Physical->WDO_GetPrefixTabName(u"LOC_LOCREG"_s);
        query.InitSimpleLocQuery(table, table + u".PRJ_ID"_s, u'=' + Physical->QuotedValue(Project), true);
        return true;
    }
};

// The same export reached through a publication: the element sits in a publication configuration,
// and the user-config method runs it. The node gets no ready query here, so the objects have to
// come from its PrepareObjectQuery.
TEST_P(GroundDescriptionExport, APublicationElementExportsTheObjectsOfTheProjectNode)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenDescribed(*setup);
    TPJO_Database& physical = *database.WDODatabase();
    TObjectDatabaseAccess access(physical, &database);
    Store(access, 4, {{1.2, u"GU1"_s, QString(), u"Sand."_s}, {3.5, u"GU2"_s, u"Ms"_s, u"Clay."_s}});
    Store(access, 5, {{2.0, u"GU3"_s, QString(), u"Gravel."_s}});
    auto publication = TW_Borlex::CreateRoot<TWClass_Publication>();
    publication->Elements()->AddClassToCollection<TWClass_PublicationElementExportGroundDesc>();
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodUserConfig>();
    method->PublicationConfig()->AssignClass(publication.get());
    TProjectNode node;
    node.Physical = &physical;
    method->Database = &database;
    method->WOMClass = &node;
    method->Run();
    EXPECT_FALSE(method->Cancel);
    const QString table = physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(u"EXP_GDESC"_s));
    QList<QStringList> rows =
        physical.WDO_ReadBoundRows(u"SELECT LOCID, RECID, DEPTHFROM, UNITSYMBOL FROM "_s + table + u" ORDER BY LOCID, RECID"_s, {});
    for (QStringList& row : rows)
        row[2] = QString::number(row[2].toDouble());
    // RECID counts within an object and starts again at 1 for object 5, as does the depth at 0.
    EXPECT_EQ(rows, (QList<QStringList>{{u"4"_s, u"1"_s, u"0"_s, u"GU1"_s},
                                        {u"4"_s, u"2"_s, u"1.2"_s, u"Ms"_s},
                                        {u"5"_s, u"1"_s, u"0"_s, u"GU3"_s}}));
}

// Covers the tests of this suite only. AGSExport derives from the fixture but is a suite of its
// own and needs its own instantiation below.
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(GroundDescriptionExport);

// ---- The AGS files of the query's objects, written through the node's method

class AGSExport : public GroundDescriptionExport
{
protected:
    // Message texts are collected in place of being shown, and the hook answers 1. It captures
    // this fixture, so it must not stay installed after the test.
    void SetUp() override
    {
        GroundDescriptionExport::SetUp();
        FMessages.clear();
        FOldHook = SetMessageBoxTextHook([this](const QString& text, const QString& caption, int type) {
            FMessages.append({text, caption, QString::number(type)});
            return 1;
        });
    }
    void TearDown() override
    {
        // The former hook comes back before anything else is taken down, so later messages no
        // longer reach FMessages.
        SetMessageBoxTextHook(FOldHook);
        GroundDescriptionExport::TearDown();
    }

    // B1: two layers, the first with a ground code, a quote and a sub-layer; B2: one layer; B3:
    // none.
    void StoreBoreholes(TObjectDatabaseAccess& access, const QString& firstDescription, const QString& subText)
    {
        // The second layer has neither a ground unit nor a symbol, which gives the exports a row
        // with empty fields to write.
        Store(access, 1, {{1.2, u"GU1"_s, QString(), firstDescription}, {3.5, QString(), QString(), u"Stiff CLAY."_s}},
              [&](TWClass_UGL_Layer& layer, qsizetype index) {
                  // Called for each layer with its index from 0; only the first layer gets the
                  // code and the sub-layer.
                  if (index != 0)
                      return;
                  auto* code = layer.UGL_Description()->MainGroundType()->UGL_Properties()
                                   ->AddClassToCollection<TWClass_UGL_Property>();
                  code->SetPropertyGUID(26);
                  // Stored in lower case; the exported GEOL rows have it as "SA".
                  code->SetPropValue(u"sa"_s);
                  auto* sub = layer.UGL_SubLayers()->AddClassToCollection<TWClass_UGL_SubLayer>();
                  // The sub-layer from 0.3 to 0.8 lies inside its layer from 0 to 1.2. Each depth
                  // is set together with its flag that marks it as defined.
                  sub->SetTop(0.3);
                  sub->SetTopDefined(true);
                  sub->SetBottom(0.8);
                  sub->SetBottomDefined(true);
                  sub->SetDescription(subText);
              });
        Store(access, 2, {{2.0, u"GU2"_s, QString(), u"Gravel."_s}});
        Store(access, 3, {});
    }

    // The AGS method the object-query node offers.
    TWClass_PublicationMethodExportAGS* NodeMethod(TWClass_Database& database, TWClass_WQQuery& query)
    {
        // The node keeps pointers to the database and the query, so both must live until the
        // method has run. A further call replaces FMethods, and with it the collection the earlier
        // pointer was found in.
        FNode.NodeDatabase = &database;
        FNode.NodeQuery = &query;
        FNode.AGS = true;
        FMethods = TW_Borlex::CreateRoot<TWClass_PublicationMethods>();
        FMethods->SetupMethods(&database, FNode);
        // The result is null if the number is not offered or belongs to another class; the
        // settings are then skipped and the caller has to check.
        auto* method = dynamic_cast<TWClass_PublicationMethodExportAGS*>(FMethods->FindMethod(1273));
        if (method) {
            method->DescriptionItemIndex = 0;
            method->DescriptionTypeDesc = GroundTable;
        }
        return method;
    }

    // One entry for each message: its text, its caption, and its type as a number in text form.
    QList<QStringList> FMessages;
    TMessageBoxTextHook FOldHook;
    TFakePublicationNode FNode;
    // Declared after FNode, so it is destroyed first, while the node its methods were set up with
    // still exists.
    std::unique_ptr<TWClass_PublicationMethods> FMethods;
};

TEST_P(AGSExport, TheNewerFormWritesTranGeolAndDetlThatTheCheckerAccepts)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenDescribed(*setup);
    TPJO_Database& physical = *database.WDODatabase();
    TObjectDatabaseAccess access(physical, &database);
    StoreBoreholes(access, u"Dense, brown\nSAND with \"cobbles\"."_s, u"Lens of silt"_s);

    QTemporaryDir folder;
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    for (int32_t id : {1, 2, 3})
        query->QueryResult()->Objects()->AddLocationObject(Project, id, u"B"_s + QString::number(id));
    TWClass_PublicationMethodExportAGS* method = NodeMethod(database, *query);
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->MethodVUID(), -1);
    // The file always has the same name within the folder, so a later call in the same test
    // replaces this definition.
    method->UsedConfigFile = SaveAGSDefinition(folder.path(), {u"AGSEXPORT=ABBR"_s, u"AGSEXPORT=GEOL"_s});
    EXPECT_TRUE(method->GetExecuteEnabled());
    method->UseVersion4 = true;
    method->ExportFileName = folder.filePath(u"all.ags"_s);
    method->Run();

    const QJsonObject groups = CheckedGroups(method->ExportFileName, u"4.0"_s);
    // The keys of a QJsonObject come sorted, so this says which groups exist and not their order
    // in the file. DETL is there although the definition names only ABBR and GEOL, and ABBR is
    // absent.
    EXPECT_EQ(groups.keys(), (QStringList{u"DETL"_s, u"GEOL"_s, u"TRAN"_s}));
    const QList<QStringList> tran = Rows(groups, u"TRAN"_s);
    ASSERT_EQ(tran.size(), 1);
    EXPECT_EQ(tran[0][1], QDate::currentDate().toString(u"yyyy-MM-dd"_s));
    // Depths are written with two decimals, 1.2 as "1.20". B3 has no layers and so no row, while
    // the second layer of B1 keeps its row with empty unit and code.
    EXPECT_EQ(Rows(groups, u"GEOL"_s),
              (QList<QStringList>{
                  {u"B1"_s, u"0.00"_s, u"1.20"_s, u"Dense, brown SAND with \"cobbles\"."_s, QString(), QString(),
                   QString(), u"GU1"_s, u"SA"_s, QString()},
                  {u"B1"_s, u"1.20"_s, u"3.50"_s, u"Stiff CLAY."_s, QString(), QString(), QString(), QString(), QString(),
                   QString()},
                  {u"B2"_s, u"0.00"_s, u"2.00"_s, u"Gravel."_s, QString(), QString(), QString(), u"GU2"_s, QString(),
                   QString()}}));
    EXPECT_EQ(Rows(groups, u"DETL"_s), (QList<QStringList>{{u"B1"_s, u"0.30"_s, u"0.80"_s, u"Lens of silt"_s}}));
    // Without legend classification the file is written and the first object's error is told.
    ASSERT_EQ(FMessages.size(), 1);
    EXPECT_TRUE(FMessages[0][0].startsWith(LocalizedString(1792) + u"\r\n\r\n"_s)) << FMessages[0][0].toStdString();
    // Two of the queried objects have layers, yet the legend file is named once.
    EXPECT_EQ(FMessages[0][0].count(u"AGSLEGEND.WLQ"_s), 1);
    EXPECT_EQ(FMessages[0][1], LocalizedString(5417));

    // Objects without ground descriptions: the TRAN group alone.
    auto none = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    none->QueryResult()->Objects()->AddLocationObject(Project, 3, u"B3"_s);
    method = NodeMethod(database, *none);
    method->UsedConfigFile = SaveAGSDefinition(folder.path(), {u"AGSEXPORT=GEOL"_s, u"AGSEXPORT=ABBR"_s});
    method->UseVersion4 = true;
    method->ExportFileName = folder.filePath(u"none.ags"_s);
    // Drops the message of the first run, so that the comparison below covers this run alone.
    FMessages.clear();
    method->Run();
    EXPECT_EQ(CheckedGroups(method->ExportFileName, u"4.0"_s).keys(), QStringList{u"TRAN"_s});
    EXPECT_EQ(FMessages, (QList<QStringList>{{LocalizedString(2410), LocalizedString(2135), u"2"_s}}));
}

// UseVersion4 stays unset, which gives the older form. Texts too long for one line are split
// there, and each object gets a file named after it.
TEST_P(AGSExport, TheOlderFormContinuesLongTextsAndSingleFilesGetNamesOfTheirOwn)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenDescribed(*setup);
    TPJO_Database& physical = *database.WDODatabase();
    TObjectDatabaseAccess access(physical, &database);
    QString description;
    // Numbered words make a lost or swapped piece visible. The loop stops at 501 characters, after
    // "word72 ", and the cut to 500 removes just the final space.
    for (int i = 0; description.size() < 500; ++i)
        description += u"word"_s + QString::number(i) + u' ';
    description = description.left(500);
    QString subText;
    // 400 letters without a space, so this text can be split only in the middle of a word.
    for (int i = 0; subText.size() < 400; ++i)
        subText += QChar(u'a' + i % 26);
    StoreBoreholes(access, description, subText);
    // Has the same name as object 1, so that two files of one run would be called B1.AGS.
    Store(access, 7, {{4.0, QString(), QString(), u"Fill."_s}}, {}, u"B1"_s);

    QTemporaryDir folder;
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    for (int32_t id : {1, 2, 3, 7})
        query->QueryResult()->Objects()->AddLocationObject(Project, id, id == 7 ? u"B1"_s : u"B"_s + QString::number(id));
    TWClass_PublicationMethodExportAGS* method = NodeMethod(database, *query);
    ASSERT_NE(method, nullptr);
    method->UsedConfigFile = SaveAGSDefinition(folder.path(), {u"AGSEXPORT=**GEOL"_s});
    method->UseSingleFiles = true;
    // With single files this is the folder, ending in a slash; the file names come from the
    // objects.
    method->ExportFileName = folder.path() + u'/';
    method->Run();

    // In the order of the query: object 1 keeps the plain name, and object 7, which comes later,
    // gets the number.
    const QStringList names = {u"B1.AGS"_s, u"B2.AGS"_s, u"B3.AGS"_s, u"B1 (2).AGS"_s};
    QStringList written;
    for (const QString& file : method->WrittenFiles())
        written.append(QFileInfo(file).fileName());
    EXPECT_EQ(written, names);
    const QString first = folder.filePath(u"B1.AGS"_s);
    // The raw bytes are looked at as well, because the checker returns whole fields and its result
    // does not show the line ends or where a text was split.
    QFile raw(first);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_TRUE(bytes.startsWith("\"**GEOL\"\r\n\"*HOLE_ID\",\"*GEOL_TOP\""));
    // One units line for each of the two groups, GEOL and DETL.
    EXPECT_EQ(bytes.count("\"<UNITS>\""), 2);
    qsizetype continued = 0;
    for (const QByteArray& line : bytes.split('\n'))
        if (line.startsWith("\"<CONT>\""))
            ++continued;
    // Two continuation lines of the description, two more pieces of the sub-layer text.
    EXPECT_EQ(continued, 4);

    const QJsonObject groups = CheckedGroups(first, u"3.1"_s);
    const QList<QStringList> geol = Rows(groups, u"GEOL"_s);
    ASSERT_EQ(geol.size(), 2);
    // The pieces joined again must give the 500 characters exactly, with nothing lost or added at
    // the joins.
    EXPECT_EQ(geol[0][3], description);
    // The older GEOL rows have 8 columns, with the code at 5 and the unit at 7; in the newer form
    // the unit is at 7 and the code at 8.
    EXPECT_EQ(geol[0][5], u"SA"_s);
    EXPECT_EQ(geol[0][7], u"GU1"_s);
    EXPECT_EQ(Rows(groups, u"DETL"_s), (QList<QStringList>{{u"B1"_s, u"0.30"_s, u"0.80"_s, subText}}));
    // Only the file name carries the number; the row inside still names the hole B1. The text
    // "Fill." shows that it is object 7.
    EXPECT_EQ(Rows(CheckedGroups(folder.filePath(u"B1 (2).AGS"_s), u"3.1"_s), u"GEOL"_s),
              (QList<QStringList>{{u"B1"_s, u"0.00"_s, u"4.00"_s, u"Fill."_s, QString(), QString(), QString(), QString()}}));
    // An object without ground descriptions: nothing to write but the empty file.
    EXPECT_EQ(QFileInfo(folder.filePath(u"B3.AGS"_s)).size(), 0);
}

TEST_P(AGSExport, ADefinitionWithoutItsReportAndAnEmptyQueryWriteNothing)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildGroundSchema(*setup);
    TWClass_Database& database = Open();
    QTemporaryDir folder;
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TWClass_PublicationMethodExportAGS* method = NodeMethod(database, *query);
    ASSERT_NE(method, nullptr);
    method->ExportFileName = folder.filePath(u"x.ags"_s);
    method->UsedConfigFile = folder.filePath(u"missing.AED"_s);
    // The definition file does not exist and the query is empty at this point. Run, called all the
    // same, answers with one message instead of an exception and makes no file.
    EXPECT_FALSE(method->GetExecuteEnabled());
    method->Run();
    EXPECT_EQ(FMessages, (QList<QStringList>{{LocalizedString(1662), LocalizedString(3189), u"2"_s}}));
    EXPECT_FALSE(QFileInfo::exists(method->ExportFileName));
    // Called on an empty result, the export writes the TRAN group alone.
    method->UsedConfigFile = SaveAGSDefinition(folder.path(), {u"AGSEXPORT=GEOL"_s});
    method->UseVersion4 = true;
    method->ExportFileName = folder.filePath(u"empty.ags"_s);
    // Bypasses Run, which ended with a message for this query, and hands the empty result directly
    // to the export.
    method->ExportResult(*query->QueryResult());
    EXPECT_EQ(CheckedGroups(method->ExportFileName, u"4.0"_s).keys(), QStringList{u"TRAN"_s});
    // Back to the name that no run has written yet, so that the last check is not met by
    // empty.ags.
    method->ExportFileName = folder.filePath(u"x.ags"_s);

    // The result is no longer empty, so the next run fails on its definition. The object is only
    // named here and not stored.
    query->QueryResult()->Objects()->AddLocationObject(Project, 1, u"B1"_s);
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    method->UsedConfigFile = folder.filePath(u"other.AED"_s);
    // A readable layout list without any report: the file exists, but the report "AGSExport" is
    // not in it.
    list->SaveToFileExt(method->UsedConfigFile);
    // Caught by hand because the message is checked too: it has to name the report that was not
    // found. If Run returns normally, FAIL ends the test here.
    try {
        method->Run();
        FAIL() << "no error";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.Message(), LocalizedStringFmt(3304, {TWVariant(u"AGSExport"_s)}));
    }
    // The error must come before the export file is created.
    EXPECT_FALSE(QFileInfo::exists(method->ExportFileName));
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(AGSExport);

} // namespace GroundDescriptionExportTest
