/*
 * Runs generated gridding scripts through the host program and compares its results with those of
 * GDAL and OGR. A script is written next to a copy of the fixture's points, the host executes it
 * in a process of its own, and the tests read the files it leaves under the same base name. Grids
 * are compared node by node as lists of values, which requires both sides to use the same nodes in
 * the same order. The remaining tests fix the exit codes, the log and the difference of two grids.
 */
#include "BorlexTestSupport.h"
#include "TW_GuidePictures.h"
#include "TW_OutsideTools.h"

#include "export/gridding/TW_SurferObj.h"
#include "gis/kernel/TW_GisFiles.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace GridHostTest {

// The third numbers of the lines of an XYZ file, in file order.
std::vector<double> XyzValues(const QString& fileName)
{
    std::vector<double> values;
    for (const QString& line : QString::fromLatin1(ReadFileBytes(fileName)).split(u'\n', Qt::SkipEmptyParts)) {
        // Repeated blanks and a trailing CR are folded away first, so the value is item 2 however
        // the columns are padded. Lines with fewer than three items are skipped.
        const QStringList items = line.simplified().split(u' ');
        if (items.size() >= 3)
            values.push_back(items.at(2).toDouble());
    }
    return values;
}

// The scripts run in a folder of their own; the 20 water levels of the fixture are its data file.
class GridHost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The data file must carry the base name of the script, GW. An ASSERT here keeps the test
        // body from running without its points.
        ASSERT_TRUE(QFile::copy(QStringLiteral(BORLEX_FIXTURES_DIR "/gridding/waterlevels.csv"), Path(u"GW.csv"_s)));
    }
    QString Path(const QString& name) const { return FDir.filePath(name); }
    // Has no extension: the script is this plus ".bas", and the host's files differ only in what
    // is appended, such as ".grd", "shp.shp" or "area.shp".
    QString Base() const { return Path(u"GW"_s); }

    TOutsideToolRun RunHost(const QString& script) const
    {
        // The switch -x comes before the script; without it the host answers with its usage exit
        // code, as a test below checks.
        return RunOutsideTool(QStringLiteral(BORLEX_GRIDHOST), {u"-x"_s, script});
    }

    // The isoline script of dialect 8 over the fixture's frame, 21 by 21 nodes.
    void WriteIsolineScript(const QString& method, const QStringList& themes, TSU_ProcessOptions options)
    {
        TSurferObj settings;
        settings.VersionNr = 8;
        for (const QString& theme : themes)
            settings.AddTheme(theme);
        TSUO_GrdEntry entry;
        entry.Method_nr = method;
        entry.Rows = 21;
        entry.Cols = 21;
        // West, south, east and north of a square of 1000 m. With 21 nodes a side there are 20
        // intervals, so the nodes lie 50 m apart.
        entry.Area = u"3500000/5600000/3501000/5601000"_s;
        settings.WriteSurfBasIso(Base(), entry, options);
    }

    // gdal_grid on the same points and nodes (the frame widened by half a cell), as XYZ values.
    std::vector<double> GdalGridValues(const QString& algorithm)
    {
        // The points have no header line, but the VRT below addresses its columns by name, so one
        // is put in front.
        QByteArray csv = "x,y,z\n";
        csv += ReadFileBytes(Path(u"GW.csv"_s)).replace("\r\n", "\n");
        WriteFileBytes(Path(u"points.csv"_s), csv);
        // Tells OGR to build point geometries from the columns x and y. The CSV is looked up
        // beside the VRT, so the working folder does not matter.
        WriteFileBytes(Path(u"points.vrt"_s),
                   "<OGRVRTDataSource><OGRVRTLayer name=\"points\"><SrcDataSource relativeToVRT=\"1\">points.csv"
                   "</SrcDataSource><GeometryType>wkbPoint</GeometryType><GeometryField encoding=\"PointFromColumns\" "
                   "x=\"x\" y=\"y\"/></OGRVRTLayer></OGRVRTDataSource>\n");
        // gdal_grid computes at cell centres. 1050 m over 21 cells gives cells of 50 m, with the
        // first centre at 3499975 + 25 = 3500000 and the last at 3501000, exactly the host's
        // nodes. The y limits go from high to low so that the northern row comes first, as in the
        // host's converted grid.
        const TOutsideToolRun grid = RunOutsideTool(
            u"gdal_grid"_s, {u"-q"_s, u"-l"_s, u"points"_s, u"-zfield"_s, u"z"_s, u"-a"_s, algorithm, u"-txe"_s, u"3499975"_s, u"3501025"_s, u"-tye"_s,
                             u"5601025"_s, u"5599975"_s, u"-outsize"_s, u"21"_s, u"21"_s, u"-ot"_s, u"Float64"_s,
                             u"-of"_s, u"GTiff"_s, Path(u"points.vrt"_s), Path(u"gdal.tif"_s)});
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(OutsideToolSucceeded(grid));
        const TOutsideToolRun xyz =
            RunOutsideTool(u"gdal_translate"_s, {u"-q"_s, u"-of"_s, u"XYZ"_s, Path(u"gdal.tif"_s), Path(u"gdal.xyz"_s)});
        EXPECT_TRUE(OutsideToolSucceeded(xyz));
        return XyzValues(Path(u"gdal.xyz"_s));
    }

    // The host's grid through its y-mirrored copy and the ESRI conversion, as GDAL reads it.
    std::vector<double> HostGridValues()
    {
        TSurferObj settings;
        // An ESRI grid starts with the northern row and the conversion keeps the order of the
        // rows, hence the mirrored copy as its input. Both callers set tsu_ArcInfoGrid when they
        // write the script.
        EXPECT_TRUE(settings.ConvertGrid_Srf2ArcInfo(Path(u"GW_asc.grd"_s), Path(u"GW.asc"_s)));
        const TOutsideToolRun info = RunOutsideTool(u"gdalinfo"_s, {Path(u"GW.asc"_s)});
        EXPECT_TRUE(OutsideToolSucceeded(info));
        EXPECT_TRUE(info.Output.contains(u"Size is 21, 21"_s)) << info.Output.toStdString();
        const TOutsideToolRun xyz =
            RunOutsideTool(u"gdal_translate"_s, {u"-q"_s, u"-of"_s, u"XYZ"_s, Path(u"GW.asc"_s), Path(u"host.xyz"_s)});
        EXPECT_TRUE(OutsideToolSucceeded(xyz));
        return XyzValues(Path(u"host.xyz"_s));
    }

    QTemporaryDir FDir;
};

