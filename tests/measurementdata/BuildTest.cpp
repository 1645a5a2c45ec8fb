/*
 * Checks how an import job turns a table of source texts into import data, and what it decides for
 * each row before anything is written. A test stores register records if the case needs them,
 * links source columns to fields, sets the options and then calls BuildImportData. The outcome is
 * read back from the job: States gives one text per import record, ValueOf the converted value,
 * and the two helpers below the state of a single value. Options changed after a build show their
 * effect with the next build on the same job. Two tests go on to ExecuteImportData to see the
 * build's decisions arrive in the database.
 */
#include "MeasurementImportFixture.h"
#include "TW_OutsideTools.h"
#include "import/sources/TBorlexImportHelper.h"

#include "foundation/resources/LocalizedString.h"
#include "measurements/import/TW_GMesImportDataSource.h"
#include "measurements/import/TW_GMesImportMesPointLink.h"
#include "measurements/import/TW_GMesImportOptions.h"
#include "measurements/import/TW_GMesImportOptionsRecords.h"
#include "measurements/import/TW_GMesImportOptionsValidation.h"
#include "measurements/import/TW_GMesImportParameterLink.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_GMesImportRecordInfo.h"
#include "schema/tables/TW_GMesImportRecordValueInfos.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TW_DatabaseTrace.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace MeasurementImportTest {

using ImportBuild = MeasurementImport;

const QString Columns = u"Point,Name,Date,Time,Level,Temp,Note"_s;
// The field stands left of the equals sign and the source column right of it, with an optional
// factor before the column. WL=2*Level therefore turns a Level of 1 into a WL of 2, which the
// first test expects.
const QStringList Links{u"SMPNAME=Name"_s, u"SMPDATE=Date"_s, u"SMPTIME=Time"_s,
                        u"WL=2*Level"_s,   u"TEMP=Temp"_s,    u"REMARK=Note"_s};

// Value infos are found by the field's index in the import table, so the name is first resolved
// through the table structure of the current build. The result can be tested as a pointer: where a
// missing info is a possible outcome, the tests assert it before they read from it.
const TWClass_GMesImportRecordValueInfo* ValueInfo(const TWClass_GMesImport& job, int32_t record,
                                                   const QString& field)
{
    const TWClass_Table& data = *job.ImportData();
    return TWClass_GMesImport::RecordInfo(*data.GetRecord(record))
        ->ValueInfos()
        ->FindValueInfo(static_cast<int32_t>(data.TableStructure()->FieldDefs()->FindFieldIndex(field)));
}

// Asks for the state of a field rather than for its value info, so it also answers for fields that
// no link fills. Whether the field is linked is passed in, because the value infos are asked by
// index alone.
TGMesImportValueUpdateState FieldStates(const TWClass_GMesImport& job, int32_t record, const QString& field)
{
    const TWClass_Table& data = *job.ImportData();
    const auto index = static_cast<int32_t>(data.TableStructure()->FieldDefs()->FindFieldIndex(field));
    // Both variables are filled by GetFieldStates. The validity is needed for the call but
    // dropped, as the callers compare the update state only.
    TGMesImportValueUpdateState update = gmius_WithoutParameter;
    TGMesImportValueValidState valid = gmivs_IsValid;
    TWClass_GMesImport::RecordInfo(*data.GetRecord(record))
        ->ValueInfos()
        ->GetFieldStates(index, job.FieldLinked(index), update, valid);
    return update;
}

