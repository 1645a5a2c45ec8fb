// The water-level import of the city's observation wells: reading the text and dBase files,
// assigning the values to their filters by number, the plausibility check and the treatment of
// existing values, on a database of the test's backend.
#include "TW_OutsideTools.h"
#include "UlvarWaterLevelFixture.h"

#include "agency/waterlevels/TWaterLevelImport.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "database/schema/measurements/TPJO_MeasurementTableDefs.h"
#include "foundation/resources/LocalizedString.h"

namespace WaterLevelImportTest {

using namespace UlvarWaterLevelFixture;

using WaterLevelImport = TUlvarWaterLevelTest;

// The filter of AddS3Filters with the number 4711, the tolerance 0.05 and the reference height
// 45.0, from which the expected levels below are calculated.
const QString Filter4711 = u"P000010001FIL001"_s;

// Needs a database opened with the data types, since the result of the search is dereferenced at
// once. The reference points into the description held by the database.
const TWClass_MeasurementDataType& WST(TPJO_Database& database)
{
    return *database.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"WST"_s);
}

// A stored value of the filter.
void StoreLevel(TPJO_Database& database, const QString& invid, const QString& date, const QString& time,
                const QString& level)
{
    // The record is built on the complete field list of the data type, so it has the key fields of
    // the sample as well as the parameters.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    WST(database).FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                         dtfltp_CompleteTable);
    TWClass_Record& record = *table->AppendRecord();
    record.SetValue(fldINVID, invid);
    record.SetValue(fldINVTYPE, u"FIL"_s);
    record.SetValue(fldSMPDATE, date);
    record.SetValue(fldSMPTIME, time);
    // Only the level is set. WASSPROK, TW and GEPRUEFT stay empty, so a row stored here reads
    // "||30||" after its time in Levels.
    record.SetValue(u"WASSPNHN"_s, level);
    database.MEASUREMENTS_RecordAction(WST(database), record, {}, tecmd_insert);
}

// "SMPID|SMPDATE|SMPTIME|WASSPROK|WASSPNHN|TW|GEPRUEFT" of the filter's values in time order.
QStringList Levels(TPJO_Database& database, const QString& invid)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    database.MEASUREMENTS_LoadDataType(invid, WST(database), nullptr, 0, {}, *table);
    QStringList rows;
    for (int32_t r = 0; r < table->RecordCount(); ++r) {
        const TWClass_Record& record = *table->GetRecord(r);
        // SMPID stands first so that tests can cut it off with section(u'|', 1) when the number
        // does not matter, or compare it when the sample has to stay the same.
        QStringList values{record.GetValue(fldSMPID), record.GetValue(fldSMPDATE),
                           record.GetValue(fldSMPTIME)};
        // Trailing zeros are cut, 30.00 becomes 30, so the expected texts do not depend on how
        // many decimals a backend returns.
        for (const QString& field : {u"WASSPROK"_s, u"WASSPNHN"_s, u"TW"_s, u"GEPRUEFT"_s})
            values.append(Ext_TrimFloatZeros(record.GetValue(field), u'.'));
        rows.append(values.join(u'|'));
    }
    return rows;
}

// The protocol lines of the measuring point's block (between its heading and the dashes).
QStringList Block(const QStringList& lines, const QString& number)
{
    // Compares whole lines, so the number 471 would not find the block of 4711.
    const qsizetype start = lines.indexOf(u"Measurement point: "_s + number);
    // Without a heading the list is empty; value() on it then gives an empty text, and the
    // comparison fails instead of reading past the end.
    if (start < 0)
        return {};
    QStringList block;
    // Begins two lines below the heading and ends before the line of 80 dashes or at the end of
    // the protocol. The empty line closing a block is part of the result, hence the last QString()
    // in the expected lists.
    for (qsizetype i = start + 2; i < lines.size() && lines[i] != QString(80, u'-'); ++i)
        block.append(lines[i]);
    return block;
}

