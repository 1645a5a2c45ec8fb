// Class data and data-sequence blobs of stored objects, and what damaged blobs give.
#include "ObjectLifeCycleSupport.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/util/Ext_ZipStreams.h"

namespace ObjectBlobsTest {

using namespace ObjectLifeCycle;

// Descriptor of the one object type used here; the schema, the table check and the new object have
// to name the same type.
const QString BlobType = u"TESTCLS"_s;

// An object type with class data as object stream (table type 37) and as class XML, and data
// sequences kept as blobs (or, without, as rows of the value table); the register's blob column can
// be left out, as in a database whose register was marked for blobs by hand.
void BuildBlobSchema(TPJO_Database& setup, bool sequenceBlobs = true, bool blobColumn = true)
{
    setup.TABLES_CheckSystemTables(true);
    // The definitions are put together in memory first and reach the database with
    // LOCTYPE_AddToDatabase at the end, so a table or field added after that call would be missing
    // there.
    auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    source->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(BlobType);
    AddObjectTestTable(*source, BlobType, u"CLSHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
    // Both tables get the same fields and differ in descriptor and table type, and the type
    // decides how the class data are written: 37 as object stream, 16 as class XML.
    for (const auto& [descriptor, type] : {std::pair{u"CLSOBJ"_s, 37}, std::pair{u"CLSXML"_s, 16}}) {
        TWClass_TableStructure* classData = AddObjectTestTable(
            *source, BlobType, descriptor, static_cast<uint16_t>(type), QString(), QString());
        classData->Description()->SetIsClassData(true);
        classData->FieldDefs()->AddLongFieldDef(u"LOCID"_s, u"LOCID"_s)->SetField_Opt(1);
        classData->FieldDefs()->AddLongFieldDef(u"RECID"_s, u"RECID"_s);
        // Called once the fields of the structure are added; the register and the value table
        // below do the same.
        classData->FieldDefs()->SetFieldCnt();
    }
    TWClass_TableStructure* registry =
        AddObjectTestTable(*source, BlobType, u"CLSSND"_s, 10, QString(), QString());
    // The order in which fields are added gives their numbers, counted from 0: SNDID is 2, SNDNAME
    // 3 and SNDDATA 4. StoreBlobObject sets values by these numbers, so a field put in between
    // would shift them.
    TWClass_FieldDefs& registerFields = *registry->FieldDefs();
    registerFields.AddLongFieldDef(u"LOCID"_s, u"LOCID"_s)->SetField_Opt(1);
    registerFields.AddLongFieldDef(u"RECID"_s, u"RECID"_s);
    registerFields.AddLongFieldDef(u"SNDID"_s, u"SNDID"_s);
    registerFields.AddTextFieldDef(u"SNDNAME"_s, 40, u"SNDNAME"_s);
    if (blobColumn)
        registerFields.AddMemoFieldDef(u"SNDDATA"_s, u"SNDDATA"_s)->SetField_Type(u"B"_s);
    registerFields.SetFieldCnt();
    // This mark, not the presence of the SNDDATA column, selects blob storage. With sequenceBlobs
    // false the column is still there but the points go to the value table; with blobColumn false
    // the mark stands without a column to write to.
    registry->Description()->SetIsMainTab(sequenceBlobs);
    TWClass_FieldDefs& valueFields =
        *AddObjectTestTable(*source, BlobType, u"CLSVAL"_s, 11, QString(), QString())->FieldDefs();
    valueFields.AddLongFieldDef(u"LOCID"_s, u"LOCID"_s)->SetField_Opt(1);
    valueFields.AddLongFieldDef(u"RECID"_s, u"RECID"_s);
    valueFields.AddLongFieldDef(u"SNDID"_s, u"SNDID"_s);
    // DEPTH is field 3 and SNDVALUE field 4 of the value table; Sequences reads the points by
    // these numbers.
    valueFields.AddDoubleFieldDef(u"DEPTH"_s, u"DEPTH"_s);
    valueFields.AddTextFieldDef(u"SNDVALUE"_s, 20, u"SNDVALUE"_s);
    valueFields.SetFieldCnt();
    setup.LOCTYPE_AddToDatabase(BlobType, *source);
    AddProject(setup, Project);
}

// Makes a small class object whose name is easy to compare after loading. It is returned as the
// base type, so the reader has to cast it back to TWClass_ProjectParams.
std::unique_ptr<TW_Borlex> NamedParams(const QString& name)
{
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    params->SetPrjName(name);
    return params;
}

// Stores object 4 and overwrites its blobs directly in the database, past the object code, so that
// tests can see what a load makes of content no save would have written.
class ObjectBlobs : public TObjectLifeCycleTest
{
protected:
    // Object 4 with both class data and two sequences, stored.
    void StoreBlobObject(TObjectDatabaseAccess& access)
    {
        access.Database().TABLES_CheckObjectTypeLOCTables(BlobType);
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Life"_s, Project, 4, *access.Database().DatabaseOTD(),
                                                   BlobType);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"With blobs"_s, true);
        object->TABLES_TableNeeded(u"CLSOBJ"_s)->SetTableClassData(NamedParams(u"as stream"_s));
        // The characters <, & and > have a meaning in XML, so this name comes back whole only if
        // it is escaped on writing and restored on reading.
        object->TABLES_TableNeeded(u"CLSXML"_s)->SetTableClassData(NamedParams(u"as XML <&>"_s));
        TWClass_Table& registry = *object->TABLES_TableNeeded(u"CLSSND"_s);
        TWClass_Table& values = *object->TABLES_TableNeeded(u"CLSVAL"_s);
        // Both sequences get the same two points, at depths 1.5 and 2, and differ only in number
        // and name. The value table thus holds four records: 0 and 1 belong to sequence 1, 2 and 3
        // to sequence 2.
        for (int32_t id = 1; id <= 2; ++id) {
            SetValues(*registry.AppendObjectRecord(false),
                      {{2, QString::number(id)}, {3, u"S"_s + QString::number(id)}});
            // The degree sign lies outside ASCII, so this value shows which encoding a blob was
            // written in.
            SetValues(*values.AppendObjectRecord(false),
                      {{2, QString::number(id)}, {3, u"1.5"_s}, {4, u"10°"_s}});
            SetValues(*values.AppendObjectRecord(false),
                      {{2, QString::number(id)}, {3, u"2"_s}, {4, u"20.25"_s}});
        }
        object->TABLES_SetAllUpdStatus();
        // The object is entered in the register before its data are saved.
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, {});
    }

    // Writes the bytes as they are given, without zipping them, so a caller that wants a readable
    // blob zips it first. The extra condition is appended to the one for project and object 4 and
    // therefore has to begin with " AND"; for the register it picks one of the two sequences.
    void PutBlob(TPJO_Database& database, const QString& table, const QString& field, const QByteArray& bytes,
                 const QString& extraCondition = QString())
    {
        TBorlexStream blob(bytes);
        database.WDO_PutBlobData(database.WDO_GetPrefixTabName(table), field,
                                 database.GetSQLPrjIDLOCID(Project, 4) + extraCondition, brlxft_Blob, blob);
    }
};

