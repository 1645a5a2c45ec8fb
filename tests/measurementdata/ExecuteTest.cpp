/*
 * Checks the second half of an import: the protocol a job writes and what ExecuteImportData leaves
 * in the database. A job is built first, since the execution writes the records of the last build
 * and uses them up. Results are then read back from the database and compared with the protocol
 * and the states of the build. The cases include cancelling, a row the database refuses, samples
 * created together with their measurements, and copying an object's measurements to a second
 * database. MeasurementImport serves as the fixture under a suite name of its own.
 */
#include "MeasurementImportFixture.h"

#include "DatabaseClientRows.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurements/import/TW_GMesImportMesPointLink.h"
#include "measurements/import/TW_GMesImportOptions.h"
#include "measurements/import/TW_GMesImportOptionsValidation.h"
#include "measurements/import/TW_GMesImportParameterLink.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

namespace MeasurementImportTest {

using ImportExecution = MeasurementImport;

// The protocol lines of the records: from the line after the header (its eleventh line) on.
QStringList RecordLines(const TWClass_GMesImport& job)
{
    // The header fills the indexes 0 to 10. For a protocol that is nothing but header the result
    // is an empty list.
    return job.ImportProtocol().mid(11);
}

TEST_P(ImportExecution, TheProtocolShowsTheFirstElevenValuesOfEachSourceRow)
{
    OPEN_IMPORT_DATABASE(database);
    auto job = NewJob({u"WL=Level"_s});
    // The point column holds the text a, so this link is what makes the rows belong to a measuring
    // point.
    job->MesPointLink()->AddLink(Well, u"a"_s);
    const QList<QStringList> rows(13, QStringList{u"a"_s, u"b"_s, u"c"_s});
    auto source = SourceTable({u"Point"_s, u"Level"_s, u"Note"_s}, rows);
    job->BuildImportData(*database, source.get(), nullptr);
    job->ProtocolPreview(source.get());
    const QStringList& protocol = job->ImportProtocol();
    EXPECT_TRUE(protocol.value(0).startsWith(LocalizedStringColon(7125) + u' '))
        << protocol.value(0).toStdString();
    EXPECT_EQ(protocol.value(4), LocalizedStringColon(8926) + u" 13"_s);
    // Row numbers count from 1 and are padded to six digits, so the last of 13 rows is 000013.
    EXPECT_TRUE(protocol.contains(u"000013: a; b; c"_s));
    EXPECT_TRUE(protocol.contains(u"000001: a; b; c"_s));

    QStringList columns;
    QStringList values;
    for (int c = 1; c <= 13; ++c) {
        columns.append(c == 1 ? u"Point"_s : u"C"_s + QString::number(c));
        values.append(c == 1 ? u"a"_s : QString::number(c));
    }
    // The first row has 13 values, of which the line shows eleven. The second tests the length:
    // "a; " and 47 of the 80 letters make 50 characters, followed by three dots. The empty cells
    // behind the long text add no separators, since the line is already cut there.
    auto wide = SourceTable(columns, {values, QStringList{u"a"_s, QString(80, u'x')}});
    job->BuildImportData(*database, wide.get(), nullptr);
    job->ProtocolPreview(wide.get());
    EXPECT_TRUE(job->ImportProtocol().contains(u"000001: a; 2; 3; 4; 5; 6; 7; 8; 9; 10; 11"_s));
    EXPECT_TRUE(job->ImportProtocol().contains(u"000002: a; "_s + QString(47, u'x') + u"..."_s));
}

TEST_P(ImportExecution, WithoutTheDetailedProtocolARecordHasOneLine)
{
    OPEN_IMPORT_DATABASE(database);
    auto job = NewJob({u"WL=Level"_s, u"TEMP=Temp"_s});
    auto source =
        SourceTable({u"Point"_s, u"Level"_s, u"Temp"_s}, {{u"W1"_s, u"1"_s, u"x"_s}, {u"W9"_s, u"2"_s}});
    // The flag is set before the build and the preview. Detailed, a record that is taken has one
    // line more, with the counts of its values: the level counts as new and the x, which is no
    // number, as invalid.
    job->Options()->Validation()->SetDetailProtocol(true);
    job->BuildImportData(*database, source.get(), nullptr);
    job->ProtocolPreview(source.get());
    const QString dashes(100, u'-');
    const QString taken = LocalizedString(8947) + u" ("_s + LocalizedString(8949) + u')';
    EXPECT_EQ(RecordLines(*job).mid(0, 5),
              (QStringList{u"000001: W1; 1; x"_s, taken,
                           LocalizedString(5209) + u": "_s + LocalizedString(1084) + u": 1; "_s +
                               LocalizedString(8951) + u": 0; "_s + LocalizedString(8952) + u": 0; "_s +
                               LocalizedString(8953) + u": 1"_s,
                           dashes, QString()}));
    // The first record used five lines, including the dashes and a blank line, so the second
    // starts at index 5. W9 has no link; its record is refused and gets a line with the reason in
    // place of the counts.
    EXPECT_EQ(RecordLines(*job).mid(5, 4),
              (QStringList{u"000002: W9; 2; "_s, LocalizedString(8948), LocalizedString(8904), dashes}));

    job->Options()->Validation()->SetDetailProtocol(false);
    job->BuildImportData(*database, source.get(), nullptr);
    ASSERT_TRUE(job->ExecuteImportData(source.get(), nullptr));
    EXPECT_EQ(RecordLines(*job).mid(0, 4), (QStringList{u"000001: W1; 1; x"_s, taken, dashes, QString()}));
    // The closing line belongs to the execution and stands after the records, so it is looked up
    // from the end.
    EXPECT_TRUE(job->ImportProtocol().last().startsWith(LocalizedString(8954) + u' '));
    // The invalid text was not written.
    EXPECT_EQ(StoredRecords(*database), (QStringList{QStringLiteral("|||1||")}));
}

TEST_P(ImportExecution, ABuildIsWrittenOnce)
{
    OPEN_IMPORT_DATABASE(database);
    auto job = NewJob({u"SMPNAME=Name"_s, u"WL=Level"_s});
    auto source = SourceTable({u"Point"_s, u"Name"_s, u"Level"_s},
                              {{u"W1"_s, u"S1"_s, u"1"_s}, {u"W1"_s, u"S2"_s, u"2"_s}});
    job->BuildImportData(*database, source.get(), nullptr);
    EXPECT_TRUE(job->ExecuteImportData(source.get(), nullptr));
    EXPECT_EQ(StoredRecords(*database), (QStringList{u"S1|||1||"_s, u"S2|||2||"_s}));
    // The second execution succeeds but has no records left to write. Its protocol is started
    // afresh, which is why only the header remains.
    EXPECT_TRUE(job->ExecuteImportData(source.get(), nullptr));
    EXPECT_EQ(StoredRecords(*database), (QStringList{u"S1|||1||"_s, u"S2|||2||"_s}));
    EXPECT_EQ(job->ImportProtocol().size(), 11) << "only the header";
    // A new build writes again.
    job->BuildImportData(*database, source.get(), nullptr);
    EXPECT_TRUE(job->ExecuteImportData(source.get(), nullptr));
    // Updating is off, so the new build does not look for S1 and S2 and adds them a second time:
    // two and two make four.
    EXPECT_EQ(StoredRecords(*database).size(), 4);
}

// Answers the cancel question with yes while it lives.
class TCancelScope
{
public:
    // The setter returns the hook it replaces. Keeping that and setting it again in the destructor
    // restores the earlier state even when the scope is left by an exception.
    TCancelScope() : FPrevious(SetUserAbortRequestedHook([] { return true; })) {}
    ~TCancelScope() { SetUserAbortRequestedHook(FPrevious); }

private:
    TUserAbortRequestedHook FPrevious;
};

TEST_P(ImportExecution, ACancelEndsTheImportAndKeepsWhatWasWritten)
{
    OPEN_IMPORT_DATABASE(database);
    auto job = NewJob({u"WL=Level"_s});
    QList<QStringList> rows;
    // There must be enough rows for the import to ask about cancelling before it is through. With
    // a short table it could finish first and the test would prove nothing.
    for (int i = 0; i < 1200; ++i)
        rows.append(QStringList{u"W1"_s, QString::number(i)});
    auto source = SourceTable({u"Point"_s, u"Level"_s}, rows);
    job->BuildImportData(*database, source.get(), nullptr);
    bool completed = true;
    {
        // The scope ends right after the execution, so the reads that follow run with the earlier
        // hook again.
        const TCancelScope cancel;
        completed = job->ExecuteImportData(source.get(), nullptr);
    }
    EXPECT_FALSE(completed);
    EXPECT_TRUE(job->ImportProtocol().last().startsWith(LocalizedString(8955) + u' '));
    const qsizetype written = StoredRecords(*database).size();
    // How many rows are written before the question is asked is left open. The checks require just
    // that some were kept and some are missing.
    EXPECT_GT(written, 0);
    EXPECT_LT(written, 1200);
}

// The database refuses a register row named BAD, as a rule of the site's own would.
void RefuseSampleNamedBad(TPJO_Database& database, TTestBackend backend)
{
    // Both ways make the insert of a BAD row fail with a database error, and both let a row
    // without a name pass, because a comparison with NULL is not true for the trigger and not
    // false for the constraint. The constraint is also checked against the rows already stored, so
    // none of them may be named BAD.
    const QString table = database.WDO_GetPrefixTabName(u"MES_MESREG"_s);
    if (backend == TTestBackend::SQLite)
        database.ExecuteSQL(u"CREATE TRIGGER borlex_test_refuse_bad BEFORE INSERT ON "_s + table +
                            u" WHEN NEW.SMPNAME = 'BAD' BEGIN SELECT RAISE(ABORT, 'name refused'); END"_s);
    else
        database.ExecuteSQL(u"ALTER TABLE "_s + table +
                            u" ADD CONSTRAINT borlex_test_refuse_bad CHECK (SMPNAME <> 'BAD')"_s);
}

TEST_P(ImportExecution, ARefusedRowLeavesNothingOfTheImport)
{
    OPEN_IMPORT_DATABASE(database);
    TPJO_Database& physical = *database->WDODatabase();
    StoreRecords(*database, {u"S1|||1"_s, u"S2|||2"_s});
    auto job = NewJob({u"SMPNAME=Name"_s, u"WL=Level"_s});
    job->Options()->Records()->SetUpdateRecords(true);
    job->Options()->Records()->SetSearchBy(gmirsb_SmpName);
    // The refused row comes last, after two updates and one insert that would succeed. Whatever
    // the import had already done by then must be undone.
    auto source = SourceTable({u"Point"_s, u"Name"_s, u"Level"_s}, {{u"W1"_s, u"S1"_s, u"5"_s},
                                                                    {u"W1"_s, u"S2"_s, u"6"_s},
                                                                    {u"W1"_s, u"N1"_s, u"7"_s},
                                                                    {u"W1"_s, u"BAD"_s, u"8"_s}});
    job->BuildImportData(*database, source.get(), nullptr);
    ASSERT_EQ(States(*job), (QStringList{u"U/7"_s, u"U/7"_s, u"N/6"_s, u"N/6"_s}));
    // The rule is added after the build, whose states still count the BAD row as new. The failure
    // thus arises during the execution, not earlier.
    RefuseSampleNamedBad(physical, GetParam());

    EXPECT_ANY_THROW(job->ExecuteImportData(source.get(), nullptr));
    // Neither the updates before the refused row nor the new record beside it were kept.
    EXPECT_EQ(StoredRecords(*database), (QStringList{u"S1|||1||"_s, u"S2|||2||"_s}));
    const QString registerTable = physical.WDO_GetPrefixTabName(u"MES_MESREG"_s);
    // This second look is given the backend and the path, not the open database object, so it does
    // not rely on what the importing connection sees. N1 must be missing here as well.
    EXPECT_EQ(DatabaseClientRows(GetParam(), FDir.filePath(u"test.db"_s),
                                 u"SELECT SMPNAME FROM "_s + registerTable +
                                     u" WHERE SMPNAME IS NOT NULL ORDER BY SMPNAME"_s),
              (QStringList{u"S1"_s, u"S2"_s}));
}

TEST_P(ImportExecution, RowsOfOneSampleMakeOneSampleWithAllTheirValues)
{
    OPEN_IMPORT_DATABASE(database);
    TPJO_Database& physical = *database->WDODatabase();
    const TWClass_TableStructure& samples =
        *physical.DatabaseOTD()->TableStructureByDescriptor(u"BHSAMPLE"_s);
    auto job = TW_Borlex::CreateRoot<TWClass_GMesImport>();
    job->PrepareSampleDataStructure(*database, ObjectDatabaseTest::ObjectType, samples);
    // The fields are appended only if the preparation has not listed them already, so that no
    // field stands in the list twice.
    for (const QString& field : {u"#INVZBEG"_s, u"#INVZEND"_s, u"#INVNAME"_s})
        if (!job->SupportedSmpFields.contains(field))
            job->SupportedSmpFields.append(field);
    job->ParameterLink()->SetDataTypeDesc(u"LAB"_s);
    job->ParameterLink()->ImportLinks(nullptr, {u"PH=PH"_s, u"#INVZBEG=Top"_s, u"#INVZEND=Bottom"_s,
                                                u"#INVNAME=Name"_s, u"#SMPTYPE=Kind"_s});
    job->MesPointLink()->SetupMesPoints({Location + u"\tBorehole 7"_s});
    job->MesPointLink()->AddLink(Location, u"B7"_s);
    job->MesPointLink()->SetLinkField(u"Object"_s);
    // The first two rows mean one sample although they are written differently: 5 and 5.0 are the
    // same depth, S5 and s5 the same name. Each has its own PH value, so one sample with two
    // measurement records must result.
    auto source = SourceTable({u"Object"_s, u"Top"_s, u"Bottom"_s, u"Name"_s, u"Kind"_s, u"PH"_s},
                              {{u"B7"_s, u"5"_s, u"6"_s, u"S5"_s, u"Kern"_s, u"7.1"_s},
                               {u"B7"_s, u"5.0"_s, u"6"_s, u"s5"_s, u"Kern"_s, u"7.3"_s},
                               {u"B7"_s, u"3"_s, u"3.5"_s, QString(), u"Kern"_s, u"6"_s},
                               {u"B7"_s, u"8"_s, QString(), u"S8"_s, u"Kern"_s, u"6"_s}});
    job->BuildImportData(*database, source.get(), &samples);
    EXPECT_TRUE(job->SampleImport());
    // The third row lacks its name, the fourth its bottom depth.
    EXPECT_EQ(States(*job), (QStringList{u"N/6"_s, u"N/6"_s, u"R/8"_s, u"R/8"_s}));
    EXPECT_TRUE(job->ExecuteImportData(source.get(), &samples));
    EXPECT_TRUE(job->ImportProtocol().first().startsWith(LocalizedStringColon(6125)));

    TObjectDatabaseAccess access(physical);
    // The object is loaded after the import, so the checks see what was stored. Three samples are
    // expected, two from before and one new; the new one is last and carries the number 003 in its
    // id.
    auto object = Load(access);
    const TWClass_Table& stored = *object->TABLES_FindTable(u"BHSAMPLE"_s);
    ASSERT_EQ(stored.RecordCount(), 3);
    const TWClass_Record& added = *stored.GetRecord(2);
    EXPECT_EQ(added.GetValue(2), u"PRJ0010007PRB003"_s);
    EXPECT_EQ(added.GetValueReal(3), 5.0);
    EXPECT_EQ(added.GetValueReal(4), 6.0);
    EXPECT_EQ(added.GetValue(5), u"S5"_s);
    EXPECT_EQ(added.GetValue(u"SMPTYPE"_s), u"Kern"_s);
    // Both PH values hang on the id of the new sample, not on that of the borehole.
    EXPECT_EQ(StoredRecords(*database, u"PRJ0010007PRB003"_s, u"LAB"_s).size(), 2);
    // The object's other data stayed.
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"LONGNAME"_s), u"Borehole 7"_s);
    EXPECT_EQ(object->TABLES_FindTable(u"BHLAYER"_s)->RecordCount(), 3);

    // The same rows again name the stored sample.
    auto again = TW_Borlex::CreateRoot<TWClass_GMesImport>();
    // The copied job brings its links along, as B7 is not linked again. The supported fields and
    // the list of points are set separately.
    again->AssignClass(job.get());
    again->SupportedSmpFields = job->SupportedSmpFields;
    again->MesPointLink()->SetupMesPoints({Location + u"\tBorehole 7"_s});
    again->BuildImportData(*database, source.get(), &samples);
    // The sample is now found in the database, and its two rows change from N/6 to R/10. The
    // incomplete rows are refused as before.
    EXPECT_EQ(States(*again), (QStringList{u"R/10"_s, u"R/10"_s, u"R/8"_s, u"R/8"_s}));
}

