/*
 * Drives TBorlexImportHelper through the import of text files, workbooks, dBase tables, shapefiles
 * and ODBC tables, and checks the table it hands out. The usual path is SetSelectedFile, which
 * settles the kind and the table names, then SetSelectedTable, which reads the rows, then
 * ImportData, whose fields and records are compared with literal values, with the source CSV or
 * with what openpyxl reads. Refusals are caught as EBorlexError and compared by number and text.
 * Tests that lower the import limits change state shared by the whole process, so they keep the
 * previous limits and put them back. The last test feeds a corpus of input files to the fuzz
 * checks.
 */
#include "FuzzCheckSupport.h"
#include "ImportSourceFuzzCheck.h"
#include "TOpenSQLiteFile.h"
#include "TW_OutsideTools.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/formats/TW_GisFormatServices.h"
#include "import/sources/TBorlexImportHelper.h"
#include "import/sources/TImportSourceLimits.h"
#include "import/sources/TImportXlsxReader.h"
#include "foundation/model/TW_StringList.h"
#include "measurements/import/TW_GMesImportDataSource.h"
#include "measurements/import/TW_GMesImportDataSourceLDM.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDateTime>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace ImportSourcesTest {

// The macro has to expand to a quoted string, because QStringLiteral takes nothing but a literal.
QString Fixture(const QString& name)
{
    return QStringLiteral(BORLEX_FIXTURES_DIR) + u"/import/"_s + name;
}

// What a call raised. Number 0 with an empty Text means that no EBorlexError came out, and the
// limit tests use that 0 as the sign of success.
struct TRaised
{
    uint16_t Number = 0;
    QString Text;
};

// Runs the call and turns an EBorlexError into values that can be compared. Other exception types
// are not caught here and end the calling test as a failure.
TRaised RaisedBy(const std::function<void()>& call)
{
    TRaised raised;
    try {
        call();
    } catch (const EBorlexError& e) {
        raised.Number = e.WDError();
        // The list of single errors is preferred, joined by line breaks so that a search with
        // contains finds a word in any of them; the plain message serves when the list is empty.
        raised.Text = e.Errors().isEmpty() ? e.Message() : e.Errors().join(u'\n');
    }
    return raised;
}

// Names come in field order, so callers can compare the whole list or just its front part with
// mid.
QStringList FieldNames(const TWClass_Table& table)
{
    QStringList names;
    const TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
    for (qsizetype i = 0; i < fields->Count(); ++i)
        names.append(fields->FieldDef(i)->Field_Name());
    return names;
}

// One record as texts, with as many entries as the table has fields. The index is not checked
// here; callers compare RecordCount first or use a row they know to exist.
QStringList Row(const TWClass_Table& table, int32_t index)
{
    QStringList values;
    const qsizetype count = table.TableStructure()->FieldDefs()->Count();
    for (qsizetype i = 0; i < count; ++i)
        values.append(table.GetRecord(index)->GetValue(i));
    return values;
}

// The rows of wa.csv, the source every workbook, table and database of the fixtures was made from.
QList<QStringList> CsvRows()
{
    QFile file(Fixture(u"wa.csv"_s));
    // EXPECT instead of ASSERT, since ASSERT returns without a value and so cannot stand in a
    // function that returns one.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QStringList> rows;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Splitting at the line feed leaves the carriage return at the end of each line; trimming
        // removes it, so the last field compares cleanly.
        const QString text = QString::fromUtf8(line).trimmed();
        // The piece after the last line feed is empty and must not count as a row. The header line
        // stays as the first row: callers take first() for the names and mid(1) for the values.
        if (!text.isEmpty())
            rows.append(text.split(u';'));
    }
    return rows;
}

// A date or time stamp as a day number with the time of day; stored stamps carry milliseconds.
double Days(const QString& text)
{
    // fromString accepts a format only when the whole text fits it, so at most one of the three
    // matches a given stamp. 03.04.2020 gives 43924, and 03.04.2020 12:00:00 gives 43924.5.
    for (const QString& format : {u"dd.MM.yyyy HH:mm:ss:zzz"_s, u"dd.MM.yyyy HH:mm:ss"_s, u"dd.MM.yyyy"_s}) {
        const QDateTime stamp = QDateTime::fromString(text, format);
        if (stamp.isValid())
            return double(QDate(1899, 12, 30).daysTo(stamp.date())) +
                   stamp.time().msecsSinceStartOfDay() / 86400000.0;
    }
    // Marks the test as failed but lets it go on with day 0, so the remaining values are still
    // compared.
    ADD_FAILURE() << "no date: " << text.toStdString();
    return 0;
}

// Values compare as numbers when both are numbers, as days when both are dates, else as texts.
void ExpectSameValue(const QString& actual, const QString& expected, const std::string& where)
{
    bool actualNumber = false;
    bool expectedNumber = false;
    const double a = actual.toDouble(&actualNumber);
    const double e = expected.toDouble(&expectedNumber);
    if (actualNumber && expectedNumber) {
        // Tolerates a few units in the last binary place, since the sources write the same number
        // with differing digits.
        EXPECT_DOUBLE_EQ(a, e) << where;
    } else if (expected.count(u'.') == 2 && expected.size() >= 10 && expected.at(2) == u'.') {
        // The expected text decides that this is a date: two dots, at least ten characters and a
        // dot at index 2, as in 05.03.2024. The tolerance of 1e-6 days is about 86 milliseconds,
        // enough for rounding in a stored time but not for a second.
        EXPECT_NEAR(Days(actual), Days(expected), 1e-6) << where << ": " << actual.toStdString();
    } else {
        EXPECT_EQ(actual, expected) << where;
    }
}