TEST_P(ImportBuild, WithoutUpdatesEveryLinkedRowIsNew)
{
    OPEN_IMPORT_DATABASE(database);
    // The stored record has the name, date and time of the first source row. A search would find
    // it, so the N/6 of that row shows that no search took place.
    StoreRecords(*database, {u"S1|01.02.2020|10:00|1"_s});
    auto job = NewJob(Links);
    // A row may have fewer cells than there are columns. The third row writes the point as w1 and
    // has no time, level or temperature; it is still accepted, so the point is matched without
    // regard to case and a lone note is enough to make a record.
    auto source =
        SourceTable(Columns.split(u','),
                    {{u"W1"_s, u"S1"_s, u"01.02.2020"_s, u"10:00"_s, u"1"_s},
                     {u"W9"_s, u"S2"_s, u"02.02.2020"_s, u"10:00"_s, u"2"_s},
                     {u"w1"_s, u"S3"_s, u"03.02.2020"_s, QString(), QString(), QString(), u"only a note"_s}});
    DatabaseTraceStart();
    job->BuildImportData(*database, source.get(), nullptr);
    EXPECT_EQ(RegisterReads(), QStringList()) << "no search without updates";
    DatabaseTraceStop();
    // A state text is a letter and a number. N rows are counted as new, U rows as updated, and R
    // rows are not written; the number tells the cases apart, such as 1 for W9, a point without a
    // link.
    EXPECT_EQ(States(*job), (QStringList{u"N/6"_s, u"R/1"_s, u"N/6"_s}));
    EXPECT_EQ(job->NewRecordCount(), 2);
    EXPECT_EQ(job->NotImportedRecordCount(), 1);
    EXPECT_EQ(ValueOf(*job, 0, u"WL"_s), u"2"_s);
    EXPECT_EQ(ValueOf(*job, 0, u"INVID"_s), Well);
    EXPECT_EQ(ValueOf(*job, 0, u"INVTYPE"_s), u"FIL"_s);
    // Beside the linked fields the import table has columns of its own for the decision on the
    // record: here 1 for the new record and 4 for the one that is turned down.
    EXPECT_EQ(ValueOf(*job, 0, u"MIMPRECWRISTATE"_s), u"1"_s);
    EXPECT_EQ(ValueOf(*job, 1, u"MIMPRECWRISTATE"_s), u"4"_s);
    // Dates and time stamps are shown as texts, the time under another name.
    const TWClass_FieldDefs& fields = *job->ImportData()->TableStructure()->FieldDefs();
    EXPECT_EQ(fields.FindFieldDef(u"SMPDATE"_s)->Field_Type(), u"C"_s);
    EXPECT_TRUE(fields.FindFieldDef(u"_SMPTIME"_s));
    EXPECT_EQ(fields.FindFieldDef(u"INVID"_s)->Field_Long(), LocalizedString(6681));
    EXPECT_EQ(fields.FindFieldDef(u"MIMPRECVALSTATE"_s)->Field_Long(), LocalizedString(5990));
    EXPECT_TRUE(job->FieldLinked(fields.FindFieldIndex(u"WL"_s)));
    EXPECT_FALSE(job->FieldLinked(fields.FindFieldIndex(u"SMPID"_s)));

    // With adding switched off, the rows that were N/6 become R/4. The row of W9 stays at R/1, so
    // the missing point is reported ahead of the ban on new records.
    job->Options()->Records()->SetAddRecords(false);
    job->BuildImportData(*database, source.get(), nullptr);
    EXPECT_EQ(States(*job), (QStringList{u"R/4"_s, u"R/1"_s, u"R/4"_s}));
}

// One source text, the field it is linked to and the value expected after the build. The same text
// can give different results, because the field decides on the conversion.
struct TValueCase
{
    QString Source;
    QString Field;
    QString Value;
};