TEST_P(ObjectBlobs, ClassDataAndSequencesRoundTrip)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildBlobSchema(*setup);
    TWClass_Database& database = Open();
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    StoreBlobObject(access);
    TPJO_Database& physical = *database.WDODatabase();
    // The sequences are blobs: no rows in the value table, the text in Windows-1252.
    EXPECT_EQ(RowCount(physical, u"LOC_CLSVAL"_s), 0);
    TWDO_DF_SQLCmd select;
    // Sequence 2 is picked by number, and the same command is used again after the second save so
    // that both reads look at one blob.
    select.SQLCmd = u"SELECT SNDDATA FROM BORLEX_LOC_CLSSND WHERE SNDID = 2"_s;
    TBorlexStream stored;
    ASSERT_TRUE(physical.WDO_GetBlobData(select, stored));
    // The stored bytes are a zip archive; the text is compared after unpacking.
    UnzipStreamInPlace(stored);
    // One line for each point: depth, tab, value, then CR and LF.
    EXPECT_EQ(stored.Data(), Ext_TextToAnsi(u"1.5\t10°\r\n2\t20.25\r\n"_s, 1252));
    // Position 6 follows "1.5", the tab and "10". Windows-1252 has the degree sign there as the
    // single byte B0, whereas UTF-8 would have C2 in this place.
    EXPECT_EQ(stored.Data().at(6), '\xB0');

    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, Project, 4);
    // A missing table, missing class data and class data of another type all give an empty name,
    // so each of them shows up as a failed comparison and not as a crash.
    const auto nameOf = [&](const QString& descriptor) {
        const TWClass_Table* table = object->TABLES_FindTable(descriptor);
        const auto* params =
            table ? dynamic_cast<const TWClass_ProjectParams*>(table->TableClassData()) : nullptr;
        return params ? params->PrjName() : QString();
    };
    EXPECT_EQ(nameOf(u"CLSOBJ"_s), u"as stream"_s);
    EXPECT_EQ(nameOf(u"CLSXML"_s), u"as XML <&>"_s);
    // Stream for type 37, class XML otherwise.
    TWDO_DF_SQLCmd xml;
    xml.SQLCmd = u"SELECT WCLASSDATA FROM BORLEX_LOC_CLSXML"_s;
    TBorlexStream xmlBlob;
    ASSERT_TRUE(physical.WDO_GetBlobData(xml, xmlBlob));
    UnzipStreamInPlace(xmlBlob);
    EXPECT_TRUE(xmlBlob.Data().contains("BorlexClass"));
    const TWClass_Table& values = *object->TABLES_FindTable(u"CLSVAL"_s);
    ASSERT_EQ(values.RecordCount(), 4);
    // Record 3 is the last point of sequence 2, so its fields 2 to 4 hold the sequence number, the
    // depth and the value.
    EXPECT_EQ(values.GetRecord(3)->GetValue(2), u"2"_s);
    EXPECT_EQ(values.GetRecord(3)->GetValue(3), u"2"_s);
    EXPECT_EQ(values.GetRecord(3)->GetValue(4), u"20.25"_s);
    EXPECT_EQ(values.GetRecord(0)->GetValue(4), u"10°"_s);

    // A second save without changes writes the blobs as they were.
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    TBorlexStream again;
    ASSERT_TRUE(physical.WDO_GetBlobData(select, again));
    UnzipStreamInPlace(again);
    // The unpacked texts are compared, so the check doesn't depend on the archive bytes being
    // equal.
    EXPECT_EQ(again.Data(), stored.Data());
}