// Compares the first columns of each row; fields beyond that count are ignored, which lets a
// workbook with an extra column be checked against the narrower CSV.
void ExpectRows(const TWClass_Table& table, const QList<QStringList>& expected, qsizetype columns)
{
    // ASSERT leaves this helper only, not the test that called it. It also keeps expected[r] below
    // within its bounds.
    ASSERT_EQ(table.RecordCount(), expected.size());
    for (int32_t r = 0; r < table.RecordCount(); ++r) {
        const QStringList row = Row(table, r);
        // value(c) gives an empty text past the end of a row, so a cell missing on one side equals
        // an empty cell on the other.
        for (qsizetype c = 0; c < columns; ++c)
            ExpectSameValue(row.value(c), expected[r].value(c),
                            "row " + std::to_string(r) + " col " + std::to_string(c));
    }
}

// ---- Kinds and text files

struct TKindCase
{
    const char16_t* FileName;
    TBorlexImportFileType Kind;
};

// Only the name is looked at, none of these files exists. Case does not matter, an unknown or
// absent extension counts as text, and an empty name means that nothing is selected.
TEST(ImportSources, FilesAreClassifiedByTheirExtension)
{
    const TKindCase cases[] = {
        {u"a.CSV", wift_txt},   {u"a.unknown", wift_txt},  {u"noextension", wift_txt}, {u"a.txt", wift_txt},
        {u"a.xls", wift_xls},   {u"a.XLSX", wift_xls2007}, {u"a.XLSM", wift_xls2007},  {u"a.mdb", wift_mdb},
        {u"a.ACCDB", wift_mdb}, {u"a.dbf", wift_dbf},      {u"a.Shp", wift_shp},       {u"", wift_noselected},
    };
    for (const TKindCase& c : cases)
        EXPECT_EQ(TBorlexImportHelper::ClassifyFile(QString::fromUtf16(c.FileName)), c.Kind)
            << QString::fromUtf16(c.FileName).toStdString();
}

TEST(ImportSources, ATextFileOffersTheSeparatorsAndReadsRaggedLines)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"ragged.csv"_s);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // A header of three names over lines of three, five and four parts, so the widest line is
    // neither the first nor the last.
    out.write("A;B;C\r\n1;2;3\r\n1;2;3;4;5\r\n1;2;3;4\r\n");
    out.close();
    TBorlexImportHelper helper;
    helper.SetSelectedFile(file);
    EXPECT_EQ(helper.SelectedFileType(), wift_txt);
    EXPECT_EQ(helper.TableListLabel(), LocalizedString(1791) + u':');
    EXPECT_EQ(helper.TableNames(), (QStringList{u","_s, u";"_s, u"/"_s, u"\\"_s, u"TAB"_s, u"Space"_s}));
    // For a text file the "tables" are the separators, so choosing one is what splits the file
    // into fields.
    helper.SetSelectedTable(u";"_s);
    ASSERT_TRUE(helper.HasImportData());
    // The widest line has five parts, so the three header names are followed by two numbered ones,
    // Col 4 and Col 5.
    EXPECT_EQ(FieldNames(*helper.ImportData()),
              (QStringList{u"A"_s, u"B"_s, u"C"_s, u"Col 4"_s, u"Col 5"_s}));
    EXPECT_EQ(helper.ImportData()->RecordCount(), 3);
    EXPECT_EQ(Row(*helper.ImportData(), 1), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    // The header switch reads a text file again.
    helper.SetFirstLineHeader(false);
    EXPECT_EQ(FieldNames(*helper.ImportData()).first(), u"Col 1"_s);
    // The header line has become a record: 3 + 1 = 4.
    EXPECT_EQ(helper.ImportData()->RecordCount(), 4);
}

// Lines without a quote are split where they stand: parts are trimmed, blanks inside a part stay,
// a trailing delimiter gives an empty last field; the quoted line beside them reads alike.
TEST(ImportSources, TextLinesWithAndWithoutQuotesGiveTheirFields)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"plain.csv"_s);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The line ;;; has three separators and so four empty fields, and it stays a record. In the
    // quoted line the separator inside "c;d" does not split, which leaves three separators and
    // four fields there too.
    out.write("A;B;C;D\r\n1;2;3;4\r\n x y ; z ;;\r\na;b;c;\r\n;;;\r\n\"a\";b;\"c;d\";\r\n");
    out.close();
    TBorlexImportHelper helper;
    helper.SetSelectedFile(file);
    helper.SetSelectedTable(u";"_s);
    ASSERT_TRUE(helper.HasImportData());
    const TWClass_Table& table = *helper.ImportData();
    EXPECT_EQ(FieldNames(table), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
    // QString() equals an empty text in a comparison, so it does not matter whether the table
    // gives a null or an empty string.
    const QList<QStringList> expected = {
        {u"1"_s, u"2"_s, u"3"_s, u"4"_s},
        {u"x y"_s, u"z"_s, QString(), QString()},
        {u"a"_s, u"b"_s, u"c"_s, QString()},
        {QString(), QString(), QString(), QString()},
        {u"a"_s, u"b"_s, u"c;d"_s, QString()},
    };
    ASSERT_EQ(table.RecordCount(), expected.size());
    for (int32_t r = 0; r < table.RecordCount(); ++r)
        EXPECT_EQ(Row(table, r), expected[r]) << "row " << r;
}

// Name serves both as the file name in the temporary folder and as the label of a failure, so it
// must be unique and fit for a file name.
struct TEncodingCase
{
    const char* Name;
    QByteArray Bytes;
    QStringList Row;
};

