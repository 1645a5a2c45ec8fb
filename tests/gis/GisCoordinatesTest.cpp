/*
 * Checks conversions between EPSG codes, areas of use, unit symbols and systems declared in ".prj"
 * files. Points go in as x and y, with x the longitude or easting whatever axis order a code
 * defines, and results come back through reference arguments. A conversion with an unknown code
 * raises an error, while the queries answer with an empty text or an extent of -1. The ".prj"
 * tests need a configuration folder, which their fixture sets up and releases around each test.
 */
#include "GisTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "gis/formats/TEGISFormatConverter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GisTestSupport;

namespace GisCoordinatesTest {

// Reference values from cs2cs and projinfo of proj-bin 9.1.1 (cs2cs takes EPSG:4326 latitude first;
// here x is always the longitude).
TEST(GisCoordinates, ConvertsAsCs2csDoesIn2DAnd3D)
{
    double x = 0;
    double y = 0;
    double z = 0;
    // echo 52 9 100 | cs2cs EPSG:4326 EPSG:25832 -f %.3f
    VEZOCoordConvert3D(4326, 25832, 9.0, 52.0, 100.0, x, y, z);
    EXPECT_NEAR(x, 500000.000, 1e-3);
    EXPECT_NEAR(y, 5761038.212, 1e-3);
    EXPECT_DOUBLE_EQ(z, 100.0);
    // echo 500000 5761038.212 | cs2cs EPSG:25832 EPSG:31467 -f %.3f (northing first)
    TEGISFormatConverter converter;
    // The two systems have different datums, so more than the false easting changes; a centimetre
    // is allowed here instead of a millimetre.
    converter.CoordConvert2D(25832, 31467, 500000, 5761038.212, x, y);
    EXPECT_NEAR(x, 3500073.040, 0.01);
    EXPECT_NEAR(y, 5762903.289, 0.01);
    converter.CoordConvert3D(25832, 31467, 500000, 5761038.212, 42, x, y, z);
    EXPECT_NEAR(x, 3500073.040, 0.01);
    EXPECT_DOUBLE_EQ(z, 42);
    // In 2-D the height is 0.
    converter.CoordConvert(false, 4326, 25832, 9.0, 52.0, 100.0, x, y, z);
    EXPECT_EQ(z, 0.0);
}

TEST(GisCoordinates, EqualCodesLeaveThePointUntouched)
{
    TEGISFormatConverter converter;
    // 0 and 999999 name no system and still raise nothing, so equal codes must be noticed before
    // either is looked up. The comparison is exact because nothing may be calculated.
    for (const int32_t code : {0, 25832, 999999}) {
        double x = 0;
        double y = 0;
        double z = 0;
        converter.CoordConvert3D(code, code, 1234.5, -6789.25, 7.5, x, y, z);
        EXPECT_EQ(x, 1234.5) << code;
        EXPECT_EQ(y, -6789.25) << code;
        EXPECT_EQ(z, 7.5) << code;
    }
}

TEST(GisCoordinates, SystemCoordinatesOfAProjectedPoint)
{
    TEGISFormatConverter converter;
    double x = 500000;
    double y = 5761038.212;
    // Converts x and y in place, so both are set anew before each further call.
    converter.Coord2SystemCoord(DSC_WGS84, 25832, x, y);
    EXPECT_NEAR(x, 9.0, 1e-7);
    EXPECT_NEAR(y, 52.0, 1e-7);
    // The geographic system of 25832 is ETRS89 (EPSG:4258): the same degrees here.
    x = 500000;
    y = 5761038.212;
    converter.Coord2SystemCoord(DCS_GeoCS, 25832, x, y);
    EXPECT_NEAR(x, 9.0, 1e-6);
    EXPECT_NEAR(y, 52.0, 1e-6);
    // Code 0: nothing to convert.
    x = 1;
    y = 2;
    converter.Coord2SystemCoord(DSC_WGS84, 0, x, y);
    // Code 0 is accepted silently and the point stays as it is, so the caller cannot tell from the
    // result that nothing was converted.
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 2.0);
}

// projinfo EPSG:2000: BBOX[18.11,-63.22,18.33,-62.92] (south, west, north, east).
TEST(GisCoordinates, BoundingsAreTheAreaOfUseOfPROJ)
{
    TEGISFormatConverter converter;
    const TGisExtent extent = converter.EPSGBoundings_GetExtent(2000);
    // The box lists latitude before longitude, the extent x before y: XMin is the west value
    // -63.22 and YMin the south value 18.11.
    EXPECT_NEAR(extent.XMin, -63.22, 1e-9);
    EXPECT_NEAR(extent.YMin, 18.11, 1e-9);
    EXPECT_NEAR(extent.XMax, -62.92, 1e-9);
    EXPECT_NEAR(extent.YMax, 18.33, 1e-9);
    // An unknown code raises nothing here; -1 in all four sides is the sign for it, which a caller
    // has to test before using the extent.
    const TGisExtent unknown = converter.EPSGBoundings_GetExtent(999999);
    EXPECT_EQ(unknown.XMin, -1.0);
    EXPECT_EQ(unknown.YMin, -1.0);
    EXPECT_EQ(unknown.XMax, -1.0);
    EXPECT_EQ(unknown.YMax, -1.0);
}

TEST(GisCoordinates, UnitSymbols)
{
    EXPECT_EQ(EPSGUnitSymbol(25832), u"m"_s);
    EXPECT_EQ(EPSGUnitSymbol(4326), u"\u00B0"_s);
    EXPECT_EQ(EPSGUnitSymbol(2263), u"ftUS"_s); // NAD83 / New York Long Island (ftUS)
    // Unknown codes and 0 give an empty text, not an error.
    EXPECT_EQ(EPSGUnitSymbol(999999), QString());
    EXPECT_EQ(EPSGUnitSymbol(0), QString());
}

