/*
 * Checks how samples are written: the statements for a single record, the batches and reserved
 * numbers of a whole table, cancelling, and copying objects within and between databases. Single
 * records go through MEASUREMENTS_RecordAction and whole tables through MEASUREMENTS_InsertTable;
 * both fill the register BORLEX_MES_MESREG and the value tables under one sample number. Results
 * are checked in the SQL trace, in the record or table passed in, and by queries on the tables.
 * TProgressRecorder hooks into the progress and cancel callbacks, which lets a test act between
 * two batches. Batch sizes depend on whether the backend supports array DML, so some expectations
 * differ by backend.
 */
#include "BorlexTestSupport.h"
#include "MeasurementDatabaseTestSupport.h"

#include "database/model/TW_ObjectDetails.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TW_DatabaseTrace.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MeasurementDatabaseTestSupport;

namespace MeasurementRecordsTest {

// Collects the progress texts while it lives; answers the cancel question with Cancel.
struct TProgressRecorder
{
    // Puts its own hooks in place and keeps the former ones. Both lambdas hold a pointer to this
    // object, so it has to stay where it was made; a copy would restore the hooks twice.
    TProgressRecorder()
    {
        FOldStep = SetProgressStepHook([this](const QString& text) {
            // The text is stored before OnStep runs, so the callback already finds the current
            // step in Texts.
            Texts.append(text);
            // OnStep is optional, and calling an empty std::function would throw.
            if (OnStep)
                OnStep();
        });
        FOldAbort = SetUserAbortRequestedHook([this] { return Cancel; });
    }
    // Restores the former hooks even when a failed ASSERT leaves the test early, so no hook keeps
    // pointing to a dead object.
    ~TProgressRecorder()
    {
        SetProgressStepHook(FOldStep);
        SetUserAbortRequestedHook(FOldAbort);
    }
    QStringList Texts;
    // Read at the moment the question is asked, so a test can set it after construction and still
    // affect the running insert.
    bool Cancel = false;
    std::function<void()> OnStep;

private:
    TProgressStepHook FOldStep;
    TUserAbortRequestedHook FOldAbort;
};

// Builds the expected step text from two lines: a fixed message, then one with the two numbers.
// InsertProgress(10, 25) stands for the step after ten of 25 records.
QString InsertProgress(int done, int count)
{
    return LocalizedString(6574) + u"\r\n"_s + LocalizedStringFmt(3293, {done, count});
}

using MeasurementRecords = ProjectDatabaseTest;

TEST_P(MeasurementRecords, OneSampleIsWrittenWithTheStatementsOfTheRegisterAndTheValueTables)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    // The two options matter for what follows: OptLDM stores values as rows in ABCVAL01, and
    // OptBorlexGUID brings PARSMPID and BORLEXGUID into the register, which makes nine columns in
    // the INSERT.
    TWClass_MeasurementDataType* added =
        AddDatabaseDataType(*database, u"ABC"_s, OptLDM | OptBorlexGUID, {u"P1"_s, u"P2"_s});
    ASSERT_NE(added, nullptr);
    const TWClass_MeasurementDataType& dataType = *added;
    auto table = NewSampleTable(dataType);
    TWClass_Record& record = *AddSample(*table, u"ABC1230001GWM001"_s, u"S1"_s, u"01.02.2020"_s,
                                        {{u"P1"_s, u"1.5"_s}, {u"P2"_s, u"7"_s}});
    // Field 2 is the sample number. It is set by hand because msop_KeepSMPID writes the number
    // found in the record, and 4711 is easy to recognise in the later DELETE.
    record.SetValueInt(2, 4711);
    DatabaseTraceStart();
    database->MEASUREMENTS_RecordAction(dataType, record, msop_KeepSMPID, tecmd_insert);
    EXPECT_EQ(
        TraceStatements({u"INSERT"_s}).first(),
        u"INSERT INTO BORLEX_MES_MESREG (SMPID,INVID,SMPNAME,SMPDATE,SMPTIME,INV_TYPE,DAT_TYPE,PARSMPID,"
        "BORLEXGUID) VALUES (:P0,:P1,:P2,:P3,:P4,:P5,:P6,:P7,:P8)"_s);
    EXPECT_FALSE(record.GetValue(7).isEmpty());
    // A successful write turns the new record into a read one, so the same object can go straight
    // into the update below.
    EXPECT_EQ(record.RecordState(), trst_read);
    // The measurement details held by the open database learn of the new id through the insert
    // itself; nothing is reloaded here.
    EXPECT_TRUE(database->ObjectDetailsMeasurements()->HasINVID(u"ABC1230001GWM001"_s));
    DatabaseTraceStop();

