// Result tables of the geotechnical analysis kept as class data of a table of type 37: their macro
// look-ups, the stream they are kept in, and what damaged class data leaves of an object.
#include "../ObjectLifeCycleSupport.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "measurementdata/TW_DynamicMeasurementData.h"
#include "schema/tables/TW_Tables.h"

#include <QFile>

namespace DynamicMeasurementDataTest {

using namespace ObjectLifeCycle;

// Builds a small container of result tables in memory and checks its macro look-ups, its field
// renaming and its stream against fixed bytes. The database tests then store the same container as
// class data of an object and read it back, once intact and once cut in half. They depend on an
// order: the schema is built on a clean backend, the database is opened, and the object is stored
// before anything is read. Saved bytes are the common measure, so a change of the stream format
// shows up in several tests.
const QString DynamicType = u"TESTDYM"_s;

// A container with the tables T1 (fields A, B) and T2 (field B), each with one row.
std::unique_ptr<TWClass_DynamicMeasurementData> Container()
{
    auto data = TW_Borlex::CreateRoot<TWClass_DynamicMeasurementData>();
    // Both tables have a field B, so only the table name in a macro can tell them apart.
    for (const auto& [descriptor, fields] :
         {std::pair{u"T1"_s, QStringList{u"A"_s, u"B"_s}}, std::pair{u"T2"_s, QStringList{u"B"_s}}}) {
        auto* table = data->DataTables()->AddClassToCollection<TWClass_Table>();
        table->TableStructure()->Description()->SetTab_Desc(descriptor);
        for (const QString& field : fields)
            table->TableStructure()->FieldDefs()->AddDoubleFieldDef(field, field);
        TWClass_Record* row = table->AppendRecord();
        // The value follows the column, not the field name: B is 2.5 in T1, where it is the second
        // field, and 1.5 in T2, where it is the first.
        for (qsizetype f = 0; f < fields.size(); ++f)
            row->SetValue(f, QString::number(f + 1) + u".5"_s);
    }
    return data;
}

QStringList FieldNames(const TWClass_Table& table)
{
    QStringList names;
    for (qsizetype i = 0; i < table.TableStructure()->FieldDefs()->Count(); ++i)
        names.append(table.TableStructure()->FieldDefs()->GetFieldName(i));
    return names;
}

// The directory macro must expand to a string literal, as it is joined with the path at compile
// time. A file that cannot be opened gives empty bytes, not an error.
QByteArray CorpusFile(const QString& name)
{
    QFile file(QStringLiteral(BORLEX_FIXTURES_DIR "/stream_corpus/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DynamicMeasurementData, MacrosNameATableByTheTextBeforeTheDot)
{
    const auto data = Container();
    // With several known tables the last token decides, here T2.
    EXPECT_EQ(data->FindGraphicMacroTable(u"$>DYM:T1.A$ against $>DYM:T2.B$"_s)->Descriptor(), u"T2"_s);
    EXPECT_EQ(data->FindGraphicMacroTable(u"$>DYM:T1.A$"_s)->Descriptor(), u"T1"_s);
    // The >DYM: prefix is optional.
    EXPECT_EQ(data->FindGraphicMacroTable(u"$T2.B$"_s)->Descriptor(), u"T2"_s);
    // A token without "." names the table without descriptor; one unknown table spoils the text.
    EXPECT_EQ(data->FindGraphicMacroTable(u"$>DYM:T1$"_s), nullptr);
    // The unknown T9 comes first and the known T1 last, so the last token does not win once an
    // earlier one has failed.
    EXPECT_EQ(data->FindGraphicMacroTable(u"$>DYM:T9.A$ $>DYM:T1.A$"_s), nullptr);
    EXPECT_EQ(data->FindGraphicMacroTable(u"no token"_s), nullptr);
}

TEST(DynamicMeasurementData, FieldNamesArePreparedAndResetAtTheFirstDot)
{
    const auto data = Container();
    TWClass_Table& table = *data->DataTables()->Table(0);
    // Puts >DYM:, the table's descriptor and a dot before each field name, which is the form the
    // macros use.
    TWClass_DynamicMeasurementData::PrepareDynFieldNames(table);
    EXPECT_EQ(FieldNames(table), (QStringList{u">DYM:T1.A"_s, u">DYM:T1.B"_s}));
    TWClass_DynamicMeasurementData::PrepareDynFieldNames(table);
    // A second call does not notice the prefix and adds another, so every preparation needs its
    // own reset.
    EXPECT_EQ(FieldNames(table), (QStringList{u">DYM:T1.>DYM:T1.A"_s, u">DYM:T1.>DYM:T1.B"_s}));
    TWClass_DynamicMeasurementData::ResetDynFieldNames(table);
    // Only the text up to the first dot is cut, which takes off one prefix and leaves the other.
    EXPECT_EQ(FieldNames(table), (QStringList{u">DYM:T1.A"_s, u">DYM:T1.B"_s}));
    table.TableStructure()->FieldDefs()->AddDoubleFieldDef(u"NODOT"_s, QString());
    TWClass_DynamicMeasurementData::ResetDynFieldNames(table);
    // The second reset brings back A and B. NODOT has no dot to cut at, and its name ends up
    // empty.
    EXPECT_EQ(FieldNames(table), (QStringList{u"A"_s, u"B"_s, QString()}));
}

TEST(DynamicMeasurementData, TheRealClassHoldsNumber897AndItsStreamHeader)
{
    // The object tests look up the class data by this same number, so it has to stay as it is.
    EXPECT_EQ(TW_ClassRegistry::Current().GetBorlexClassGUID(TWClass_DynamicMeasurementData::StaticClass()),
              897);
    EXPECT_FALSE(TW_ClassRegistry::Current().GetBorlexClass(897)->IsStandIn());
    const QByteArray bytes = Container()->SaveToBytes();
    EXPECT_TRUE(bytes.contains(QByteArray("Borlex-DynamicMeasurementData")));
    auto other = TW_Borlex::CreateRoot<TWClass_DynamicMeasurementData>();
    other->LoadFromBytes(bytes);
    // Loading into a fresh container and saving again must give the same bytes, so nothing is lost
    // or reordered on the way.
    EXPECT_EQ(other->SaveToBytes(), bytes);
    // Another stream type is refused.
    TBorlexStream foreign(Container()->SaveToBytes().replace("Dynamic", "Dinamyc"));
    // The changed type name has as many letters as the right one, so the stream keeps its length
    // and the refusal is due to the name. The error is caught here because its number is checked,
    // not just the fact that it was thrown.
    try {
        other->LoadBorlexClassFromStream(foreign);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1633);
    }
}

TEST(DynamicMeasurementData, TheCorpusSamplesAreTheContainerAsItIsWritten)
{
    // A collection holding the container, as the stream corpus keeps it (a format byte first).
    auto collection = TW_ClassRegistry::Current().CreateClassByNumber(883);
    // The container is a temporary that ends with this statement, so the collection has to keep a
    // copy of its own.
    collection->AddClassCopyToCollection(Container().get());
    const QByteArray written = collection->SaveToBytes();
    const QByteArray sample = CorpusFile(u"dynamic_measurement_data.bin"_s);
    ASSERT_FALSE(sample.isEmpty());
    // The first byte of the sample is the format byte, which SaveToBytes does not write. The rest
    // must match exactly, so a changed stream layout fails here even if it can still be read back.
    EXPECT_EQ(sample.mid(1), written);
    auto read = TW_ClassRegistry::Current().CreateClassByNumber(883);
    read->LoadFromBytes(sample.mid(1));
    ASSERT_EQ(read->Count(), 1);
    // The item has to come back as its real class, not merely as some collection item.
    EXPECT_NE(dynamic_cast<const TWClass_DynamicMeasurementData*>(read->CollectionItemClass(0)), nullptr);
    EXPECT_EQ(read->SaveToBytes(), written);
    // The cut-off sample fails as a bad block.
    auto cut = TW_ClassRegistry::Current().CreateClassByNumber(883);
    try {
        cut->LoadFromBytes(CorpusFile(u"dynamic_measurement_data_cut.bin"_s).mid(1));
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1631);
    }
}

// An object type with master data and the result tables "W1GRDYDA" (type 37).
void BuildDynamicSchema(TPJO_Database& setup)
{
    setup.TABLES_CheckSystemTables(true);
    auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    source->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(DynamicType);
    AddObjectTestTable(*source, DynamicType, u"DYMHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
    TWClass_TableStructure* results =
        AddObjectTestTable(*source, DynamicType, u"W1GRDYDA"_s, 37, QString(), QString());
    // Marks the table as one whose content is an object stream and not ordinary rows. StoreObject
    // relies on this when it hands the table a container.
    results->Description()->SetIsClassData(true);
    results->FieldDefs()->AddLongFieldDef(u"LOCID"_s, u"LOCID"_s)->SetField_Opt(1);
    results->FieldDefs()->AddLongFieldDef(u"RECID"_s, u"RECID"_s);
    results->FieldDefs()->SetFieldCnt();
    // The type goes into the database only after its tables and fields are complete. The
    // definitions in source end with this function.
    setup.LOCTYPE_AddToDatabase(DynamicType, *source);
    AddProject(setup, Project);
}

// Stores object number 5 with a filled container and reads the stored blob directly, without
// loading the object. The tests can thus compare what the database holds with what an object makes
// of it.
class DynamicMeasurementDataObjects : public TObjectLifeCycleTest
{
protected:
    // The tables of the object type are checked first, then the object is filled in memory,
    // registered and saved. The update status is set on all tables before the save, so that the
    // new container is written along with the master data.
    void StoreObject(TObjectDatabaseAccess& access)
    {
        access.Database().TABLES_CheckObjectTypeLOCTables(DynamicType);
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Life"_s, Project, 5, *access.Database().DatabaseOTD(),
                                                   DynamicType);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"With results"_s, true);
        object->TABLES_TableNeeded(u"W1GRDYDA"_s)->SetTableClassData(Container());
        object->TABLES_SetAllUpdStatus();
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, {});
    }