TEST(GisCoordinates, UnknownCodesRaise10291)
{
    double x = 0;
    double y = 0;
    // One unknown side is enough, even when the target is known. The message must name the code
    // that failed.
    const TRaised raised = RaisedBy([&] { VEZOCoordConvert2D(999999, 25832, 1, 2, x, y); });
    EXPECT_EQ(raised.Number, 10291);
    EXPECT_TRUE(raised.Text().contains(u"999999"_s)) << raised.Text().toStdString();
}

// A ".prj" of the configuration folder declaring a code PROJ does not know gives that system; a
// file that does not parse and one over 1 MiB are skipped without a word.
class GisPRJFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The configuration only names its folder, so the folder is created before a test writes
        // into it.
        ASSERT_TRUE(ConfigureFromMainIni(FDir.path(), u"[System]\n"_s));
        ASSERT_TRUE(QDir().mkpath(BorlexConfig()->ConfigSystem()->ConfigFolder()));
    }
    // The configuration is global and would otherwise reach into the next test. It is freed before
    // FDir, a member of the fixture, removes the folder.
    void TearDown() override { FreeConfiguration(); }
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(QDir(BorlexConfig()->ConfigSystem()->ConfigFolder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir FDir;
};

TEST_F(GisPRJFiles, ASystemOfAPrjFileIsFoundListedAndConverts)
{
    // Three spellings of the extension show that files are found ignoring case. This text breaks
    // off in the middle and must not keep the other files from being read.
    Write(u"a_broken.PRJ"_s, "PROJCS[\"broken\",GEOGCS[");
    // Blanks push the file over the limit, but the text behind them is valid and declares the same
    // code as the next file. Only the size rules it out, so reading it would show in the file name
    // or in the length of the list below.
    Write(u"b_large.prj"_s, QByteArray(1024 * 1024 + 10, ' ') + "PROJCS[\"Test zone 32\",GEOGCS[\"ETRS89\",DATUM[\"European_Terrestrial_Reference_System_1989\",SPHEROID[\"GRS 1980\",6378137,298.257222101,AUTHORITY[\"EPSG\",\"7019\"]],AUTHORITY[\"EPSG\",\"6258\"]],PRIMEM[\"Greenwich\",0,AUTHORITY[\"EPSG\",\"8901\"]],UNIT[\"degree\",0.0174532925199433,AUTHORITY[\"EPSG\",\"9122\"]],AUTHORITY[\"EPSG\",\"4258\"]],PROJECTION[\"Transverse_Mercator\"],PARAMETER[\"latitude_of_origin\",0],PARAMETER[\"central_meridian\",9],PARAMETER[\"scale_factor\",0.9996],PARAMETER[\"false_easting\",500000],PARAMETER[\"false_northing\",0],UNIT[\"metre\",1,AUTHORITY[\"EPSG\",\"9001\"]],AXIS[\"Easting\",EAST],AXIS[\"Northing\",NORTH],AUTHORITY[\"EPSG\",\"990001\"]]");
    Write(u"c_zone.Prj"_s, "PROJCS[\"Test zone 32\",GEOGCS[\"ETRS89\",DATUM[\"European_Terrestrial_Reference_System_1989\",SPHEROID[\"GRS 1980\",6378137,298.257222101,AUTHORITY[\"EPSG\",\"7019\"]],AUTHORITY[\"EPSG\",\"6258\"]],PRIMEM[\"Greenwich\",0,AUTHORITY[\"EPSG\",\"8901\"]],UNIT[\"degree\",0.0174532925199433,AUTHORITY[\"EPSG\",\"9122\"]],AUTHORITY[\"EPSG\",\"4258\"]],PROJECTION[\"Transverse_Mercator\"],PARAMETER[\"latitude_of_origin\",0],PARAMETER[\"central_meridian\",9],PARAMETER[\"scale_factor\",0.9996],PARAMETER[\"false_easting\",500000],PARAMETER[\"false_northing\",0],UNIT[\"metre\",1,AUTHORITY[\"EPSG\",\"9001\"]],AXIS[\"Easting\",EAST],AXIS[\"Northing\",NORTH],AUTHORITY[\"EPSG\",\"990001\"]]");
    const TVEZOCoordinateSystem system = VEZOCoordinateSystemByEPSG(990001);
    ASSERT_TRUE(system.Known);
    EXPECT_EQ(system.FriendlyName, u"Test zone 32"_s);
    EXPECT_TRUE(system.PRJFileName.endsWith(u"c_zone.Prj"_s)) << system.PRJFileName.toStdString();
    EXPECT_EQ(EPSGUnitSymbol(990001), u"m"_s);
    std::vector<TVEZOCoordinateSystem> list;
    AddPRJCoordinateSystems(list);
    // One entry for three files: the broken and the oversized one leave no trace in the list.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().EPSG, 990001);
    // The file's system is UTM zone 32 by definition: its points are those of EPSG:25832.
    double x = 0;
    double y = 0;
    // The declared code works in a conversion like a built-in one, here as the source system.
    VEZOCoordConvert2D(990001, 4326, 500000, 5761038.212, x, y);
    EXPECT_NEAR(x, 9.0, 1e-7);
    EXPECT_NEAR(y, 52.0, 1e-7);
}

} // namespace GisCoordinatesTest