TEST_P(ImportBuild, ValuesAreConvertedByTheirFieldAndMultipliedByTheFactor)
{
    OPEN_IMPORT_DATABASE(database);
    // A less-than sign makes a number negative before the factor applies: <0.5 becomes -0.5 and,
    // doubled, -1. Without a number behind it the sign is dropped and the text stays, as <abc
    // shows. A decimal comma is read as a point, so 4,5 gives 9. The marks n.d. and n.t. become
    // -99 and -88 without being doubled. In the text field leading blanks survive and trailing
    // ones do not.
    const std::vector<TValueCase> cases = {
        {u"<0.5"_s, u"WL"_s, u"-1"_s},
        {u"< 0.5"_s, u"WL"_s, u"-1"_s},
        {u"<abc"_s, u"WL"_s, u"abc"_s},
        {u"4,5"_s, u"WL"_s, u"9"_s},
        {u"n.d."_s, u"WL"_s, u"-99"_s},
        {u"n.t."_s, u"WL"_s, u"-88"_s},
        {u"0.125"_s, u"WL"_s, u"0.25"_s},
        {u"2.5"_s, u"TEMP"_s, u"2.5"_s},
        {u"  text  "_s, u"REMARK"_s, u"  text"_s},
    };
    auto job = NewJob({u"WL=2*Level"_s, u"TEMP=Level"_s, u"REMARK=Level"_s});
    for (const TValueCase& c : cases) {
        // The links are cleared for each case so that only the field under test is linked to
        // Level. For WL the link is rebuilt with the factor, for TEMP and REMARK without it.
        job->ParameterLink()->LinkItems()->TableData()->ClearRecords();
        job->ParameterLink()->ImportLinks(nullptr,
                                          {c.Field + (c.Field == u"WL"_s ? u"=2*Level"_s : u"=Level"_s)});
        auto source = SourceTable({u"Point"_s, u"Level"_s}, {{u"W1"_s, c.Source}});
        job->BuildImportData(*database, source.get(), nullptr);
        EXPECT_EQ(ValueOf(*job, 0, c.Field), c.Value) << c.Source.toStdString();
    }
}

TEST_P(ImportBuild, RoundingGoesHalfAwayFromZeroToTheDisplayDecimals)
{
    OPEN_IMPORT_DATABASE(database);
    auto job = NewJob({u"TEMP=Temp"_s, u"WL=Level"_s});
    job->Options()->Validation()->SetRoundNumbers(true);
    // TEMP is rounded to whole numbers and WL to two decimals. 2.5 must become 3 and -2.5 become
    // -3, where rounding to the even neighbour would give 2 and -2. 1.005 is the harder case: as a
    // binary double it lies slightly below 1.005, so rounding that raw value would give 1 instead
    // of 1.01.
    auto source = SourceTable({u"Point"_s, u"Temp"_s, u"Level"_s},
                              {{u"W1"_s, u"2.5"_s, u"1.005"_s}, {u"W1"_s, u"-2.5"_s, u"-1.005"_s}});
    job->BuildImportData(*database, source.get(), nullptr);
    EXPECT_EQ(ValueOf(*job, 0, u"TEMP"_s), u"3"_s);
    EXPECT_EQ(ValueOf(*job, 1, u"TEMP"_s), u"-3"_s);
    EXPECT_EQ(ValueOf(*job, 0, u"WL"_s), u"1.01"_s);
    EXPECT_EQ(ValueOf(*job, 1, u"WL"_s), u"-1.01"_s);
}

