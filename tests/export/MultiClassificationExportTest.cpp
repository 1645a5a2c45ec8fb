// The multi-classification export of a query's boreholes into a comma-separated file, in the GMS
// borehole layout and without it.
#include "../objects/ObjectLifeCycleSupport.h"

#include "FakePublicationNode.h"
#include "ObjectTestSupport.h"
#include "TW_FakeLayerQueries.h"
#include "TW_OutsideTools.h"

#include "export/formats/TW_PublicationMethodExportGMS.h"
#include "export/publications/TW_PublicationMethods.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_SystemUtils.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "queries/layerqueries/TW_SVQ_Calculation.h"
#include "queries/layerqueries/TW_SVQ_Calculations.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace MultiClassificationExportTest {

using namespace ObjectLifeCycle;
using namespace Qt::StringLiterals;

// The schema, the stored object and the layer query are all set up under this one type name.
const QString ClassifiedType = u"MCTYPE"_s;

// The rows of the file as python3's csv module reads them.
QList<QStringList> CSVRows(const QString& fileName)
{
    // The empty newline argument leaves line ends to the csv module, so a quoted field may contain
    // one. json.dumps escapes characters outside ASCII by default, so the output does not depend
    // on the console's encoding.
    const QString script = u"import csv, json, sys\n"
                           u"with open(sys.argv[1], newline='', encoding='cp1252') as f:\n"
                           u"    print(json.dumps(list(csv.reader(f))))\n"_s;
    const TOutsideToolRun run = RunOutsideTool(u"/usr/bin/python3"_s, {u"-c"_s, script, fileName});
    // EXPECT is used because ASSERT needs a function that returns void. If the tool prints no
    // valid JSON, the parsed array is empty and the caller's comparison of the rows fails as well.
    EXPECT_TRUE(OutsideToolSucceeded(run));
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(run.Output.toUtf8()).array()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray()) {
            // Numbers compare by value: "100.00000" is 100.
            bool number = false;
            // QString::number writes six significant digits, so 100.00000 becomes 100, but
            // 3500.001 would become 3500 too. An empty field does not convert and stays empty, so
            // a missing value is never read as 0.
            const double value = field.toString().toDouble(&number);
            fields.append(number ? QString::number(value) : field.toString());
        }
        rows.append(fields);
    }
    return rows;
}

class MultiClassificationExport : public TObjectLifeCycleTest
{
protected:
    void SetUp() override
    {
        TObjectLifeCycleTest::SetUp();
        // The hook records each message box as its type, a space and its text, and returns 1 in
        // place of a user's answer. It holds the address of this fixture, so TearDown has to put
        // the former hook back.
        FOldHook = SetMessageBoxTextHook([this](const QString& text, const QString&, int type) {
            FMessages.append(QString::number(type) + u' ' + text);
            return 1;
        });
    }
    void TearDown() override
    {
        SetMessageBoxTextHook(FOldHook);
        TObjectLifeCycleTest::TearDown();
    }