    // Gives the bytes as they are stored, still zipped, so a caller who wants the object stream
    // must unzip them first. Without a blob the result is empty.
    QByteArray StoredClassData(TPJO_Database& database)
    {
        TWDO_DF_SQLCmd select;
        select.SQLCmd = u"SELECT WCLASSDATA FROM "_s + database.WDO_GetPrefixTabName(u"LOC_W1GRDYDA"_s) +
                        u" WHERE "_s + database.GetSQLPrjIDLOCID(Project, 5);
        TBorlexStream blob;
        if (!database.WDO_GetBlobData(select, blob))
            return QByteArray();
        return blob.Data();
    }
};

TEST_P(DynamicMeasurementDataObjects, ResultTablesRoundTripByteIdentical)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildDynamicSchema(*setup);
    TWClass_Database& database = Open();
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    StoreObject(access);
    TPJO_Database& physical = *database.WDODatabase();
    TBorlexStream stored(StoredClassData(physical));
    // The header can only be compared after unzipping.
    UnzipStreamInPlace(stored);
    // The object stream with its header, version 1.0.
    EXPECT_EQ(stored.Data().mid(4, 29), QByteArray("Borlex-DynamicMeasurementData"));
    // The type name has 29 characters from offset 4, so the version follows at 4 + 29 = 33. The
    // length 2 is given because the second byte is zero and would otherwise end the text.
    EXPECT_EQ(stored.Data().mid(33, 2), QByteArray("\x01\x00", 2));

    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, Project, 5);
    const auto* data = dynamic_cast<TWClass_DynamicMeasurementData*>(
        object->TABLES_FindTableClassDataByType(TWClass_DynamicMeasurementData::ObjectTableType, 897));
    ASSERT_NE(data, nullptr);
    // The cast is needed because the pointer is const and SaveToBytes is not a const method.
    EXPECT_EQ(const_cast<TWClass_DynamicMeasurementData*>(data)->SaveToBytes(), stored.Data());
    // The value 1.5 proves that T2 was found, as B in T1 holds 2.5.
    EXPECT_EQ(data->FindGraphicMacroTable(u"$>DYM:T2.B$"_s)->GetRecord(0)->GetValue(0), u"1.5"_s);
    // A save of the changed object writes the result tables again as they were read.
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Changed"_s, true);
    // Only the master data changed, so without this the result tables might not be written and the
    // comparison would prove little.
    object->TABLES_SetAllUpdStatus();
    access.OBJECT_SaveData(*object, {});
    TBorlexStream again(StoredClassData(physical));
    UnzipStreamInPlace(again);
    // The unzipped streams are compared, so the test does not depend on how the data were
    // compressed.
    EXPECT_EQ(again.Data(), stored.Data());
}