TEST(ImportSources, TextEncodingsAndTheBlankSeparatorRead)
{
    // The flag makes the encoder put the byte order mark in front of the first text it encodes.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    // The same words in four byte forms. Without a mark, ü is the single byte FC in Windows-1252
    // and the pair C3 BC in UTF-8; FC cannot occur in valid UTF-8, so the bytes themselves tell
    // the two apart.
    const TEncodingCase cases[] = {
        {"UTF-16 with mark",
         QByteArray(utf16.encode(u"Name,Ort\r\nGrün,Köln\r\n"_s)),
         {u"Grün"_s, u"Köln"_s}},
        {"Windows-1252", QByteArray("Name,Ort\r\nGr\xfcn,K\xf6ln\r\n"), {u"Grün"_s, u"Köln"_s}},
        {"UTF-8 without mark", QByteArray("Name,Ort\r\nGr\xc3\xbcn,K\xc3\xb6ln\r\n"), {u"Grün"_s, u"Köln"_s}},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBFName,Ort\r\nGr\xc3\xbcn,K\xc3\xb6ln\r\n"),
         {u"Grün"_s, u"Köln"_s}},
    };
    QTemporaryDir dir;
    for (const TEncodingCase& c : cases) {
        const QString file = dir.filePath(QString::fromLatin1(c.Name) + u".txt"_s);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.Bytes);
        out.close();
        TBorlexImportHelper helper;
        helper.SetSelectedFile(file);
        helper.SetSelectedTable(u","_s);
        ASSERT_TRUE(helper.HasImportData()) << c.Name;
        EXPECT_EQ(Row(*helper.ImportData(), 0), c.Row) << c.Name;
    }
    // A text marked as UTF-8 that holds other bytes is refused, naming the file.
    {
        const QString file = dir.filePath(u"false mark.txt"_s);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("\xEF\xBB\xBFName,Ort\r\nGr\xfcn,K\xf6ln\r\n");
        out.close();
        TBorlexImportHelper helper;
        helper.SetSelectedFile(file);
        // Only the choice of the separator is wrapped: selecting the file must succeed, and the
        // refusal has to come when the bytes are decoded.
        const TRaised raised = RaisedBy([&] { helper.SetSelectedTable(u","_s); });
        EXPECT_TRUE(raised.Text.contains(u"false mark.txt"_s)) << raised.Text.toStdString();
        EXPECT_TRUE(raised.Text.contains(u"UTF-8"_s)) << raised.Text.toStdString();
        EXPECT_FALSE(helper.HasImportData());
    }
    // "a", three blanks and "b": one pair of blanks becomes one, so the parts are a, "" and b.
    const QString file = dir.filePath(u"blank.txt"_s);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("a   b\r\n");
    out.close();
    TBorlexImportHelper helper;
    // Has to be off before the file is read, otherwise its only line would be taken as the header
    // and there would be no record 0.
    helper.SetFirstLineHeader(false);
    helper.SetSelectedFile(file);
    // The blank is chosen by its localized name, as the list of separators shows it, and not by
    // the character itself.
    helper.SetSelectedTable(LocalizedString(8977));
    EXPECT_EQ(Row(*helper.ImportData(), 0), (QStringList{u"a"_s, QString(), u"b"_s}));
}

// The open database file, under any name the import takes, is refused before a reader opens it:
// closing the reader's handle would drop the connection's locks, and the next other program reading
// the database would delete the write-ahead log the program goes on writing into.
TEST(ImportSources, TheOpenDatabaseFileIsRefusedAndKeepsItsLocks)
{
    QTemporaryDir folder;
    TOpenSQLiteFile database(folder.filePath(u"site.db"_s));
    for (const QString& extension :
         QStringList{u"xls"_s, u"xlsx"_s, u"dbf"_s, u"shp"_s, u"csv"_s, u"txt"_s}) {
        const QString name = folder.filePath(u"site."_s + extension);
        // A link gives the open database another name, so comparing names would not recognise it;
        // the refusal has to look at the file behind the name.
        ASSERT_TRUE(QFile::link(database.FileName(), name));
        database.AddRow();
        TBorlexImportHelper helper;
        QStringList raised;
        // Caught here and not through RaisedBy, because the first entry of the error list is
        // compared on its own, not the joined text.
        try {
            helper.SetSelectedFile(name);
        } catch (const EBorlexError& e) {
            raised = e.Errors();
        }
        // value(0) is empty when nothing was raised, so a missing refusal shows as a failed
        // comparison and not as an access past the list.
        EXPECT_EQ(raised.value(0), LocalizedStringFmt(11990, {TWVariant::FromString(name)}))
            << extension.toStdString();
        EXPECT_TRUE(helper.TableNames().isEmpty()) << extension.toStdString();
        EXPECT_TRUE(database.KeepsItsLocks()) << extension.toStdString();
    }
}

TEST(ImportSources, TheContentsHintListsTheFirstValuesAndIsCut)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"levels.csv"_s);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Three values of 60 characters with the field name and separators in front and between make
    // 199 characters, well past the length at which the hint is cut.
    const QByteArray longValue(60, 'x');
    out.write("Level;Long\r\n1;" + longValue + "\r\n2;" + longValue + "\r\n3;" + longValue + "\r\n");
    out.close();
    TBorlexImportHelper helper;
    helper.SetSelectedFile(file);
    helper.SetSelectedTable(u";"_s);
    EXPECT_EQ(helper.GetFieldContents(u"Level"_s), u"Level  Content: 1; 2; 3"_s);
    const QString cut = helper.GetFieldContents(u"Long"_s);
    // 120 characters of the hint and the three dots.
    EXPECT_EQ(cut.size(), 123);
    EXPECT_TRUE(cut.endsWith(u"..."_s));
    EXPECT_TRUE(cut.startsWith(u"Long  Content: xxxx"_s));
    // An unknown field gives an empty hint and raises nothing.
    EXPECT_EQ(helper.GetFieldContents(u"Missing"_s), QString());
    QStringList names;
    helper.GetSourceFieldNames(names);
    EXPECT_EQ(names, (QStringList{u"Level"_s, u"Long"_s}));
}

// ---- Workbooks

