#include "foundation/util/TW_GaussKrueger.h"

#include <gtest/gtest.h>

#include <cmath>

// Reference values come from PROJ's cs2cs on the Bessel ellipsoid ("+proj=longlat +ellps=bessel
// +to +proj=tmerc +k=1 +ellps=bessel" with the strip's lon_0 and x_0), whose flattening differs
// from the routines' in the tenth digit: a tenth of a millimetre here.
TEST(GaussKrueger, GeographicToGaussKruegerAgreesWithTransverseMercator)
{
    struct Case
    {
        double latitude, longitude, meridian;
        double r, h;
    };
    const Case cases[] = {
        {52.37, 9.73, 1000, 3549714.1424, 5804166.9971},
        // The strip from the longitude: 10.4° lies in strip 3 (9°), 10.6° in strip 4 (12°).
        {50, 10.4, 1000, 3600360.0968, 5541218.8977},
        {50, 10.6, 1000, 4399639.9032, 5541218.8977},
        // A meridian that is no multiple of 3 keeps its value; the strip number is rounded.
        {50, 10.4, 10, 3528674.7657, 5540356.2188},
        // -1° is 359° and its distance from the meridian 3° is wrapped to -4°.
        {48, -1, 3, 1201560.0701, 5325632.9516},
    };
    for (const Case& c : cases) {
        double r = 0;
        double h = 0;
        GeographicToGaussKrueger(c.latitude, c.longitude, c.meridian, r, h);
        EXPECT_NEAR(r, c.r, 0.001) << c.latitude << " " << c.longitude << " " << c.meridian;
        EXPECT_NEAR(h, c.h, 0.001) << c.latitude << " " << c.longitude << " " << c.meridian;
        double latitude = 0;
        double longitude = 0;
        GaussKruegerToGeographic(r, h, latitude, longitude);
        if (c.meridian == 1000) {
            EXPECT_NEAR(latitude, c.latitude, 1e-9);
            EXPECT_NEAR(longitude, c.longitude, 1e-9);
        }
    }
}

// The routines know one ellipsoid: selecting Bessel answers true, any other number false, and the
// positions stay those of Bessel (the cs2cs value of the first case above).
TEST(GaussKrueger, OnlyBesselCanBeSelected)
{
    EXPECT_TRUE(GK_SelectEllipsoid(1));
    for (const int32_t other : {0, 2, 3, -1}) {
        EXPECT_FALSE(GK_SelectEllipsoid(other)) << other;
        double r = 0;
        double h = 0;
        GeographicToGaussKrueger(52.37, 9.73, 1000, r, h);
        EXPECT_NEAR(r, 3549714.1424, 0.001) << other;
        EXPECT_NEAR(h, 5804166.9971, 0.001) << other;
    }
}

TEST(GaussKrueger, MeridianChange)
{
    double r = 0;
    double h = 0;
    GeographicToGaussKrueger(50.2, 10.7, 1000, r, h);
    ASSERT_EQ(std::trunc(r / 1e6), 4);
    // Already in the meridian's strip: returned bit for bit.
    double sameR = 0;
    double sameH = 0;
    GaussKruegerToMeridian(r, h, 12, sameR, sameH);
    EXPECT_EQ(sameR, r);
    EXPECT_EQ(sameH, h);
    // Into the neighbouring strip and back.
    double r9 = 0;
    double h9 = 0;
    GaussKruegerToMeridian(r, h, 9, r9, h9);
    EXPECT_EQ(std::trunc(r9 / 1e6), 3);
    double backR = 0;
    double backH = 0;
    GaussKruegerToMeridian(r9, h9, 12, backR, backH);
    EXPECT_NEAR(backR, r, 0.001);
    EXPECT_NEAR(backH, h, 0.001);
}

TEST(GaussKrueger, TK25Sheets)
{
    // A Gauss-Krueger position at 52°22', 9°44' lies on sheet 3624.
    EXPECT_EQ(TK25SheetOfGK(5803798.429, 3549944.904), 3624);
    const auto sheetAt = [](double latitude, double longitude) {
        double r = 0;
        double h = 0;
        GeographicToGaussKrueger(latitude, longitude, 1000, r, h);
        return TK25SheetNumberText(h, r);
    };
    // 52°22', 9°44' (a little inside the sheet).
    EXPECT_EQ(sheetAt(52 + 22.5 / 60, 9 + 44.5 / 60), QStringLiteral("3624"));
    // Sheet 916 is written with four digits.
    EXPECT_EQ(sheetAt(55 + 3.0 / 60, 8 + 25.0 / 60), QStringLiteral("0916"));

    double r = 0;
    double h = 0;
    GeographicToGaussKrueger(52.5, 9.5, 1000, r, h);
    EXPECT_EQ(TK25SheetNumberTextChecked(h, r), TK25SheetNumberText(h, r));
    EXPECT_EQ(TK25SheetNumberTextChecked(5800000, 2385929.9), QString());
    // Inside the bounds, but west of the sheet grid (about 4°20'): no sheet either.
    EXPECT_EQ(TK25SheetNumberTextChecked(5800000, 2385930), QString());
    EXPECT_EQ(TK25SheetNumberTextChecked(5207808, 3500000), QString());
    EXPECT_FALSE(TK25SheetNumberTextChecked(5207809, 3500000).isEmpty());
    EXPECT_EQ(TK25SheetNumberTextChecked(5800000, 5614070.5), QString());
}

