#include "gis/VEZOCoordinateSystems.h"
#include "measurementdata/evaluation/TW_MacroParserHooks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace CoordinateSystemsTest {

// Installs the program's conversion for one test and puts the previous hook back.
class GISCoordinateConversion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Before = IMacroCoordinateConversion::Install(nullptr);
        InstallGISCoordinateConversion();
    }
    void TearDown() override { IMacroCoordinateConversion::Install(Before); }
    static const IMacroCoordinateConversion& Conversion() { return IMacroCoordinateConversion::Current(); }

    const IMacroCoordinateConversion* Before = nullptr;
};

// Reference values from cs2cs (EPSG:4326 takes latitude first there; here x is the longitude).
TEST_F(GISCoordinateConversion, ConvertsBetweenEPSGSystemsEastingFirst)
{
    double x = 0;
    double y = 0;
    ASSERT_TRUE(Conversion().CoordConvert2D(4326, 25832, 9.0, 51.0, x, y));
    EXPECT_NEAR(x, 500000.0, 1e-3);
    EXPECT_NEAR(y, 5649824.8881, 1e-3);
    ASSERT_TRUE(Conversion().CoordConvert2D(25832, 4326, 500000.0, 5650000.0, x, y));
    EXPECT_NEAR(x, 9.0, 1e-8);
    EXPECT_NEAR(y, 51.00157469, 1e-8);
    // The same system gives the point back.
    ASSERT_TRUE(Conversion().CoordConvert2D(25832, 25832, 500000.0, 5650000.0, x, y));
    EXPECT_DOUBLE_EQ(x, 500000.0);
}

// What the coordinate services refuse is a missing value to the macro parser, never an error.
TEST_F(GISCoordinateConversion, UnknownSystemsAndBadPointsConvertNothing)
{
    double x = 1;
    double y = 1;
    EXPECT_FALSE(Conversion().CoordConvert2D(999999, 25832, 9.0, 51.0, x, y));
    EXPECT_EQ(x, 0.0);
    EXPECT_FALSE(Conversion().CoordConvert2D(4326, 0, 9.0, 51.0, x, y));
    EXPECT_FALSE(Conversion().CoordConvert2D(4326, 25832, std::nan(""), 51.0, x, y));
    EXPECT_FALSE(Conversion().CoordConvert2D(4326, 25832, 9.0, 1e300, x, y));
    EXPECT_EQ(y, 0.0);
}

TEST(CoordinateSystemsHook, WithoutTheInstalledConversionMapTokensConvertNothing)
{
    double x = 0;
    double y = 0;
    const IMacroCoordinateConversion* before = IMacroCoordinateConversion::Install(nullptr);
    EXPECT_FALSE(IMacroCoordinateConversion::Current().CoordConvert2D(4326, 25832, 9.0, 51.0, x, y));
    IMacroCoordinateConversion::Install(before);
}

} // namespace CoordinateSystemsTest