TEST_P(ObjectBlobs, DamagedBlobsAreRefusedAndKept)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildBlobSchema(*setup);
    TWClass_Database& database = Open();
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    StoreBlobObject(access);
    TPJO_Database& physical = *database.WDODatabase();
    TBorlexStream badText;
    // The archive around this text is good and its first line can be read; the load has to fail at
    // "abc" in the second line, after unpacking.
    badText.Write(QByteArray("1.5\t10\r\nabc\t20\r\n"));
    ZipStreamInPlace(badText, u"SNDDATA"_s);
    // An archive without entries: only its end record.
    const QByteArray emptyZip = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
    // One damaged blob: where it is written, the bytes, an extra condition for the row, and the
    // number of the message the load has to report.
    struct TCase
    {
        const char* Name;
        QString Table;
        QString Field;
        QByteArray Bytes;
        QString Condition;
        uint16_t Text;
    };
    const TCase cases[] = {
        {"class data that is no archive", u"LOC_CLSOBJ"_s, u"WCLASSDATA"_s, QByteArray("no zip at all"),
         QString(), 2916},
        {"an archive without entries", u"LOC_CLSXML"_s, u"WCLASSDATA"_s, emptyZip, QString(), 2916},
        {"a sequence with a line that is no number", u"LOC_CLSSND"_s, u"SNDDATA"_s, badText.Data(),
         u" AND (SNDID = 1)"_s, 3764},
    };
    // The cases share one stored object. Each damages a single blob and puts it back, so that the
    // next case meets only its own damage.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The good blob of the table, put back after the case.
        TWDO_DF_SQLCmd select;
        select.SQLCmd = u"SELECT "_s + c.Field + u" FROM "_s + physical.WDO_GetPrefixTabName(c.Table) +
                        u" WHERE "_s + physical.GetSQLPrjIDLOCID(Project, 4) + c.Condition;
        // Kept as stored, still zipped, so that PutBlob can write the same bytes back.
        TBorlexStream good;
        ASSERT_TRUE(physical.WDO_GetBlobData(select, good));
        PutBlob(physical, c.Table, c.Field, c.Bytes, c.Condition);
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        try {
            access.OBJECT_LoadData(*object, Project, 4);
            ADD_FAILURE() << "no error";
        } catch (const EBorlexError& e) {
            const QStringList lines = ErrorLines(e);
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
                // The message may have values filled in, so only the part before the first % of
                // its text is compared. For a text without % that part is the whole text.
                return line.startsWith(LocalizedString(c.Text).section(u'%', 0, 0));
            })) << lines.join(u'\n').toStdString();
            // The last line is the same message in all three cases, whatever the cause above it.
            EXPECT_EQ(lines.last(), LocalizedString(2014));
        }
        // The stored blob stays as it was.
        TBorlexStream after;
        ASSERT_TRUE(physical.WDO_GetBlobData(select, after));
        // The refused load must not have replaced or emptied the blob, even though it couldn't
        // read it.
        EXPECT_EQ(after.Data(), c.Bytes);
        PutBlob(physical, c.Table, c.Field, good.Data(), c.Condition);
    }
    // With the three good blobs back in place the object loads whole again: two sequences of two
    // points give four records.
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, Project, 4);
    EXPECT_EQ(object->TABLES_FindTable(u"CLSVAL"_s)->RecordCount(), 4);
}