    // Works in two stages. The object type, its two tables and the project go in through setup;
    // only then does Open() give the database in which the type's tables are checked and borehole
    // 1 is stored.
    TWClass_Database& OpenClassified(TPJO_Database& setup)
    {
        setup.TABLES_CheckSystemTables(true);
        auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        source->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(ClassifiedType);
        AddObjectTestTable(*source, ClassifiedType, u"MCHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                           {u"LONGNAME"_s, u"XCOORD"_s, u"YCOORD"_s, u"ZCOORDB"_s});
        AddObjectTestTable(*source, ClassifiedType, u"MCLAY"_s, 2, u"LOCDEPTH"_s, QString(), {u"PETRO"_s});
        setup.LOCTYPE_AddToDatabase(ClassifiedType, *source);
        AddProject(setup, Project);
        TWClass_Database& database = Open();
        database.WDODatabase()->TABLES_CheckObjectTypeLOCTables(ClassifiedType);
        TObjectDatabaseAccess access(*database.WDODatabase(), &database);
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Life"_s, Project, 1, *database.WDODatabase()->DatabaseOTD(),
                                                   ClassifiedType);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B/1"_s, true);
        object->GENDATA_SetFieldContent(u"XCOORD"_s, u"3500"_s, true);
        object->GENDATA_SetFieldContent(u"YCOORD"_s, u"5800"_s, true);
        object->GENDATA_SetFieldContent(u"ZCOORDB"_s, u"100"_s, true);
        // The single layer record ends at 5 and has no boundary at 2. The boundary at 2 in the
        // expected files comes from the intervals given to the fake layer queries.
        AddTestRecord(*object->TABLES_TableNeeded(u"MCLAY"_s), {u""_s, u""_s, u"5"_s, u"S"_s});
        object->TABLES_SetAllUpdStatus();
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, {});
        return database;
    }

    // The layer query of the registry: classifications 1 "SOIL" and 2 "WATER" and the
    // calculation 5 over both and an undefined one.
    void PrepareLayerQueries()
    {
        auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
        query->SetObjectTypeDesc(ClassifiedType);
        for (const auto& [id, name] : {std::pair{1, u"SOIL"_s}, std::pair{2, u"WATER"_s}}) {
            auto* classification = query->Execute()->Classifications()->AddClassToCollection<TWClass_SVQ_Operation>();
            classification->SetOperationID(uint16_t(id));
            classification->SetOperationName(name);
        }
        auto* calculation = query->Execute()->Calculations()->AddClassToCollection<TWClass_SVQ_Calculation>();
        calculation->SetCalculationID(5);
        calculation->SetCalculationName(u"Both"_s);
        calculation->SetCalculationBasis(TSVQ_CalcBasis::qlc_MultiClassification);
        // No classification has the id 9. The export still gives it a column, headed by the bare
        // number and with empty cells.
        for (uint32_t id : {1u, 2u, 9u})
            calculation->MultiClassification()->AddID(id);
        FLayerQueries.Listed = {u"Soils [0]"_s};
        // The fake owns the query from here on, so nothing may be set on the local pointer
        // afterwards.
        FLayerQueries.ListedQuery = std::move(query);
        // Intervals down to 2 and 5 m valued 3 and 7; the second classification 0 and 4.
        FLayerQueries.Classified = {{1, {{2.0, 3.0}, {5.0, 7.0}}}, {2, {{2.0, 0.0}, {5.0, 4.0}}}};
    }

    // The node has to be filled in before SetupMethods, which asks it what to offer. The result
    // belongs to FMethods and is null if the method is not listed or has another class, so the
    // caller checks it. The node keeps only the address of the query, which the caller must keep
    // alive.
    TWClass_PublicationMethodExportGMS* NodeMethod(TWClass_Database& database, TWClass_WQQuery& query)
    {
        FNode.NodeDatabase = &database;
        FNode.NodeQuery = &query;
        FNode.GMS = true;
        FMethods = TW_Borlex::CreateRoot<TWClass_PublicationMethods>();
        FMethods->SetupMethods(&database, FNode);
        return dynamic_cast<TWClass_PublicationMethodExportGMS*>(FMethods->FindMethod(1274));
    }

    TW_FakeLayerQueries FLayerQueries;
    TFakePublicationNode FNode;
    // Declared after FNode and therefore destroyed before it, because the methods point to their
    // node.
    std::unique_ptr<TWClass_PublicationMethods> FMethods;
    QStringList FMessages;
    TMessageBoxTextHook FOldHook;
};

