// Location objects as snapshots: read through the object path of a registered database, written
// as class XML, changed and inserted as a new object; the comparison of two snapshot tables.
#include "LayerTestSupport.h"
#include "ObjectLifeCycleSupport.h"

#include "database/model/TW_BorlexApplication.h"
#include "foundation/model/TW_BorlexObjectPath.h"
#include "foundation/model/TW_BorlexObjectPathItem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "measurementdata/TW_DatabaseObject.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObjectParams.h"

namespace DatabaseObjectTest {

using namespace ObjectLifeCycle;

// Leads the INVIDs expected below: 000001, location 0007, a code such as BOH or PRB, then a
// running number such as 000 or 002.
inline const QString NumericProject = u"000001"_s;

// Runs the snapshot tests against a database backend given as test parameter. OpenWithObject7
// supplies the starting state; Objects and StoredObject read the database back, so that results
// are judged by what was stored and not by the snapshot in memory.
class DatabaseObjects : public TObjectLifeCycleTest
{
protected:
    void SetUp() override { InstallDatabaseObjects(); }

    // The database with object 7 of the numeric project, using unique location ids.
    TWClass_Database& OpenWithObject7(TPJO_Database& setup)
    {
        // Schema and project are written through the setup connection before Open() returns the
        // database that the tests work with.
        BuildLifeSchema(setup);
        AddProject(setup, NumericProject);
        TWClass_Database& database = Open();
        // Set before the object is stored. ABadSnapshotChangesNothing switches it off again to
        // reach the case that needs a project id.
        database.WDODatabase()->SetUniqueLocationID(true);
        TObjectDatabaseAccess access(*database.WDODatabase(), &database);
        StoreFullObject(access, 7, NumericProject);
        return database;
    }

    // The caller owns the item and must keep it until the call has returned, because the database
    // functions take a raw pointer and report their outcome through the item's state.
    static std::unique_ptr<TWClass_BorlexObjectPathItem> Item(const QString& identifier)
    {
        auto item = TW_Borlex::CreateRoot<TWClass_BorlexObjectPathItem>();
        item->SetBorlexClassName(u"DatabaseObject"_s);
        item->SetBorlexObjectIdentifier(identifier);
        return item;
    }

    static int32_t Objects(TWClass_Database& database)
    {
        // One registry row stands for one location object, so an unchanged count shows that a
        // failed insert left no object behind.
        return RowCount(*database.WDODatabase(), u"LOC_LOCREG"_s);
    }

    // Loads into a new object, so nothing from an earlier read can show up. The lines have the
    // form table#record:values, for instance BHLAYER#2:4.25|Clay.
    static QStringList StoredObject(TWClass_Database& database, int32_t objectID)
    {
        TObjectDatabaseAccess access(*database.WDODatabase(), &database);
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, NumericProject, objectID);
        return Dump(*object);
    }
};

