/*
 * Tests that layer versions of two KUBRAN object types are built at load time from a customer's
 * own tables, and that a save refuses changes to those layers. The fixture's Prepare registers the
 * types, then creates and fills the customer tables. Store writes an object holding only master
 * data and a key, and Load reads it back with whatever the load procedure adds. The load procedure
 * name is state on the database, so every object loaded through it is affected. A third test saves
 * a large sounding table and compares the recorded progress calls.
 */
#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"
#include "ObjectTestSupport.h"
#include "TextTestPrinters.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"
#include "sql/connection/TWDODatabaseDefs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectKubranLayersTest {

// Prepare, Store and Load all use this one project, so an object stored under a number is found
// again by that number alone.
const QString Project = u"PRJ001"_s;

// The two kinds of KUBRAN objects: boreholes, whose layer depths are metres and whose layers are
// numbered, and the others, whose depths are centimetres.
struct TKubranType
{
    // The type's code, followed by the names of its three tables: master data, versions and the
    // layers of all versions.
    QString ObjectType;
    QString Head;
    QString Titles;
    QString Layers;
};
const TKubranType Borehole{u"BOKUBRAN"_s, u"BOKUBKOPF"_s, u"BOKUBTYP"_s, u"BOKUBSCH"_s};
const TKubranType Other{u"BKKUBRAN"_s, u"BKKUBKOPF"_s, u"BKKUBTYP"_s, u"BKKUBSCH"_s};
// A type with soundings, whose data rows are rewritten in batches.
const QString SoundingType = u"KUBCPT"_s;

// Builds the definitions in memory only; Prepare registers them with the database. Each type is
// added before the tables that name it.
std::unique_ptr<TWClass_ObjectTypeDefinitions> Definitions()
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    const auto addType = [&](const QString& code) {
        definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(code);
    };
    for (const TKubranType& type : {Borehole, Other}) {
        addType(type.ObjectType);
        AddObjectTestTable(*definitions, type.ObjectType, type.Head, 1, u"LOCHEAD"_s, u"BOH"_s,
                           {u"SHORTNAME"_s, u"LONGNAME"_s, u"PKEY"_s});
        AddObjectTestTable(*definitions, type.ObjectType, type.Titles, 18, u"LOCSVZN"_s, QString(),
                           {u"KUBKEY"_s, u"TYPNAME"_s, u"BEARB"_s});
        QStringList layerFields{u"PETRO"_s, u"FARBE"_s};
        // The layer tables differ in this last field, so a borehole row read by Rows ends with the
        // number and a row of the other type ends with the colour.
        if (type.ObjectType == Borehole.ObjectType)
            layerFields.append(u"SBESTFOLGE"_s);
        AddObjectTestTable(*definitions, type.ObjectType, type.Layers, 19, u"LOCDEPNV"_s, QString(),
                           layerFields)
            ->Description()
            ->SetLayerHasComponents(true);
    }
    addType(SoundingType);
    AddObjectTestTable(*definitions, SoundingType, u"CPTHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
    AddObjectTestTable(*definitions, SoundingType, u"CPTREG"_s, 10, u"SNDREG"_s, QString(), {});
    AddObjectTestTable(*definitions, SoundingType, u"CPTDATA"_s, 11, u"SNDDATA"_s, QString(), {});
    return definitions;
}

// The rows of the table from field 2 on, "value|value|...", in table order.
QStringList Rows(const TWClass_Table* table)
{
    // A null table gives an empty list, the same as a table without rows. Where absence matters,
    // the tests therefore compare the result of TABLES_FindTable with nullptr instead.
    QStringList rows;
    for (int32_t r = 0; table && r < table->RecordCount(); ++r) {
        const TWClass_Record& record = *table->GetRecord(r);
        QStringList values;
        // Fields 0 and 1 are skipped; the record ID is put in front of the values instead, so an
        // expected row "2:1|0|1|..." is record 2 with the value 1 in field 2.
        for (qsizetype f = 2; f < table->TableStructure()->FieldDefs()->Count(); ++f)
            values.append(record.GetValue(f));
        rows.append(QString::number(record.RecordID) + u':' + values.join(u'|'));
    }
    return rows;
}

