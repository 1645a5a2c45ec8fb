/*
 * Checks two conversions to ESRI ASCII grids and shapefiles by writing small inputs into a
 * temporary folder and reading the results back. Grids are compared byte by byte or read by GDAL,
 * shapefiles by OGR, so the output is judged by programs other than the converter. Input that
 * cannot be converted must either raise an error or return false, and in both cases leave no
 * output file behind.
 */
#include "BorlexTestSupport.h"
#include "TW_OutsideTools.h"

#include "export/gridding/TW_SurferObj.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/TW_FormatSettings.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GridConversionTest {

// The gridding program's ASCII grid: identifier, counts, x range, y range, z range, the rows.
QByteArray GridText(const QByteArray& counts, const QByteArray& xs, const QByteArray& ys, const QByteArray& rows)
{
    // The z range is fixed at "1 6" and rows must bring its own line ends. With counts "3 2" the
    // second line is "3 2" and the values start on line six.
    return "GRID\r\n" + counts + "\r\n" + xs + "\r\n" + ys + "\r\n1 6\r\n" + rows;
}

// Each test gets a fresh instance, so files and settings do not carry over from one test to the
// next; the folder is deleted with it.
class GridConversion : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return FDir.filePath(name); }
    QTemporaryDir FDir;
    TSurferObj FSettings;
};

TEST_F(GridConversion, ThreeByTwoOverZeroToTenHasTheCellSizeOfBothAxes)
{
    WriteFileBytes(Path(u"in.grd"_s), GridText("3 2", "0 10", "0 10", "1 2 3\r\n4   5 6\r\n"));
    ASSERT_TRUE(FSettings.ConvertGrid_Srf2ArcInfo(Path(u"in.grd"_s), Path(u"out.asc"_s)));
    // The node distance is 10 / (3 - 1) = 5 in x and 10 / (2 - 1) = 10 in y, and the one cell size
    // is their mean, 7.5. The values come out on one line, and the three spaces between 4 and 5
    // shrink to one.
    EXPECT_EQ(ReadFileBytes(Path(u"out.asc"_s)), QByteArray("ncols         3\r\n"
                                                        "nrows         2\r\n"
                                                        "xllcorner     0\r\n"
                                                        "yllcorner     0\r\n"
                                                        "cellsize      7.5\r\n"
                                                        "NODATA_Value  1.70141e+038\r\n"
                                                        "1 2 3 4 5 6\r\n"));
}

TEST_F(GridConversion, GdalReadsTheGridWithItsSizeCellAndNoData)
{
    WriteFileBytes(Path(u"in.grd"_s), GridText("3 2", "0 10", "0 10", "1 2 3\r\n4 5 6\r\n"));
    ASSERT_TRUE(FSettings.ConvertGrid_Srf2ArcInfo(Path(u"in.grd"_s), Path(u"out.asc"_s)));
    // GDAL is a second reader of the format: a header that merely looks right but cannot be parsed
    // fails here.
    const TOutsideToolRun info = RunOutsideTool(u"gdalinfo"_s, {Path(u"out.asc"_s)});
    ASSERT_TRUE(OutsideToolSucceeded(info));
    EXPECT_TRUE(info.Output.contains(u"Size is 3, 2"_s)) << info.Output.toStdString();
    const QRegularExpressionMatch pixel =
        QRegularExpression(u"Pixel Size = \\(([-0-9.]+),([-0-9.]+)\\)"_s).match(info.Output);
    ASSERT_TRUE(pixel.hasMatch()) << info.Output.toStdString();
    EXPECT_DOUBLE_EQ(pixel.captured(1).toDouble(), 7.5);
    // Negative because the rows run downwards from the top edge, so y falls from one row to the
    // next.
    EXPECT_DOUBLE_EQ(pixel.captured(2).toDouble(), -7.5);
    const QRegularExpressionMatch noData = QRegularExpression(u"NoData Value=([-0-9.e+]+)"_s).match(info.Output);
    ASSERT_TRUE(noData.hasMatch()) << info.Output.toStdString();
    // The tolerance is less than a millionth of the value and leaves room for rounding in the
    // printed number.
    EXPECT_NEAR(noData.captured(1).toDouble(), 1.70141e+38, 1e32);

    // XYZ output has one line per node, "x y value", so the third item of each line is the value.
    const TOutsideToolRun xyz =
        RunOutsideTool(u"gdal_translate"_s, {u"-q"_s, u"-of"_s, u"XYZ"_s, Path(u"out.asc"_s), Path(u"out.xyz"_s)});
    ASSERT_TRUE(OutsideToolSucceeded(xyz));
    QStringList values;
    for (const QString& line : QString::fromLatin1(ReadFileBytes(Path(u"out.xyz"_s))).split(u'\n', Qt::SkipEmptyParts))
        values.append(line.split(u' ', Qt::SkipEmptyParts).value(2));
    // The order is that of the input: the conversion does not turn the rows over, and the first
    // input row becomes the top row that GDAL reads.
    EXPECT_EQ(values, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));
}