TEST_P(DatabaseObjects, ThePathOfAnINVIDYieldsTheSnapshotOfTheObject)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenWithObject7(*setup);

    auto path = TW_Borlex::CreateRoot<TWClass_BorlexObjectPath>();
    // The path descends from the collection through the database named Life to the object, which
    // is therefore item 2.
    path->AddPathItem(u"Databases"_s);
    path->AddPathItem(u"Database"_s, u"Life"_s, false);
    path->AddPathItem(u"DatabaseObject"_s, NumericProject + u"0007BOH000"_s, false);
    TW_Borlex* found = BorlexApplication()->ObjectPathResolve(path.get(), 0);
    auto* snapshot = dynamic_cast<TWClass_DatabaseObject*>(found);
    // The cast gives null both when nothing was found and when another class came back; the state
    // message of the last item tells which step went wrong.
    ASSERT_NE(snapshot, nullptr) << path->PathItem(2)->PathItemStateMessage().toStdString();
    EXPECT_EQ(path->PathItem(2)->PathItemState(), cpts_Successful);
    EXPECT_EQ(snapshot->ObjectDescriptor(), ObjectType);
    EXPECT_EQ(snapshot->Params()->ProjectID(), NumericProject);
    EXPECT_EQ(snapshot->Params()->LocationID(), 7u);
    // The data tables in building order, with their record ids as values.
    QStringList tables;
    for (qsizetype t = 0; t < snapshot->DataTables()->Count(); ++t)
        tables.append(snapshot->DataTables()->Table(t)->Descriptor());
    EXPECT_EQ(tables, (QStringList{u"BHHEAD"_s, u"BHLAYER"_s, u"BHSAMPLE"_s, u"BHFILTER"_s}));
    const TWClass_Table& samples = *snapshot->DataTables()->FindTableByDescriptor(u"BHSAMPLE"_s);
    ASSERT_EQ(samples.RecordCount(), 2);
    EXPECT_EQ(samples.GetRecord(1)->GetValue(1), u"2"_s);
    // Sample 2 of location 7 carries the project, 0007 and PRB002. Field 1 before it holds the
    // record id.
    EXPECT_EQ(samples.GetRecord(1)->GetValue(2), NumericProject + u"0007PRB002"_s);
    // A master record without measurements gets no class data.
    EXPECT_EQ(snapshot->DataTables()->Table(0)->GetRecord(0)->RecordClassData(), nullptr);
    EXPECT_EQ(snapshot->GetUserClassName(), LocalizedString(1042));
}

TEST_P(DatabaseObjects, UnknownObjectsEndThePathWithAnInvalidIdentifier)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenWithObject7(*setup);
    // The identifiers are one with a letter among the location digits, a well-formed one for
    // object 8, which is not stored, one that is too short, and an empty one.
    for (const QString& identifier : QStringList{NumericProject + u"00X7BOH000"_s,
                                                 NumericProject + u"0008BOH000"_s, u"0000"_s, QString()}) {
        SCOPED_TRACE(identifier.toStdString());
        // A new item for each identifier keeps the state of the previous pass out of the check.
        auto item = Item(identifier);
        TW_Borlex* found = nullptr;
        // The assignment stands inside the macro so that the result can be tested afterwards. An
        // unknown object is reported through the null result and the item's state, not by an
        // exception.
        EXPECT_NO_THROW(found = database.ObjectPathFindItem(1068, item.get()));
        EXPECT_EQ(found, nullptr);
        EXPECT_EQ(item->PathItemState(), cpts_InvalidObjectIdentifier);
    }
}

TEST_P(DatabaseObjects, AChangedSnapshotBecomesANewObjectWithINVIDsFromOne)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenWithObject7(*setup);
    auto read = Item(NumericProject + u"0007BOH000"_s);
    auto* snapshot = dynamic_cast<TWClass_DatabaseObject*>(database.ObjectPathFindItem(1068, read.get()));
    ASSERT_NE(snapshot, nullptr);
    QString xml = snapshot->SaveToClassXMLString();
    // Without this check a text lacking Clay would pass the replacement unchanged, and the later
    // failure would be hard to explain.
    ASSERT_TRUE(xml.contains(u"Clay"_s));
    xml.replace(u"Clay"_s, u"Silt"_s);

    // The identifier starts empty, and the insert writes the one of the new object into it.
    auto insert = Item(QString());
    database.ObjectPathInsertObject(1068, insert.get(), TWVariant(xml));
    EXPECT_EQ(insert->PathItemState(), cpts_Successful);
    // Object 7 is the one object stored so far, so the new one gets location 0008.
    EXPECT_EQ(insert->BorlexObjectIdentifier(), NumericProject + u"0008BOH000"_s);
    const QStringList stored = StoredObject(database, 8);
    EXPECT_TRUE(stored.contains(u"BHLAYER#2:4.25|Silt"_s)) << stored.join(u'\n').toStdString();
    // The sample numbers keep running from 001, but their INVIDs now contain 0008 in place of
    // 0007; the same goes for the filter below.
    EXPECT_TRUE(stored.contains(u"BHSAMPLE#1:"_s + NumericProject + u"0008PRB001|1|1.5||"_s))
        << stored.join(u'\n').toStdString();
    EXPECT_TRUE(stored.contains(u"BHSAMPLE#2:"_s + NumericProject + u"0008PRB002|3|3.5||"_s));
    EXPECT_TRUE(stored.contains(u"BHFILTER#1:"_s + NumericProject + u"0008FIL001|2|6||"_s));
    // The header table must hold exactly one row for location 8.
    EXPECT_EQ(RowCount(*database.WDODatabase(), u"LOC_BHHEAD"_s,
                       database.WDODatabase()->GetSQLPrjIDLOCID(NumericProject, 8)),
              1);
    // The object that was read stays as it was.
    EXPECT_TRUE(StoredObject(database, 7).contains(u"BHLAYER#2:4.25|Clay"_s));
}