// What openpyxl reads from the workbook's sheet "Data" (cached formula results, dates as
// dd.mm.yyyy with the time when it has one).
QList<QStringList> OpenpyxlRows(const QString& file)
{
    // Starting at row 2 skips the header, and rows without any value are left out, as the import
    // drops trailing empty rows. repr keeps all digits of a float. Cells are joined by tabs and
    // rows by line breaks, so the sheet's texts may contain neither.
    const QString script = uR"(import sys, datetime, openpyxl
wb = openpyxl.load_workbook(sys.argv[1], data_only=True)
for row in wb["Data"].iter_rows(min_row=2, values_only=True):
    if all(v is None for v in row):
        continue
    out = []
    for v in row:
        if isinstance(v, datetime.datetime):
            out.append(v.strftime("%d.%m.%Y %H:%M:%S") if v.time() != datetime.time(0) else v.strftime("%d.%m.%Y"))
        else:
            out.append("" if v is None else repr(v) if isinstance(v, float) else str(v))
    print("\t".join(out))
)"_s;
    // With -c the script's argv[0] is "-c" itself, so the file arrives as argv[1].
    const TOutsideToolRun run = RunOutsideTool(u"/usr/bin/python3"_s, {u"-c"_s, script, file});
    EXPECT_TRUE(OutsideToolSucceeded(run));
    QList<QStringList> rows;
    // Only empty lines are skipped; splitting a line at the tabs keeps its empty cells, so the
    // columns stay in place.
    for (const QString& line : run.Output.split(u'\n', Qt::SkipEmptyParts))
        rows.append(line.split(u'\t'));
    return rows;
}

TEST(ImportSources, BothWorkbookKindsGiveTheSourceValues)
{
    const QStringList header{u"MESPOINT"_s, u"SMPDATE"_s, u"STAMP"_s, u"Level"_s, u"Note"_s};
    const QList<QStringList> csv = CsvRows().mid(1);
    for (const QString& name : {u"wa.xlsx"_s, u"wa.xls"_s}) {
        SCOPED_TRACE(name.toStdString());
        TBorlexImportHelper helper;
        helper.SetSelectedFile(Fixture(name));
        EXPECT_EQ(helper.TableListLabel(), LocalizedString(1137) + u':');
        EXPECT_EQ(helper.TableNames(), (QStringList{u"Data"_s, u"Sheet 1"_s}));
        helper.SetSelectedTable(u"Data"_s);
        ASSERT_TRUE(helper.HasImportData());
        const TWClass_Table& table = *helper.ImportData();
        // Only five names are compared, since a workbook may carry a further column that the CSV
        // does not have.
        EXPECT_EQ(FieldNames(table).mid(0, 5), header);
        // The grid shows the sheet's own column names.
        EXPECT_EQ(table.TableStructure()->FieldDefs()->FieldDef(3)->Field_Long(), u"Level"_s);
        // The two trailing empty rows are dropped.
        ExpectRows(table, csv, 5);
        if (name.endsWith(u"xlsx"_s)) {
            // The formula's cached result, as openpyxl reads it.
            const QList<QStringList> reference = OpenpyxlRows(Fixture(name));
            // Six columns here, one more than against the CSV: the sixth holds the formula, whose
            // result only openpyxl can confirm.
            ExpectRows(table, reference, 6);
        }
        // Without the header the fields are numbered and the names become a record.
        helper.SetFirstLineHeader(false);
        ASSERT_TRUE(helper.HasImportData());
        // Workbook fields are numbered with three digits, Col 001, where text files give Col 1.
        EXPECT_EQ(FieldNames(*helper.ImportData()).mid(0, 3),
                  (QStringList{u"Col 001"_s, u"Col 002"_s, u"Col 003"_s}));
        EXPECT_EQ(Row(*helper.ImportData(), 0).mid(0, 5), header);
        EXPECT_EQ(helper.ImportData()->RecordCount(), csv.size() + 1);
        // An empty row between others stays.
        helper.SetFirstLineHeader(true);
        helper.SetSelectedTable(u"Sheet 1"_s);
        ASSERT_TRUE(helper.HasImportData());
        EXPECT_EQ(helper.ImportData()->RecordCount(), 3);
        // The empty row sits between two filled ones, so it keeps its place as record 1 and the
        // value 3 stays in record 2. Dropping it would shift the rows below.
        EXPECT_EQ(Row(*helper.ImportData(), 1), (QStringList{QString(), QString()}));
        ExpectSameValue(Row(*helper.ImportData(), 2).value(0), u"3"_s, "Sheet 1");
    }
}

// ASCII and other texts side by side, a column of dates and texts, a column of dates only: the same
// values from a workbook of either kind, written by xlwt and openpyxl.
TEST(ImportSources, TextsAndDatesOfAWorkbookKeepTheirCharactersAndDays)
{
    // This Python text is pasted into both scripts after their imports, so both writers store the
    // same values. "When" mixes a date with a text, "Day" holds dates only.
    const QString rows = uR"(rows = [["Name", "Note", "When", "Day"],
        ["Straße", "plain", datetime.datetime(2020, 4, 3), datetime.datetime(2021, 12, 31)],
        ["B 1", "Ω-Schicht, Тест", "unknown", datetime.datetime(2020, 4, 3)]]
)"_s;
    // xlwt stores a datetime as a plain number unless the cell gets a date format, hence the
    // explicit style; openpyxl sets a date format by itself.
    const std::pair<QString, QString> writers[] = {
        {u"mixed.xls"_s, uR"(import sys, datetime, xlwt
)"_s + rows + uR"(wb = xlwt.Workbook()
sheet = wb.add_sheet("Data")
day = xlwt.easyxf(num_format_str="DD.MM.YYYY")
for r, row in enumerate(rows):
    for c, v in enumerate(row):
        if isinstance(v, datetime.datetime):
            sheet.write(r, c, v, day)
        else:
            sheet.write(r, c, v)
wb.save(sys.argv[1])
)"_s},
        {u"mixed.xlsx"_s, uR"(import sys, datetime, openpyxl
)"_s + rows + uR"(wb = openpyxl.Workbook()
wb.active.title = "Data"
for row in rows:
    wb.active.append(row)
wb.save(sys.argv[1])
)"_s},
    };
    QTemporaryDir dir;
    for (const auto& [name, script] : writers) {
        SCOPED_TRACE(name.toStdString());
        const QString file = dir.filePath(name);
        ASSERT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"/usr/bin/python3"_s, {u"-c"_s, script, file})));
        TBorlexImportHelper helper;
        helper.SetSelectedFile(file);
        helper.SetSelectedTable(u"Data"_s);
        ASSERT_TRUE(helper.HasImportData());
        const TWClass_Table& table = *helper.ImportData();
        const TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
        ASSERT_EQ(fields->Count(), 4);
        // The dates travel as text; only the column of dates alone says so.
        EXPECT_EQ(fields->FieldDef(2)->Field_Type(), u"C"_s);
        EXPECT_EQ(fields->FieldDef(3)->Field_Type(), u"C"_s);
        EXPECT_FALSE(fields->FieldDef(2)->DatesAsText);
        EXPECT_TRUE(fields->FieldDef(3)->DatesAsText);
        ASSERT_EQ(table.RecordCount(), 2);
        // Dates at midnight come without a time, day before month.
        EXPECT_EQ(Row(table, 0), (QStringList{u"Straße"_s, u"plain"_s, u"03.04.2020"_s, u"31.12.2021"_s}));
        EXPECT_EQ(Row(table, 1),
                  (QStringList{u"B 1"_s, u"Ω-Schicht, Тест"_s, u"unknown"_s, u"03.04.2020"_s}));
    }
}

