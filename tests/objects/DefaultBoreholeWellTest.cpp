// The borehole type of the default system library with its default code lists: a borehole with a
// well and its first groundwater is stored and read back through the object layer, and the read
// object gives the pictures of the borehole log's columns.
#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"
#include "ObjectTestSupport.h"

#include "database/schema/TPJO_Database.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "foundation/util/TConsistencyRef.h"
#include "logdata/TSVO_GWaterPics.h"
#include "logdata/TSVO_WellPics.h"
#include "logdata/TSVO_WellTextPics.h"
#include "logdata/TWBO_GAnteile.h"
#include "logdata/TWellTextSettings.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DefaultBoreholeWellTest {

const QString Project = u"PRJ001"_s;

class DefaultBoreholeWell : public ::testing::TestWithParam<TTestBackend>
{
protected:
    void SetUp() override
    {
        // The compiled default library beside the unit-conversion file, with its code lists.
        LoadDictionaryRegistration(QFileInfo(QStringLiteral(BORLEX_UNITCONVERSION_FILE)).absolutePath());
        Definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        Definitions->LoadBorlexClassFromFile(u":/syslib/LTPDEF.SYS"_s, true);
        // As opening the object type does: its code lists loaded.
        Definitions->LoadObjectTypeDictionaries(nullptr, u"BOREHOLE"_s, {}, {}, 0);
    }
    void TearDown() override { FreeDictionaryRegistration(); }

    // Borehole 7: final depth 10 m, first groundwater 3.20 m, one layer, a borehole stage, two
    // backfill parts and a well of casing 0-6 m and screen 6-9 m; registered and saved.
    void StoreBorehole(TObjectDatabaseAccess& access)
    {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Test"_s, Project, 7, *access.Database().DatabaseOTD(),
                                                   u"BOREHOLE"_s);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B 1"_s, true);
        object->GENDATA_SetFieldContent(u"INVZEND"_s, u"10.00"_s, true);
        object->GENDATA_SetFieldContent(u"GWFIRST"_s, u"3.20"_s, true);
        AddTestRecord(*object->TABLES_TableNeeded(u"BHLAYER"_s),
                      {QString(), QString(), u"4.8"_s, u"G,s"_s, u"gr"_s, u"stf"_s});
        AddTestRecord(*object->TABLES_TableNeeded(u"BHSTAGE"_s),
                      {QString(), QString(), u"0"_s, u"10"_s, u"300"_s});
        TWClass_Table& backfill = *object->TABLES_TableNeeded(u"BHFILL"_s);
        AddTestRecord(backfill, {QString(), QString(), u"ts"_s, u"0"_s, u"5"_s, u"Tonsperre"_s});
        AddTestRecord(backfill, {QString(), QString(), u"fik"_s, u"5"_s, u"10"_s, u"Filterkies"_s});
        TWClass_Table& pipes = *object->TABLES_TableNeeded(u"BHPIPE"_s);
        AddTestRecord(pipes, {QString(), QString(), QString(), u"1"_s, u"vr"_s, u"0"_s, u"6"_s, u"115"_s,
                              u"5"_s, u"Vollrohr"_s, u"PVC"_s});
        AddTestRecord(pipes, {QString(), QString(), QString(), u"1"_s, u"fir"_s, u"6"_s, u"9"_s, u"115"_s,
                              u"5"_s, u"Filterrohr"_s, u"PVC"_s});
        // The screen is a measuring point: it gets its INVID and filter record.
        EXPECT_TRUE(object->WELL_CheckINVIDs(u"BHPIPE"_s));
        object->TABLES_SetAllUpdStatus();
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        EXPECT_FALSE(access.LastSaveObjectFailed());
    }

    QTemporaryDir FDir;
    std::unique_ptr<TWClass_ObjectTypeDefinitions> Definitions;
};