TEST_P(DatabaseObjects, ABadSnapshotChangesNothing)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenWithObject7(*setup);
    auto read = Item(NumericProject + u"0007BOH000"_s);
    auto* snapshot = dynamic_cast<TWClass_DatabaseObject*>(database.ObjectPathFindItem(1068, read.get()));
    ASSERT_NE(snapshot, nullptr);
    const QString xml = snapshot->SaveToClassXMLString();
    // Content and object count are taken before the attempts and compared afterwards, so both a
    // changed object 7 and a leftover new object would be noticed.
    const QStringList before = StoredObject(database, 7);
    const int32_t objects = Objects(database);

    QString unknownClass = xml;
    ASSERT_TRUE(unknownClass.contains(u"<Tables"_s));
    // Opening and closing tags are both renamed, which keeps them paired and leaves the unknown
    // class name as the difference. The opening tag is matched without its bracket, so attributes
    // may follow the name.
    unknownClass.replace(u"<Tables"_s, u"<NoSuchTables"_s).replace(u"</Tables>"_s, u"</NoSuchTables>"_s);
    QString damagedTable = xml;
    // Cuts the text off just before the first BHLAYER, leaving the elements that are open at that
    // point without an end.
    damagedTable.truncate(damagedTable.indexOf(u"BHLAYER"_s));
    // A table the object type does not know: the new object is deleted again.
    QString unknownTable = xml;
    unknownTable.replace(u"BHFILTER"_s, u"BHNOSUCH"_s);
    for (const QString& text : {unknownClass, damagedTable, unknownTable}) {
        auto insert = Item(QString());
        EXPECT_THROW(database.ObjectPathInsertObject(1068, insert.get(), TWVariant(text)), EBorlexError);
        // The exception alone is not enough: the item must not claim success either.
        EXPECT_NE(insert->PathItemState(), cpts_Successful);
        // Checked after each text, so a leftover object is reported under the text that caused it.
        EXPECT_EQ(Objects(database), objects);
    }
    EXPECT_EQ(StoredObject(database, 7), before);
    // Without unique location ids a project id is needed.
    database.WDODatabase()->SetUniqueLocationID(false);
    auto insert = Item(QString());
    // The XML is the unchanged, valid one, so the empty project id is what makes this call fail.
    EXPECT_THROW(database.InsertDatabaseObject(insert.get(), QString(), xml), EBorlexError);
    EXPECT_EQ(Objects(database), objects);
}

BORLEX_INSTANTIATE_BACKEND_TESTS(DatabaseObjects);

} // namespace DatabaseObjectTest

namespace ObjectDatabaseTest {
// The data type PRF of the samples' investigation type (the loaded data-type tests).
std::unique_ptr<TWClass_MeasurementDescription> ProfileDescription();
} // namespace ObjectDatabaseTest