TEST_P(ImportBuild, ExtendFillsEmptyValuesAndRefusesNewOnes)
{
    OPEN_IMPORT_DATABASE(database);
    StoreRecords(*database, {u"S1|01.02.2020|10:00|1.5"_s, u"S2|02.02.2020|10:00|4"_s});
    auto job = NewJob({u"SMPDATE=Date"_s, u"SMPTIME=Time"_s, u"WL=Level"_s, u"TEMP=Temp"_s});
    job->Options()->Records()->SetUpdateRecords(true);
    job->Options()->Records()->SetUpdateType(gmirup_Extend);
    // The three rows cover a different value beside an empty one, an equal value, and a date that
    // is not stored. The first row meets 1.5 with 2.5 and has a temperature the stored record
    // lacks.
    auto source = SourceTable({u"Point"_s, u"Date"_s, u"Time"_s, u"Level"_s, u"Temp"_s},
                              {{u"W1"_s, u"01/02/2020"_s, u"10:00"_s, u"2.5"_s, u"7"_s},
                               {u"W1"_s, u"02/02/2020"_s, u"10:00"_s, u"4"_s, QString()},
                               {u"W1"_s, u"03/02/2020"_s, u"10:00"_s, u"5"_s, QString()}});
    job->DataSource()->SetDateFormat(u"DD/MM/YYYY"_s);
    job->BuildImportData(*database, source.get(), nullptr);
    // The first record counts as updated although its level is refused, because the temperature
    // can be filled in. The second finds its record but brings nothing new and is kept out with
    // R/7. Extending does not stop the third from becoming a new record.
    EXPECT_EQ(States(*job), (QStringList{u"U/7"_s, u"R/7"_s, u"N/6"_s}));
    EXPECT_EQ(ValueOf(*job, 0, u"WL"_s), u"1.5"_s);
    EXPECT_EQ(ValueInfo(*job, 0, u"WL"_s)->UpdateState(), gmius_NoUpdate);
    // OldValue holds the value that lost. When extending, the stored 1.5 stays and OldValue is the
    // source's 2.5; when replacing, the two change places.
    EXPECT_EQ(ValueInfo(*job, 0, u"WL"_s)->OldValue(), u"2.5"_s);
    EXPECT_EQ(ValueOf(*job, 0, u"TEMP"_s), u"7"_s);
    EXPECT_EQ(ValueInfo(*job, 0, u"TEMP"_s)->UpdateState(), gmius_New);
    EXPECT_EQ(FieldStates(*job, 0, u"SMPNAME"_s), gmius_Keep);
    EXPECT_EQ(FieldStates(*job, 2, u"REMARK"_s), gmius_WithoutParameter) << "a new record keeps nothing";
    // REMARK has no link in this job. In a record that exists it is reported as kept, while in the
    // new record above there is nothing to keep.
    EXPECT_EQ(FieldStates(*job, 0, u"REMARK"_s), gmius_Keep);
    EXPECT_EQ(ValueOf(*job, 0, u"MIMPRECUPDSTATE"_s), u"2"_s);
    EXPECT_EQ(job->UpdatedRecordCount(), 1);
    EXPECT_EQ(job->KeptRecordCount(), 1) << "the same value changes nothing";
    EXPECT_EQ(job->NewRecordCount(), 1);

    job->Options()->Records()->SetUpdateType(gmirup_Replace);
    job->BuildImportData(*database, source.get(), nullptr);
    EXPECT_EQ(ValueOf(*job, 0, u"WL"_s), u"2.5"_s);
    EXPECT_EQ(ValueInfo(*job, 0, u"WL"_s)->UpdateState(), gmius_Update);
    EXPECT_EQ(ValueInfo(*job, 0, u"WL"_s)->OldValue(), u"1.5"_s);
    EXPECT_EQ(ValueOf(*job, 0, u"MIMPRECUPDSTATE"_s), u"1"_s);

    job->Options()->Records()->SetUpdateType(gmirup_Ignore);
    job->BuildImportData(*database, source.get(), nullptr);
    // Ignoring refuses each record that was found, even the one with an empty temperature to fill.
    // The third row finds none and is still new.
    EXPECT_EQ(States(*job), (QStringList{u"R/3"_s, u"R/3"_s, u"N/6"_s}));
}

// A workbook's date cells come as DD.MM.YYYY: the source's month-first date format reads texts only,
// so the date finds its stored record and is imported as the day it is.
TEST_P(ImportBuild, AWorkbooksDateColumnIsNotReadInTheSourcesDateFormat)
{
    OPEN_IMPORT_DATABASE(database);
    StoreRecords(*database, {u"S1|03.04.2020|10:00|1"_s});
    QTemporaryDir folder;
    const QString file = folder.filePath(u"levels.xlsx"_s);
    // The cell is written as a real datetime, not as text, for that is what the test is about.
    // Python with openpyxl must be installed; if the script fails, the assertion ends the test
    // before the file is opened.
    const QString script = uR"(import sys, datetime, openpyxl
wb = openpyxl.Workbook()
wb.active.title = "Levels"
wb.active.append(["Point", "Date", "Time", "Level"])
wb.active.append(["W1", datetime.datetime(2020, 4, 3), "10:00", 5])
wb.save(sys.argv[1])
)"_s;
    ASSERT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"/usr/bin/python3"_s, {u"-c"_s, script, file})));
    TBorlexImportHelper helper;
    helper.SetSelectedFile(file);
    helper.SetSelectedTable(u"Levels"_s);
    ASSERT_TRUE(helper.HasImportData());
    auto job = NewJob({u"SMPDATE=Date"_s, u"SMPTIME=Time"_s, u"WL=Level"_s});
    job->Options()->Records()->SetUpdateRecords(true);
    // Read month first, 03.04.2020 would be the 4th of March and would miss the record stored for
    // the 3rd of April. U/7 shows that the day was found.
    job->DataSource()->SetDateFormat(u"MM.DD.YYYY"_s);
    job->BuildImportData(*database, helper.ImportData(), nullptr);
    EXPECT_EQ(States(*job), QStringList{u"U/7"_s});
    EXPECT_EQ(ValueOf(*job, 0, u"SMPDATE"_s), u"03.04.2020"_s);
}

