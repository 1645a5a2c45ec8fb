/*
 * Checks how a table is turned into other forms and back: delimited text, a matrix file, a pivot
 * with one column per parameter, and a comparison of identifiers between two tables. Most tests
 * fill a source table through MakeTable, convert it, and flatten the result into string lists, so
 * that names and rows are compared in one step. Text is read both from a list of lines and from a
 * file, since line breaks reach the reader differently on the two paths. An empty table serves as
 * the reading target, because reading creates the columns itself.
 */
#include "BorlexTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_CopyGUIDsDiff.h"
#include "schema/objecttypes/TW_CopyGUIDsDiffs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableConversionHooks.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TableConversionTest {

// The fields come first because the values of a row are addressed by field position. No names give
// a table without columns, and a row without texts still appends a record, which the test of a
// table without columns relies on.
std::unique_ptr<TWClass_Table> MakeTable(const QStringList& fieldNames, const QList<QStringList>& rows = {})
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    for (const QString& name : fieldNames)
        table->TableStructure()->FieldDefs()->AddTextFieldDef(name, 250, QString());
    for (const QStringList& row : rows) {
        TWClass_Record* record = table->AppendRecord();
        for (qsizetype i = 0; i < row.size(); ++i)
            record->SetValue(i, row.at(i));
    }
    return table;
}

QStringList FieldNames(const TWClass_Table& table)
{
    QStringList names;
    for (qsizetype i = 0; i < table.TableStructure()->FieldDefs()->Count(); ++i)
        names.append(table.TableStructure()->FieldDefs()->GetFieldName(i));
    return names;
}

// Walks the field definitions and not the stored values, so a row with gaps still gives one text
// per column. A null QString equals an empty one here, so the comparison does not tell a missing
// value from an empty one.
QStringList Row(const TWClass_Table& table, int32_t index)
{
    QStringList values;
    for (qsizetype i = 0; i < table.TableStructure()->FieldDefs()->Count(); ++i)
        values.append(table.GetRecord(index)->GetValue(i));
    return values;
}

// The header names two columns but the data line has three values. The extra value is kept, and
// its column is named by its position counted from 1, hence "Col 3".
TEST(TableConversion, ReadFromASCIINamesMissingHeaderColumns)
{
    auto table = MakeTable({});
    table->ReadFromASCII(QStringList{u"A;B"_s, u"1;2;3"_s}, u';', true);
    EXPECT_EQ(FieldNames(*table), (QStringList{u"A"_s, u"B"_s, u"Col 3"_s}));
    ASSERT_EQ(table->RecordCount(), 1);
    EXPECT_EQ(Row(*table, 0), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
}

// A line far above the caps is refused, and the refusal counts only one part past the cap: the
// rest of the line is never split into parts.
TEST(TableConversion, AnOverlongLineIsRefusedAtTheCap)
{
    struct TCase
    {
        QStringList Lines;
        qsizetype MaxColumns;
        qint64 MaxCells;
        const char16_t* What;
    };
    // A million delimiters stand for 1,000,001 empty parts, far beyond either limit below.
    const QString overlong = QString(1'000'000, u';');
    // In the first case the fifth part exceeds the limit of 4 columns. In the second the first
    // line uses 6 of the 10 cells, so the overlong line is stopped at its fifth part, 6 + 5 = 11,
    // long before its limit of 100 columns matters.
    const TCase cases[] = {
        {{overlong}, 4, 1000, u"(5 columns)"},
        {{u"1;2;3;4;5;6"_s, overlong}, 100, 10, u"(11 cells)"},
    };
    for (const TCase& c : cases) {
        auto table = MakeTable({});
        TTableTextReadLimits limits;
        limits.MaxColumns = c.MaxColumns;
        limits.MaxCells = c.MaxCells;
        try {
            table->ReadFromASCII(c.Lines, u';', false, limits);
            ADD_FAILURE() << "an overlong line was read";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), 11653);
            EXPECT_TRUE(e.Message().contains(QString::fromUtf16(c.What))) << e.Message().toStdString();
        }
        // In the second case the first line was within both limits, yet it leaves no record
        // either: a refused text adds nothing to the table.
        EXPECT_EQ(table->RecordCount(), 0);
    }
}

struct TExportCase
{
    const char16_t* Value;
    char16_t Delimiter;
    bool ForSpreadsheet;
    const char16_t* Written;
};

class TableConversionExport : public ::testing::TestWithParam<TExportCase>
{
};

