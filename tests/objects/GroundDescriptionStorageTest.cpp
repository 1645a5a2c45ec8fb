// The ground descriptions of a stored object: its class data written to the database and read
// back unchanged, on every backend.
#include "GroundDescriptionTestSupport.h"
#include "ObjectLifeCycleSupport.h"

#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/TW_UGL_ObjectGroundDescription.h"
#include "geotechnics/grounddescriptions/TW_UGL_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Sample.h"
#include "geotechnics/grounddescriptions/TW_UGL_SubLayer.h"

namespace GroundDescriptionStorageTest {

using namespace ObjectLifeCycle;

const QString DescribedType = u"GDTYPE"_s;
// Serves both as the table name in the schema and as the name passed to AddUGL in SetUp, which
// ties table and configuration to one value.
const QString GroundTable = u"GDESC"_s;

// An object type with a head table and a ground-description table (layer table of class data).
void BuildGroundSchema(TPJO_Database& setup)
{
    // Comes first because the object type and the project are stored in this database afterwards.
    setup.TABLES_CheckSystemTables(true);
    auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    source->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(DescribedType);
    AddObjectTestTable(*source, DescribedType, u"GDHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
    // A layer table with components, as the configuration's layer table is.
    TWClass_TableStructure* ground =
        AddObjectTestTable(*source, DescribedType, GroundTable, 2, u"LOCDEPTN"_s, QString());
    // Both flags have to be set before LOCTYPE_AddToDatabase stores the definition. The test works
    // with the stored type and expects this table to carry a ground description as class data.
    ground->Description()->SetIsClassData(true);
    ground->Description()->SetLayerHasComponents(true);
    setup.LOCTYPE_AddToDatabase(DescribedType, *source);
    AddProject(setup, Project);
}

class GroundDescriptionStorage : public TObjectLifeCycleTest
{
protected:
    void SetUp() override
    {
        TObjectLifeCycleTest::SetUp();
        InstallGroundDescriptions();
        // The configurations are reached through Current() and outlive a single test, so leftovers
        // are removed before the one needed here is added.
        TUGLConfigs::Current()->ClearUGLConfigs();
        TUGLConfigs::Current()->AddUGL(GroundTable, MinimalGroundConfiguration());
    }
    // Undoes SetUp in reverse order: the shared configurations go first, then the base fixture.
    void TearDown() override
    {
        TUGLConfigs::Current()->ClearUGLConfigs();
        TObjectLifeCycleTest::TearDown();
    }
};

TEST_P(GroundDescriptionStorage, TheDescriptionsReadBackUnchanged)
{
    BORLEX_CLEAN_BACKEND(setup);
    // The schema is written through the setup connection before Open() provides the database that
    // the object is saved to and loaded from.
    BuildGroundSchema(*setup);
    TWClass_Database& database = Open();
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    access.Database().TABLES_CheckObjectTypeLOCTables(DescribedType);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // Number 4 is what OBJECT_LoadData asks for later, so the two must agree.
    object->RUNTIME_InitialisationNewInProject(u"Life"_s, Project, 4, *access.Database().DatabaseOTD(),
                                               DescribedType);
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Described"_s, true);
    // The object makes the table's class data a ground description by itself.
    auto* description =
        dynamic_cast<TWClass_UGL_ObjectGroundDescription*>(object->TABLES_TableNeeded(GroundTable)->TableClassData());
    ASSERT_NE(description, nullptr);
    auto* borehole = description->UGL_Boreholes()->AddClassToCollection<TWClass_UGL_Borehole>();
    // Picks the standard by its GUID; the last check reads that standard's name, Example, through
    // the loaded borehole.
    borehole->SetStandardGUID(1);
    TWClass_UGL_Layer* layer = &AddDescribedLayer(*borehole, 2.5, 1, u"sand"_s);
    // Quotes, angle brackets, an ampersand and an umlaut would expose damage from escaping or
    // character encoding on the way through the database.
    layer->SetDescription(u"Dense, brown SAND <with> \"cobbles\" & gravel, Ölsand."_s);
    layer->SetGroundUnit(u"Terrace"_s);
    auto* remark = layer->UGL_SubLayers()->AddClassToCollection<TWClass_UGL_SubLayer>();
    // The flag is kept apart from the depth, so both have to survive the round trip.
    remark->SetTopDefined(true);
    remark->SetTop(1.25);
    auto* sample = borehole->SampleData()->UGL_Samples()->AddClassToCollection<TWClass_UGL_Sample>();
    sample->SetINVID(u"P000010004S00001"_s);
    sample->LayerData()->AddLayer(0.2)->SetDescription(u"Sand"_s);
    // Taken before saving, so nothing that saving does to the description can slip into the
    // expected bytes. The loaded side is also serialised from a copy, which keeps both sides
    // comparable.
    const QByteArray stored = description->CreateCopy()->SaveToBytes();
    object->TABLES_SetAllUpdStatus();
    access.OBJECT_LOCREGCmd(tecmd_insert, *object);
    access.OBJECT_SaveData(*object, {});

    // A fresh object makes sure that the content read back comes from the database and not from
    // the object filled above.
    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*loaded, Project, 4);
    const TWClass_Table* table = loaded->TABLES_FindTable(GroundTable);
    ASSERT_NE(table, nullptr);
    auto* read = dynamic_cast<TWClass_UGL_ObjectGroundDescription*>(table->TableClassData());
    ASSERT_NE(read, nullptr);
    // The byte comparison covers the whole tree. The two checks after it read single values
    // through the accessors, including the link from the borehole to its configuration.
    EXPECT_EQ(read->CreateCopy()->SaveToBytes(), stored);
    const TWClass_UGL_Borehole* readBorehole = read->UGL_Boreholes()->Item(0);
    EXPECT_EQ(readBorehole->LayerData()->Layer(0)->Description(), layer->Description());
    EXPECT_EQ(readBorehole->UGL_Config_Standard()->Name(), u"Example"_s);
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(GroundDescriptionStorage);

} // namespace GroundDescriptionStorageTest