// Date-styled numbers at the edges, with the values openpyxl reads from dates.xlsx: a time a hair
// before midnight is the next day, numbers past 31.12.9999 stay numbers.
TEST(ImportSources, DateStyledNumbersOutsideTheDatesStayNumbers)
{
    TBorlexImportHelper helper;
    helper.SetSelectedFile(Fixture(u"dates.xlsx"_s));
    helper.SetSelectedTable(u"Dates"_s);
    ASSERT_TRUE(helper.HasImportData());
    const TWClass_Table& table = *helper.ImportData();
    ASSERT_GE(table.RecordCount(), 2);
    EXPECT_EQ(Row(table, 0).value(0), u"16.03.2023"_s);
    EXPECT_EQ(Row(table, 1).value(0), u"x"_s);
    // The cells carry a date style, but their numbers lie far beyond 2958465, the serial of
    // 31.12.9999, so the column keeps the numeric type.
    EXPECT_EQ(table.TableStructure()->FieldDefs()->FieldDef(1)->Field_Type(), u"N"_s);
    EXPECT_DOUBLE_EQ(Row(table, 0).value(1).toDouble(), 1e300);
    EXPECT_DOUBLE_EQ(Row(table, 1).value(1).toDouble(), 2e300);
}

// The first days of the 1900 system, which counts a 29.02.1900: serials 1, 59, 60 and 61 as
// openpyxl's from_excel gives them.
TEST(ImportSources, TheFirstDaysOfThe1900SystemAreTheCalendarDays)
{
    TBorlexImportHelper helper;
    helper.SetSelectedFile(Fixture(u"dates.xlsx"_s));
    helper.SetSelectedTable(u"Dates"_s);
    ASSERT_TRUE(helper.HasImportData());
    const TWClass_Table& table = *helper.ImportData();
    // Counted from 30.12.1899, serial 61 is 01.03.1900 and 60 is 28.02.1900, but 59 would be
    // 27.02. and 1 would be 31.12.1899. Serials below 60 therefore need one day more, and 59 and
    // 60 fall on the same day.
    const QStringList expected{u"01.01.1900"_s, u"28.02.1900"_s, u"28.02.1900"_s, u"01.03.1900"_s};
    ASSERT_EQ(table.RecordCount(), expected.size());
    // Only the first ten characters, the date itself, are compared; a time behind it does not
    // matter.
    for (int32_t r = 0; r < table.RecordCount(); ++r)
        EXPECT_EQ(Row(table, r).value(2).left(10), expected.at(r)) << "serial row " << r;
}

// ---- dBase, shapefiles, Access

TEST(ImportSources, ADBaseTableIsNamedByItsFileAndKeepsItsRowsOnTheHeaderSwitch)
{
    TBorlexImportHelper helper;
    helper.SetSelectedFile(Fixture(u"wa.dbf"_s));
    EXPECT_EQ(helper.TableNames(), (QStringList{u"wa.dbf"_s}));
    helper.SetSelectedTable(u"wa.dbf"_s);
    ASSERT_TRUE(helper.HasImportData());
    EXPECT_EQ(FieldNames(*helper.ImportData()), CsvRows().first());
    ExpectRows(*helper.ImportData(), CsvRows().mid(1), 5);
    // A dBase file carries its field names itself, so the header switch has nothing to reread. The
    // same pointer afterwards shows that the table was kept and not built anew.
    TWClass_Table* before = helper.ImportData();
    helper.SetFirstLineHeader(false);
    EXPECT_EQ(helper.ImportData(), before);
    EXPECT_EQ(FieldNames(*helper.ImportData()), CsvRows().first());
}

// A typed date field gives the day as the other sources do; the dates are those of the CSV the
// table was made from (2024-03-05, 1999-12-31).
TEST(ImportSources, ADBaseDateFieldGivesTheDay)
{
    TBorlexImportHelper helper;
    helper.SetSelectedFile(Fixture(u"dated.dbf"_s));
    helper.SetSelectedTable(u"dated.dbf"_s);
    ASSERT_TRUE(helper.HasImportData());
    ASSERT_EQ(helper.ImportData()->RecordCount(), 2);
    // Day 5 and month 3 differ, so exchanging them would show as 03.05.2024.
    EXPECT_EQ(Row(*helper.ImportData(), 0), (QStringList{u"B 1"_s, u"05.03.2024"_s}));
    EXPECT_EQ(Row(*helper.ImportData(), 1), (QStringList{u"B 2"_s, u"31.12.1999"_s}));
}

// The expected centroids, one for each record and in the order of the shapes in the file.
struct TShapeCase
{
    const char16_t* FileName;
    QList<QPair<double, double>> Centroids;
};

