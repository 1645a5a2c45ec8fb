// Foundation and analysis objects stored in the database: the foundation's class data reads back
// unchanged and names the object, and an analysis run of the project offers the stored foundation
// whose analyses it needs, on every backend.
#include "ObjectLifeCycleSupport.h"

#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_TorvidO_AnalyseExecute.h"
#include "geotechnics/analysis/TW_TorvidO_Foundation.h"
#include "geotechnics/analysis/TW_TorvidO_ModelNorm.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"

namespace TorvidAnalysisStorageTest {

using namespace ObjectLifeCycle;

// The type code doubles as the name of the type's head table, so the same string is passed as type
// and as table below.
const QString FoundationType = u"W1GRACTN"_s;
const QString AnalysisType = u"W1GRANLY"_s;

// The two object types: the options, then the head table that holds the class data (the general-data
// table an object reads its class data from is the last one of its type).
void BuildAnalysisSchema(TPJO_Database& setup)
{
    // The system tables come first, then the two object types, and the project last.
    setup.TABLES_CheckSystemTables(true);
    for (const QString& type : {FoundationType, AnalysisType}) {
        // Each type gets its own definitions root, filled with one type and its two tables before
        // it is added to the database.
        auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        source->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(type);
        AddObjectTestTable(*source, type, u"W1GROOPT"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                           {u"OBJECTGUID"_s, u"OBJECTOPT"_s, u"RESOBJNAME"_s});
        TWClass_TableStructure* head =
            AddObjectTestTable(*source, type, type, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s, u"SHORTNAME"_s});
        // This mark is what lets GENDATA_GetBorlexClassTable find the head table; NewObject checks
        // that it does.
        head->Description()->SetIsClassData(true);
        setup.LOCTYPE_AddToDatabase(type, *source);
    }
    AddProject(setup, Project);
}

void LoadConfiguration()
{
    // Configures one analysis {A-1} with one model and the two norms {N-1} and {N-2}. The test
    // refers to these GUIDs, so a change here has to be made there too. The loaded root is
    // destroyed when the function ends, so its content has to be assigned before that.
    auto loaded = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    loaded->LoadFromClassXMLString(uR"(<?xml version="1.0" encoding="UTF-8"?>
<BorlexClass Version="1.0"><Torvid_Config P07ST="5.2"><Torvid_Analyses ID="3">
  <Torvid_Analyse P01ST="{A-1}" P02ST="Bearing"><Torvid_Analyse_Models ID="5">
    <Torvid_Analyse_Model P01ST="{M-1}" P04ST="Undrained" P05ST="undrained"><Torvid_Analyse_Norms ID="3">
      <Torvid_Analyse_Norm P01ST="{N-1}" P02ST="EC7" P04ST="ec7" P07BY="1"/>
      <Torvid_Analyse_Norm P01ST="{N-2}" P02ST="DIN" P04ST="din"/>
    </Torvid_Analyse_Norms></Torvid_Analyse_Model>
  </Torvid_Analyse_Models></Torvid_Analyse>
</Torvid_Analyses></Torvid_Config></BorlexClass>)"_s);
    AnalysisConfiguration().AssignClass(loaded.get());
}

class TorvidAnalysisStorage : public TObjectLifeCycleTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the configuration is loaded, and TearDown goes the
        // other way round: the configuration is freed first, then the base.
        TObjectLifeCycleTest::SetUp();
        LoadConfiguration();
    }
    void TearDown() override
    {
        FreeAnalysisConfiguration();
        TObjectLifeCycleTest::TearDown();
    }

    // A new object of the type in the project; its class data made an input object by the hook.
    static std::unique_ptr<TWClass_BorlexObject> NewObject(TObjectDatabaseAccess& access, const QString& type,
                                                           int32_t id, TW_Borlex*& classData)
    {
        // classData is a plain pointer to data held by the object's table, so it may be used only
        // while the returned object lives. It is null when the type table cannot be had; the test
        // catches that after its dynamic_cast.
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Life"_s, Project, id, *access.Database().DatabaseOTD(), type);
        object->TABLES_TableNeeded(u"W1GROOPT"_s);
        TWClass_Table* table = object->TABLES_TableNeeded(type);
        // EXPECT and not ASSERT: a fatal assertion returns without a value and would not compile
        // in a function that has a result.
        EXPECT_EQ(object->GENDATA_GetBorlexClassTable(), table);
        classData = table ? table->TableClassData() : nullptr;
        if (classData)
            classData->WObjectClassData_AfterCreate(false);
        return object;
    }

    static void Store(TObjectDatabaseAccess& access, TWClass_BorlexObject& object)
    {
        // The order counts: first all records are marked for update, then the object is registered
        // with an insert, then its data is saved with update flags calculated from the records.
        object.TABLES_SetAllUpdStatus();
        access.OBJECT_LOCREGCmd(tecmd_insert, object);
        access.OBJECT_SaveData(object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    }
};

