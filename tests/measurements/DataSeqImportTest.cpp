/*
 * Imports data sequences from column text, CSV, UNIPLOT and ROST files into a sounding and
 * compares the stored points. A typical test sets up the fixture's filter, writes a file into its
 * temporary folder, calls ImportError and reads the result through Points. The sounding keeps what
 * earlier imports stored, so the order of imports within a test matters and an existing name can
 * make the next one fail. For several refused files the tests check both the error number and that
 * no sequence was registered.
 */
#include "DataSeqImportFuzzCheck.h"
#include "FuzzCheckSupport.h"
#include "ObjectTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurementdata/TDataSeqImport.h"
#include "measurements/TW_DataSeqImportFilter.h"
#include "measurements/TW_DataSeqImportSerie.h"
#include "measurements/TW_DataSeqImportSeries.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DataSeqImportTest {

// The members are public because RostFiles, a free function, writes into the folder of the fixture
// it is given. Sounding and Filter are new for each test; a test that needs an empty sounding in
// between replaces the pointer.
class DataSeqImport : public ::testing::Test
{
public:
    QTemporaryDir Dir;
    std::unique_ptr<TWClass_BorlexObject> Sounding = TestSounding();
    std::unique_ptr<TWClass_DataSeqImportFilter> Filter =
        TW_Borlex::CreateRoot<TWClass_DataSeqImportFilter>();

    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        // The extension in the name matters, since a csv file is split differently from other
        // text. QFile closes the file when the function returns, so the bytes are written before
        // an import opens it.
        const QString path = Dir.path() + u'/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A filter of depth in column 1 and the named series from column 2 on, two decimals.
    void ColumnFilter(const QStringList& names, const QString& decimal = u"."_s)
    {
        Filter->SetDescriptor(u"SONDUSER"_s);
        // The depth column is counted from 1.
        Filter->SetDepthColumn(1);
        // This is the first value column and not a line: files whose first line already holds data
        // are read from that line on.
        Filter->SetDataStart(2);
        Filter->SetDecimalDelimiter(decimal);
        // The count comes before names and decimals, because a position without a series takes
        // neither.
        Filter->SetSeriesCount(names.size());
        for (qsizetype i = 0; i < names.size(); ++i) {
            Filter->SetSeriesName(i, names[i]);
            Filter->SetSeriesDecimals(i, 2);
        }
    }

    // "depth|value" per record of the sequence.
    QStringList Points(const QString& name) const
    {
        QStringList points;
        // Field 3 is the depth and field 4 the value, both compared as stored text, so the number
        // of decimals counts. A gap shows as an empty value, as in "0.1100|". An unknown name
        // gives an empty list, just like a sequence without records.
        const TWClass_Table* table = Sounding->DATASEQ_FindTableByName(name);
        for (int32_t i = 0; table && i < table->RecordCount(); ++i)
            points.append(table->GetRecord(i)->GetValue(3) + u'|' + table->GetRecord(i)->GetValue(4));
        return points;
    }

    // The import's error number and lines; 0 when it worked.
    int ImportError(QStringList* lines = nullptr)
    {
        // Only EBorlexError is turned into a number; any other exception goes on to the test
        // framework. The lines are written on failure only, so a list that is passed in keeps its
        // old content when the import works.
        try {
            TDataSeqImport::DATASEQ_Import(*Sounding, *Filter);
        } catch (const EBorlexError& error) {
            if (lines)
                *lines = error.Errors();
            return error.WDError();
        }
        return 0;
    }
};

QByteArray UniplotFile(const QStringList& parameters, const QList<QByteArray>& dataLines)
{
    QByteArray text =
        "UNIPLOT export\r\nTest Name: T1\r\nTABLE DESCRIPTION\r\nCOLUMN ID : NAME\r\nREC : rec\r\n"
        "DEPTH : depth\r\nTIME : time\r\n";
    // Parameters get the ids P1, P2 and so on by position, behind the three fixed columns REC,
    // DEPTH and TIME.
    for (qsizetype i = 0; i < parameters.size(); ++i)
        text += "P" + QByteArray::number(i + 1) + " : " + parameters[i].toLatin1() + "\r\n";
    text += "DATA TABLE\r\n  REC    DEPTH      TIME\r\n";
    // An empty entry among the data lines gives the blank line that separates two blocks.
    for (const QByteArray& line : dataLines)
        text += line + "\r\n";
    return text;
}