TEST(ImportSources, ShapefilesGiveTheCentroidsOfTheirShapes)
{
    // Has to come before a shapefile is read; the other shapefile test in this namespace begins
    // with the same call.
    InstallGISFormatServices();
    const TShapeCase cases[] = {
        {u"points.shp", {{3, 4}, {7.5, -2.25}}},
        {u"square.shp", {{5, 5}}},
    };
    for (const TShapeCase& c : cases) {
        const QString file = Fixture(QString::fromUtf16(c.FileName));
        TBorlexImportHelper helper;
        helper.SetSelectedFile(file);
        EXPECT_EQ(helper.TableNames(), (QStringList{QString::fromUtf16(c.FileName)}));
        helper.SetSelectedTable(helper.TableNames().first());
        ASSERT_TRUE(helper.HasImportData());
        const TWClass_Table& table = *helper.ImportData();
        // The coordinates come first and the attributes after them, so the columns 0 and 1 below
        // are x and y.
        EXPECT_EQ(FieldNames(table).mid(0, 3), (QStringList{u"XCOORD"_s, u"YCOORD"_s, u"NAME"_s}));
        ASSERT_EQ(table.RecordCount(), c.Centroids.size());
        for (int32_t r = 0; r < table.RecordCount(); ++r) {
            // The coordinates travel through the table as text, so the comparison allows for the
            // conversion there and back.
            EXPECT_NEAR(Row(table, r).at(0).toDouble(), c.Centroids[r].first, 1e-9);
            EXPECT_NEAR(Row(table, r).at(1).toDouble(), c.Centroids[r].second, 1e-9);
        }
    }
    TBorlexImportHelper helper;
    // Selecting a missing shapefile still succeeds and lists its name; the error comes only when
    // the table is read. Were it raised here, it would escape RaisedBy.
    helper.SetSelectedFile(Fixture(u"missing.shp"_s));
    const TRaised raised = RaisedBy([&] { helper.SetSelectedTable(helper.TableNames().first()); });
    EXPECT_EQ(raised.Number, 3692);
    EXPECT_TRUE(raised.Text.contains(u"missing.shp"_s));
    EXPECT_FALSE(helper.HasImportData());
}

TEST(ImportSources, AccessTablesAreReadThroughODBC)
{
    // No Access file may be written here: the same ODBC path reads an SQLite file through the
    // SQLite ODBC driver.
    TBorlexImportHelper helper;
    // Set before the file is chosen, because selecting an mdb file already connects in order to
    // list its tables.
    helper.SetAccessODBCConnection(u"DRIVER={SQLite3};Database=%1"_s);
    QTemporaryDir dir;
    const QString file = dir.filePath(u"wa.mdb"_s);
    // The kind follows from the extension, so the SQLite file is copied under an mdb name to take
    // the ODBC path.
    ASSERT_TRUE(QFile::copy(Fixture(u"wa_odbc.sqlite"_s), file));
    helper.SetSelectedFile(file);
    EXPECT_EQ(helper.SelectedFileType(), wift_mdb);
    EXPECT_TRUE(helper.TableNames().contains(u"wa"_s));
    EXPECT_TRUE(helper.TableNames().contains(u"other"_s));
    helper.SetSelectedTable(u"wa"_s);
    ASSERT_TRUE(helper.HasImportData());
    EXPECT_EQ(FieldNames(*helper.ImportData()), CsvRows().first());
    ExpectRows(*helper.ImportData(), CsvRows().mid(1), 5);
    // A table the file does not list is not read.
    const TRaised raised = RaisedBy([&] { helper.SetSelectedTable(u"wa; DROP TABLE wa"_s); });
    EXPECT_EQ(raised.Number, 11654);
    // The failed choice also discards the table read before, so rows of wa cannot be mistaken for
    // those of the refused name.
    EXPECT_FALSE(helper.HasImportData());
}

TEST(ImportSources, ATextFileNamedMdbGivesTheConnectionError)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"x.mdb"_s);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("MESPOINT;Level\r\nB 1;1\r\n");
    out.close();
    TBorlexImportHelper helper;
    // Here the error comes from SetSelectedFile itself, since listing the tables needs a
    // connection. The test asks only for some number and some text, not for particular ones.
    const TRaised raised = RaisedBy([&] { helper.SetSelectedFile(file); });
    EXPECT_NE(raised.Number, 0) << raised.Text.toStdString();
    EXPECT_FALSE(raised.Text.isEmpty());
    // A file that cannot be opened does not stay selected: the kind falls back to none.
    EXPECT_EQ(helper.SelectedFileType(), wift_noselected);
    EXPECT_FALSE(helper.HasImportData());
}

// ---- Limits and hostile files