// One field, one row and no header, so the export has to be exactly one line and that line is the
// written cell.
TEST_P(TableConversionExport, WritesCell)
{
    const TExportCase& c = GetParam();
    auto table = MakeTable({u"V"_s}, {{QString::fromUtf16(c.Value)}});
    QStringList lines;
    table->CreateASCII(lines, QChar(c.Delimiter), TWClass_Table::meh_None, QString(), c.ForSpreadsheet);
    EXPECT_EQ(lines, QStringList{QString::fromUtf16(c.Written)});
}

// With a semicolon 2.5 is written with a decimal comma, while with a comma as delimiter it keeps
// its point. Quotes enclose a value that holds the delimiter, and quotes inside it are doubled.
// For a spreadsheet a leading = or @ gets an apostrophe in front, but -1.5 is a number and stays
// as it is; without that flag =SUM(A1) is written unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cells, TableConversionExport,
    ::testing::Values(TExportCase{u"2.5", u';', false, u"2,5"}, TExportCase{u"5", u';', false, u"5"},
                      TExportCase{u"0.0", u';', false, u"0.0"}, TExportCase{u"2.5", u',', false, u"2.5"},
                      TExportCase{u"a;b", u';', false, u"\"a;b\""},
                      TExportCase{u"say \"hi\"", u';', false, u"\"say \"\"hi\"\"\""},
                      TExportCase{u"=SUM(A1)", u';', true, u"'=SUM(A1)"},
                      TExportCase{u"@cmd", u',', true, u"'@cmd"}, TExportCase{u"-1.5", u',', true, u"-1.5"},
                      TExportCase{u"=SUM(A1)", u';', false, u"=SUM(A1)"},
                      // Blanks at either end would be trimmed, an empty value between blanks merged, and the
                      // line of a single empty value read as no value.
                      TExportCase{u" a", u',', false, u"\" a\""},
                      TExportCase{u"a\t", u',', false, u"\"a\t\""}, TExportCase{u" ", u';', false, u"\" \""},
                      TExportCase{u"", u' ', false, u"\"\""}, TExportCase{u"", u',', false, u"\"\""},
                      TExportCase{u"a b", u',', false, u"a b"}, TExportCase{u"\n", u',', false, u"\"\n\""}));

TEST(TableConversion, QuotedValuesRoundTripThroughAFile)
{
    // The memo holds the delimiter, a CR LF and quotes at once, so it survives only if writer and
    // reader agree on quoting.
    const QString memo = u"first; part\r\nsecond \"line\""_s;
    auto table = MakeTable({u"ID"_s, u"MEMO"_s}, {{u"x"_s, memo}, {u"y"_s, u"plain"_s}});
    QStringList lines;
    table->CreateASCII(lines, u';', TWClass_Table::meh_Shortname, QString());

    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"t.csv"_s);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join(u"\r\n"_s).toUtf8());
    // Closing flushes the buffered text to disk; the reader opens the file by its name and would
    // otherwise find it incomplete.
    file.close();

    // Both paths must give back the CR LF inside the memo unchanged. In the list that break lies
    // within a single entry, so it is not one of the joints between entries.
    for (const bool fromFile : {false, true}) {
        auto read = MakeTable({});
        if (fromFile)
            read->ReadFromASCII(fileName, u';', true);
        else
            read->ReadFromASCII(lines, u';', true);
        EXPECT_EQ(FieldNames(*read), (QStringList{u"ID"_s, u"MEMO"_s}));
        ASSERT_EQ(read->RecordCount(), 2);
        EXPECT_EQ(Row(*read, 0), (QStringList{u"x"_s, memo}));
        EXPECT_EQ(Row(*read, 1), (QStringList{u"y"_s, u"plain"_s}));
    }
}

// Written as SaveToSimpleCSV writes: every line ended by CR LF.
QString SaveLines(const QTemporaryDir& dir, const QStringList& lines)
{
    // The name is the same on each call, so a later call overwrites the earlier export. The file
    // is closed when the local QFile goes out of scope, which is before the caller reads it.
    const QString fileName = dir.filePath(u"export.txt"_s);
    QFile file(fileName);
    // An ASSERT would not compile here, since it returns without a value and this function returns
    // a string.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    for (const QString& line : lines)
        file.write((line + u"\r\n"_s).toUtf8());
    return fileName;
}

QList<QStringList> Rows(const TWClass_Table& table)
{
    QList<QStringList> rows;
    for (int32_t r = 0; r < table.RecordCount(); ++r)
        rows.append(Row(table, r));
    return rows;
}