TEST_P(ImportBuild, ARowWithoutValuesIsLeftOutButARowOfBlanksIsKept)
{
    OPEN_IMPORT_DATABASE(database);
    auto job = NewJob({u"WL=Level"_s});
    auto source =
        SourceTable({u"Point"_s, u"Level"_s},
                    {{QString(), QString()}, {u" "_s, u" "_s}, {u"W1"_s, QString()}, {u"W1"_s, u"3"_s}});
    job->BuildImportData(*database, source.get(), nullptr);
    // Four source rows give three records. The row of null cells disappears, so from there on
    // record numbers are one lower than row numbers: record 1 is the third row, W1 without a
    // level. The row of blanks stays as a record, but a blank names no linked point.
    EXPECT_EQ(States(*job), (QStringList{u"R/1"_s, u"R/2"_s, u"N/6"_s}));
    EXPECT_EQ(ValueOf(*job, 1, u"WL"_s), QString());
}

TEST_P(ImportBuild, RowsOfOnePointAndDateShareOneSearch)
{
    OPEN_IMPORT_DATABASE(database);
    StoreRecords(*database, {u"S1|01.02.2020|10:00|1"_s, u"S2|01.02.2020|12:00|2"_s});
    auto job = NewJob({u"SMPDATE=Date"_s, u"SMPTIME=Time"_s, u"WL=Level"_s});
    job->Options()->Records()->SetUpdateRecords(true);
    job->DataSource()->SetDateFormat(u"DD.MM.YYYY"_s);
    auto source = SourceTable({u"Point"_s, u"Date"_s, u"Time"_s, u"Level"_s},
                              {{u"W1"_s, u"01.02.2020"_s, u"10:00"_s, u"5"_s},
                               {u"W1"_s, u"01.02.2020"_s, u"12:00"_s, u"6"_s},
                               {u"W1"_s, u"01.02.2020"_s, u"14:00"_s, u"7"_s}});
    DatabaseTraceStart();
    job->BuildImportData(*database, source.get(), nullptr);
    const QStringList reads = RegisterReads();
    DatabaseTraceStop();
    // The three rows differ in time only, so one read of the register has to serve them all. The
    // first two find their records in its result, and 14:00 is known to be new without another
    // read.
    EXPECT_EQ(reads.size(), 1) << reads.join(u"\n"_s).toStdString();
    EXPECT_EQ(States(*job), (QStringList{u"U/7"_s, u"U/7"_s, u"N/6"_s}));
    // Searching again in the same job asks nothing new.
    DatabaseTraceStart();
    job->BuildImportData(*database, source.get(), nullptr);
    EXPECT_EQ(RegisterReads(), QStringList());
    DatabaseTraceStop();
    EXPECT_EQ(States(*job), (QStringList{u"U/7"_s, u"U/7"_s, u"N/6"_s}));
}