// A data line: record number (5), depth (9), time (10), then 11 characters per value.
QByteArray UniplotLine(int record, const QString& depth, const QStringList& values)
{
    // The first value column starts after 5 + 9 + 10 = 24 characters. An empty value still fills
    // its 11 blanks, but a text longer than its column is not cut by rightJustified and would
    // shift everything behind it.
    QString line = QString::number(record).rightJustified(5) + depth.rightJustified(9) + u"      0.00"_s;
    for (const QString& value : values)
        line += value.rightJustified(11);
    return line.toLatin1();
}

} // namespace DataSeqImportTest

using namespace DataSeqImportTest;

TEST_F(DataSeqImport, ANonNumberLeavesAGapBelowThePreviousPoint)
{
    ColumnFilter({u"qc"_s, u"fs"_s});
    Filter->ImportFileName =
        WriteFile(u"cpt.txt"_s, "0.10 1.5 10\r\n0.20 - 11\r\n0.20 2 11\r\n\r\n0.30 2.25 12\r\n");
    ASSERT_EQ(ImportError(), 0);
    EXPECT_EQ(Points(u"qc"_s),
              (QStringList{u"0.1000|1.50"_s, u"0.1100|"_s, u"0.2000|2.00"_s, u"0.3000|2.25"_s}));
    // A repeated point (same depth and value) is written once.
    EXPECT_EQ(Points(u"fs"_s), (QStringList{u"0.1000|10.00"_s, u"0.2000|11.00"_s, u"0.3000|12.00"_s}));
    // Written back into the data table.
    EXPECT_EQ(Sounding->TABLES_GetRecordCount(u"SDATA"_s), 7);
}

TEST_F(DataSeqImport, TheProgressWindowShowsTheLineAndTheLastStep)
{
    QStringList steps;
    const TProgressStepHook previous =
        SetProgressStepHook([&steps](const QString& text) { steps.append(text); });
    ColumnFilter({u"qc"_s});
    Filter->ImportFileName = WriteFile(u"cpt.txt"_s, "0.10 1.5\r\n\r\n0.30 2.25\r\n");
    const int error = ImportError();
    // The lambda refers to the local list, so the previous hook is put back before ASSERT_EQ,
    // which can leave the function early. Otherwise a later import would call into a list that no
    // longer exists.
    SetProgressStepHook(previous);
    ASSERT_EQ(error, 0);
    // The empty second line is counted and shown as well; the last step has a text of its own
    // without a number.
    EXPECT_EQ(steps, (QStringList{LocalizedString(2079) + u" 1"_s, LocalizedString(2079) + u" 2"_s,
                                  LocalizedString(2079) + u" 3"_s, LocalizedString(2080)}));
}

// Factor 3 leaves two points out of six. Among depths 1 to 6 the lowest and highest values are 1
// and 9, among depths 7 to 12 they are 2 and 8. The first and the last point are added although
// neither is an extreme, and the result stays in depth order.
TEST_F(DataSeqImport, ReductionKeepsTheExtremesOfEachWindowAndTheEnds)
{
    ColumnFilter({u"qc"_s});
    Filter->UsedReduction = 3;
    const double values[] = {5, 3, 8, 1, 9, 4, 7, 2, 6, 6, 3, 8, 5};
    QByteArray text;
    // Depths run from 1 to 13, so a depth in the result tells the position of its value.
    for (int i = 0; i < 13; ++i)
        text += QByteArray::number(i + 1) + " " + QByteArray::number(values[i]) + "\n";
    Filter->ImportFileName = WriteFile(u"long.dat"_s, text);
    ASSERT_EQ(ImportError(), 0);
    EXPECT_EQ(Points(u"qc"_s), (QStringList{u"1.0000|5.00"_s, u"4.0000|1.00"_s, u"5.0000|9.00"_s,
                                            u"8.0000|2.00"_s, u"12.0000|8.00"_s, u"13.0000|5.00"_s}));
}

