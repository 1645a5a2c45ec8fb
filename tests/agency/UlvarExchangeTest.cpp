// The exchange with the field-measurement system Ulvar: the master-data exports in the Windows
// code page, the transponder import and the field-measurement import, on a database of the test's
// backend.
#include "TW_OutsideTools.h"
#include "UlvarWaterLevelFixture.h"

#include "agency/ulvar/TUlvarExchange.h"
#include "database/schema/measurements/TPJO_MeasurementTableDefs.h"
#include "foundation/resources/LocalizedString.h"

#include <QDir>

namespace UlvarExchangeTest {

using namespace UlvarWaterLevelFixture;

using UlvarExchange = TUlvarWaterLevelTest;

// Pads the object number to four digits: 1 gives P000010001FIL001 and 10 gives P000010010FIL001.
// Stored rows and expectations both use it, so the two cannot drift apart.
QString FilterOf(int32_t id)
{
    return u"P00001"_s + QString::number(id).rightJustified(4, u'0') + u"FIL001"_s;
}

// A well "100<id>" with a filter, two casing pipes (the first at the filter), drilling and
// installation; without the tables named in leftOut.
int32_t StoreFullWell(TUlvarWaterLevelTest& test, int32_t id, const QString& longName,
                      const QString& transponder, const QStringList& leftOut = {})
{
    // The second pipe carries the INVID of the filter and the first has one of its own. That link
    // is why an export shows PVC and 125 and not Stahl and 150. The pipe ends differ too, 12 and
    // 16, so it can be seen which one is taken.
    std::map<QString, TRows> tables{
        {u"ASBFILTR"_s,
         {{{u"INVID"_s, FilterOf(id)},
           {u"MKZ"_s, transponder},
           {u"INVMBEG"_s, u"101.25"_s},
           {u"INVZBEG"_s, u"12.5"_s},
           {u"INVZEND"_s, u"14"_s}}}},
        {u"ASBROHRE"_s,
         {{{u"INVID"_s, u"P00001"_s + QString::number(id).rightJustified(4, u'0') + u"ROH001"_s},
           {u"ELMAT"_s, u"Stahl"_s},
           {u"ELWIDE"_s, u"150"_s},
           {u"ELEND"_s, u"12"_s}},
          {{u"INVID"_s, FilterOf(id)},
           {u"ELMAT"_s, u"PVC"_s},
           {u"ELWIDE"_s, u"125"_s},
           {u"ELEND"_s, u"16"_s}}}},
        {u"ASBBOHRL"_s, {{{u"BLWIDE"_s, u"300"_s}}}},
        {u"ASBSEINB"_s, {{{u"ELTYP"_s, u"Kies"_s}}}}};
    // The tables are removed after the full set has been built, so a test names only what its well
    // lacks. A name that is not in the map changes nothing.
    for (const QString& table : leftOut)
        tables.erase(table);
    // The short name is "100" followed by the number, so well 1 is 1001 and well 10 is 10010. The
    // exchange files identify a well by this short name.
    return test.StoreWellFor(id,
                             {{u"SHORTNAME"_s, u"100"_s + QString::number(id)},
                              {u"LONGNAME"_s, longName},
                              {u"ORT"_s, u"Kärlich"_s},
                              {u"ZCOORDB"_s, u"102.5"_s},
                              {u"BRGORT"_s, u"Feld"_s}},
                             tables);
}

// Lists the objects 1 to count whether or not they are stored, so count has to fit the wells that
// the test has created.
std::vector<TAgencyExchangeObject> Objects(int32_t count)
{
    std::vector<TAgencyExchangeObject> objects;
    for (int32_t id = 1; id <= count; ++id)
        objects.push_back({u"P00001"_s, id, u"Well "_s + QString::number(id)});
    return objects;
}

QString ReadWindows1252(const QString& fileName, TOutsideToolRun& run)
{
    // The file is decoded by iconv and not by the program's own code, so a wrong code page cannot
    // cancel itself out. The run is handed back for the caller to check before it uses the text.
    run = RunOutsideTool(u"iconv"_s, {u"-f"_s, u"windows-1252"_s, u"-t"_s, u"utf-8"_s, fileName});
    return run.Output;
}

TEST_P(UlvarExchange, TheMasterDataExportWritesThirteenFieldsInTheWindowsCodePage)
{
    ULVAR_OPEN_WORK();
    StoreFullWell(*this, 1, u"Brunnen Kärlich"_s, u"T1"_s);
    StoreFullWell(*this, 2, u"Ohne Rohr"_s, QString(), {u"ASBROHRE"_s});
    StoreFullWell(*this, 3, u"Ohne Bohrung"_s, QString(), {u"ASBBOHRL"_s});
    TUlvarExchange exchange(*FWork);
    const QString file = FDir.filePath(u"stamm.txt"_s);
    // Three wells go in and two lines come out. The well without casing pipes is dropped, while
    // the one without drilling is still written.
    EXPECT_EQ(exchange.Export(Objects(3), TUlvarLineMode::MasterData, file), 2);
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // Checked on the raw bytes: ä is the single byte E4 in this code page, whereas UTF-8 would
    // write C3 A4.
    EXPECT_TRUE(bytes.startsWith("1001;T1;Brunnen K\xE4rlich;K\xE4rlich;"));
    TOutsideToolRun run;
    const QString text = ReadWindows1252(file, run);
    ASSERT_TRUE(OutsideToolSucceeded(run));
    // Lines end with a carriage return and a line feed; skipping empty parts drops the piece after
    // the last line end.
    const QStringList lines = text.split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // The casing at the filter gives material and width, the last pipe the end.
    EXPECT_EQ(lines[0], u"1001;T1;Brunnen Kärlich;Kärlich;102.5;101.25;PVC;16;12.5;14;300;125;Kies"_s);
    EXPECT_EQ(lines[0].split(u';').size(), 13);
    // Missing values keep their place. The transponder (field 2) and the drilling width (field 11)
    // are empty, but their semicolons remain, so the later fields do not move up.
    EXPECT_EQ(lines[1], u"1003;;Ohne Bohrung;Kärlich;102.5;101.25;PVC;16;12.5;14;;125;Kies"_s);
}

TEST_P(UlvarExchange, TheMessageCountsTheWellsWithAFilter)
{
    ULVAR_OPEN_WORK();
    // Wells 3, 6 and 9 are stored without a filter, which leaves 10 - 3 = 7 for the returned
    // count.
    for (int32_t id = 1; id <= 10; ++id)
        StoreFullWell(*this, id, u"Well "_s + QString::number(id), QString(),
                      id % 3 == 0 ? QStringList{u"ASBFILTR"_s} : QStringList());
    TUlvarExchange exchange(*FWork);
    EXPECT_EQ(exchange.Export(Objects(10), TUlvarLineMode::MasterData, FDir.filePath(u"stamm.txt"_s)), 7);
}

TEST_P(UlvarExchange, TheExportWithoutTransponderListsOnlyFiltersWithoutNumber)
{
    ULVAR_OPEN_WORK();
    StoreFullWell(*this, 1, u"Mit Nummer"_s, u"T1"_s);
    StoreFullWell(*this, 2, u"Ohne Nummer"_s, QString());
    StoreFullWell(*this, 3, u"Ohne Filter"_s, QString(), {u"ASBFILTR"_s});
    TUlvarExchange exchange(*FWork);
    const QString file = FDir.filePath(u"ohne.txt"_s);
    // Well 1 drops out because it has a number and well 3 because it has no filter, so only well 2
    // is listed, with short name, long name and BRGORT.
    EXPECT_EQ(exchange.Export(Objects(3), TUlvarLineMode::WithoutTransponder, file), 1);
    EXPECT_EQ(TUlvarExchange::ReadLines(file), (QStringList{u"1002;Ohne Nummer;Feld"_s}));
}

TEST_P(UlvarExchange, TheTransponderImportFillsEmptyNumbersAndReportsUnmatchedLines)
{
    ULVAR_OPEN_WORK();
    StoreFullWell(*this, 1, u"Brunnen eins"_s, QString());
    StoreFullWell(*this, 2, u"Brunnen zwei"_s, u"T2"_s);
    StoreFullWell(*this, 3, u"Brunnen drei"_s, QString());
    TUlvarExchange exchange(*FWork);
    const TUlvarImportResult result =
        exchange.ImportTransponders(Objects(3), FixturePath(u"ulvar_transponders.txt"_s));
    // The line of 1003 without number is used up silently.
    EXPECT_EQ(
        result.Lines,
        (QStringList{u"The object Brunnen eins was updated."_s, QString(),
                     u"The object 9999;T999 was not updated. It was not contained in the query / group"_s}));
    // T100 went into the empty number of well 1, T2 of well 2 was not overwritten, and well 3
    // stays empty because its line brings no number.
    EXPECT_EQ(Rows(u"SELECT LOCID, MKZ FROM BORLEX_LOC_ASBFILTR ORDER BY LOCID"_s),
              (QList<QStringList>{{u"1"_s, u"T100"_s}, {u"2"_s, u"T2"_s}, {u"3"_s, QString()}}));
}

struct TNormaliseCase
{
    const char* Line;
    const char* Normal;
};

// NormaliseLine is static and works on text alone, so this test needs no database and runs once
// instead of once per backend.
TEST(UlvarExchangeLines, AFieldLineIsNormalisedBeforeItIsRead)
{
    // The decimal comma has to become a point before the semicolons become commas, or the two
    // could no longer be told apart: "12.03.2010;5,25" turns into "12.03.2010,5.25". Leading
    // blanks and letters are dropped, so W1 becomes 1, and a line with nothing but letters and
    // separators becomes empty.
    const TNormaliseCase cases[] = {
        {"  12.03.2010;5,25", "12.03.2010,5.25"},
        {"Messung;;,", ""},
        {"W1;12.03.2010;7,25", "1,12.03.2010,7.25"},
        {"4711", "4711"},
        {"", ""},
    };
    // The input is added to the failure message, as the loop alone would not tell which case
    // failed.
    for (const TNormaliseCase& check : cases)
        EXPECT_EQ(TUlvarExchange::NormaliseLine(QString::fromUtf8(check.Line)),
                  QString::fromUtf8(check.Normal))
            << check.Line;
}

TEST_P(UlvarExchange, AMissingDefinitionOrDataTypeImportsNothing)
{
    ULVAR_OPEN_WORK();
    StoreFullWell(*this, 1, u"Brunnen eins"_s, QString());
    TUlvarExchange exchange(*FWork);
    const QString config = FDir.filePath(u"config"_s);
    // The folder exists but stays empty, so the first import fails on the definition file itself
    // and not on a missing folder.
    QDir().mkpath(config);
    try {
        exchange.ImportFieldMeasurements(Objects(1), u"WST"_s, FixturePath(u"ulvar_field_values.txt"_s),
                                         config);
        // Reached only if the import did not throw; FAIL then ends the test. Only the last entry
        // of the error list is compared.
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Errors().last(), u"Unable to open file '"_s +
                                         QDir(config).filePath(u"Ulvar_FeldMessung_ImportWST.xml"_s) +
                                         u"'."_s);
    }
    try {
        exchange.ImportFieldMeasurements(Objects(1), u"XYZ"_s, FixturePath(u"ulvar_field_values.txt"_s),
                                         config);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        // There is no definition file for XYZ either, yet the message is about the data type. This
        // shows that the type is looked up before the file is opened.
        EXPECT_EQ(e.Errors().last(),
                  u"Der Datentyp mit der Kurzbezeichnung \"XYZ\" existiert nicht in der Datenbank"_s);
    }
    // Counted after both attempts, so neither of them may have left a measurement behind.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM BORLEX_MES_MESREG"_s), (QList<QStringList>{{u"0"_s}}));
}