namespace DatabaseObjectTest {

// Adds nothing to its base. The separate class gives these tests a suite name of their own, to
// which TEST_P and the instantiation below are bound.
class DatabaseObjectMeasurements : public ObjectDatabaseTest::ObjectDatabase
{
};

TEST_P(DatabaseObjectMeasurements, SampleRecordsCarryTheirMeasurementTables)
{
    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    database->INIT_CreatePhysicalLink(FDC_DataBase, QString::fromUtf8(TestBackendName(GetParam())));
    TPJO_Database& physical = *database->WDODatabase();
    QString whyNot;
    // A backend that cannot be reached ends the test here, with the reason from whyNot.
    if (!OpenTestConnection(physical, GetParam(), FDir.path(), whyNot))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    Prepare(physical);
    TObjectDatabaseAccess access(physical, database.get());
    // The object has to be stored first, since the measurements below refer to its second sample.
    StoreNewObject(access);
    physical.MEASUREMENTS_LoadSystemData();
    auto description = ObjectDatabaseTest::ProfileDescription();
    ASSERT_TRUE(physical.MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(u"PRF"_s), {},
                                                       nullptr, {}));
    // Looked up again in the database's own description, where the type has just been added; the
    // insert below works with this one and not with the local description.
    const TWClass_MeasurementDataType& profile =
        *physical.MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"PRF"_s);
    auto values = TW_Borlex::CreateRoot<TWClass_Table>();
    // The table takes its fields from the data type, so the records below match what the insert
    // expects for PRF.
    profile.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*values->TableStructure()->FieldDefs(),
                                                   dtfltp_CompleteTable);
    // Two records for the same sample and date that differ in VAL alone. They must end up in one
    // table with two records.
    for (const QString& value : {u"4"_s, u"5"_s}) {
        TWClass_Record* record = values->AppendRecord();
        // Field 0 names the sample by its INVID, here sample 2 of location 7, and field 1 repeats
        // its code PRB.
        record->SetValue(0, u"PRJ0010007PRB002"_s);
        record->SetValue(1, u"PRB"_s);
        record->SetValue(4, u"01.02.2020"_s);
        record->SetValue(u"VAL"_s, value);
    }
    ASSERT_TRUE(physical.MEASUREMENTS_InsertTable(profile, *values, msop_NewSMPID, 6573));

    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, ObjectDatabaseTest::Project, 7);
    auto snapshot = TW_Borlex::CreateRoot<TWClass_DatabaseObject>();
    // Measurements are fetched before Build creates the tables; the sample records are inspected
    // after both calls.
    snapshot->CheckLoadMeasurements(*database, *object);
    snapshot->Build(*database, *object);
    const TWClass_Table& samples = *snapshot->DataTables()->FindTableByDescriptor(u"BHSAMPLE"_s);
    ASSERT_EQ(samples.RecordCount(), 2);
    // The first sample has no measurements and gets no class data.
    EXPECT_EQ(samples.GetRecord(0)->RecordClassData(), nullptr);
    // The class data of a sample is a list of tables. Both measurements have the type PRF, so the
    // list holds one table.
    auto* list = dynamic_cast<TWClass_Tables*>(samples.GetRecord(1)->RecordClassData());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 1);
    const TWClass_Table& measured = *list->Table(0);
    EXPECT_EQ(measured.Descriptor(), u"PRF"_s);
    EXPECT_EQ(measured.TableStructure()->Description()->Tab_Type(), 36);
    EXPECT_EQ(measured.RecordCount(), 2);
    // The snapshot describes the investigation types it carries.
    EXPECT_NE(snapshot->MeasurementDescription()->DATATYPE_ROOT_FindDataType(u"PRF"_s), nullptr);
}

BORLEX_INSTANTIATE_BACKEND_TESTS(DatabaseObjectMeasurements);

// ---- Versioned layers, without a database