// Records what the progress window is told while it lives.
struct TProgressRecorder
{
    // Declared before the hooks because members are initialised in this order, and the hooks
    // append to it as soon as they are set.
    QStringList Calls;
    // Setting a hook returns the one it replaces, which is kept here for the destructor. The
    // lambdas capture this, so a recorder must stay where it was created and must not be copied.
    TProgressStartHook Start = SetProgressStartHook([this](uint16_t caption, int32_t maxSteps, bool) {
        Calls.append(u"start %1 %2"_s.arg(caption).arg(maxSteps));
    });
    TProgressStepHook Step = SetProgressStepHook([this](const QString&) { Calls.append(u"step"_s); });
    TProgressStopHook Stop = SetProgressStopHook([this] { Calls.append(u"stop"_s); });
    // Puts the previous hooks back while Calls still exists; otherwise a later save would call
    // lambdas that point to a destroyed recorder.
    ~TProgressRecorder()
    {
        SetProgressStartHook(Start);
        SetProgressStepHook(Step);
        SetProgressStopHook(Stop);
    }
};

class ObjectKubranLayers : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // The object types registered, the customer's tables filled, the load procedure set.
    void Prepare(TPJO_Database& database)
    {
        // Starts from a database without tables of earlier tests. The CREATE TABLE statements
        // below have no guard for existing tables and would fail on leftovers.
        DropTestTables(database, database.OneTableSetPrefix());
        database.TABLES_UniquePrepareDatabase();
        FSource = Definitions();
        for (const QString& type : {Borehole.ObjectType, Other.ObjectType, SoundingType})
            TObjectDatabaseAccess(database).OBJECT_PrepareObjectType(
                type, FSource.get(), Project, TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {},
                {});
        const QString text = u"VARCHAR(40)"_s;
        const QString number = u"DOUBLE PRECISION"_s;
        // MASTERKEY is matched with the PKEY of an object, and ID is the number the layer rows
        // refer to in FKEY.
        database.ExecuteSQL(u"CREATE TABLE BORLEX_KUB_TYP (ID INTEGER, MASTERKEY "_s + text +
                            u", TYPNAME "_s + text + u", BEARB "_s + text + u')');
        // Both layer sources have the same columns, so one column list serves all the inserts.
        // SBESTFOLGE is present in both, although only the borehole type has a field for it.
        for (const QString& source : {u"BORLEX_KUB_BOSCH"_s, u"BORLEX_KUB_BKSCH"_s})
            database.ExecuteSQL(u"CREATE TABLE "_s + source + u" (ID INTEGER, FKEY INTEGER, BOHRUNG "_s +
                                text + u", ART "_s + text + u", TEUFE_VON "_s + number + u", TEUFE_BIS "_s +
                                number + u", PARENT INTEGER, PETRO "_s + text + u", FARBE "_s + text +
                                u", SBESTFOLGE INTEGER)"_s);
        // Key P-1 has two versions, 11 and 12. Version 13 belongs to P-2, which no stored object
        // uses, so neither it nor its layer 301 may appear in a loaded object.
        for (const QString& row : {u"11, 'P-1', 'Bohrmeister', 'Meier'"_s, u"12, 'P-1', 'Geologe', 'Huber'"_s,
                                   u"13, 'P-2', 'Other', 'Lang'"_s, u"21, 'K-1', 'Kartierer', 'Roth'"_s})
            database.ExecuteSQL(u"INSERT INTO BORLEX_KUB_TYP (ID, MASTERKEY, TYPNAME, BEARB) VALUES ("_s +
                                row + u')');
        const QString columns = u" (ID, FKEY, BOHRUNG, ART, TEUFE_VON, TEUFE_BIS, PARENT, PETRO, FARBE, "
                                u"SBESTFOLGE) VALUES ("_s;
        // A sub-layer of 101, two main layers, a row whose main layer is missing; the second version.
        for (const QString& row : {u"103, 11, 'B1', 'x', 0.5, 1.0, 101, 'G', 'grau', 1"_s,
                                   u"101, 11, 'B1', 'x', 0, 1.5, 0, 'S', 'gelb', 2"_s,
                                   u"102, 11, 'B1', 'x', 1.5, 4.25, 0, 'T', 'braun', 3"_s,
                                   u"104, 11, 'B1', 'x', 5, 6, 999, 'U', 'rot', 4"_s,
                                   u"201, 12, 'B1', 'x', 0, 3.333, 0, 'Mu', 'schwarz', 1"_s,
                                   u"301, 13, 'B1', 'x', 0, 9, 0, 'X', 'weiss', 1"_s})
            database.ExecuteSQL(u"INSERT INTO BORLEX_KUB_BOSCH"_s + columns + row + u')');
        // Centimetres.
        for (const QString& row : {u"402, 21, 'K1', 'x', 125, 333.33, 0, 'Kies', 'grau', 0"_s,
                                   u"401, 21, 'K1', 'x', 0, 125, 0, 'Lehm', 'braun', 0"_s})
            database.ExecuteSQL(u"INSERT INTO BORLEX_KUB_BKSCH"_s + columns + row + u')');
        // Switches the building of layers on for this database. The first test clears it again to
        // show that the layers then stay away.
        database.DatabaseDefs().FLocLoadProc = u"KUBRAN"_s;
    }

    // A new object of the type with its master data, saved.
    std::unique_ptr<TWClass_BorlexObject> Store(TObjectDatabaseAccess& access, const TKubranType& type,
                                                int32_t objectID, const QString& key)
    {
        // The steps depend on each other: the object gets its project, number and type first, then
        // its values, then the update status, and is registered before its data are saved. The key
        // may be empty, which gives an object without customer layers.
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Test"_s, Project, objectID,
                                                   *access.Database().DatabaseOTD(), type.ObjectType);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Object "_s + QString::number(objectID), true);
        object->GENDATA_SetFieldContent(u"PKEY"_s, key, true);
        object->TABLES_SetAllUpdStatus();
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        return object;
    }

    // Reads into a fresh object, so the checks see what the database holds and not what a test
    // changed in memory.
    std::unique_ptr<TWClass_BorlexObject> Load(TObjectDatabaseAccess& access, int32_t objectID)
    {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, Project, objectID);
        return object;
    }

    // A member of the fixture, so the directory lasts for the whole test body that works with the
    // database in it.
    QTemporaryDir FDir;
    std::unique_ptr<TWClass_ObjectTypeDefinitions> FSource;
};