// On every backend: the column a register lacks is where they differ (SQLite reads a quoted name
// that is no column as a text).
class ObjectBlobColumn : public ObjectBlobs
{
};

TEST_P(ObjectBlobColumn, RegisterWithoutBlobColumnIsRefusedAndKept)
{
    BORLEX_CLEAN_BACKEND(setup);
    // The register is marked for blobs but has no SNDDATA column.
    BuildBlobSchema(*setup, true, false);
    TWClass_Database& database = Open();
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    TPJO_Database& physical = *database.WDODatabase();
    // Runs the work and expects an error that names the register and the object. The object
    // appears as the project followed by its number with four digits, so 4 becomes 0004. The
    // message may stand in any line of the error.
    const auto expectRefusal = [&](const std::function<void()>& work) {
        try {
            work();
            ADD_FAILURE() << "no error";
        } catch (const EBorlexError& e) {
            const QStringList lines = ErrorLines(e);
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
                return line == LocalizedStringFmt(10530, {u"CLSSND"_s, QString(Project + u"0004"_s)});
            })) << lines.join(u'\n').toStdString();
        }
    };
    // A save with sequences writes none of the object's rows: the sequences had nowhere to go.
    expectRefusal([&] { StoreBlobObject(access); });
    EXPECT_EQ(RowCount(physical, u"LOC_CLSSND"_s), 0);
    EXPECT_EQ(RowCount(physical, u"LOC_CLSVAL"_s), 0);

    // Rows stored by another program: a load refuses the object and leaves them as they are, both
    // the whole load and the graphics' read of one sequence.
    physical.ExecuteSQL(u"INSERT INTO "_s + physical.WDO_GetPrefixTabName(u"LOC_CLSSND"_s) +
                        u" (PRJ_ID, LOCID, RECID, SNDID, SNDNAME) VALUES ('"_s + Project +
                        u"', 4, 1, 1, 'S1')"_s);
    physical.ExecuteSQL(u"INSERT INTO "_s + physical.WDO_GetPrefixTabName(u"LOC_CLSVAL"_s) +
                        u" (PRJ_ID, LOCID, RECID, SNDID, DEPTH, SNDVALUE) VALUES ('"_s + Project +
                        u"', 4, 1, 1, 1.5, '10')"_s);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    expectRefusal([&] { access.OBJECT_LoadData(*object, Project, 4); });
    auto graphics = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // Leaves out the tables of type 11, here the value table. This load succeeds, since the points
    // are not asked for yet; the refusal comes with DATASEQ_CheckLoadGraphicData.
    access.OBJECT_LoadData(*graphics, Project, 4, {}, MakeTableTypeSet({11}));
    ASSERT_EQ(graphics->TABLES_GetRecordCount(u"CLSSND"_s), 1);
    expectRefusal([&] { graphics->DATASEQ_CheckLoadGraphicData(false, QString()); });
    // One row in each table, as inserted: neither refused load removed or added any.
    EXPECT_EQ(RowCount(physical, u"LOC_CLSSND"_s), 1);
    EXPECT_EQ(RowCount(physical, u"LOC_CLSVAL"_s), 1);
}