// Positions inside the coordinate bounds but outside the sheet grid (north of 56°, west of 5°50')
// have no sheet; their unchecked numbers would pass for other sheets or be negative.
TEST(GaussKrueger, TK25CheckedSheetsStayInTheGrid)
{
    struct TCase
    {
        double Latitude;
        double Longitude;
        double Meridian;
        const char16_t* Sheet;
        const char16_t* Unchecked;
    };
    const TCase cases[] = {
        {56.004, 9.05, 9, u"", u"-080"},    // above row 0
        {55.98, 9.05, 9, u"0020", u"0020"}, // row 0 holds sheets
        {50.55, 4.40, 6, u"", u"5392"},     // west of column 1: another sheet's number
        {50.55, 5.90, 6, u"5401", u"5401"}, // column 1
        {52 + 22.5 / 60, 9 + 44.5 / 60, 9, u"3624", u"3624"},
    };
    for (const TCase& c : cases) {
        double r = 0;
        double h = 0;
        GeographicToGaussKrueger(c.Latitude, c.Longitude, c.Meridian, r, h);
        SCOPED_TRACE(QStringLiteral("%1 %2 (R %3, H %4)")
                         .arg(c.Latitude)
                         .arg(c.Longitude)
                         .arg(r)
                         .arg(h)
                         .toStdString());
        ASSERT_TRUE(r >= 2385930.0 && r <= 5614070.0 && h >= 5207809.0 && h <= 6208935.0);
        EXPECT_EQ(TK25SheetNumberText(h, r), QString::fromUtf16(c.Unchecked));
        EXPECT_EQ(TK25SheetNumberTextChecked(h, r), QString::fromUtf16(c.Sheet));
    }
}

// Reference: PROJ's cct with the transverse Mercator definitions of both systems and the Helmert
// transformation the routine's datum change and rotations stand for (the translation that keeps
// the reference point 52°22'55", 13°04'02" in place, the rotations about its axes):
//   +proj=pipeline +step +inv +proj=tmerc +lon_0=<source> +x_0=<source> +k=1 +ellps=krass
//   +step +proj=cart +ellps=krass
//   +step +proj=helmert +x=-527.9849 +y=-122.5476 +z=-602.2306 +rx=2.382515 +ry=-3.194036
//         +rz=1.419246 +convention=position_vector
//   +step +inv +proj=cart +ellps=bessel +step +proj=tmerc +lon_0=<target> +x_0=<target> +k=1
//   +ellps=bessel
TEST(GaussKrueger, DatumTransformAgreesWithHelmertReference)
{
    struct Case
    {
        int srcStrip;
        double r, h;
        double refR, refH;
    };
    const Case cases[] = {
        {3, 4500000, 5800000, 4499976.1831, 5799411.9319},
        {3, 4420000, 5500000, 4419979.3288, 5499411.1262},
        // Into the strip of the nearest 3° meridian.
        {3, 4368000, 5803000, 3572410.5432, 5801174.7433},
        {3, 4600000, 6000000, 5403830.4441, 5999332.2307},
        // From a 6° strip (zone 3, 15°).
        {6, 3450000, 5750000, 5450009.7255, 5749413.8132},
    };
    for (const Case& c : cases) {
        double r = 0;
        double h = 0;
        ConvertGaussKruegerStrips(0, c.srcStrip, 3, c.r, c.h, r, h);
        EXPECT_NEAR(r, c.refR, 1.0) << c.r << " " << c.h;
        EXPECT_NEAR(h, c.refH, 1.0) << c.r << " " << c.h;
        // And back into the source system, where the position stays in its strip.
        if (c.srcStrip == 3 && std::trunc(r / 1e6) == std::trunc(c.r / 1e6)) {
            double backR = 0;
            double backH = 0;
            GaussKruegerDatumTransform(true, 3, 3, r, h, backR, backH);
            EXPECT_NEAR(backR, c.r, 0.05);
            EXPECT_NEAR(backH, c.h, 0.05);
        }
    }
}