// Expands to two statements and makes the variable known to the test body, so it has to stand
// directly in a block and not as the single statement of an if.
#define OPEN_KUBRAN_DATABASE(var)                                                                            \
    BORLEX_OPEN_TEST_DATABASE_AS(var, TPJO_Database, GetParam(), FDir.path());                               \
    Prepare(*var)

TEST_P(ObjectKubranLayers, TheLayerVersionsAreBuiltFromTheCustomerTables)
{
    OPEN_KUBRAN_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    Store(access, Borehole, 1, u"P-1"_s);
    Store(access, Other, 2, u"K-1"_s);
    Store(access, Borehole, 3, QString());

    // Fields from 2 on: the version, layer id, counter, depths from and to, petrography, colour and
    // the number within the version. Main layers in depth order, each followed by its sub-layers;
    // a row without its main layer is left out.
    const auto borehole = Load(access, 1);
    EXPECT_EQ(Rows(borehole->TABLES_FindTable(Borehole.Titles)),
              (QStringList{u"1:1|11|Bohrmeister|Meier"_s, u"2:2|12|Geologe|Huber"_s}));
    // The numbers count the output rows within a version and are not the SBESTFOLGE of the source:
    // layer 101 has 2 there but comes first and gets 1, its sub-layer 103 has 1 and gets 2. The
    // sub-layer shares the layer id 0 of its main layer and has counter 1. Version 12 starts again
    // at 1, and its depth 3.333 is rounded to 3.33.
    EXPECT_EQ(Rows(borehole->TABLES_FindTable(Borehole.Layers)),
              (QStringList{u"1:1|0|0|0|1.5|S|gelb|1"_s, u"2:1|0|1|0.5|1|G|grau|2"_s,
                           u"3:1|1|0|1.5|4.25|T|braun|3"_s, u"4:2|0|0|0|3.33|Mu|schwarz|1"_s}));
    // The editor's tables of the versions.
    const TWClass_Table* first =
        borehole->TABLES_FindTable(TWClass_BorlexObject::TTABS_GetTempTabDesc(u"SV_V"_s, 1));
    ASSERT_NE(first, nullptr);
    // Only the three layers of the first version; the fourth row of the layer table belongs to the
    // second.
    EXPECT_EQ(first->RecordCount(), 3);
    EXPECT_FALSE(borehole->TABLES_CalculateUpdated()) << "a loaded object has nothing to save";

    // Depths in centimetres become metres with three decimals; no numbering.
    const auto other = Load(access, 2);
    EXPECT_EQ(Rows(other->TABLES_FindTable(Other.Titles)), QStringList{u"1:1|21|Kartierer|Roth"_s});
    // The source rows were inserted deepest first, so the order here comes from the depths. 125 cm
    // becomes 1.25, and 333.33 cm is 3.3333 m, rounded to 3.333.
    EXPECT_EQ(Rows(other->TABLES_FindTable(Other.Layers)),
              (QStringList{u"1:1|0|0|0|1.25|Lehm|braun"_s, u"2:1|1|0|1.25|3.333|Kies|grau"_s}));

    // Without a key, or without the load procedure, there are no such layers.
    EXPECT_EQ(Load(access, 3)->TABLES_FindTable(Borehole.Layers), nullptr);
    // Has to come last, since it changes the database for every later load. Object 1 is used
    // because it had layers a moment ago, so only the missing procedure can explain their absence.
    database->DatabaseDefs().FLocLoadProc.clear();
    EXPECT_EQ(Load(access, 1)->TABLES_FindTable(Borehole.Layers), nullptr);
}