// The depth=value pairs of every sequence table: "SOND0001:1.5=10,2=20".
QStringList Sequences(const TWClass_BorlexObject& object)
{
    QStringList lines;
    // SoundingTables may be null, so it is tested before the count is asked for.
    for (qsizetype t = 0; object.SoundingTables && t < object.SoundingTables->Count(); ++t) {
        const TWClass_Table& table = *object.SoundingTables->Table(t);
        QStringList points;
        for (int32_t r = 0; r < table.RecordCount(); ++r)
            points.append(table.GetRecord(r)->GetValue(3) + u'=' + table.GetRecord(r)->GetValue(4));
        lines.append(table.Descriptor() + u':' + points.join(u','));
    }
    return lines;
}

TEST_P(ObjectBlobs, GraphicsReadEachSequenceBlobOnce)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildBlobSchema(*setup);
    TWClass_Database& database = Open();
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    StoreBlobObject(access);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // With type 11 left out the register is loaded and the points are not. The object still gets
    // one empty table for each registered sequence.
    access.OBJECT_LoadData(*object, Project, 4, {}, MakeTableTypeSet({11}));
    ASSERT_EQ(object->ParentDatabase(), &database);
    EXPECT_EQ(Sequences(*object), (QStringList{u"SOND0001:"_s, u"SOND0002:"_s}));

    // Only the sequence asked for, not added to the data table.
    object->DATASEQ_CheckLoadGraphicData(false, QString(), u"s2"_s);
    const QString stored = u"1.5=10°,2=20.25"_s;
    EXPECT_EQ(Sequences(*object), (QStringList{u"SOND0001:"_s, u"SOND0002:"_s + stored}));
    EXPECT_EQ(object->TABLES_GetRecordCount(u"CLSVAL"_s), 0);

    // A blob is read once: its change is seen after the data were unloaded.
    TBorlexStream changed;
    // The new content has a single point, 3=30, and is zipped like a saved blob, so it differs
    // from the old one only in its text.
    changed.Write(Ext_TextToAnsi(u"3\t30\r\n"_s, 1252));
    ZipStreamInPlace(changed, u"SNDDATA"_s);
    PutBlob(*database.WDODatabase(), u"LOC_CLSSND"_s, u"SNDDATA"_s, changed.Data(), u" AND (SNDID = 2)"_s);
    // With true the points read are also added to the data table. Sequence 2 was read above and is
    // not read again, so it keeps its old points.
    object->DATASEQ_CheckLoadGraphicData(true, QString(), QStringList{u"S1"_s, u"S2"_s});
    EXPECT_EQ(Sequences(*object), (QStringList{u"SOND0001:"_s + stored, u"SOND0002:"_s + stored}));
    // Two records and not four: just the points of S1, the sequence read by this call, were added.
    EXPECT_EQ(object->TABLES_GetRecordCount(u"CLSVAL"_s), 2);
    // Empties the data table and the sequence tables but keeps the sequences themselves, so they
    // can be read again.
    object->DATASEQ_UnloadData();
    EXPECT_EQ(object->TABLES_GetRecordCount(u"CLSVAL"_s), 0);
    EXPECT_EQ(Sequences(*object), (QStringList{u"SOND0001:"_s, u"SOND0002:"_s}));
    object->DATASEQ_CheckLoadGraphicData(false, QString());
    // Sequence 2 now shows the changed blob, and sequence 1 gives its old points from a second
    // read.
    EXPECT_EQ(Sequences(*object), (QStringList{u"SOND0001:"_s + stored, u"SOND0002:3=30"_s}));
}