TEST_P(DynamicMeasurementDataObjects, DamagedResultTablesCostOnlyThemselves)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildDynamicSchema(*setup);
    TWClass_Database& database = Open();
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    StoreObject(access);
    TPJO_Database& physical = *database.WDODatabase();
    // The container's stream cut in the middle, zipped as stored.
    const QByteArray whole = Container()->SaveToBytes();
    // Zipped again after the cut, so unzipping succeeds and the error arises while the container
    // itself is read.
    TBorlexStream damaged(whole.left(whole.size() / 2));
    ZipStreamInPlace(damaged, u"WCLASSDATA"_s);
    // Written straight into the blob column, past the object, which could only store a complete
    // container.
    physical.WDO_PutBlobData(physical.WDO_GetPrefixTabName(u"LOC_W1GRDYDA"_s), u"WCLASSDATA"_s,
                             physical.GetSQLPrjIDLOCID(Project, 5), brlxft_Blob, damaged);
    const QByteArray storedBefore = StoredClassData(physical);

    // Declared outside the try block, as the object is examined after the failed load.
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    try {
        access.OBJECT_LoadData(*object, Project, 5);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        const QStringList lines = ErrorLines(e);
        // The same number 1631 as for the cut corpus sample must be among the lines, and the
        // general message 2014 must close them.
        EXPECT_TRUE(lines.contains(LocalizedString(1631))) << lines.join(u'\n').toStdString();
        EXPECT_EQ(lines.last(), LocalizedString(2014));
    }
    // The master data are read; the result tables are an empty container.
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"LONGNAME"_s), u"With results"_s);
    const auto* data = dynamic_cast<const TWClass_DynamicMeasurementData*>(
        object->TABLES_FindTableClassDataByType(TWClass_DynamicMeasurementData::ObjectTableType, 897));
    // The container must exist even after the failure; it is empty and not half filled.
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->DataTables()->Count(), 0);
    // A save of the object leaves the stored bytes as they were.
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    // This save works out the update flags itself instead of having them all set. The empty
    // container must not count as a change, or it would replace the stored bytes.
    EXPECT_EQ(StoredClassData(physical), storedBefore);
}

// The TEST_P bodies above are only templates and run once for each backend named by this
// instantiation.
BORLEX_INSTANTIATE_BACKEND_TESTS(DynamicMeasurementDataObjects);

} // namespace DynamicMeasurementDataTest