    record.SetValue(u"P1"_s, u"2.5"_s);
    DatabaseTraceStart();
    database->MEASUREMENTS_RecordAction(dataType, record, {}, tecmd_update);
    const QStringList statements = TraceStatements({u"UPDATE"_s, u"DELETE"_s, u"INSERT"_s});
    DatabaseTraceStop();
    // The parameters keep the numbers they have in the INSERT. The key SMPID stays :P0 and just
    // moves from the column list to the WHERE clause.
    EXPECT_EQ(
        statements.value(0),
        u"UPDATE BORLEX_MES_MESREG SET INVID = :P1,SMPNAME = :P2,SMPDATE = :P3,SMPTIME = :P4,INV_TYPE = :P5,"
        "DAT_TYPE = :P6,PARSMPID = :P7,BORLEXGUID = :P8 WHERE SMPID = :P0"_s);
    // Value rows are not changed in place. The update deletes the rows of the sample and writes
    // them again, and the trace has to show the DELETE.
    EXPECT_TRUE(statements.contains(u"DELETE FROM BORLEX_MES_ABCVAL01 WHERE SMPID = 4711"_s))
        << statements.join(u" / "_s).toStdString();
    const TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
    // P2 was not touched but must still be there, because the DELETE took its row as well.
    // QueryRows joins the columns with a bar, so a row reads as parameter number, bar, value.
    EXPECT_EQ(QueryRows(*database,
                        u"SELECT PARAM_DESC, MESVALUE FROM BORLEX_MES_ABCVAL01 ORDER BY PARAM_DESC"_s, 2),
              (QStringList{fields.FindFieldDef(u"P1"_s)->GetParamDesc(u"ABC"_s) + u"|2.5"_s,
                           fields.FindFieldDef(u"P2"_s)->GetParamDesc(u"ABC"_s) + u"|7"_s}));

    // Inserting the same sample number again fails in the driver: the error explains it.
    record.SetRecordState(trst_new);
    try {
        database->MEASUREMENTS_RecordAction(dataType, record, msop_KeepSMPID, tecmd_insert);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        // The driver error is kept in the chain, while the explaining text is added as the last
        // entry.
        EXPECT_TRUE(e.HasADOError(u"80004005"_s));
        EXPECT_EQ(e.Errors().last(), LocalizedString(5166));
        EXPECT_EQ(e.ErrorHelpClassID(), 8627);
    }
    // The failed insert must not mark the record as read, or the caller would take it for stored.
    EXPECT_EQ(record.RecordState(), trst_new);

    database->MEASUREMENTS_RecordAction(dataType, record, {}, tecmd_delete);
    EXPECT_EQ(database->MEASUREMENTS_CountRecords(dataType), 0);
    // Deleting the record has to clear the value table too; the register count alone would not
    // reveal rows left behind.
    EXPECT_EQ(QueryRows(*database, u"SELECT PARAM_DESC FROM BORLEX_MES_ABCVAL01"_s, 1), QStringList());
}