TEST_P(WaterLevelImport, TheTextFileIsSortedWithoutRepeatsCommentsAndShortLines)
{
    ULVAR_OPEN_WORK();
    TWaterLevelImport run(Physical());
    EXPECT_EQ(run.ReadFile(FixturePath(u"waterlevels_levels.dat"_s)), 3);
    const TWClass_Table& table = *run.ImportTable();
    QStringList read;
    for (int32_t r = 0; r < table.RecordCount(); ++r) {
        const TWClass_Record& record = *table.GetRecord(r);
        read.append(QStringList{record.GetValue(u"SMPNAME"_s), record.GetValue(u"SMPDATE"_s),
                                record.GetValue(u"SMPTIME"_s), record.GetValue(u"WASSPROK"_s),
                                record.GetValue(u"TW"_s)}
                        .join(u'|'));
    }
    // Sorted as text, the line with doubled blanks comes first; they are read as one, and a part 5
    // of 0 leaves the temperature empty.
    EXPECT_EQ(read, (QStringList{u"4711|03.02.2010|08:00|12.4|"_s, u"4711|01.02.2010|07:30|12.34|10.5"_s,
                                 u"9999|01.02.2010|07:30|10|10"_s}));
}

TEST_P(WaterLevelImport, ValuesGoToTheirFilterWithTheLevelFromTheReferenceHeightAndAnUnknownPointIsReported)
{
    ULVAR_OPEN_WORK();
    TWaterLevelImport run(Physical());
    ASSERT_EQ(run.ReadFile(FixturePath(u"waterlevels_levels.dat"_s)), 3);
    // With false, a stored value of equal date and time would be kept; here the filter has none
    // yet.
    const TWaterLevelImportResult result = run.Import(false);
    EXPECT_EQ(result.NewRecords, 2);
    // INVMBEG 45.00 − 12.34 = 32.66; 32.66 − 32.60 over two days is within 2 × 0.05.
    const QStringList levels = Levels(Physical(), Filter4711);
    // Fatal, because the next lines access both rows by index.
    ASSERT_EQ(levels.size(), 2);
    EXPECT_EQ(levels[0].section(u'|', 1), u"01.02.2010|07:30|12.34|32.66|10.5|G"_s);
    // 45.00 − 12.40 = 32.60. The missing temperature leaves an empty part, and the G marks a value
    // that passed the check.
    EXPECT_EQ(levels[1].section(u'|', 1), u"03.02.2010|08:00|12.4|32.6||G"_s);
    EXPECT_EQ(Block(result.Lines, u"4711"_s),
              (QStringList{u"New data records: 2"_s, u"Data records not imported: 0"_s,
                           u"Data records updated: 0"_s, QString()}));
    // An unknown point gets its message only, without the three counters of a point that was
    // found.
    EXPECT_EQ(Block(result.Lines, u"9999"_s),
              (QStringList{u"The measurement point '9999' could not be found!: "_s, QString()}));
    // The header: protocol date, file, option, formula, start, end, empty line, dashes.
    EXPECT_TRUE(result.Lines.value(0).startsWith(u"Import protocol from "_s));
    // value() gives an empty text for a missing line, so a protocol that is too short fails these
    // comparisons without an access out of range.
    EXPECT_EQ(result.Lines.value(1), u"Import file:"_s + FixturePath(u"waterlevels_levels.dat"_s));
    EXPECT_EQ(result.Lines.value(2), u"Options: Current data record will be kept"_s);
    EXPECT_TRUE(result.Lines.value(3).startsWith(u"Formel zur Plausibilitätsprüfung: "_s));
    EXPECT_TRUE(result.Lines.value(4).startsWith(u"started:"_s));
    EXPECT_TRUE(result.Lines.value(5).startsWith(u"finished:"_s));
    EXPECT_EQ(result.Lines.value(7), QString(80, u'-'));
    // The trailing underscore is needed, as register is a reserved word in C++.
    const QList<QStringList> register_ =
        Rows(u"SELECT INVID, INV_TYPE, SMPNAME FROM BORLEX_MES_MESREG ORDER BY SMPDATE"_s);
    EXPECT_EQ(register_,
              (QList<QStringList>{{Filter4711, u"FIL"_s, u"4711"_s}, {Filter4711, u"FIL"_s, u"4711"_s}}));
}

// The tolerance is 0.05 m per day; the stored predecessor of 01.02.2010 is at 32.00 m.
struct TPlausibilityCase
{
    // A line as in the text file: number, day, month and year, time, then the measured value in
    // hundredths, so 1288 is 12.88.
    const char* Line;
    bool Passes;
    // The expected line of the protocol for a value that fails; not looked at when Passes is true.
    const char* Report;
};