TEST_F(GridConversion, GridsThatCannotBeConvertedSaySo)
{
    struct TCase
    {
        const char* Name;
        QByteArray Text;
        uint16_t Error; // 0: the conversion error of a text
    };
    // One column leaves no distance between nodes to derive a cell size from. Five and seven
    // values both miss the 3 x 2 = 6 that the counts announce and share one error number. The x
    // range of the fourth case ends in the letter O, not a zero, and 3.5 is a number but not a
    // count.
    const TCase cases[] = {
        {"one column", GridText("1 2", "0 10", "0 10", "1\r\n2\r\n"), 11517},
        {"five values for 3 x 2", GridText("3 2", "0 10", "0 10", "1 2 3\r\n4 5\r\n"), 11516},
        {"seven values for 3 x 2", GridText("3 2", "0 10", "0 10", "1 2 3\r\n4 5 6 7\r\n"), 11516},
        {"x range not a number", GridText("3 2", "0 1O", "0 10", "1 2 3\r\n4 5 6\r\n"), 0},
        {"counts not integers", GridText("3.5 2", "0 10", "0 10", "1 2 3\r\n4 5 6\r\n"), 0},
    };
    for (const TCase& c : cases) {
        // Puts the name of the case into each failure message, since all cases run through the
        // same lines.
        SCOPED_TRACE(c.Name);
        WriteFileBytes(Path(u"bad.grd"_s), c.Text);
        try {
            FSettings.ConvertGrid_Srf2ArcInfo(Path(u"bad.grd"_s), Path(u"bad.asc"_s));
            // Reached only if nothing was raised. It does not return, so the remaining cases still
            // run.
            ADD_FAILURE() << "must raise";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), c.Error) << e.what();
            // The two kinds of error carry different texts: a failed number conversion says what
            // is not valid, a numbered error names the input file.
            if (c.Error == 0)
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"is not a valid"_s)) << e.what();
            else
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(Path(u"bad.grd"_s))) << e.what();
        }
        // The error must come before any output is created. The cases share one output name, so a
        // file left by one would fail the following ones too.
        EXPECT_FALSE(QFile::exists(Path(u"bad.asc"_s)));
    }
}

TEST_F(GridConversion, AShortFileGivesTheHeaderAndAnEmptyValueLineOrNothing)
{
    // Identifier, counts, x range and y range are all the header needs; the z range and the rows
    // are absent here, yet the call returns true.
    WriteFileBytes(Path(u"four.grd"_s), "GRID\r\n3 2\r\n0 10\r\n0 10\r\n");
    ASSERT_TRUE(FSettings.ConvertGrid_Srf2ArcInfo(Path(u"four.grd"_s), Path(u"four.asc"_s)));
    const QByteArray four = ReadFileBytes(Path(u"four.asc"_s));
    EXPECT_TRUE(four.startsWith("ncols         3\r\nnrows         2\r\n")) << four.constData();
    // The first line end closes the NODATA line, the second is the value line with nothing on it.
    EXPECT_TRUE(four.endsWith("NODATA_Value  1.70141e+038\r\n\r\n")) << four.constData();

    // Without the y range the cell size cannot be derived. This is reported by the return value,
    // not by an exception as with unreadable numbers.
    WriteFileBytes(Path(u"three.grd"_s), "GRID\r\n3 2\r\n0 10\r\n");
    EXPECT_FALSE(FSettings.ConvertGrid_Srf2ArcInfo(Path(u"three.grd"_s), Path(u"three.asc"_s)));
    EXPECT_FALSE(QFile::exists(Path(u"three.asc"_s)));
}

TEST_F(GridConversion, ANegativeMinimumIsWrittenWithAPointUnderADecimalComma)
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    // The separators must hold while the conversion runs. The input below keeps its decimal
    // points, so the reading and the writing both have to be independent of these settings.
    TWFormatSettingsScope scope(german);
    WriteFileBytes(Path(u"neg.grd"_s), GridText("2 2", "-12.5 7.5", "0.25 10.25", "1 2\r\n3 4\r\n"));
    ASSERT_TRUE(FSettings.ConvertGrid_Srf2ArcInfo(Path(u"neg.grd"_s), Path(u"neg.asc"_s)));
    const QByteArray text = ReadFileBytes(Path(u"neg.asc"_s));
    EXPECT_TRUE(text.contains("xllcorner     -12.5\r\n")) << text.constData();
    EXPECT_TRUE(text.contains("yllcorner     0.25\r\n")) << text.constData();
    // ((20 / 1) + (10 / 1)) / 2
    EXPECT_TRUE(text.contains("cellsize      15\r\n")) << text.constData();
}