TEST_P(ImportExecution, TheEmptySampleDataTypeWritesSamplesOnly)
{
    OPEN_IMPORT_DATABASE(database);
    TPJO_Database& physical = *database->WDODatabase();
    physical.MEASUREMENTS_Description()->DATATYPE_AddEmptyDataTypeSampleImport(u"PRB"_s);
    const TWClass_TableStructure& samples =
        *physical.DatabaseOTD()->TableStructureByDescriptor(u"BHSAMPLE"_s);
    auto job = TW_Borlex::CreateRoot<TWClass_GMesImport>();
    job->SupportedSmpFields = QStringList{u"#INVZBEG"_s, u"#INVZEND"_s};
    job->ParameterLink()->SetDataTypeDesc(u"$SI"_s);
    job->ParameterLink()->ImportLinks(nullptr, {u"#INVZBEG=Top"_s, u"#INVZEND=Bottom"_s});
    // The source has no column that names an object, so all its rows go to this one destination.
    job->SetDestinationMesPoint(Location);
    auto source = SourceTable({u"Top"_s, u"Bottom"_s}, {{u"10"_s, u"11"_s}, {u"12"_s, u"13"_s}});
    job->BuildImportData(*database, source.get(), &samples);
    EXPECT_EQ(States(*job), (QStringList{u"N/6"_s, u"N/6"_s}));
    // Without the structure the execution takes the one of the build.
    EXPECT_TRUE(job->ExecuteImportData(source.get(), nullptr));
    TObjectDatabaseAccess access(physical);
    // The two rows add two samples to the two the object had. No measurement may be stored for any
    // of them, which the query with the wildcard id checks for all samples at once.
    EXPECT_EQ(Load(access)->TABLES_FindTable(u"BHSAMPLE"_s)->RecordCount(), 4);
    EXPECT_EQ(StoredRecords(*database, u"PRJ0010007PRB%"_s, u"LAB"_s), QStringList());
}