TEST_P(UlvarExchange, FieldMeasurementsGoToTheFiltersByShortName)
{
    ULVAR_OPEN_WORK();
    StoreFullWell(*this, 1, u"Brunnen eins"_s, QString());
    StoreFullWell(*this, 3, u"Brunnen drei"_s, QString());
    const QString config = FDir.filePath(u"config"_s);
    QDir().mkpath(config);
    // The import builds the file name from the data type, so the fixture is copied to the name
    // ending in ImportWAS.xml. Without the copy the import would stop with the error of the test
    // above.
    ASSERT_TRUE(QFile::copy(FixturePath(u"ulvar_definition_WAS.xml"_s),
                            QDir(config).filePath(u"Ulvar_FeldMessung_ImportWAS.xml"_s)));
    TUlvarExchange exchange(*FWork);
    // Well 2 is neither stored nor listed, so object 3 is added by hand; a plain Objects(3) would
    // name a well that does not exist.
    std::vector<TAgencyExchangeObject> objects = Objects(1);
    objects.push_back({u"P00001"_s, 3, u"Well 3"_s});
    const TUlvarImportResult result =
        exchange.ImportFieldMeasurements(objects, u"WAS"_s, FixturePath(u"ulvar_field_values.txt"_s), config);
    // Each link pairs a short name with its filter, for example 1001=P000010001FIL001. Through it
    // a line of the field file reaches the right filter.
    EXPECT_EQ(exchange.Links(), (QStringList{u"1001="_s + FilterOf(1), u"1003="_s + FilterOf(3)}));
    EXPECT_FALSE(result.Lines.isEmpty());
    // The result lines are printed on failure, as they tell what the import did with its input.
    EXPECT_EQ(Rows(u"SELECT INVID, SMPDATE FROM BORLEX_MES_MESREG ORDER BY INVID"_s).size(), 2)
        << result.Lines.join(u'\n').toStdString();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    const TWClass_MeasurementDataType& was =
        *Physical().MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"WAS"_s);
    // The values are read back through the program's own loading of the data type, which also
    // shows that the imported rows are usable there and not merely present.
    Physical().MEASUREMENTS_LoadDataType(QStringList{FilterOf(1), FilterOf(3)}, was, nullptr, 0, {}, *table);
    // Has to be an ASSERT, since the records 0 and 1 are used right after it.
    ASSERT_EQ(table->RecordCount(), 2);
    EXPECT_EQ(table->GetRecord(0)->GetValue(fldSMPDATE), u"12.03.2010"_s);
    // Compared as numbers, so that the way a value is written as text does not matter. Both 7.25
    // and 480 can be held exactly as floating-point numbers, so plain equality works.
    EXPECT_EQ(Ext_StrToFloatOrZero(table->GetRecord(0)->GetValue(u"PH"_s)), 7.25);
    EXPECT_EQ(Ext_StrToFloatOrZero(table->GetRecord(1)->GetValue(u"LF"_s)), 480);
}

BORLEX_INSTANTIATE_BACKEND_TESTS(UlvarExchange);

} // namespace UlvarExchangeTest