TEST(TableConversion, ExportedValuesReadBackAsTheyWere)
{
    // Values of a line break only, of blanks at either end or only, quotes and delimiters.
    const QList<QStringList> rows{
        {u"\n"_s, u" lead"_s, u"trail "_s, u" "_s},
        {QString(), u"\r\n"_s, u"\r"_s, u"\t tab \t"_s},
        {u"say \"hi\""_s, u"\""_s, u"a,b;c|d e\\f"_s, QString()},
        {u"two  blanks"_s, u"  "_s, QString(), u"end"_s},
    };
    QTemporaryDir dir;
    // Blank, tab and backslash also occur inside the values, so each of them is once an ordinary
    // character and once the separator. None of the values is a number, so no decimal sign is
    // changed on the way.
    for (const QChar delimiter : {u',', u'\t', u' ', u'|', u'\\'}) {
        SCOPED_TRACE(std::string(1, char(delimiter.unicode())));
        auto table = MakeTable({u"A"_s, u"B"_s, u"C"_s, u"D"_s}, rows);
        QStringList lines;
        table->CreateASCII(lines, delimiter, TWClass_Table::meh_Shortname, QString());
        for (const bool fromFile : {false, true}) {
            auto read = MakeTable({});
            if (fromFile)
                read->ReadFromASCII(SaveLines(dir, lines), delimiter, true);
            else
                read->ReadFromASCII(lines, delimiter, true);
            EXPECT_EQ(FieldNames(*read), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
            EXPECT_EQ(Rows(*read), rows);
        }
    }
}

TEST(TableConversion, ATableWithoutColumnsKeepsItsRecordAndEmptyColumnsStay)
{
    QTemporaryDir dir;
    for (const auto header : {TWClass_Table::meh_None, TWClass_Table::meh_Shortname}) {
        // The inner braces are one row without values: the table has a record but no column.
        auto table = MakeTable({}, {{}});
        ASSERT_EQ(table->RecordCount(), 1);
        QStringList lines;
        table->CreateASCII(lines, u',', header, QString());
        const bool hasHeader = header != TWClass_Table::meh_None;
        // The header of a table without columns still takes a line of its own, so the reader, told
        // to expect a header, does not use up the record's line for it.
        EXPECT_EQ(lines.size(), hasHeader ? 2 : 1);
        auto read = MakeTable({});
        read->ReadFromASCII(SaveLines(dir, lines), u',', hasHeader);
        EXPECT_EQ(read->RecordCount(), 1) << int(header);
        EXPECT_EQ(read->TableStructure()->FieldDefs()->Count(), 0);
    }
    // One column of empty values keeps its column.
    auto table = MakeTable({u"A"_s}, {{QString()}, {QString()}});
    QStringList lines;
    table->CreateASCII(lines, u',', TWClass_Table::meh_None, QString());
    auto read = MakeTable({});
    // A lone empty value is written as a pair of quotes, which tells these two rows from rows
    // without a value.
    read->ReadFromASCII(SaveLines(dir, lines), u',', false);
    EXPECT_EQ(read->TableStructure()->FieldDefs()->Count(), 1);
    EXPECT_EQ(Rows(*read), (QList<QStringList>{{QString()}, {QString()}}));
}

// A quote opened and never closed takes the rest of the file into its value, which is read in one
// pass however many lines follow.
TEST(TableConversion, AQuoteNeverClosedTakesTheRestOfTheFile)
{
    constexpr int Lines = 20000;
    // The same content is built in three forms side by side: the text of the file, the list of
    // lines, and the value expected in the second column.
    QString text = u"a,\"b\r\n"_s;
    QStringList lines{u"a,\"b"_s};
    QString rest = u"b"_s;
    for (int i = 0; i < Lines; ++i) {
        // The quotes in each line are doubled, so they count as characters of the open value and
        // do not end it. The commas therefore separate nothing either.
        const QString line = u"line %1,\"\"x\"\",y"_s.arg(i);
        text += line + u"\r\n"_s;
        lines.append(line);
        rest += u"\r\n"_s + line;
    }
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"open.csv"_s);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();

    for (const bool fromFile : {true, false}) {
        auto read = MakeTable({});
        if (fromFile)
            read->ReadFromASCII(fileName, u',', false);
        else
            read->ReadFromASCII(lines, u',', false);
        // All 20,001 lines end up in one record of two columns: the a before the first comma, and
        // everything after the opening quote.
        ASSERT_EQ(read->RecordCount(), 1);
        EXPECT_EQ(FieldNames(*read), (QStringList{u"Col 1"_s, u"Col 2"_s}));
        // The file's last line break lies inside the quotes too; lines handed over one by one are
        // joined at LF.
        QString expected = fromFile ? rest + u"\r\n"_s : QString(rest).replace(u"\r\n"_s, u"\n"_s);
        // Doubled quotes inside read as one.
        expected.replace(u"\"\""_s, u"\""_s);
        EXPECT_EQ(Row(*read, 0), (QStringList{u"a"_s, expected}));
    }
}

