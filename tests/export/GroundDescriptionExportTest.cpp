// The export of ground descriptions into the table other programs read, on every backend.
#include "../objects/ObjectLifeCycleSupport.h"

#include "FakePublicationNode.h"
#include "GroundDescriptionTestSupport.h"
#include "TW_OutsideTools.h"

#include "export/publications/TW_PublicationMethodExportGroundDescriptions.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_ObjectGroundDescription.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/tables/TW_TableDescription.h"

#include <gtest/gtest.h>

namespace GroundDescriptionExportTest {

using namespace ObjectLifeCycle;
using namespace Qt::StringLiterals;

const QString DescribedType = u"GDTYPE"_s;
const QString GroundTable = u"GDESC"_s;

void BuildGroundSchema(TPJO_Database& setup)
{
    setup.TABLES_CheckSystemTables(true);
    auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    source->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(DescribedType);
    AddObjectTestTable(*source, DescribedType, u"GDHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
    TWClass_TableStructure* ground = AddObjectTestTable(*source, DescribedType, GroundTable, 2, u"LOCDEPTN"_s, QString());
    ground->Description()->SetIsClassData(true);
    ground->Description()->SetLayerHasComponents(true);
    setup.LOCTYPE_AddToDatabase(DescribedType, *source);
    AddProject(setup, Project);
}

class GroundDescriptionExport : public TObjectLifeCycleTest
{
protected:
    void SetUp() override
    {
        TObjectLifeCycleTest::SetUp();
        InstallGroundDescriptions();
        TUGLConfigs::Current()->ClearUGLConfigs();
        TUGLConfigs::Current()->AddUGL(GroundTable, MinimalGroundConfiguration());
    }
    void TearDown() override
    {
        TUGLConfigs::Current()->ClearUGLConfigs();
        TObjectLifeCycleTest::TearDown();
    }

    // An object with a described borehole of the layers (bottom, ground unit, unit symbol,
    // description); no borehole without layers.
    void Store(TObjectDatabaseAccess& access, int32_t objectID,
               const QList<std::tuple<double, QString, QString, QString>>& layers)
    {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Life"_s, Project, objectID, *access.Database().DatabaseOTD(),
                                                   DescribedType);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B"_s + QString::number(objectID), true);
        auto* description = dynamic_cast<TWClass_UGL_ObjectGroundDescription*>(
            object->TABLES_TableNeeded(GroundTable)->TableClassData());
        ASSERT_NE(description, nullptr);
        if (!layers.isEmpty()) {
            auto* borehole = description->UGL_Boreholes()->AddClassToCollection<TWClass_UGL_Borehole>();
            borehole->SetStandardGUID(1);
            for (const auto& [bottom, unit, symbol, text] : layers) {
                TWClass_UGL_Layer& layer = AddDescribedLayer(*borehole, bottom, 1, u"sand"_s);
                layer.SetGroundUnit(unit);
                layer.SetUnitSymbol(symbol);
                layer.SetDescription(text);
            }
        }
        object->TABLES_SetAllUpdStatus();
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, {});
    }
};

TEST_P(GroundDescriptionExport, EveryLayerBecomesARowAndASecondRunReplacesThem)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildGroundSchema(*setup);
    TWClass_Database& database = Open();
    TPJO_Database& physical = *database.WDODatabase();
    TObjectDatabaseAccess access(physical, &database);
    physical.TABLES_CheckObjectTypeLOCTables(DescribedType);
    Store(access, 4, {{1.2, u"GU1"_s, QString(), u"Dense, brown\nSAND with \"cobbles\"."_s},
                      {3.5, u"GU2"_s, u"Ms"_s, u"Stiff CLAY."_s}});
    Store(access, 5, {});

    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->QueryResult()->Objects()->AddLocationObject(Project, 4, u"B4"_s);
    query->QueryResult()->Objects()->AddLocationObject(Project, 5, u"B5"_s);
    TFakePublicationNode node;
    node.NodeDatabase = &database;
    node.NodeQuery = query.get();
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportGroundDescriptions>();
    method->Database = &database;
    method->WOMClass = &node;
    method->StructureSelector = GroundTable;
    EXPECT_EQ(method->MethodVUID(), -1);
    const QString table = physical.WDO_GetPrefixTabName(u"EXP_GDESC"_s);
    const QString select = u"SELECT PRJ_ID, LOCID, RECID, DEPTHFROM, DEPTHTO, GROUNDUNIT, UNITSYMBOL, GEOLDESC FROM "_s +
                           physical.WDO_SQLTableName(table) + u" ORDER BY LOCID, RECID"_s;
    const QList<QStringList> expected = {
        {Project, u"4"_s, u"1"_s, u"0"_s, u"1.2"_s, u"GU1"_s, u"GU1"_s, u"Dense, brown SAND with \"cobbles\"."_s},
        {Project, u"4"_s, u"2"_s, u"1.2"_s, u"3.5"_s, u"GU2"_s, u"Ms"_s, u"Stiff CLAY."_s},
    };
    const auto rows = [&] {
        QList<QStringList> read = physical.WDO_ReadBoundRows(select, {});
        for (QStringList& row : read)
            for (int c : {3, 4})
                row[c] = QString::number(row[c].toDouble());
        return read;
    };
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        method->Run();
        EXPECT_EQ(rows(), expected);
    }
    if (GetParam() == TTestBackend::SQLite) {
        // The file as another program reads it.
        QString file;
        for (const QString& part : physical.DatabaseConnectionParam().split(u';'))
            if (part.startsWith(u"Database="_s, Qt::CaseInsensitive))
                file = part.mid(9);
        const TOutsideToolRun read = RunOutsideTool(
            u"sqlite3"_s, {file, u"SELECT COUNT(*), MIN(DEPTHFROM), MAX(DEPTHTO), GROUP_CONCAT(UNITSYMBOL) FROM "_s + table});
        ASSERT_TRUE(OutsideToolSucceeded(read));
        EXPECT_EQ(read.Output.trimmed(), u"2|0.0|3.5|GU1,Ms"_s);
    }
}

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
    EXPECT_EQ(physical.WDO_ReadBoundRows(u"SELECT COUNT(*) FROM "_s +
                                             physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(u"EXP_GDESC"_s)),
                                         {}),
              QList<QStringList>{QStringList{u"0"_s}});
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(GroundDescriptionExport);

} // namespace GroundDescriptionExportTest