// The peak resident memory of this process in kB, after resetting it to the current size.
qint64 PeakResidentKB()
{
    // Gives -1 when the status file or its line is not there; two such readings differ by 0.
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The line reads like "VmHWM:   12345 kB": cutting six characters removes the label,
        // trimming the blanks, and the first word is the number.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Writing 5 to clear_refs makes Linux set the peak back to the current resident size. Without it a
// high peak left by an earlier test would hide any growth.
void ResetPeakResident()
{
    QFile clear(u"/proc/self/clear_refs"_s);
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Says is a fragment that the error text must contain, so that a file is refused for its own
// reason and not for some other one.
struct THostileCase
{
    const char16_t* FileName;
    uint16_t Number;
    const char16_t* Says;
};

TEST(ImportSources, HostileWorkbooksAreRefusedBeforeTheyTakeMemory)
{
    TImportSourceLimits limits = ImportSourceLimits();
    // One MiB, so that small fixtures already exceed the limit. The other limits keep their
    // current values.
    limits.MaxPartBytes = 1024 * 1024;
    const TImportSourceLimits previous = SetImportSourceLimits(limits);
    // In these cases 11653 goes with content that is too large and 11654 with content that is
    // malformed or not allowed.
    const THostileCase cases[] = {
        {u"last_cell.xlsx", 11653, u"too large"},
        {u"last_cell_no_dimension.xlsx", 11653, u"too large"},
        {u"inflating.xlsx", 11653, u"sheet1.xml"},
        {u"shared_string_index.xlsx", 11654, u"shared string 99"},
        // One long shared string in thousands of cells: the cell texts, not the file, are too large.
        {u"shared_string_expansion.xlsx", 11653, u"bytes of text"},
        {u"relationship_escape.xlsx", 11654, u"../../x"},
        {u"document_type.xlsx", 11654, u"document type"},
        {u"not_a_zip.xlsx", 11654, u"no ZIP"},
        {u"not_a_workbook.xls", 11654, u"freexl"},
    };
    for (const THostileCase& c : cases) {
        const QString name = QString::fromUtf16(c.FileName);
        SCOPED_TRACE(name.toStdString());
        ResetPeakResident();
        const qint64 before = PeakResidentKB();
        TBorlexImportHelper helper;
        // Both steps are wrapped, as a file may be refused on selection or on reading; a raise in
        // the first skips the second.
        const TRaised raised = RaisedBy([&] {
            helper.SetSelectedFile(Fixture(u"hostile/"_s + name));
            helper.SetSelectedTable(u"Data"_s);
        });
        EXPECT_EQ(raised.Number, c.Number) << raised.Text.toStdString();
        EXPECT_TRUE(raised.Text.contains(QString::fromUtf16(c.Says))) << raised.Text.toStdString();
        EXPECT_FALSE(helper.HasImportData());
        // At most 100 MiB of growth, in kB as the status file counts.
        EXPECT_LT(PeakResidentKB() - before, 100 * 1024);
    }
    // The limits hold for the whole process and would otherwise reach the tests that follow. The
    // checks in the loop are EXPECT and do not return early, so a failed one still gets here.
    SetImportSourceLimits(previous);
}

// A table of more cells than the import takes is refused on its rows and columns, before its rows
// are read into memory.
TEST(ImportSources, AnAccessTableOfTooManyCellsIsRefusedBeforeItsRowsAreRead)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"wide.mdb"_s);
    // 100 text columns and 20000 rows, 2000000 cells in all. The rows come from a generator, so
    // Python does not hold them all at once.
    const TOutsideToolRun made = RunSystemPython(
        u"import sqlite3, sys\n"
        u"db = sqlite3.connect(sys.argv[1])\n"
        u"db.execute('CREATE TABLE wide (%s)' % ','.join('c%d TEXT' % i for i in range(100)))\n"
        u"db.executemany('INSERT INTO wide VALUES (%s)' % ','.join('?' * 100),\n"
        u"               (['value %06d of a wide table' % r] * 100 for r in range(20000)))\n"
        u"db.commit()\n"_s,
        {file});
    ASSERT_TRUE(OutsideToolSucceeded(made));
    TImportSourceLimits limits = ImportSourceLimits();
    // One cell fewer than the table has, so the refusal shows that the limit is exact.
    limits.MaxCells = 20000 * 100 - 1;
    const TImportSourceLimits previous = SetImportSourceLimits(limits);
    TBorlexImportHelper helper;
    helper.SetAccessODBCConnection(u"DRIVER={SQLite3};Database=%1"_s);
    helper.SetSelectedFile(file);
    // Measured from here, so that connecting and listing the tables do not count as growth.
    ResetPeakResident();
    const qint64 before = PeakResidentKB();
    const TRaised raised = RaisedBy([&] { helper.SetSelectedTable(u"wide"_s); });
    const qint64 grown = PeakResidentKB() - before;
    SetImportSourceLimits(previous);
    EXPECT_EQ(raised.Number, 11653) << raised.Text.toStdString();
    EXPECT_TRUE(raised.Text.contains(u"20000 x 100 cells"_s)) << raised.Text.toStdString();
    EXPECT_FALSE(helper.HasImportData());
    // Each value has 28 characters, so the texts alone are 56000000 bytes, more than these 50 MiB:
    // reading the rows into memory would break the bound.
    EXPECT_LT(grown, 50 * 1024);
}

// points.shp holds 2 shapes of one attribute: with XCOORD and YCOORD a table of 2 x 3 cells.
TEST(ImportSources, AShapefileOfTooManyCellsIsRefusedBeforeItsShapesAreRead)
{
    InstallGISFormatServices();
    TImportSourceLimits limits = ImportSourceLimits();
    // One below the 2 x 3 = 6 cells of the file.
    limits.MaxCells = 5;
    const TImportSourceLimits previous = SetImportSourceLimits(limits);
    TBorlexImportHelper helper;
    helper.SetSelectedFile(Fixture(u"points.shp"_s));
    const TRaised raised = RaisedBy([&] { helper.SetSelectedTable(helper.TableNames().first()); });
    // Exactly six cells are allowed now, and the same helper tries again: the limit itself still
    // passes, and a refusal leaves the selected file and its table name usable.
    limits.MaxCells = 6;
    SetImportSourceLimits(limits);
    const TRaised atTheLimit = RaisedBy([&] { helper.SetSelectedTable(helper.TableNames().first()); });
    SetImportSourceLimits(previous);
    EXPECT_EQ(raised.Number, 11653) << raised.Text.toStdString();
    EXPECT_TRUE(raised.Text.contains(u"points.shp"_s)) << raised.Text.toStdString();
    EXPECT_TRUE(raised.Text.contains(u"2 x 3 cells"_s)) << raised.Text.toStdString();
    EXPECT_EQ(atTheLimit.Number, 0) << atTheLimit.Text.toStdString();
    ASSERT_TRUE(helper.HasImportData());
    EXPECT_EQ(helper.ImportData()->RecordCount(), 2);
}