TEST(TableConversion, MaximaMatrixTakesNumbersOnly)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"m.mac"_s);
    MakeTable({u"A"_s, u"B"_s}, {{u"1"_s, u"2"_s}, {u"3"_s, u"4"_s}})->SaveMaximaMatrix(fileName);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each row becomes a bracketed list, rows are separated by a comma and CR LF, and nothing
    // follows the closing semicolon.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), u"M : matrix(\r\n[1,2],\r\n[3,4]\r\n);"_s);

    try {
        // The values go into the matrix without quotes, so a text would be read there as an
        // expression. It is refused with an error instead.
        MakeTable({u"A"_s}, {{u"system(\"rm\")"_s}})->SaveMaximaMatrix(fileName);
        FAIL() << "a text was written into the matrix";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 7038);
    }
}

TEST(TableConversion, TransformLDMTablePivotsParameters)
{
    auto source =
        MakeTable({u"SMPID"_s, u"PARAM"_s, u"VALUE"_s},
                  {{u"S1"_s, u"pH"_s, u"7"_s}, {u"S1"_s, u"Cl"_s, u"12"_s}, {u"S2"_s, u"pH"_s, u"6.5"_s}});
    // The target starts with a column and a row of its own to show that the pivot replaces both.
    auto table = MakeTable({u"OLD"_s}, {{u"x"_s}});
    const TTableLDMTransformOptions options{{u"SMPID"_s}, u"PARAM"_s, u"VALUE"_s};
    ASSERT_TRUE(table->TransformLDMTable(*source, options));
    // The parameter columns follow the key column in sorted order: Cl stands before pH although pH
    // comes first in the source. S2 has no Cl row, so that cell stays empty.
    EXPECT_EQ(FieldNames(*table), (QStringList{u"SMPID"_s, u"Cl"_s, u"pH"_s}));
    ASSERT_EQ(table->RecordCount(), 2);
    EXPECT_EQ(Row(*table, 0), (QStringList{u"S1"_s, u"12"_s, u"7"_s}));
    EXPECT_EQ(Row(*table, 1), (QStringList{u"S2"_s, QString(), u"6.5"_s}));

    // An unknown key field is reported by the return value, not by an exception, and the two rows
    // of the previous pivot are gone afterwards.
    const TTableLDMTransformOptions missing{{u"NOPE"_s}, u"PARAM"_s, u"VALUE"_s};
    EXPECT_FALSE(table->TransformLDMTable(*source, missing));
    EXPECT_EQ(table->RecordCount(), 0);
}

TEST(TableConversion, BorlexGUIDSOKReportsSharedIds)
{
    const QStringList fields{u"LONGNAME"_s, u"BORLEXGUID"_s};
    auto destination = MakeTable(fields, {{u"Well 1"_s, u"{A}"_s}, {u"Well 2"_s, u"{B}"_s}});
    auto disjoint = MakeTable(fields, {{u"Other"_s, u"{C}"_s}});
    auto sharing = MakeTable(fields, {{u"Source 2"_s, u"{B}"_s}, {u"Other"_s, u"{C}"_s}});
    auto diffs = TW_Borlex::CreateRoot<TWClass_CopyGUIDsDiffs>();

    // Tables without a common identifier pass, and no entry is added to the list.
    EXPECT_TRUE(destination->BorlexGUIDSOK(*disjoint, diffs.get()));
    EXPECT_EQ(diffs->Count(), 0);

    // {B} occurs in both tables, so the check fails with one entry. It carries the name from each
    // side, Well 2 and Source 2, since the same identifier may stand under different names; {C}
    // exists in the source only and is not reported.
    EXPECT_FALSE(destination->BorlexGUIDSOK(*sharing, diffs.get()));
    ASSERT_EQ(diffs->Count(), 1);
    const TWClass_CopyGUIDsDiff* diff = diffs->Diff(0);
    EXPECT_EQ(diff->GUID(), u"{B}"_s);
    EXPECT_EQ(diff->DestName(), u"Well 2"_s);
    EXPECT_EQ(diff->SourceName(), u"Source 2"_s);
    EXPECT_EQ(diff->TypeObject(), 1);
}

} // namespace TableConversionTest