TEST_F(DataSeqImport, CsvSplitsAtTheListSeparator)
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope format(german);
    ColumnFilter({u"qc"_s, u"fs"_s}, u","_s);
    // The comma is the decimal sign here, so the semicolon has to do the splitting, and the
    // extension counts in upper case too. Depths are stored with a point but values with the comma
    // of the filter, hence "0.5000|1,50".
    Filter->ImportFileName = WriteFile(u"cpt.CSV"_s, "0,5;1,5;7\n1,0;2,25;8\n");
    ASSERT_EQ(ImportError(), 0);
    EXPECT_EQ(Points(u"qc"_s), (QStringList{u"0.5000|1,50"_s, u"1.0000|2,25"_s}));
    EXPECT_EQ(Points(u"fs"_s), (QStringList{u"0.5000|7,00"_s, u"1.0000|8,00"_s}));

    // A line with another separator is refused, and nothing of the file is taken.
    auto filterNames = QStringList{u"u2"_s};
    ColumnFilter(filterNames, u","_s);
    Filter->ImportFileName = WriteFile(u"mixed.csv"_s, "0,5;1,5\n1,0,2,25\n");
    QStringList lines;
    // The first line of this file is valid, so the missing u2 shows that a file is taken or
    // refused as a whole.
    EXPECT_EQ(ImportError(&lines), 1618);
    EXPECT_TRUE(lines.last().contains(u"mixed.csv"_s)) << lines.join(u'\n').toStdString();
    EXPECT_FALSE(Sounding->DATASEQ_IsRegistered(u"u2"_s));
}

// The sequence qc stays from the first import, and each further step meets it in another mode. The
// default mode fails with 5601 and leaves both points, KeepExisting succeeds without touching
// them, and OverwriteExisting replaces them with the single point of b.txt.
TEST_F(DataSeqImport, ExistingNamesByMode)
{
    ColumnFilter({u"qc"_s});
    Filter->ImportFileName = WriteFile(u"a.txt"_s, "1 1\n2 2\n");
    ASSERT_EQ(ImportError(), 0);
    EXPECT_EQ(ImportError(), 5601);
    EXPECT_EQ(Points(u"qc"_s).size(), 2);
    Filter->ImportFileName = WriteFile(u"b.txt"_s, "3 3\n");
    Filter->ImportDataSeqMode = idsqm_KeepExisting;
    ASSERT_EQ(ImportError(), 0);
    EXPECT_EQ(Points(u"qc"_s).size(), 2);
    Filter->ImportDataSeqMode = idsqm_OverwriteExisting;
    ASSERT_EQ(ImportError(), 0);
    EXPECT_EQ(Points(u"qc"_s), (QStringList{u"3.0000|3.00"_s}));
    // An empty file imports nothing.
    Filter->ImportFileName = WriteFile(u"empty.txt"_s, QByteArray());
    // The mode is still OverwriteExisting, yet the one point of qc remains, because a file without
    // data replaces nothing.
    ASSERT_EQ(ImportError(), 0);
    EXPECT_EQ(Points(u"qc"_s).size(), 1);
    // A missing file.
    Filter->ImportFileName = Dir.path() + u"/missing.txt"_s;
    EXPECT_EQ(ImportError(), 1686);
}