TEST_P(DefaultBoreholeWell, AStoredWellAndItsFirstGroundwaterReadBackAsTheLogsPictures)
{
    BORLEX_OPEN_TEST_DATABASE_AS(database, TPJO_Database, GetParam(), FDir.path());
    DropTestTables(*database, database->OneTableSetPrefix());
    database->TABLES_UniquePrepareDatabase();
    TObjectDatabaseAccess access(*database);
    access.OBJECT_PrepareObjectType(u"BOREHOLE"_s, Definitions.get(), Project,
                                    TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    StoreBorehole(access);

    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*loaded, Project, 7);
    EXPECT_EQ(loaded->GENDATA_GetFieldContent(u"LONGNAME"_s), u"B 1"_s);
    EXPECT_DOUBLE_EQ(loaded->GENDATA_GetFieldContentReal(u"GWFIRST"_s), 3.2);

    // The first groundwater of the master data is a level of kind 1.
    TSVO_GWaterPics groundwater;
    ASSERT_TRUE(loaded->GWATER_CalculatePictures(u"BHLAYER"_s, groundwater));
    ASSERT_EQ(groundwater.Count(), 1);
    EXPECT_DOUBLE_EQ(groundwater.At(0)->LG, 3.2);
    EXPECT_EQ(groundwater.At(0)->GWType, 1);

    // The soil codes give the layer's fill: gravel whole, sand as a sub sign; the consistency its mark.
    const TWClass_Table& layers = *loaded->TABLES_FindTable(u"BHLAYER"_s);
    ASSERT_EQ(layers.RecordCount(), 1);
    TWBO_GAnteile parts;
    TConsistencyRefs consistency;
    InitConsistencyRefs(consistency);
    loaded->LAYERS_CalulateRecordSignParts(*layers.GetRecord(0), *layers.TableStructure(), 0, 0, parts,
                                           consistency);
    ASSERT_EQ(parts.Anteile().size(), 2u);
    const TWBO_GA& gravel = parts.Anteile()[0];
    EXPECT_EQ(gravel.SignCode, u"G"_s);
    EXPECT_EQ(gravel.SignNo1, 1);
    EXPECT_EQ(gravel.SignProz, 100);
    EXPECT_EQ(gravel.BackC, 0x66CCFFu);
    const TWBO_GA& sandy = parts.Anteile()[1];
    EXPECT_EQ(sandy.SignCode, u"s"_s);
    EXPECT_EQ(sandy.SignNo1, 5);
    EXPECT_EQ(sandy.SignProz, 30);
    EXPECT_EQ(consistency[0].DrType, 4);
    EXPECT_EQ(consistency[0].LegendText, u"steif"_s);

    // The filter record of the screen came back with it.
    const TWClass_Table* filters = loaded->TABLES_FindTable(u"BHFILTER"_s);
    ASSERT_NE(filters, nullptr);
    ASSERT_EQ(filters->RecordCount(), 1);
    EXPECT_FALSE(filters->GetRecord(0)->GetValue(2).isEmpty());
    EXPECT_DOUBLE_EQ(filters->GetRecord(0)->GetValueReal(3), 6.0);
    EXPECT_DOUBLE_EQ(filters->GetRecord(0)->GetValueReal(4), 9.0);

    // The well column's pictures: casing and screen with their code graphics, backfill with its signs.
    loaded->RUNTIME_PrepareTempTables();
    bool backfillWidth = false;
    bool correction = false;
    int32_t pipeStart = 0;
    int32_t pipeDistance = 0;
    int32_t maxWidth = 0;
    double maxDepth = 0.0;
    double minDepth = 0.0;
    TSVO_WellTextPics texts;
    TSVO_WellDepthPics depths;
    TSVO_WellPics special;
    TSVO_WellPics pipes;
    TSVO_BackFillPics backfill;
    ASSERT_TRUE(loaded->WELL_CalcPictures(0, 0, backfillWidth, correction, pipeStart, pipeDistance, maxWidth,
                                          maxDepth, minDepth, texts, depths, special, pipes, backfill, 1.0,
                                          {}, false, false, TWellTextSettings(), 0));
    EXPECT_DOUBLE_EQ(minDepth, 0.0);
    EXPECT_DOUBLE_EQ(maxDepth, 10.0);
    EXPECT_EQ(maxWidth, 300);
    ASSERT_EQ(pipes.Count(), 2);
    const TSVO_WellPic& casing = *pipes.At(0);
    EXPECT_DOUBLE_EQ(casing.HG, 0.0);
    EXPECT_DOUBLE_EQ(casing.LG, 6.0);
    EXPECT_EQ(casing.DrawType, 2);
    EXPECT_EQ(casing.Dum, 115);
    EXPECT_EQ(casing.Ws, 5);
    EXPECT_EQ(casing.HGBLDum, 300);
    const TSVO_WellPic& screen = *pipes.At(1);
    EXPECT_DOUBLE_EQ(screen.HG, 6.0);
    EXPECT_DOUBLE_EQ(screen.LG, 9.0);
    EXPECT_EQ(screen.DrawType, 1);
    ASSERT_EQ(screen.FillSign.MainSignC, 1);
    EXPECT_EQ(screen.FillSign.MainSign[0].Index, 10);
    ASSERT_EQ(backfill.Count(), 2);
    EXPECT_EQ(backfill.At(0)->FillSign.MainSign[0].Index, 10);
    EXPECT_EQ(backfill.At(1)->FillSign.MainSign[0].Index, 1);
    EXPECT_EQ(backfill.At(1)->FillSign.BackColor, 0x66CCFFu);
    EXPECT_EQ(backfill.At(1)->Dum, 300);

    // The filter legend names the screen.
    TSVO_WellPics filterLegend;
    ASSERT_TRUE(loaded->WELL_CalcFILPics(0, filterLegend));
    ASSERT_EQ(filterLegend.Count(), 1);
    EXPECT_EQ(filterLegend.At(0)->LegendText, u"Filterrohr"_s);
    EXPECT_EQ(filterLegend.At(0)->DrawType, 1);
}

BORLEX_INSTANTIATE_BACKEND_TESTS(DefaultBoreholeWell);

} // namespace DefaultBoreholeWellTest