TEST_F(GridConversion, DataPositionsBecomeAPointShapefileThatOgrReads)
{
    // Fields are split at the semicolon alone, so "B1,1" stays one INVID. The second line has an
    // empty third field and stops after the fifth, leaving its type out; the third line gives the
    // type as 2.5.
    const QStringList data{u"3500000;5600000;12.5;B1,1;1;2"_s, u"3500100.25;5600050;;B2,1;2"_s,
                           u"3500200;5600100;-3.75;B3,2;1;2.5"_s};
    FSettings.WriteDatenLage2Shape(data, u';', Path(u"points.shp"_s));
    const TOutsideToolRun run = RunOutsideTool(u"ogrinfo"_s, {u"-ro"_s, u"-al"_s, Path(u"points.shp"_s)});
    ASSERT_TRUE(OutsideToolSucceeded(run));
    const QString& out = run.Output;
    EXPECT_TRUE(out.contains(u"Geometry: Point"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"Feature Count: 3"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"XCOORD: Real (15.2)"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"YCOORD: Real (15.2)"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"VALUE: Real (15.2)"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"INVID: String (16.0)"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"NAME: String (30.0)"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression(u"TYP: Integer \\(1\\.0\\)"_s))) << out.toStdString();
    // The pattern accepts one or two zeros after the point, because only the value matters here
    // and not how it is printed.
    EXPECT_TRUE(out.contains(QRegularExpression(u"XCOORD \\(Real\\) = 3500000\\.00?\\b"_s))) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression(u"XCOORD \\(Real\\) = 3500100\\.25"_s))) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression(u"VALUE \\(Real\\) = -3\\.75"_s))) << out.toStdString();
    EXPECT_TRUE(out.contains(u"INVID (String) = B2,1"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression(u"POINT \\(3500100\\.25 5600050(\\.0)?\\)"_s))) << out.toStdString();
    // The type: 2, none given (9), and 2.5 rounded half to even (2).
    const QRegularExpression typ(u"TYP \\(Integer\\) = (\\d+)"_s);
    // Collected in the order OGR lists the features, which lets the comparison below tie each type
    // to its input line.
    QStringList types;
    for (auto it = typ.globalMatch(out); it.hasNext();)
        types.append(it.next().captured(1));
    EXPECT_EQ(types, (QStringList{u"2"_s, u"9"_s, u"2"_s}));
    // An empty value is 0.
    EXPECT_TRUE(out.contains(QRegularExpression(u"VALUE \\(Real\\) = 0(\\.0+)?\\b"_s))) << out.toStdString();
}

TEST_F(GridConversion, APointThatDoesNotReadWritesNoShapefile)
{
    try {
        // The first point is valid; the second has two letters O in its x. One bad point makes the
        // whole call fail, and the good one is not written on its own either.
        FSettings.WriteDatenLage2Shape({u"3500000;5600000;1"_s, u"35OO000;5600000;2"_s}, u';', Path(u"bad.shp"_s));
        FAIL() << "must raise";
    } catch (const EBorlexError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"'35OO000' is not a valid floating point value"_s))
            << e.what();
    }
    EXPECT_FALSE(QFile::exists(Path(u"bad.shp"_s)));
}

TEST_F(GridConversion, ContourLinesOfADxfBecomeALineShapefile)
{
    // Two contour lines and one closed contour as a DXF of the trade (ezdxf writes it).
    const QString dxf = Path(u"contours.dxf"_s);
    // The target path goes in as an argument and not as part of the Python text, so it needs no
    // quoting there.
    const TOutsideToolRun made = RunEzdxfPython(
        u"import ezdxf,sys\n"
                  u"d=ezdxf.new()\n"
                  u"m=d.modelspace()\n"
                  u"m.add_lwpolyline([(0,0),(5,2),(10,3)])\n"
                  u"m.add_lwpolyline([(0,5),(5,6),(10,8)])\n"
                  u"m.add_lwpolyline([(2,2),(4,2),(4,4),(2,4)],close=True)\n"
                  u"d.saveas(sys.argv[1])\n"_s,
        {dxf});
    ASSERT_TRUE(OutsideToolSucceeded(made));
    FSettings.ConvertDXF2SHP(dxf, Path(u"contours.shp"_s));
    const TOutsideToolRun run = OgrInfoSummary(Path(u"contours.shp"_s));
    ASSERT_TRUE(OutsideToolSucceeded(run));
    // The closed contour counts as a line too: all three end up in one line layer and none becomes
    // a polygon.
    EXPECT_TRUE(run.Output.contains(u"Line String"_s)) << run.Output.toStdString();
    EXPECT_TRUE(run.Output.contains(u"Feature Count: 3"_s)) << run.Output.toStdString();
}

} // namespace GridConversionTest