// Depth 0.15 after 0.20 is dropped, so the gap before the next block lies at 0.20 + 0.001 =
// 0.2010. The comma in 0,30 and 2,0 is read as a decimal sign beside the points of the other
// lines.
TEST_F(DataSeqImport, UniplotNamesBlocksAndParameterDescriptions)
{
    // No series are set up for this filter: the names come from the parameter list of the file.
    Filter->SetIsUniPlot(true);
    Filter->ImportFileName = WriteFile(
        u"u.txt"_s, UniplotFile({u"Qc, MPa"_s, u"qc"_s, u"Fs"_s},
                                {UniplotLine(1, u"0.10"_s, {u"1.0"_s, u"2.0"_s, u"3.0"_s, u""_s}),
                                 UniplotLine(2, u"0.20"_s, {u"1.5"_s, u"2.5"_s, u"3.5"_s, u""_s}),
                                 UniplotLine(3, u"0.15"_s, {u"9"_s, u"9"_s, u"9"_s, u""_s}), "",
                                 UniplotLine(4, u"0,30"_s, {u"2,0"_s, u"3.0"_s, u"4.0"_s, u""_s})}));
    ASSERT_EQ(ImportError(), 0);
    QStringList names;
    Sounding->DATASEQ_AddNames(names, false, 0, false, true);
    // Qc and qc are the same name without regard to case and so get numbers, while Fs stays bare.
    // TestName is made from the header line with the test name and stands last.
    EXPECT_EQ(names, (QStringList{u"Qc (1)"_s, u"qc (2)"_s, u"Fs"_s, u"TestName"_s}));
    // The line with a smaller depth is skipped; the new block starts with a gap 0.001 below.
    EXPECT_EQ(Points(u"Qc (1)"_s),
              (QStringList{u"0.1000|1.0000"_s, u"0.2000|1.5000"_s, u"0.2010|"_s, u"0.3000|2.0000"_s}));
    // The description is asked for by the table name SOND0001 and not by the name of the sequence.
    EXPECT_EQ(Sounding->DATASEQ_GetUniplotParamDescription(u"SOND0001"_s), u"MPa"_s);
    EXPECT_EQ(Points(u"TestName"_s).first(), u"0.1000|T1"_s);
}

// Three files go to the same sounding in turn, and the empty registry at the end covers them all.
// The file with 128 parameters imports without error, but it has no data lines and so registers
// nothing.
TEST_F(DataSeqImport, UniplotFailures)
{
    Filter->SetIsUniPlot(true);
    QStringList many;
    // 10000 parameters are refused and 128 are accepted, so the test brackets the limit without
    // fixing it.
    for (int i = 0; i < 10000; ++i)
        many.append(u"S"_s + QString::number(i));
    Filter->ImportFileName = WriteFile(u"many.txt"_s, UniplotFile(many, {}));
    QStringList lines;
    EXPECT_EQ(ImportError(&lines), 1787);
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[lines.size() - 2].contains(u"many.txt"_s));
    QStringList exactly;
    for (int i = 0; i < 128; ++i)
        exactly.append(u"S"_s + QString::number(i));
    Filter->ImportFileName = WriteFile(u"128.txt"_s, UniplotFile(exactly, {}));
    EXPECT_EQ(ImportError(), 0);

    // Both key lines are there, but of the columns only P1 is described; REC, DEPTH and TIME are
    // absent.
    Filter->ImportFileName = WriteFile(u"plain.txt"_s, "TABLE DESCRIPTION\r\nP1 : a\r\nDATA TABLE\r\n");
    EXPECT_EQ(ImportError(&lines), 1938);
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[lines.size() - 2].contains(u"plain.txt"_s));
    EXPECT_EQ(Sounding->TABLES_GetRecordCount(u"SREG"_s), 0);
}

namespace DataSeqImportTest {

// A ROST file set whose standard sums to 1 over the channels (area 2000), with the read area and
// channel limits 100, 200, 250.
QString RostFiles(DataSeqImport& test, const QString& readArea, const QByteArray& spectrum,
                  const QByteArray& intensity = "DEPTH INT\n0.50 1000\n1.00 10\n")
{
    QByteArray main;
    for (int l = 1; l <= 15; ++l)
        main += l == 10   ? readArea.toLatin1() + ",x\n"
                : l == 15 ? QByteArray("100,200,250\n")
                          : QByteArray("-\n");
    const QString path = test.Dir.path() + u"/rost.dat"_s;
    QFile(path).remove();
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(main);
    file.close();
    // The standard has four shares of 0.25, one in each range cut by the limits 100, 200 and 250:
    // channels 1, 150, 220 and 290. The blank line and the line "300 x" add nothing to the sum of
    // 1. The companions share the base name of the main file and differ only in the extension.
    for (const auto& [extension, bytes] :
         {std::pair{u".PST"_s, QByteArray("1 0.25\n150 0.25\n\n220 0.25\n290 0.25\n300 x\n")},
          std::pair{u".AVD"_s, intensity}, std::pair{u".FVD"_s, spectrum}}) {
        QFile companion(test.Dir.path() + u"/rost"_s + extension);
        // Opening for writing replaces the companions of an earlier call, so a test can call this
        // function again with other content.
        companion.open(QIODevice::WriteOnly);
        companion.write(bytes);
    }
    return path;
}

// A spectrum line: depth, then 160 fields where field f (from 1) holds the value.
QByteArray SpectrumLine(const QString& depth, double value)
{
    QByteArray line = depth.toLatin1();
    // All fields hold the same value, so a band is its number of fields times the value: 51 fields
    // of 0.01 give 0.51.
    for (int f = 1; f < 155; ++f)
        line += " " + QByteArray::number(value);
    return line + "\n";
}

} // namespace DataSeqImportTest