TEST_P(ImportExecution, AnObjectsMeasurementsMoveIntoAnotherDatabase)
{
    OPEN_IMPORT_DATABASE(source);
    StoreRecords(*source, {u"S1|01.02.2020|10:00|1.5"_s, u"S2|02.02.2020|11:00|2.5"_s});
    QTemporaryDir otherDir;
    // The fixture's folder is exchanged only while the second database is opened, so the two do
    // not share one. Afterwards otherDir holds the second folder; it is declared before the
    // database and so is removed after the database is closed.
    FDir.swap(otherDir);
    QString whyNot;
    std::unique_ptr<TWClass_Database> destination = Open(whyNot, 0, false, u"OTH"_s);
    FDir.swap(otherDir);
    ASSERT_TRUE(destination) << whyNot.toStdString();

    TObjectDatabaseAccess sourceAccess(*source->WDODatabase());
    auto sourceObject = Load(sourceAccess);
    auto destinationObject = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // Project PRJ002 and object number 8 give the start of the new ids, PRJ0020008, under which
    // the records are looked up below.
    destinationObject->RUNTIME_InitialisationNewInProject(u"Archive"_s, u"PRJ002"_s, 8,
                                                          *destination->WDODatabase()->DatabaseOTD(),
                                                          ObjectDatabaseTest::ObjectType);
    auto job = TW_Borlex::CreateRoot<TWClass_GMesImport>();
    job->AddDataToArchive(*source, *destination, *destinationObject, *sourceObject);
    EXPECT_EQ(StoredRecords(*destination, u"PRJ0020008FIL001"_s),
              (QStringList{u"S1|01.02.2020|10:00|1.5||"_s, u"S2|02.02.2020|11:00|2.5||"_s}));
    // The source is read again to show that its records are copied and not taken away.
    EXPECT_EQ(StoredRecords(*source),
              (QStringList{u"S1|01.02.2020|10:00|1.5||"_s, u"S2|02.02.2020|11:00|2.5||"_s}));
}

// Needed for the tests above to run at all, once for each parameter given to the suite.
INSTANTIATE_IMPORT_TESTS(ImportExecution);

} // namespace MeasurementImportTest