TEST_P(ImportBuild, MeasuringPointsWithIdsOfDifferentLengthFindTheirOwnRecords)
{
    OPEN_IMPORT_DATABASE(database);
    const QString shortPoint = u"PRJ0010007FI"_s;
    StoreRecords(*database, {u"S|01.02.2020|10:00|1"_s});
    StoreRecords(*database, {u"S|01.02.2020|10:00|2"_s}, shortPoint);
    auto job = NewJob({u"SMPNAME=Name"_s, u"WL=Level"_s});
    job->MesPointLink()->SetupMesPoints({Well + u"\tLong"_s, shortPoint + u"\tShort"_s});
    // Both points have a stored record named S and the search goes by name, so the id of the point
    // is all that separates them. The source rows come in the opposite order to the stored ones; a
    // mix-up would show as swapped old values, 1 for 2.
    job->MesPointLink()->AddLink(shortPoint, u"W2"_s);
    job->Options()->Records()->SetUpdateRecords(true);
    job->Options()->Records()->SetSearchBy(gmirsb_SmpName);
    auto source = SourceTable({u"Point"_s, u"Name"_s, u"Level"_s},
                              {{u"W2"_s, u"S"_s, u"20"_s}, {u"W1"_s, u"S"_s, u"10"_s}});
    job->BuildImportData(*database, source.get(), nullptr);
    EXPECT_EQ(States(*job), (QStringList{u"U/7"_s, u"U/7"_s}));
    EXPECT_EQ(ValueOf(*job, 0, u"INVID"_s), shortPoint);
    EXPECT_EQ(ValueInfo(*job, 0, u"WL"_s)->OldValue(), u"2"_s);
    EXPECT_EQ(ValueInfo(*job, 1, u"WL"_s)->OldValue(), u"1"_s);
    EXPECT_TRUE(job->ExecuteImportData(source.get(), nullptr));
    EXPECT_EQ(StoredRecords(*database), QStringList{u"S|01.02.2020|10:00|10||"_s});
    EXPECT_EQ(StoredRecords(*database, shortPoint), QStringList{u"S|01.02.2020|10:00|20||"_s});
}

TEST_P(ImportBuild, FormulasMarkTheFieldsTheyCalculate)
{
    OPEN_IMPORT_DATABASE(database);
    auto previous = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    const bool hadSystem = SystemMeasurementDescription() != nullptr;
    // The system description is shared by the whole program and the setter takes ownership of what
    // it is given. A copy of the present one is therefore made first, to be put back later.
    if (hadSystem)
        previous->AssignClass(SystemMeasurementDescription());
    auto system = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    system->AssignClass(database->WDODatabase()->MEASUREMENTS_Description());
    system->DescriptionType = mesdest_System;
    auto* formula = system->DATATYPE_COMPLEX_FindDataType(u"GWS"_s)
                        ->CalcFormulas()
                        ->AddClassToCollection<TWClass_CalcFormula>();
    formula->SetFormel(u"$WL$*10"_s);
    formula->SetDestination(u"TEMP"_s);
    formula->SetActive(true);
    formula->SetOverwrite(true);
    SetSystemMeasurementDescription(std::move(system));
    auto job = NewJob({u"WL=Level"_s});
    auto source = SourceTable({u"Point"_s, u"Level"_s}, {{u"W1"_s, u"1.5"_s}});
    job->BuildImportData(*database, source.get(), nullptr);
    // The description is restored before the first check. The ASSERT below leaves the test at once
    // when it fails, and later tests would then run with this formula.
    SetSystemMeasurementDescription(hadSystem ? std::move(previous) : nullptr);
    // The formula multiplies the level of 1.5 by 10. TEMP has no link, so its 15 can come from the
    // calculation only, and its state says so.
    EXPECT_EQ(ValueOf(*job, 0, u"TEMP"_s), u"15"_s);
    ASSERT_TRUE(ValueInfo(*job, 0, u"TEMP"_s));
    EXPECT_EQ(ValueInfo(*job, 0, u"TEMP"_s)->UpdateState(), gmius_Calculate);
    EXPECT_EQ(States(*job), QStringList{u"N/6"_s});
}