TEST_P(WaterLevelImport, TheDifferenceToANeighbourMayGrowWithTheDaysBetweenThem)
{
    ULVAR_OPEN_WORK();
    // Both lines give 45.00 − 12.88 = 32.12, which is 0.12 above the stored 32.00. The order
    // matters: the first line is stored and becomes the successor that the second one meets.
    const TPlausibilityCase cases[] = {
        // three days: allowed 0.15, the difference 0.12 passes
        {"4711 04022010 0730 1288", true, ""},
        // one day: allowed 0.05; the successor of 04.02 (two days, difference 0) passes
        {"4711 02022010 0730 1288", false,
         "02.02.2010 07:30    Importwert: 32.12 / Differenz: 0.12 / zum 01.02.2010"},
    };
    StoreLevel(Physical(), Filter4711, u"01.02.2010"_s, u"07:30"_s, u"32.00"_s);
    for (const TPlausibilityCase& check : cases) {
        SCOPED_TRACE(check.Line);
        // A new import for each case, but on the same database, so the second case finds what the
        // first one wrote.
        TWaterLevelImport run(Physical());
        run.ReadTextLines({QString::fromLatin1(check.Line)});
        const TWaterLevelImportResult result = run.Import(false);
        const QStringList block = Block(result.Lines, u"4711"_s);
        if (check.Passes) {
            // With nothing to report, the counter is the first line of the block.
            EXPECT_EQ(block.value(0), u"New data records: 1"_s);
        } else {
            // The report and an empty line come before the counters. The counter is still 1, since
            // a failed check does not keep the value from being written.
            EXPECT_EQ(block, (QStringList{QString::fromUtf8(check.Report), QString(),
                                          u"New data records: 1"_s, u"Data records not imported: 0"_s,
                                          u"Data records updated: 0"_s, QString()}));
        }
    }
    // Both are written; only the one that passed carries the mark.
    const QStringList levels = Levels(Physical(), Filter4711);
    ASSERT_EQ(levels.size(), 3);
    EXPECT_EQ(levels[1].section(u'|', 1), u"02.02.2010|07:30|12.88|32.12||"_s);
    EXPECT_EQ(levels[2].section(u'|', 1), u"04.02.2010|07:30|12.88|32.12||G"_s);
}

TEST_P(WaterLevelImport, AFilterWithoutToleranceIsNeitherCheckedNorMarked)
{
    ULVAR_OPEN_WORK();
    // Against this 10.00 the imported level is 40.00 − 10.00 = 30.00, a jump of 20 m within one
    // day. Any check that took the tolerance 0 literally would report it.
    StoreLevel(Physical(), u"P000010002FIL001"_s, u"01.02.2010"_s, QString(), u"10.00"_s);
    TWaterLevelImport run(Physical());
    run.ReadTextLines({u"4712 02022010 0000 1000"_s});
    const TWaterLevelImportResult result = run.Import(false);
    EXPECT_EQ(Block(result.Lines, u"4712"_s).value(0), u"New data records: 1"_s);
    // The row at index 1 is the imported one, as the rows are in time order; its last part is
    // empty because there was no check to pass.
    EXPECT_EQ(Levels(Physical(), u"P000010002FIL001"_s).value(1).section(u'|', 1),
              u"02.02.2010|00:00|10|30||"_s);
}