TEST_P(MeasurementRecords, AWholeTableGoesInBatchesUnderAReservedBlock)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    TWClass_MeasurementDataType* added = AddDatabaseDataType(*database, u"ABC"_s, OptLDM, {u"P1"_s});
    ASSERT_NE(added, nullptr);
    const TWClass_MeasurementDataType& dataType = *added;
    // A sample another writer stored before.
    auto first = NewSampleTable(dataType);
    // This sample takes number 1, so the table below has to start at 2. With an empty register, a
    // block that ignored existing numbers would go unnoticed.
    AddSample(*first, u"ABC1230001GWM001"_s, u"S0"_s, u"01.01.2020"_s, {{u"P1"_s, u"0"_s}});
    ASSERT_TRUE(database->MEASUREMENTS_InsertTable(dataType, *first, msop_NewSMPID, 6573));

    auto table = NewSampleTable(dataType);
    for (int i = 1; i <= 25; ++i)
        AddSample(*table, u"ABC1230001GWM001"_s, u"S"_s + QString::number(i), u"01.02.2020"_s,
                  {{u"P1"_s, QString::number(i)}});
    TProgressRecorder progress;
    QList<int32_t> otherWriter;
    // Opens a second connection to the same database, which plays another writer.
    BORLEX_OPEN_TEST_DATABASE_AS(second, TPJO_Database, GetParam(), FDir.path());
    // On each progress step the other writer asks for a new number, at a time when the first
    // insert has not finished and its reservation still stands.
    progress.OnStep = [&] { otherWriter.append(second->MEASUREMENTS_GetNewSMPID()); };
    DatabaseTraceStart();
    ASSERT_TRUE(database->MEASUREMENTS_InsertTable(dataType, *table, msop_NewSMPID, 6573));
    // Taken right after the insert, so the list holds just the deletion that releases the reserved
    // block.
    const QStringList reservations = TraceStatements({u"DELETE FROM BORLEX_MES_MESREG"_s});
    DatabaseTraceStop();
    // The block 2..26 was reserved by the register row 27, which is gone again.
    EXPECT_EQ(reservations, QStringList{u"DELETE FROM BORLEX_MES_MESREG WHERE SMPID = 27"_s});
    // One sample from before and 25 new ones; the reserving row is not among them.
    EXPECT_EQ(database->MEASUREMENTS_CountRecords(dataType), 26);
    // The assigned numbers are written back into the records passed in. The first record gets 2
    // and the last one 2 + 24 = 26, without gaps.
    EXPECT_EQ(table->GetRecord(0)->GetValueInt(2), 2);
    EXPECT_EQ(table->GetRecord(24)->GetValueInt(2), 26);
    if (database->SupportArrayDML()) {
        // One batch of all records: no step between batches.
        EXPECT_EQ(progress.Texts, QStringList());
    } else {
        // Steps come between batches of ten, after 10 and after 20. The last five records bring no
        // further text.
        EXPECT_EQ(progress.Texts, (QStringList{InsertProgress(10, 25), InsertProgress(20, 25)}));
        // Another writer meeting the reservation starts behind the block.
        for (const int32_t id : otherWriter)
            EXPECT_GE(id, 28);
    }
}

TEST_P(MeasurementRecords, ACancelledInsertKeepsWhatWasTakenAndReleasesTheBlock)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    TWClass_MeasurementDataType* added = AddDatabaseDataType(*database, u"ABC"_s, OptLDM, {u"P1"_s});
    ASSERT_NE(added, nullptr);
    const TWClass_MeasurementDataType& dataType = *added;
    auto table = NewSampleTable(dataType);
    // 1205 records need more than one batch with array DML as well, so there is a point for
    // cancelling on each backend.
    for (int i = 1; i <= 1205; ++i)
        AddSample(*table, u"ABC1230001GWM001"_s, u"S"_s, u"01.02.2020"_s, {{u"P1"_s, QString::number(i)}});
    TProgressRecorder progress;
    // Cancelling is already requested when the insert starts, yet the first batch still goes in:
    // the question takes effect between batches, not before the first one.
    progress.Cancel = true;
    // Cancelling is reported by the return value false and not by an exception.
    EXPECT_FALSE(database->MEASUREMENTS_InsertTable(dataType, *table, msop_NewSMPID, 6573));
    const int32_t written = database->MEASUREMENTS_CountRecords(dataType);
    // Exactly one batch remains, 100 records with array DML and ten without.
    EXPECT_EQ(written, database->SupportArrayDML() ? 100 : 10);
    // Only samples: the reserving row (without INVID) is gone.
    EXPECT_EQ(
        database->GetRecordCount(u"BORLEX_MES_MESREG"_s, u"SMPID"_s, u"INVID IS NULL"_s, wod_nodistinct), 0);
    // With one parameter per sample, the value table must hold as many rows as the register. A
    // different count would mean that a sample was stored in part.
    EXPECT_EQ(QueryRows(*database, u"SELECT COUNT(*) FROM BORLEX_MES_ABCVAL01"_s, 1),
              QStringList{QString::number(written)});
}

// Objects of the object type "OBJ" whose samples table lists the investigation type "GWM".
void AddMeasuringObjectType(TPJO_Database& database)
{
    // The definitions changed here belong to the database passed in, so source and target of a
    // copy both need this call.
    TWClass_ObjectTypeDefinitions& definitions = *database.DatabaseOTD();
    AddTestObjectType(definitions, u"OBJ"_s);
    TWClass_TableStructure* samples = AddTestTable(definitions, u"OBJ"_s, u"OBJSMP"_s, 9);
    samples->Description()->SetTab_InvestigationType(u"GWM"_s);
}