TEST(ImportSources, ATextLineOfTooManySeparatorsIsRefused)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"wide.csv"_s);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // 100000 separators stand for 100001 fields.
    out.write("A;B\r\n" + QByteArray(100000, ';') + "\r\n");
    out.close();
    TBorlexImportHelper helper;
    helper.SetSelectedFile(file);
    const TRaised raised = RaisedBy([&] { helper.SetSelectedTable(u";"_s); });
    EXPECT_EQ(raised.Number, 11653);
    EXPECT_TRUE(raised.Text.contains(u"wide.csv"_s)) << raised.Text.toStdString();
    // The message names 16385 columns, one past 16384, and not 100001: splitting ends at the first
    // column too many.
    EXPECT_TRUE(raised.Text.contains(u"16385 columns"_s)) << raised.Text.toStdString();
    EXPECT_FALSE(helper.HasImportData());
    // A file beyond the size limit is refused before it is read.
    TImportSourceLimits limits = ImportSourceLimits();
    // The file has 5 + 100000 + 2 = 100007 bytes, far above this limit.
    limits.MaxTextFileBytes = 1000;
    const TImportSourceLimits previous = SetImportSourceLimits(limits);
    const TRaised large = RaisedBy([&] { helper.SetSelectedTable(u";"_s); });
    SetImportSourceLimits(previous);
    EXPECT_EQ(large.Number, 11653);
    // Both refusals carry 11653, so the word "bytes" tells the size limit from the column limit.
    EXPECT_TRUE(large.Text.contains(u"bytes"_s)) << large.Text.toStdString();
}

// The layout of the rows, applied one after the other to the rows as read (the files written by
// make_formats.py): each layout starts again from the rows as read, so "by row" after "by column"
// gives them back.
TEST(ImportSources, TheImportFormatReshapesTheRowsAsRead)
{
    // One layout step: the file and separator to read, the format to apply, and the fields, first
    // record and record count expected after it.
    struct TCase
    {
        const char* File;
        QString Separator;
        TGMesImportFormat Format;
        QStringList Fields;
        QStringList FirstRow;
        int32_t Records;
    };
    const QStringList longFields{u"SMPNAME"_s, u"SMPDATE"_s, u"Parameter"_s, u"Value"_s};
    // The order matters, as the cases share one helper. Four rows of one value each become two
    // records with the columns CA and PH, then four rows again; L1 of 20.05.2024 has PH 7,1 and CA
    // 12,5, which end up side by side.
    const TCase cases[] = {
        {"long_values.csv", u";"_s, gmipfo_sdm, longFields, {u"L1"_s, u"20.05.2024"_s, u"PH"_s, u"7,1"_s}, 4},
        {"long_values.csv", u";"_s, gmipfo_ldm, {u"SMPNAME"_s, u"SMPDATE"_s, u"CA"_s, u"PH"_s},
         {u"L1"_s, u"20.05.2024"_s, u"12,5"_s, u"7,1"_s}, 2},
        {"long_values.csv", u";"_s, gmipfo_sdm, longFields, {u"L1"_s, u"20.05.2024"_s, u"PH"_s, u"7,1"_s}, 4},
        {"device_export.txt", u"\\"_s, gmipfo_octoware,
         {u"ID"_s, LocalizedString(6211), u"SMPNAME"_s, u"SMPDATE"_s, u"SMPTIME"_s, u"CA"_s, u"PH"_s},
         {u"1001"_s, u"B 1"_s, u"O1"_s, u"22.05.2024"_s, u"10:30"_s, u"11"_s, u"6,9"_s}, 2},
    };
    auto settings = TW_Borlex::CreateRoot<TWClass_GMesImportDataSource>();
    TWClass_GMesImportDataSourceLDM& ldm = *settings->OptionsLDM();
    // The group fields, one to a line, say which rows belong to one record; the parameter field
    // supplies the new column names and the value field what goes into them.
    ldm.GroupFields()->SetText(u"SMPNAME\r\nSMPDATE"_s);
    ldm.SetParameterField(u"Parameter"_s);
    ldm.SetValueField(u"Value"_s);
    TBorlexImportHelper helper;
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.File) + " format " + std::to_string(int(c.Format)));
        // The file is read only when it changes. The first three cases thus reshape rows read
        // once, which would fail if a layout worked on the result of the one before.
        if (helper.SelectedFile() != Fixture(QString::fromLatin1(c.File))) {
            helper.SetSelectedFile(Fixture(QString::fromLatin1(c.File)));
            helper.SetSelectedTable(c.Separator);
        }
        settings->SetImportFormat(c.Format);
        helper.ApplyImportFormat(settings.get());
        ASSERT_TRUE(helper.HasImportData());
        EXPECT_EQ(FieldNames(*helper.ImportData()), c.Fields);
        EXPECT_EQ(helper.ImportData()->RecordCount(), c.Records);
        EXPECT_EQ(Row(*helper.ImportData(), 0), c.FirstRow);
    }
    // Without settings nothing changes.
    helper.ApplyImportFormat(nullptr);
    EXPECT_EQ(helper.ImportData()->RecordCount(), 2);
}

} // namespace ImportSourcesTest

namespace ImportSourcesTest {

// The hostile and the ordinary files of the corpus, each read as its kind and as every other
// kind: a refusal is an answer, nothing else may happen.
TEST(ImportSourceFuzzCorpus, EveryFileReadsOrIsRefusedAsEveryKind)
{
    // The lower bound of 12 keeps a run that finds no corpus files from passing with nothing
    // checked. It is asked of each of the four checks separately.
    EXPECT_GE(RunFuzzCorpus(u"import_source_corpus"_s, CheckImportSourceInput), 12);
    EXPECT_GE(RunFuzzCorpus(u"import_source_corpus"_s, CheckImportXlsxInput), 12);
    EXPECT_GE(RunFuzzCorpus(u"import_source_corpus"_s, CheckImportXlsInput), 12);
    EXPECT_GE(RunFuzzCorpus(u"import_source_corpus"_s, CheckImportTextInput), 12);
}

} // namespace ImportSourcesTest