TEST_F(DataSeqImport, RostSequencesAndTheirChecks)
{
    Filter->SetDescriptor(u"ROSTSOND"_s);
    Filter->RostBaseLine = 10.0;
    // 0.3 - 0.2 style rounding: the read area lies exactly 0.1 from the calculated 2000.
    Filter->ImportFileName = RostFiles(
        *this, u"2000.1"_s, "HEAD\n" + SpectrumLine(u"0.50"_s, 0.01) + SpectrumLine(u"1.00"_s, 0.01));
    ASSERT_EQ(ImportError(), 0);
    // 1000 / 2000 x 100; 10 / 2000 x 100.
    EXPECT_EQ(Points(u"Total"_s), (QStringList{u"0.50|50.00000"_s, u"1.00|0.50000"_s}));
    // Band 1: fields 2..52 (51 fields of 0.01) / 1 x 100.
    EXPECT_EQ(Points(u"340 nm"_s).first(), u"0.50|51.00000"_s);
    // Bands 3 and 4: 25 + 25 fields, band 2: 50 fields: (25 + 25 - 50 - 51) / 50.
    EXPECT_EQ(Points(u"WV+ (10.0)"_s), (QStringList{u"0.50|-1.02000"_s, u"1.00|0.00000"_s}));
    EXPECT_EQ(Points(u"WV- (10.0)"_s), (QStringList{u"0.50|1.02000"_s, u"1.00|0.00000"_s}));
    EXPECT_TRUE(TDataSeqImport::DATASEQ_CanChangeRostBasis(*Sounding));

    // With the base line at 0.2 the total of 0.5 at depth 1.00 lies above it, so the ratio is now
    // calculated: -51 / 0.5 = -102. At depth 0.50 the total of 50 is above both base lines and the
    // ratio stays -51 / 50 = -1.02.
    TDataSeqImport::DATASEQ_ChangeRostBasis(*Sounding, 0.2);
    EXPECT_EQ(Points(u"WV+ (0.2)"_s), (QStringList{u"0.50|-1.02000"_s, u"1.00|-102.00000"_s}));
    try {
        // The base line is part of the sequence name, so the same value again leads to names that
        // already exist and is refused.
        TDataSeqImport::DATASEQ_ChangeRostBasis(*Sounding, 0.2);
        ADD_FAILURE() << "the ratio sequences were made twice";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.WDError(), 2081);
    }
    auto empty = TestSounding();
    try {
        // A sounding without any sequences has no bands from which a ratio could be calculated.
        TDataSeqImport::DATASEQ_ChangeRostBasis(*empty, 1.0);
        ADD_FAILURE() << "no bands, no ratio";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.WDError(), 2648);
    }
}

TEST_F(DataSeqImport, RostFailuresLeaveTheSequencesAsTheyWere)
{
    Filter->SetDescriptor(u"ROSTSOND"_s);
    Filter->RostBaseLine = 10.0;
    // The read area is 0.11 away from the calculated 2000, just beyond the 0.1 that the test above
    // still accepts.
    Filter->ImportFileName = RostFiles(*this, u"2000.11"_s, "HEAD\n" + SpectrumLine(u"0.50"_s, 0.01));
    QStringList lines;
    EXPECT_EQ(ImportError(&lines), 2644);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().contains(u"rost.FVD"_s)) << lines.join(u'\n').toStdString();
    // More spectra than intensities.
    Filter->ImportFileName = RostFiles(*this, u"2000"_s,
                                       "HEAD\n" + SpectrumLine(u"0.50"_s, 0.01) +
                                           SpectrumLine(u"1.00"_s, 0.01) + SpectrumLine(u"1.50"_s, 0.01));
    // Three spectra stand against the two default intensities at 0.50 and 1.00.
    EXPECT_EQ(ImportError(), 2649);
    // A truncated main file.
    QFile truncated(Filter->ImportFileName);
    truncated.open(QIODevice::WriteOnly);
    truncated.write("line 1\nline 2\n");
    truncated.close();
    EXPECT_EQ(ImportError(), 2649);
    EXPECT_EQ(Sounding->TABLES_GetRecordCount(u"SREG"_s), 0);
}