TEST_P(MeasurementRecords, CopiesGetNewNumbersAndKeepIdentifiersOnlyAcrossDatabases)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    AddMeasuringObjectType(*database);
    auto description = NewDescription();
    AddDataType(*description, u"ABC"_s, OptBorlexGUID, {u"P1"_s});
    ASSERT_TRUE(database->MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(u"ABC"_s),
                                                        {}, nullptr, {}));
    const TWClass_MeasurementDataType& dataType = *DatabaseDataType(*database, u"ABC"_s);
    auto table = NewSampleTable(dataType);
    // The id is made of project PRJ001, object number 0001 and investigation GWM001. The copy
    // replaces the first two parts and keeps the last one.
    AddSample(*table, u"PRJ0010001GWM001"_s, u"S1"_s, u"01.02.2020"_s, {{u"P1"_s, u"1"_s}});
    AddSample(*table, u"PRJ0010001GWM002"_s, u"S2"_s, u"02.02.2020"_s, {{u"P1"_s, u"2"_s}});
    ASSERT_TRUE(database->MEASUREMENTS_InsertTable(dataType, *table, msop_NewSMPID, 6573));
    // Sorting by SMPID fixes the order, so guids[0] belongs to GWM001 and guids[1] to GWM002.
    const QStringList guids = QueryRows(
        *database,
        u"SELECT BORLEXGUID FROM BORLEX_MES_MESREG WHERE INVID LIKE 'PRJ0010001%' ORDER BY SMPID"_s, 1);
    ASSERT_EQ(guids.size(), 2);

    // The new object number and project come before the old ones: object 1 of PRJ001 becomes
    // object 2 of PRJ002, which turns PRJ0010001GWM001 into PRJ0020002GWM001.
    database->MEASUREMENTS_CopyObject(*database, u"OBJ"_s, CopyOptionBit(cpop_AddMissingDataTypes), nullptr,
                                      2, 1, u"PRJ002"_s, u"PRJ001"_s);
    const QStringList copies = QueryRows(
        *database,
        u"SELECT INVID, SMPID, BORLEXGUID FROM BORLEX_MES_MESREG WHERE INVID LIKE 'PRJ002%' ORDER BY SMPID"_s,
        3);
    ASSERT_EQ(copies.size(), 2) << copies.join(u" / "_s).toStdString();
    // Numbers 1 and 2 belong to the originals, so the copies in the same register get 3 and 4.
    EXPECT_TRUE(copies[0].startsWith(u"PRJ0020002GWM001|3|"_s)) << copies[0].toStdString();
    EXPECT_TRUE(copies[1].startsWith(u"PRJ0020002GWM002|4|"_s)) << copies[1].toStdString();
    // section with start 2 returns the third column, the identifier. Inside one database, original
    // and copy must not share it, and it must not be empty either.
    EXPECT_NE(copies[0].section(u'|', 2), guids[0]);
    EXPECT_FALSE(copies[0].section(u'|', 2).isEmpty());

    // Into another database: the identifiers stay.
    QTemporaryDir otherDir;
    BORLEX_OPEN_TEST_DATABASE_AS(other, TPJO_Database, GetParam(), otherDir.path());
    // The prefix has to be set before the tables are dropped and prepared, because it is part of
    // their names. The tables become OTH_..., which keeps them apart from those of the first
    // database where both use one server.
    other->DatabaseDefs().FOneTableSetPrefix = u"OTH"_s;
    DropTestTables(*other, u"OTH"_s);
    PrepareDatabase(*other);
    AddMeasuringObjectType(*other);
    ASSERT_TRUE(other->MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(u"ABC"_s), {},
                                                     nullptr, {}));
    // The target starts with an empty register, so the copies are numbered 1 and 2, and object 7
    // of PRJ009 gives PRJ0090007.
    database->MEASUREMENTS_CopyObject(*other, u"OBJ"_s, CopyOptionBit(cpop_AddMissingDataTypes), nullptr, 7,
                                      1, u"PRJ009"_s, u"PRJ001"_s);
    const QStringList moved =
        QueryRows(*other, u"SELECT INVID, SMPID, BORLEXGUID FROM OTH_MES_MESREG ORDER BY SMPID"_s, 3);
    EXPECT_EQ(moved, (QStringList{u"PRJ0090007GWM001|1|"_s + guids[0], u"PRJ0090007GWM002|2|"_s + guids[1]}));
}

BORLEX_INSTANTIATE_PROJECT_DATABASE_TESTS(MeasurementRecords);

} // namespace MeasurementRecordsTest