TEST_F(GridHost, InverseDistanceGridsAsGdalGridAndDrawsContoursOgrReads)
{
    // The three themes lead to three outputs checked below: GW.dxf, GWshp.shp with lines and
    // GWarea.shp with polygons. The 2 in each is the contour interval.
    WriteIsolineScript(u"0"_s, {u"DXF|2|Iso|||1"_s, u"SHL|2|Lines|||1"_s, u"SHA|2|Areas|||1"_s},
                       TSU_ProcessOption::tsu_ArcInfoGrid);
    const TOutsideToolRun run = RunHost(Base() + u".bas"_s);
    ASSERT_TRUE(OutsideToolSucceeded(run));

    const std::vector<double> host = HostGridValues();
    const std::vector<double> gdal = GdalGridValues(u"invdist:power=2:smoothing=0"_s);
    // 21 x 21 nodes. The sizes have to agree before the loop, which uses one index for both lists.
    ASSERT_EQ(host.size(), 441u);
    ASSERT_EQ(gdal.size(), host.size());
    for (size_t i = 0; i < host.size(); ++i)
        EXPECT_NEAR(host[i], gdal[i], 1e-3) << "node " << i;

    const TOutsideToolRun dxf = OgrInfoSummary(Base() + u".dxf"_s);
    ASSERT_TRUE(OutsideToolSucceeded(dxf));
    const QRegularExpressionMatch count = QRegularExpression(u"Feature Count: (\\d+)"_s).match(dxf.Output);
    ASSERT_TRUE(count.hasMatch()) << dxf.Output.toStdString();
    EXPECT_GT(count.captured(1).toInt(), 3);
    const TOutsideToolRun types =
        RunOutsideTool(u"ogrinfo"_s, {u"-ro"_s, u"-al"_s, u"-geom=SUMMARY"_s, Base() + u".dxf"_s});
    ASSERT_TRUE(OutsideToolSucceeded(types));
    EXPECT_TRUE(types.Output.contains(u"LINESTRING"_s)) << types.Output.toStdString();
    // The filled areas belong to their own shapefile; the DXF holds lines alone.
    EXPECT_FALSE(types.Output.contains(u"POLYGON"_s));

    const TOutsideToolRun lines = OgrInfoSummary(Base() + u"shp.shp"_s);
    ASSERT_TRUE(OutsideToolSucceeded(lines));
    EXPECT_TRUE(lines.Output.contains(u"Geometry: Line String"_s)) << lines.Output.toStdString();
    EXPECT_TRUE(lines.Output.contains(u"ELEV: Real"_s)) << lines.Output.toStdString();
    const TOutsideToolRun areas = OgrInfoSummary(Base() + u"area.shp"_s);
    ASSERT_TRUE(OutsideToolSucceeded(areas));
    EXPECT_TRUE(areas.Output.contains(u"Geometry: Polygon"_s)) << areas.Output.toStdString();

    // The levels every 2 m between the lowest and highest node.
    const TOutsideToolRun elevations =
        RunOutsideTool(u"ogrinfo"_s, {u"-ro"_s, u"-al"_s, u"-geom=NO"_s, Base() + u"shp.shp"_s});
    ASSERT_TRUE(OutsideToolSucceeded(elevations));
    const QRegularExpression elev(u"ELEV \\(Real\\) = ([-0-9.]+)"_s);
    int levels = 0;
    for (auto it = elev.globalMatch(elevations.Output); it.hasNext();) {
        const double level = it.next().captured(1).toDouble();
        // std::remainder measures to the nearest multiple of 2, so 45.9999999999 gives about
        // -1e-10, where a plain modulo would give nearly 2. A level of 47 would give -1 and fail.
        EXPECT_NEAR(std::remainder(level, 2.0), 0.0, 1e-9) << level;
        // Counts contour lines, so two separate lines at the same level add two.
        ++levels;
    }
    EXPECT_GT(levels, 3);
    // The XYZ copy holds every node.
    EXPECT_EQ(XyzValues(Base() + u".dat"_s).size(), 441u);

    // The guide's picture: the contour lines over the frame, the 20 points as dots.
    std::unique_ptr<TW_GisLayer> opened = TW_GisFiles::Open(Base() + u"shp.shp"_s);
    const TW_GisLayerVector* contours = opened ? opened->AsVector() : nullptr;
    ASSERT_NE(contours, nullptr);
    QImage picture(420, 420, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // 0.4 pixels per metre turn the 1000 m frame into 400 pixels with a margin of 10. The y axis
    // is turned over: 5601000 maps to 10 at the top, 5600000 to 410 at the bottom.
    const auto map = [](double x, double y) { return QPointF(10 + (x - 3500000) * 0.4, 410 - (y - 5600000) * 0.4); };
    painter.setPen(QPen(QColor(30, 90, 200), 1.5));
    qsizetype drawn = 0;
    for (qsizetype i = 0; i < contours->ShapeCount(); ++i) {
        for (const auto& part : contours->Shape(i)->Parts()) {
            // A new path for each part, so that no stroke joins the end of one part to the start
            // of the next.
            QPainterPath path;
            for (size_t p = 0; p < part.size(); ++p) {
                if (p == 0)
                    path.moveTo(map(part[p].X, part[p].Y));
                else
                    path.lineTo(map(part[p].X, part[p].Y));
            }
            painter.drawPath(path);
            drawn += static_cast<qsizetype>(part.size());
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 40, 40));
    for (const QByteArray& line : ReadFileBytes(Path(u"GW.csv"_s)).split('\n')) {
        const QList<QByteArray> items = line.trimmed().split(',');
        // Passes over the empty piece that follows the last line break.
        if (items.size() == 3)
            painter.drawEllipse(map(items[0].toDouble(), items[1].toDouble()), 3.5, 3.5);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // The rectangle takes its top left and bottom right corners, which are the north-west and
    // south-east corners of the frame.
    painter.drawRect(QRectF(map(3500000, 5601000), map(3501000, 5600000)));
    // Painting has to be finished before the image is handed on to be saved.
    painter.end();
    EXPECT_GT(drawn, 20);
    EXPECT_FALSE(SaveGuidePicture(u"gridding-contours.png"_s, picture).isEmpty());
}

TEST_F(GridHost, TriangulationLeavesNoValueOutsideThePointsHullAsGdalGrid)
{
    WriteIsolineScript(u"6"_s, {}, TSU_ProcessOption::tsu_ArcInfoGrid);
    const TOutsideToolRun run = RunHost(Base() + u".bas"_s);
    ASSERT_TRUE(OutsideToolSucceeded(run));
    const std::vector<double> host = HostGridValues();
    // With radius=0 GDAL does not fall back on the nearest point outside the triangles but writes
    // the given no-data value, the same one the host's grid uses.
    const std::vector<double> gdal = GdalGridValues(u"linear:radius=0:nodata=1.70141e38"_s);
    ASSERT_EQ(gdal.size(), host.size());
    int blank = 0;
    for (size_t i = 0; i < host.size(); ++i) {
        // 1e37 lies far above any water level and below the no-data value 1.70141e38, so it
        // separates the two without an exact comparison. A node blank on one side only fails in
        // either branch.
        if (gdal[i] > 1e37) {
            EXPECT_GT(host[i], 1e37) << "node " << i;
            ++blank;
        } else {
            EXPECT_NEAR(host[i], gdal[i], 1e-3) << "node " << i;
        }
    }
    // The frame reaches beyond the 20 points: its corners have no value.
    EXPECT_GT(blank, 0);
    // Together with the check above this ensures that the loop met nodes of both kinds.
    EXPECT_LT(blank, 441);
    // Expected although no theme was added to this script.
    EXPECT_TRUE(QFile::exists(Base() + u".dxf"_s));
}

TEST_F(GridHost, WhatItDoesNotDoIsListedInTheLog)
{
    // Builds its settings directly, because the helper offers no blanking file, smoothing or
    // labels and always sets a frame and node counts.
    TSurferObj settings;
    settings.VersionNr = 8;
    settings.BlankFile = u"border.bln"_s;
    settings.SmoothContour = 1;
    TSurferLabel label;
    label.Name = u"Label1"_s;
    label.LabelFontSize = 8;
    settings.Labels.push_back(label);
    // The last field names the label defined above, which ties it to this theme.
    settings.AddTheme(u"DXF|5|Iso|||1|||Label1"_s);
    TSUO_GrdEntry entry;
    entry.Method_nr = u"0"_s;
    settings.WriteSurfBasIso(Base(), entry, {});
    const TOutsideToolRun run = RunHost(Base() + u".bas"_s);
    // What the host leaves out does not fail the run; it ends normally and the log beside the
    // script is where it shows.
    ASSERT_TRUE(OutsideToolSucceeded(run));
    const QString log = QString::fromUtf8(ReadFileBytes(Base() + u".bas.log"_s));
    EXPECT_TRUE(log.contains(u"blanking is not done"_s)) << log.toStdString();
    EXPECT_TRUE(log.contains(u"labels are not drawn"_s)) << log.toStdString();
    EXPECT_TRUE(log.contains(u"contours are not smoothed"_s)) << log.toStdString();
    // Without a frame: the points' bounding box with 50 by 50 nodes.
    const QStringList header = QString::fromLatin1(ReadFileBytes(Base() + u".grd"_s)).split(u"\r\n"_s);
    // The indexes used below need the header lines to be there: item 1 holds the counts, item 2
    // the x range.
    ASSERT_GE(header.size(), 5);
    EXPECT_EQ(header.at(1), u"50 50"_s);
    EXPECT_TRUE(header.at(2).startsWith(u"3500"_s)) << header.at(2).toStdString();
}

TEST_F(GridHost, KrigingEndsWithExitCodeThreeAndWritesNothing)
{
    WriteIsolineScript(u"1"_s, {u"DXF|2|Iso|||1"_s}, {});
    const TOutsideToolRun run = RunHost(Base() + u".bas"_s);
    // Checked apart from the exit code, so that a host which could not be started is not mistaken
    // for one that refused the script.
    EXPECT_TRUE(run.Started);
    EXPECT_EQ(run.ExitCode, 3);
    EXPECT_TRUE(run.Errors.contains(u"srfKriging"_s)) << run.Errors.toStdString();
    // The refusal comes before any output, so no partial result can be taken for a finished one.
    EXPECT_FALSE(QFile::exists(Base() + u".grd"_s));
    EXPECT_FALSE(QFile::exists(Base() + u".dxf"_s));
}

TEST_F(GridHost, AnUnknownStatementEndsWithExitCodeTwoNamingItsLine)
{
    // The Shell call stands on the third line, counting "Sub Main()" as the first, and the message
    // must name that number.
    WriteFileBytes(Path(u"odd.bas"_s), "Sub Main()\r\n InFile=\"GW.csv\"\r\n SurferApp.Shell(\"rm -rf x\")\r\nEnd Sub\r\n");
    const TOutsideToolRun run = RunHost(Path(u"odd.bas"_s));
    EXPECT_TRUE(run.Started);
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_TRUE(run.Errors.contains(u"line 3"_s)) << run.Errors.toStdString();
    // The script without the -x switch is a usage error, with an exit code different from those
    // for the script's content.
    const TOutsideToolRun usage = RunOutsideTool(QStringLiteral(BORLEX_GRIDHOST), {Path(u"odd.bas"_s)});
    EXPECT_EQ(usage.ExitCode, 64);
}

TEST_F(GridHost, TheDifferenceOfTwoGridsIsTheirNodeByNodeDifference)
{
    WriteIsolineScript(u"0"_s, {}, {});
    ASSERT_TRUE(OutsideToolSucceeded(RunHost(Base() + u".bas"_s)));
    // Both runs write GW.grd, so the first result has to be moved away before the second run
    // replaces it.
    ASSERT_TRUE(QFile::rename(Base() + u".grd"_s, Path(u"A.grd"_s)));
    // The second grid: the same points 1.5 m lower.
    QByteArray lower;
    for (const QByteArray& line : ReadFileBytes(Path(u"GW.csv"_s)).split('\n')) {
        const QList<QByteArray> items = line.trimmed().split(',');
        // Inverse distance weights add up to 1, so lowering each point by 1.5 lowers each node by
        // 1.5 too, whatever its distance to the points. This makes the expected difference the
        // same everywhere.
        if (items.size() == 3)
            lower += items[0] + ',' + items[1] + ',' + QByteArray::number(items[2].toDouble() - 1.5, 'f', 2) + "\r\n";
    }
    // Replaces the data under the same name, so the script written above can run again unchanged.
    WriteFileBytes(Path(u"GW.csv"_s), lower);
    ASSERT_TRUE(OutsideToolSucceeded(RunHost(Base() + u".bas"_s)));
    ASSERT_TRUE(QFile::rename(Base() + u".grd"_s, Path(u"B.grd"_s)));

    TSurferObj settings;
    settings.VersionNr = 8;
    // The names are given without extensions; the script becomes D.bas and reads A.grd and B.grd.
    settings.WriteSurfBasDif(Path(u"D"_s), Path(u"A"_s), {}, Path(u"B"_s));
    const TOutsideToolRun run = RunHost(Path(u"D.bas"_s));
    ASSERT_TRUE(OutsideToolSucceeded(run));
    const std::vector<double> difference = XyzValues(Path(u"D.dat"_s));
    ASSERT_EQ(difference.size(), 441u);
    for (double d : difference)
        EXPECT_NEAR(d, 1.5, 1e-3);
}

} // namespace GridHostTest