TEST_P(ObjectBlobs, SequenceRowsAreReadWhenFirstNeeded)
{
    BORLEX_CLEAN_BACKEND(setup);
    // Without the blob mark the four points are stored as rows of the value table.
    BuildBlobSchema(*setup, false);
    TWClass_Database& database = Open();
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    StoreBlobObject(access);
    TPJO_Database& physical = *database.WDODatabase();
    ASSERT_EQ(RowCount(physical, u"LOC_CLSVAL"_s), 4);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, Project, 4, {}, MakeTableTypeSet({11}));
    EXPECT_FALSE(object->DataSeqDataLoaded);
    EXPECT_EQ(Sequences(*object), (QStringList{u"SOND0001:"_s, u"SOND0002:"_s}));

    // Without blobs the graphics read the whole data table, whatever the name.
    object->DATASEQ_CheckLoadGraphicData(false, QString(), u"S1"_s);
    EXPECT_TRUE(object->DataSeqDataLoaded);
    // The call named S1, yet both sequences are filled, because the rows are read together.
    const QStringList full{u"SOND0001:1.5=10°,2=20.25"_s, u"SOND0002:1.5=10°,2=20.25"_s};
    EXPECT_EQ(Sequences(*object), full);
    // Rows read late count as read and not as new or changed.
    EXPECT_EQ(object->TABLES_FindTable(u"CLSVAL"_s)->GetRecord(0)->RecordState(), trst_read);

    // Read once: rows deleted meanwhile are seen only after unloading.
    physical.ExecuteSQL(u"DELETE FROM "_s + physical.WDO_GetPrefixTabName(u"LOC_CLSVAL"_s) +
                        u" WHERE SNDID = 2"_s);
    // Finds the data loaded and reads nothing, so the deleted points are still shown.
    object->DATASEQ_CheckLoadData();
    EXPECT_EQ(Sequences(*object), full);
    object->DATASEQ_UnloadData();
    EXPECT_FALSE(object->DataSeqDataLoaded);
    EXPECT_EQ(Sequences(*object), (QStringList{u"SOND0001:"_s, u"SOND0002:"_s}));
    object->DATASEQ_CheckLoadData();
    // After unloading, the read finds the two remaining rows. Sequence 2 stays in the list without
    // points, because its register entry was not deleted.
    EXPECT_EQ(Sequences(*object), (QStringList{full[0], u"SOND0002:"_s}));
}

BORLEX_INSTANTIATE_BACKEND_TESTS(ObjectBlobs);
// The derived class adds nothing of its own; it gives this test a suite name, so that it can run
// on another set of backends than the tests of ObjectBlobs.
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(ObjectBlobColumn);

} // namespace ObjectBlobsTest