TEST(DatabaseObjectVersions, ARegisterOfVersionsTakesThePlaceOfTheLayerTable)
{
    // The first pass has the plain layer table alone; the second adds a register of versions and
    // its layers.
    for (const bool versioned : {false, true}) {
        SCOPED_TRACE(versioned);
        LayerTestSupport::TLayerObject object(u"ABDBSEP3"_s);
        object.AddTable(u"S3SEP"_s, 2, {u"PETRO"_s});
        if (versioned) {
            object.AddTable(u"S3SCHTIT"_s, 18, {u"INTGRUPPE"_s, u"TITLE"_s});
            object.AddTable(u"S3SCHICH"_s, 19, {u"PETRO"_s});
        }
        // Follows the last AddTable and precedes the first record, so the tables are complete when
        // values arrive.
        object.Check();
        // Added in both passes. In the versioned pass S3SEP therefore holds a record and is still
        // absent from the snapshot's tables.
        object.Add(u"S3SEP"_s, {u""_s, u""_s, u"2"_s, u"Sand"_s});
        if (versioned) {
            object.Add(u"S3SCHTIT"_s, {u""_s, u""_s, u"1"_s, u"ERST"_s, u"First"_s});
            object.Add(u"S3SCHTIT"_s, {u""_s, u""_s, u"2"_s, u"BGR"_s, u"Second"_s});
            // The first value is the number of the version in the register: S and G belong to
            // version 1, U to version 2.
            for (const QStringList& layer :
                 {QStringList{u"1"_s, u"1"_s, u"S"_s}, QStringList{u"1"_s, u"2"_s, u"G"_s},
                  QStringList{u"2"_s, u"1"_s, u"U"_s}})
                object.Add(u"S3SCHICH"_s, QStringList{u""_s, u""_s} + layer);
        }
        object->RUNTIME_PrepareTempTables();
        // No connection is opened; the database is there because Build requires one as argument.
        auto database = TW_Borlex::CreateRoot<TWClass_Database>();
        auto snapshot = TW_Borlex::CreateRoot<TWClass_DatabaseObject>();
        snapshot->Build(*database, *object);
        QStringList tables;
        for (qsizetype t = 0; t < snapshot->DataTables()->Count(); ++t)
            tables.append(snapshot->DataTables()->Table(t)->Descriptor());
        // S3SCHICH does not appear as a table of its own, because its records hang below the
        // register records.
        EXPECT_EQ(tables, versioned ? QStringList{u"S3SCHTIT"_s} : QStringList{u"S3SEP"_s});
        if (!versioned)
            continue;
        const TWClass_Table& titles = *snapshot->DataTables()->Table(0);
        ASSERT_EQ(titles.RecordCount(), 2);
        QStringList layers;
        for (int32_t r = 0; r < titles.RecordCount(); ++r) {
            // Here the class data is a single table, whereas a sample with measurements carries a
            // list of tables.
            auto* detail = dynamic_cast<TWClass_Table*>(titles.GetRecord(r)->RecordClassData());
            ASSERT_NE(detail, nullptr);
            for (int32_t d = 0; d < detail->RecordCount(); ++d)
                layers.append(titles.GetRecord(r)->GetValue(2) + u':' + detail->GetRecord(d)->GetValue(4));
        }
        EXPECT_EQ(layers, (QStringList{u"1:S"_s, u"1:G"_s, u"2:U"_s}));
    }
}

// ---- The comparison of two tables, without a database

std::unique_ptr<TWClass_Table> LayerTable(const QStringList& fields, const QList<QStringList>& rows)
{
    // The definitions end with this function, so the table takes the structure over through
    // AssignClass instead of referring to it.
    std::unique_ptr<TWClass_ObjectTypeDefinitions> definitions = ObjectDatabaseTest::SourceDefinitions();
    TWClass_TableStructure* structure =
        AddObjectTestTable(*definitions, ObjectType, u"CMPLAYER"_s, 2, u"LOCDEPTH"_s, QString(), fields);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->AssignClass(structure);
    // Records start in the state trst_read, so an update state seen later stems from the
    // comparison. A row may be shorter than the field list; the remaining fields then read as
    // empty.
    for (const QStringList& row : rows)
        AddTestRecord(*table, row)->SetRecordState(trst_read);
    return table;
}