TEST_P(TorvidAnalysisStorage, AStoredFoundationReadsBackAndIsOfferedToARunThatNeedsIt)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildAnalysisSchema(*setup);
    TWClass_Database& database = Open();
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    // The tables of both types are checked before an object of either type is created or stored.
    for (const QString& type : {FoundationType, AnalysisType})
        access.Database().TABLES_CheckObjectTypeLOCTables(type);

    TW_Borlex* data = nullptr;
    std::unique_ptr<TWClass_BorlexObject> object = NewObject(access, FoundationType, 3, data);
    auto* foundation = dynamic_cast<TWClass_TorvidO_Foundation*>(data);
    ASSERT_NE(foundation, nullptr);
    EXPECT_TRUE(foundation->IsGenerator());
    foundation->SetName(u"Leg A"_s);
    // The GUID has to be set before PrepareModelNorms: {A-1} is how the analysis finds its entry
    // in the configuration. Its single model gives item 0, which then takes both norms.
    auto* analysis = foundation->TorvidO_Analyses()->AddClassToCollection<TWClass_TorvidO_Analyse>();
    analysis->SetGUID(u"{A-1}"_s);
    analysis->PrepareModelNorms(false);
    analysis->ModelNorms()->Item(0)->SetNormGUIDs(u"{N-1},{N-2}"_s);
    // The reference bytes are taken before the object is stored, and from a copy. The loaded
    // foundation is compared through a copy as well, so both sides take the same path to their
    // bytes.
    const QByteArray stored = foundation->CreateCopy()->SaveToBytes();
    const QString guid = foundation->GUID();
    Store(access, *object);

    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // Loading starts from an empty object and uses the project and the id 3 under which the
    // foundation was stored, so nothing in it can stem from the first object.
    access.OBJECT_LoadData(*loaded, Project, 3);
    const TWClass_Table* table = loaded->GENDATA_GetBorlexClassTable();
    ASSERT_NE(table, nullptr);
    auto* read = dynamic_cast<TWClass_TorvidO_Foundation*>(table->TableClassData());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->CreateCopy()->SaveToBytes(), stored);
    // The test never writes these two general-data fields itself: the long name comes from
    // SetName, and OBJECTGUID has to equal the foundation's own GUID.
    EXPECT_EQ(loaded->GENDATA_GetLongName(), u"Leg A"_s);
    EXPECT_EQ(loaded->GENDATA_GetFieldContent(u"OBJECTGUID"_s), guid);

    // A run of the project that needs EC7 is offered the foundation; a GUID no stored foundation
    // carries leaves the choice.
    TW_Borlex* runData = nullptr;
    // The run has id 4 and is never stored; it has to find the foundation in the database through
    // its project.
    std::unique_ptr<TWClass_BorlexObject> runObject = NewObject(access, AnalysisType, 4, runData);
    auto* run = dynamic_cast<TWClass_TorvidO_AnalyseExecute*>(runData);
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->IsGenerator());
    EXPECT_EQ(run->ParentProjectID(), Project);
    auto* needed = run->TorvidO_Analyses()->AddClassToCollection<TWClass_TorvidO_Analyse>();
    needed->SetGUID(u"{A-1}"_s);
    needed->PrepareModelNorms(false);
    // Two GUIDs go in, one stored and one unknown. Asking for the possible foundations has a side
    // effect: afterwards ActionGUIDs holds the stored GUID alone, and one variation is left.
    run->SetActionGUIDs(guid + u",{F-GONE}"_s);
    auto offered = TW_Borlex::CreateRoot<TW_Borlex>();
    run->GetPossibleFoundationGUIDs(*offered);
    ASSERT_EQ(offered->Count(), 1);
    EXPECT_EQ(offered->CollectionItemClass(0)->GetPVString(TWClass_TorvidO_Foundation::PropGUID), guid);
    EXPECT_EQ(run->ActionGUIDs(), guid);
    EXPECT_EQ(run->CurrentFoundationVariations(), 1);
}

// A TEST_P does not run until it is instantiated, so without this line the test would not run on
// any backend.
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(TorvidAnalysisStorage);

} // namespace TorvidAnalysisStorageTest