TEST_P(WaterLevelImport, AnEqualDateAndTimeIsKeptOrReplacesTheSameSample)
{
    ULVAR_OPEN_WORK();
    StoreLevel(Physical(), Filter4711, u"01.02.2010"_s, u"07:30"_s, u"30.00"_s);
    // The number is remembered to show later that a replacement changes this sample and does not
    // create another one.
    const QString smpid = Levels(Physical(), Filter4711).value(0).section(u'|', 0, 0);
    TWaterLevelImport run(Physical());
    run.ReadTextLines({u"4711 01022010 0730 1234 105"_s});

    const TWaterLevelImportResult kept = run.Import(false);
    EXPECT_EQ(kept.KeptRecords, 1);
    EXPECT_EQ(Block(kept.Lines, u"4711"_s).value(1), u"Data records not imported: 1"_s);
    // A kept record is left entirely alone: even its empty WASSPROK and TW are not filled from the
    // file.
    EXPECT_EQ(Levels(Physical(), Filter4711), (QStringList{smpid + u"|01.02.2010|07:30||30||"_s}));

    // The import table stays for a second run.
    const TWaterLevelImportResult replaced = run.Import(true);
    EXPECT_EQ(replaced.UpdatedRecords, 1);
    EXPECT_EQ(replaced.Lines.value(2), u"Options: Existing data record will be exchanged"_s);
    // Same SMPID, new values: 45.00 − 12.34 = 32.66. The old 30.00 at the same time is replaced
    // and does not count as a neighbour, so the value carries the G.
    EXPECT_EQ(Levels(Physical(), Filter4711),
              (QStringList{smpid + u"|01.02.2010|07:30|12.34|32.66|10.5|G"_s}));
    // A single row is left, so the second run has updated the sample and not inserted one beside
    // it.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM BORLEX_MES_MESREG"_s), (QList<QStringList>{{u"1"_s}}));
}

TEST_P(WaterLevelImport, ADBaseTableWrittenByOgr2ogrGivesTheSameValues)
{
    ULVAR_OPEN_WORK();
    const QString dbf = FDir.filePath(u"levels.dbf"_s);
    // AUTODETECT_TYPE gives the columns of the CSV file real types instead of text. A dBase table
    // has no type for a time of day, so that column is mapped to a string.
    ASSERT_TRUE(OutsideToolSucceeded(RunOutsideTool(
        u"ogr2ogr"_s, {u"-f"_s, u"ESRI Shapefile"_s, u"-oo"_s, u"AUTODETECT_TYPE=YES"_s, u"-mapFieldType"_s,
                       u"Time=String"_s, dbf, FixturePath(u"waterlevels_levels.csv"_s)})));
    TWaterLevelImport run(Physical());
    ASSERT_EQ(run.ReadFile(dbf), 2);
    run.Import(false);
    const QStringList levels = Levels(Physical(), Filter4711);
    ASSERT_EQ(levels.size(), 2);
    // Levels and marks equal those from the text file, but the temperature is empty in both rows.
    EXPECT_EQ(levels[0].section(u'|', 1), u"01.02.2010|07:30|12.34|32.66||G"_s);
    EXPECT_EQ(levels[1].section(u'|', 1), u"03.02.2010|08:00|12.4|32.6||G"_s);
}

TEST_P(WaterLevelImport, ADBaseTableWithoutAFieldOfTheImportLoadsNothing)
{
    ULVAR_OPEN_WORK();
    const QString dbf = FDir.filePath(u"short.dbf"_s);
    ASSERT_TRUE(OutsideToolSucceeded(RunOutsideTool(
        u"ogr2ogr"_s, {u"-f"_s, u"ESRI Shapefile"_s, dbf, FixturePath(u"waterlevels_without_mnn.csv"_s)})));
    TWaterLevelImport run(Physical());
    // Caught by hand and not with EXPECT_THROW, because the message is compared too. It names all
    // four required fields, not just the missing one.
    try {
        run.ReadFile(dbf);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(
            e.Errors().last(),
            u"The structure of the import file is invalid. The fields SEN,ABSTICH,DATUM,MNN must be present!"_s);
    }
    // The failed read leaves no partly filled table behind that a following import could use.
    EXPECT_EQ(run.ImportTable(), nullptr);
    EXPECT_EQ(run.RecordCount(), 0);
}

TEST_P(WaterLevelImport, WithoutTheDataTypeNothingIsRead)
{
    QString whyNot;
    // The last argument leaves out the data types, while the wells and filters are there as usual.
    if (!OpenWork(whyNot, QString(), false))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    TWaterLevelImport run(Physical());
    try {
        // Other tests read this same file without an error, so the refusal comes from the database
        // and not from the file.
        run.ReadFile(FixturePath(u"waterlevels_levels.dat"_s));
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Errors().last(), LocalizedString(5171));
    }
    EXPECT_EQ(run.ImportTable(), nullptr);
}

// Runs the tests above on the backends; GetParam() in the opening macro tells which one cannot be
// reached.
BORLEX_INSTANTIATE_BACKEND_TESTS(WaterLevelImport);

} // namespace WaterLevelImportTest