TEST_P(ObjectKubranLayers, AChangeOfTheCustomersLayersIsRefusedAndNothingIsWritten)
{
    OPEN_KUBRAN_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    Store(access, Borehole, 1, u"P-1"_s);
    auto object = Load(access, 1);
    // The master data alone are saved as usual.
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Renamed"_s, true);
    // The loaded layers are in the object during this save too; being unchanged, they must not
    // cause a refusal.
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    EXPECT_EQ(Load(access, 1)->GENDATA_GetLongName(), u"Renamed"_s);

    // A second change that would be valid by itself. If the refused save wrote anything, this name
    // would replace "Renamed" in the database.
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Renamed again"_s, true);
    ASSERT_NE(object->TABLES_FindTable(Borehole.Layers), nullptr);
    TWClass_Table& layers = *object->TABLES_FindTable(Borehole.Layers);
    // Field 7 is the petrography, "S" in the first layer. The value, the record state and the
    // table's flag are set together so that the save sees a changed row.
    layers.GetRecord(0)->SetValue(7, u"Changed"_s);
    layers.GetRecord(0)->SetRecordState(trst_update);
    layers.TableData()->WasUpdateC = true;
    try {
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        // Reports the failure without leaving the test, so the checks of the stored data below
        // still run.
        ADD_FAILURE() << "saved";
    } catch (const EBorlexError& e) {
        QStringList lines;
        GetErrorMessages(e, lines);
        EXPECT_TRUE(lines.contains(LocalizedStringFmt(10238, {Borehole.Layers})))
            << lines.join(u" | "_s).toStdString();
    }
    const auto stored = Load(access, 1);
    EXPECT_EQ(stored->GENDATA_GetLongName(), u"Renamed"_s);
    ASSERT_NE(stored->TABLES_FindTable(Borehole.Layers), nullptr);
    EXPECT_EQ(stored->TABLES_FindTable(Borehole.Layers)->GetRecord(0)->GetValue(7), u"S"_s);
    // The program's own layer table stays empty even after the successful saves: the layers seen
    // in a loaded object come from the customer's tables alone.
    EXPECT_EQ(database->GetRecordCount(database->WDO_GetPrefixTabName(u"LOC_"_s + Borehole.Layers), u"*"_s,
                                       QString(), wod_nodistinct),
              0);
}

TEST_P(ObjectKubranLayers, RewrittenSoundingDataShowTheirBatches)
{
    OPEN_KUBRAN_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(u"Test"_s, Project, 5, *database->DatabaseOTD(), SoundingType);
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"CPT 5"_s, true);
    TWClass_Record* sounding = object->TABLES_TableNeeded(u"CPTREG"_s)->AppendObjectRecord(false);
    sounding->SetValue(2, u"1"_s);
    TWClass_Table& data = *object->TABLES_TableNeeded(u"CPTDATA"_s);
    for (int i = 0; i < 1'200; ++i) {
        TWClass_Record* row = data.AppendObjectRecord(false);
        row->SetValue(2, u"1"_s);
        // Two fixed decimals represent the steps of 0.02 exactly, so each row has its own depth,
        // from 0.00 to 23.98 for i = 1199.
        row->SetValue(3, QString::number(i * 0.02, 'f', 2));
        row->SetValue(4, QString::number(i));
    }
    object->TABLES_SetAllUpdStatus();
    // Set for the data table alone; this is the state in which the test expects its rows to be
    // rewritten in batches.
    data.TableData()->DuplRecIDsLoaded = true;
    access.OBJECT_LOCREGCmd(tecmd_insert, *object);
    // Created after the registration, so that only the calls made by the save are recorded.
    TProgressRecorder progress;
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    // 1,200 rows: two full batches of 500 and the rest.
    EXPECT_EQ(progress.Calls, (QStringList{u"start 2020 3"_s, u"step"_s, u"step"_s, u"step"_s, u"stop"_s}));
    // The progress calls alone would not show a lost batch, so the stored rows are counted as
    // well.
    EXPECT_EQ(database->GetRecordCount(database->WDO_GetPrefixTabName(u"LOC_CPTDATA"_s), u"*"_s, QString(),
                                       wod_nodistinct),
              1'200);
}

// The TEST_P bodies run only through an instantiation; it supplies the backend that GetParam()
// hands to the opening macro.
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(ObjectKubranLayers);

} // namespace ObjectKubranLayersTest