TEST_P(MultiClassificationExport, GMSRowsCarryTheTopElevationsAndACloseAndPlainRowsTheEndDepths)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenClassified(*setup);
    PrepareLayerQueries();
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->QueryResult()->Objects()->AddLocationObject(Project, 1, u"B/1"_s);
    TWClass_PublicationMethodExportGMS* method = NodeMethod(database, *query);
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->MethodVUID(), 67);

    QStringList listed;
    method->GetLayerQueriesList(listed);
    EXPECT_EQ(listed, QStringList{u"Soils [0]"_s});
    method->SetLayerQuery(listed[0]);
    QStringList calculations;
    method->InitGLQ2(calculations);
    ASSERT_EQ(calculations.size(), 1);
    method->SetSVQuery(calculations[0]);
    // An entry carries its id in brackets at the end of the name, and the id is read back from
    // that text.
    EXPECT_EQ(Ext_BracketInt(calculations[0], u'[', u']'), 5);
    QStringList tables;
    bool visible = true;
    // A type whose layer table is neither a ground description nor a SEP 3 layer table offers none.
    method->InitSchichtenVerzeichnis(tables, visible);
    EXPECT_TRUE(tables.isEmpty());
    EXPECT_FALSE(visible);
    EXPECT_FALSE(method->GetExecuteEnabled());
    // The table is set directly, since the list offers none for this type. With the table and the
    // file name both set, the run becomes available.
    method->SetSchichtenVerzeichnis(u"MCLAY"_s);
    QTemporaryDir folder;
    method->SetFileName(folder.filePath(u"gms.csv"_s));
    EXPECT_TRUE(method->GetExecuteEnabled());

    method->SetUseGMS(true);
    method->Run();
    const QString name = LocalizedString(1360);
    // Each GMS row gives the elevation of an interval's top: 100 - 0 = 100 and 100 - 2 = 98. The
    // closing row gives the bottom, 100 - 5 = 95, with 99 in the columns of the defined
    // classifications. The value 0 of WATER becomes an empty cell, and the slash in the name
    // becomes an underscore.
    EXPECT_EQ(CSVRows(method->FileName()),
              (QList<QStringList>{{name, u"XCOORD"_s, u"YCOORD"_s, u"ZCOORDB"_s, u"SOIL"_s, u"WATER"_s, u"9"_s},
                                  {u"B_1"_s, u"3500"_s, u"5800"_s, u"100"_s, u"3"_s, u""_s, u""_s},
                                  {u"B_1"_s, u"3500"_s, u"5800"_s, u"98"_s, u"7"_s, u"4"_s, u""_s},
                                  {u"B_1"_s, u"3500"_s, u"5800"_s, u"95"_s, u"99"_s, u"99"_s, u""_s}}));
    EXPECT_EQ(FMessages, QStringList{u"2 "_s + LocalizedStringFmt(1736, {TWVariant(method->FileName())})});

    method->SetUseGMS(false);
    method->Run();
    // The plain layout replaces the file. It leaves the name and the elevation 100 unchanged, puts
    // the end depths 2 and 5 into a column of their own, and has no closing row.
    EXPECT_EQ(CSVRows(method->FileName()),
              (QList<QStringList>{
                  {name, u"XCOORD"_s, u"YCOORD"_s, u"ZCOORDB"_s, LocalizedString(5824), u"SOIL"_s, u"WATER"_s, u"9"_s},
                  {u"B/1"_s, u"3500"_s, u"5800"_s, u"100"_s, u"2"_s, u"3"_s, u""_s, u""_s},
                  {u"B/1"_s, u"3500"_s, u"5800"_s, u"100"_s, u"5"_s, u"7"_s, u"4"_s, u""_s}}));

    // Without a layer table the run says so and writes nothing.
    FMessages.clear();
    // The earlier runs left this file behind, so it must go before its absence can show that
    // nothing was written.
    QFile::remove(method->FileName());
    method->SetSchichtenVerzeichnis(QString());
    method->Run();
    EXPECT_EQ(FMessages, QStringList{u"1 "_s + LocalizedString(8384)});
    EXPECT_FALSE(QFile::exists(method->FileName()));
}

BORLEX_INSTANTIATE_BACKEND_TESTS(MultiClassificationExport);

} // namespace MultiClassificationExportTest
