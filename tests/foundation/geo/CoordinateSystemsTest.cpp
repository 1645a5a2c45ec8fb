#include "foundation/errors/EBorlexError.h"
#include "foundation/geo/TW_CoordinateSystems.h"

#include <gtest/gtest.h>

#include <QThread>

// Reference values from PROJ's cs2cs on the same installation (with its German grid), e.g.
// "echo 500000 5800000 | cs2cs -d 4 EPSG:25832 EPSG:31467", whose output keeps the EPSG axis order
// (northing first for 31467).
TEST(CoordinateSystems, ConversionAgreesWithCs2cs)
{
    struct Case
    {
        int source, dest;
        double x, y;
        double refX, refY;
    };
    const Case cases[] = {
        {25832, 31467, 500000, 5800000, 3500072.4713, 5801880.5750},
        {31467, 25832, 3500000, 5800000, 499927.5307, 5798120.1742},
        {31467, 31466, 3500000, 5800000, 2704444.8389, 5804238.5931},
    };
    for (const Case& c : cases) {
        double x = 0;
        double y = 0;
        VEZOCoordConvert2D(c.source, c.dest, c.x, c.y, x, y);
        EXPECT_NEAR(x, c.refX, 0.001) << c.source << " " << c.dest;
        EXPECT_NEAR(y, c.refY, 0.001) << c.source << " " << c.dest;
    }
}

TEST(CoordinateSystems, EqualCodesAndUnknownCodes)
{
    double x = 0;
    double y = 0;
    VEZOCoordConvert2D(0, 0, 12.5, -3.25, x, y);
    EXPECT_EQ(x, 12.5);
    EXPECT_EQ(y, -3.25);
    VEZOCoordConvert2D(999999, 999999, 1, 2, x, y);
    EXPECT_EQ(x, 1);

    x = y = -7;
    try {
        VEZOCoordConvert2D(999999, 25832, 1, 2, x, y);
        FAIL() << "no error";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.WDError(), 10291);
        EXPECT_TRUE(error.Message().contains(QStringLiteral("999999"))) << error.Message().toStdString();
    }
    EXPECT_EQ(x, -7);
    EXPECT_THROW(VEZOCoordConvert2D(25832, 0, 1, 2, x, y), EBorlexError);

    const TVEZOCoordinateSystem unknown = VEZOCoordinateSystemByEPSG(999999);
    EXPECT_FALSE(unknown.Known);
    EXPECT_FALSE(unknown.HasExtent);
}

TEST(CoordinateSystems, NameAndAreaOfUse)
{
    const TVEZOCoordinateSystem utm = VEZOCoordinateSystemByEPSG(25832);
    ASSERT_TRUE(utm.Known);
    EXPECT_EQ(utm.FriendlyName, QStringLiteral("ETRS89 / UTM zone 32N"));
    ASSERT_TRUE(utm.HasExtent);
    // The area of use (6°E to 12°E over Europe) in the zone's own eastings and northings.
    EXPECT_LT(utm.XMin, 300000);
    EXPECT_GT(utm.XMax, 700000);
    EXPECT_LT(utm.YMin, 4500000);
    EXPECT_GT(utm.YMax, 7500000);

    const TVEZOCoordinateSystem geographic = VEZOCoordinateSystemByEPSG(4326);
    ASSERT_TRUE(geographic.HasExtent);
    EXPECT_EQ(geographic.XMin, -180);
    EXPECT_EQ(geographic.YMax, 90);
}

// Each thread works with its own PROJ context.
TEST(CoordinateSystems, OtherThreads)
{
    double x = 0;
    double y = 0;
    QThread* thread = QThread::create([&] { VEZOCoordConvert2D(25832, 31467, 500000, 5800000, x, y); });
    thread->start();
    thread->wait();
    delete thread;
    EXPECT_NEAR(x, 3500072.4713, 0.001);
}