TEST_P(ImportBuild, ADateThatIsNoneIsShownInvalidAndNeverReplacesAStoredOne)
{
    OPEN_IMPORT_DATABASE(database);
    StoreRecords(*database, {u"S1|01.02.2020|10:00|1.5"_s});
    auto job = NewJob({u"SMPNAME=Name"_s, u"SMPDATE=Date"_s, u"WL=Level"_s});
    job->DataSource()->SetDateFormat(u"DD.MM.YYYY"_s);
    job->Options()->Records()->SetUpdateRecords(true);
    // The search must go by name here, because a date that does not exist could not lead to the
    // stored record.
    job->Options()->Records()->SetSearchBy(gmirsb_SmpName);
    auto source = SourceTable({u"Point"_s, u"Name"_s, u"Date"_s, u"Level"_s},
                              {{u"W1"_s, u"S1"_s, u"31.02.2020"_s, u"2"_s}});
    job->BuildImportData(*database, source.get(), nullptr);
    EXPECT_EQ(ValueOf(*job, 0, u"SMPDATE"_s), u"31.02.2020"_s) << "the text stays as it came";
    ASSERT_TRUE(ValueInfo(*job, 0, u"SMPDATE"_s));
    EXPECT_EQ(ValueInfo(*job, 0, u"SMPDATE"_s)->ValidState(), gmivs_IsInValid);
    EXPECT_FALSE(ValueInfo(*job, 0, u"SMPDATE"_s)->ValidMessage().isEmpty());
    EXPECT_EQ(ValueOf(*job, 0, u"MIMPRECVALSTATE"_s), u"1"_s);
    // The bad date does not hold back the rest of the row: the level is updated from 1.5 to 2
    // while the stored date stays.
    EXPECT_TRUE(job->ExecuteImportData(source.get(), nullptr));
    EXPECT_EQ(StoredRecords(*database), QStringList{u"S1|01.02.2020|10:00|2||"_s});
}

TEST_P(ImportBuild, ValueExtensionsComeFromTheLinesOfTheSourceValuesComment)
{
    OPEN_IMPORT_DATABASE(database);
    auto job = NewJob({u"WL=Level"_s, u"MESLABORAT=Lab"_s, u"MESSENSIB=Sens"_s});
    auto source = SourceTable({u"Point"_s, u"Level"_s}, {{u"W1"_s, u"1.5"_s}});
    // The reader's list of the extension columns: their lines in each value's comment.
    auto extensions = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    extensions->AddTextFieldDef(u"Lab"_s, 40, QString());
    extensions->AddTextFieldDef(u"Sens"_s, 40, QString());
    source->SetTableClassData(std::move(extensions));
    // Index 1 is the Level column, as Point is 0. The extension moves along with the value to the
    // WL field, and the decimal comma of 0,05 becomes a point on the way.
    source->GetRecord(0)->GetValueExtWrite(1)->SetMesComment(u"Lab: Hydro GmbH\nSens: 0,05"_s);
    job->BuildImportData(*database, source.get(), nullptr);
    const TWClass_Record& record = *job->ImportData()->GetRecord(0);
    const qsizetype level = job->ImportData()->TableStructure()->FieldDefs()->FindFieldIndex(u"WL"_s);
    ASSERT_TRUE(record.GetValueExtRead(level));
    EXPECT_EQ(record.GetValueExtRead(level)->MesLaboratory(), u"Hydro GmbH"_s);
    EXPECT_EQ(record.GetValueExtRead(level)->MesSensib(), u"0.05"_s);

    // Without the list the extension is taken whole.
    auto plain = SourceTable({u"Point"_s, u"Level"_s}, {{u"W1"_s, u"0.5"_s}});
    plain->GetRecord(0)->GetValueExtWrite(1)->SetMesChar(u"<"_s);
    job->BuildImportData(*database, plain.get(), nullptr);
    const TWClass_Record& copied = *job->ImportData()->GetRecord(0);
    ASSERT_TRUE(copied.GetValueExtRead(level));
    EXPECT_EQ(copied.GetValueExtRead(level)->MesChar(), u"<"_s);
}

// GoogleTest runs a TEST_P only for parameters its suite is instantiated with. The name has to be
// the alias used in the tests above.
INSTANTIATE_IMPORT_TESTS(ImportBuild);

} // namespace MeasurementImportTest