TEST(DataSeqImportReaders, CorpusReadsOrIsRefused)
{
    // The lower bound makes the test fail when the corpus run reports fewer than 10, for instance
    // because its folder is empty.
    EXPECT_GE(RunFuzzCorpus(u"dataseq_import_corpus"_s, CheckDataSeqImportInput), 10);
}

TEST_F(DataSeqImport, AWordForAReadValueIsRefusedWithItsLineAndNothingIsTaken)
{
    struct TWordCase
    {
        const char* Text;
        int Error;
        // Null in the case that imports; the loop goes on to the next case before this would be
        // turned into a string.
        const char16_t* Shown;
    };
    // Header lines, dashes for missing values, exponents and words beyond the read columns pass.
    const TWordCase cases[] = {
        {"0.10 1.5 10\r\n0.20 abc 11\r\n", 1618, u"abc in line 2"},
        {"Depth qc fs\r\n0.10 1.5 10\r\n0.20 1.5 n/a\r\n", 1618, u"n/a in line 3"},
        {"0.10x 1.5 10\r\n", 1618, u"0.10x in line 1"},
        {"Depth qc fs\r\n0.10 1.5E-1 10\r\n0.20 - 11 clay\r\n", 0, nullptr},
    };
    for (const TWordCase& wordCase : cases) {
        // Each case needs a new sounding, so that neither its error number nor the check for qc
        // depends on the sequences of another case.
        Sounding = TestSounding();
        ColumnFilter({u"qc"_s, u"fs"_s});
        Filter->ImportFileName = WriteFile(u"words.txt"_s, wordCase.Text);
        QStringList lines;
        EXPECT_EQ(ImportError(&lines), wordCase.Error) << wordCase.Text;
        if (wordCase.Error == 0) {
            // The dash leaves a gap below the first value; the sleeve friction has both.
            EXPECT_EQ(Points(u"qc"_s).size(), 2) << wordCase.Text;
            EXPECT_EQ(Points(u"fs"_s).size(), 2) << wordCase.Text;
            continue;
        }
        EXPECT_TRUE(lines.join(u'\n').contains(QString::fromUtf16(wordCase.Shown)))
            << lines.join(u'\n').toStdString();
        EXPECT_TRUE(lines.last().contains(u"words.txt"_s)) << lines.join(u'\n').toStdString();
        EXPECT_FALSE(Sounding->DATASEQ_IsRegistered(u"qc"_s)) << wordCase.Text;
    }

    // The same for a CSV file.
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope format(german);
    Sounding = TestSounding();
    ColumnFilter({u"qc"_s, u"fs"_s}, u","_s);
    Filter->ImportFileName = WriteFile(u"words.csv"_s, "0,5;1,5;7\n1,0;sand;8\n");
    EXPECT_EQ(ImportError(), 1618);
    EXPECT_FALSE(Sounding->DATASEQ_IsRegistered(u"qc"_s));
}

// Only the two key lines are changed to another case after the file text is built. The single Qc
// loses its unit but gets no number, since no other name equals it.
TEST_F(DataSeqImport, UniplotKeyWordsAreFoundInAnyCase)
{
    Filter->SetIsUniPlot(true);
    QByteArray text = UniplotFile({u"Qc, MPa"_s}, {UniplotLine(1, u"0.10"_s, {u"1.0"_s})});
    text.replace("TABLE DESCRIPTION", "Table Description").replace("DATA TABLE", "data table");
    Filter->ImportFileName = WriteFile(u"lower.txt"_s, text);
    ASSERT_EQ(ImportError(), 0);
    EXPECT_EQ(Points(u"Qc"_s), QStringList{u"0.1000|1.0000"_s});
}