// "record id:value|value..." of the fields from 2 on, and the states of the records.
QStringList Rows(const TWClass_Table& table)
{
    QStringList rows;
    for (int32_t r = 0; r < table.RecordCount(); ++r) {
        const TWClass_Record& record = *table.GetRecord(r);
        QStringList values;
        // Fields 0 and 1 stay out of the text. The row with 1, 1.5, Sand and red becomes
        // 1.5|Sand|red, a blank and the number of the record state.
        for (qsizetype f = 2; f < table.TableStructure()->FieldDefs()->Count(); ++f)
            values.append(record.GetValue(f));
        rows.append(values.join(u'|') + u' ' + QString::number(record.RecordState()));
    }
    return rows;
}

// One comparison: the target and the modified table as rows, then the target expected afterwards
// in the format of Rows.
struct TSimpleTableCase
{
    const char* Name;
    // Kept per case, because the modified table may have fewer fields than the target, which has
    // PETRO and COLOR throughout.
    QStringList ModifiedFields;
    QList<QStringList> Target;
    QList<QStringList> Modified;
    QStringList Expected;
    // Expected value of the target's WasUpdateC. It is needed besides the rows, since a removed
    // record leaves no state behind that could show the change.
    bool Updated;
};

TEST(DatabaseObjectCompare, TheDifferencesOfAModifiedTableReachTheTarget)
{
    const QStringList fields{u"PETRO"_s, u"COLOR"_s};
    // The states are turned into text because Rows prints them as numbers.
    const QString update = QString::number(trst_update);
    const QString read = QString::number(trst_read);
    const QList<TSimpleTableCase> cases{
        {"equal tables change nothing",
         fields,
         {{u""_s, u"1"_s, u"1.5"_s, u"Sand"_s, u"red"_s}},
         {{u""_s, u"1"_s, u"1.5"_s, u"Sand"_s, u"red"_s}},
         {u"1.5|Sand|red "_s + read},
         false},
        {"a changed value is copied, compared case-sensitively",
         fields,
         {{u""_s, u"1"_s, u"1.5"_s, u"Sand"_s, u"red"_s}},
         {{u""_s, u"1"_s, u"1.5"_s, u"sand"_s, u"red"_s}},
         {u"1.5|sand|red "_s + update},
         true},
        {"a record only in the modified table is appended as updated",
         fields,
         {{u""_s, u"1"_s, u"1.5"_s, u"Sand"_s}},
         {{u""_s, u"1"_s, u"1.5"_s, u"Sand"_s}, {u""_s, u"2"_s, u"3"_s, u"Clay"_s, u"grey"_s}},
         {u"1.5|Sand| "_s + read, u"3|Clay|grey "_s + update},
         true},
        {"a record missing in the modified table is removed",
         fields,
         {{u""_s, u"1"_s, u"1.5"_s, u"Sand"_s}, {u""_s, u"2"_s, u"3"_s, u"Clay"_s}},
         {{u""_s, u"1"_s, u"1.5"_s, u"Sand"_s}},
         {u"1.5|Sand| "_s + read},
         true},
        {"a field the modified table lacks stays unchanged",
         {u"PETRO"_s},
         {{u""_s, u"1"_s, u"1.5"_s, u"Sand"_s, u"red"_s}},
         {{u""_s, u"1"_s, u"1.5"_s, u"Gravel"_s}},
         {u"1.5|Gravel|red "_s + update},
         true},
    };
    for (const TSimpleTableCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<TWClass_Table> target = LayerTable(fields, c.Target);
        std::unique_ptr<TWClass_Table> modified = LayerTable(c.ModifiedFields, c.Modified);
        // The target is changed in place; the modified table supplies the differences.
        TWClass_DatabaseObject::Compare_HandleSimpleTable(*target, *modified);
        EXPECT_EQ(Rows(*target), c.Expected);
        // In the removal case the remaining record is still trst_read while this flag is true, so
        // the flag does not simply repeat the record states.
        EXPECT_EQ(target->TableData()->WasUpdateC, c.Updated);
    }
}

} // namespace DatabaseObjectTest
