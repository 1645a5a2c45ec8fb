#include "GisTestSupport.h"
#include "database/model/TObjectLOCRegistry.h"
#include "gis/window/TEGIS_WebMapData.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace WebMapDataTest {

TObjectLOCRegistry Object(const QString& type, double x, double y, int32_t epsg)
{
    TObjectLOCRegistry object;
    object.LOCTYPE = type;
    object.XCOORD = x;
    object.YCOORD = y;
    object.EPSG = epsg;
    return object;
}

} // namespace WebMapDataTest

using namespace WebMapDataTest;

// Which codes a single object without code is offered, by its type and position. The areas of use
// are PROJ's (projinfo); the positions converted by cs2cs: (3500000, 5800000) is 9.000 E, 52.335 N
// in EPSG:31467 (inside 7.5..10.51 E) and 20.420 E in EPSG:31466 (outside 5.86..7.5 E);
// (2500000, 5700000) is 6.000 E, 51.436 N in EPSG:31466.
TEST(WebMapCandidates, ASingleObjectIsOfferedTheSystemsOfItsTypeThatHoldIt)
{
    struct TCase
    {
        QString Type;
        double X;
        double Y;
        std::vector<int32_t> Expected;
    };
    const TCase cases[] = {
        {u"ABDBKWEP"_s, 3500000, 5800000, {31467}},
        {u"abdbkwep"_s, 3500000, 5800000, {31467}},
        {u"ABDBKWEP"_s, 2500000, 5700000, {31466}},
        // UTM coordinates fit each zone whose strip holds their longitude (3, 9 and 15 E); the
        // Soldner system of Berlin does not hold them.
        {u"TRMSENBL"_s, 500000, 5800000, {25831, 25832, 25833}},
        {u"NOSUCHTY"_s, 3500000, 5800000, {}},
        {u"ABDBKWEP"_s, 0, 0, {}},
    };
    for (const TCase& test : cases) {
        const TGISRelevantData data = GISRelevantDataOfObject(Object(test.Type, test.X, test.Y, 0));
        EXPECT_EQ(WebMapCandidateCodes(data), test.Expected) << test.Type.toStdString() << " " << test.X;
    }
    const TGISRelevantData single = GISRelevantDataOfObject(Object(u"ABDBKWEP"_s, 3500000, 5800000, 0));
    EXPECT_EQ(single.CoordinateState, noEPSG);
    EXPECT_EQ(single.DataExtent.XMin, 3499000);
    EXPECT_EQ(single.DataExtent.YMax, 5801000);
    EXPECT_TRUE(GISRelevantDataOfObject(Object(u"ABDBKWEP"_s, 0, 0, 0)).DataExtent.Empty);
    EXPECT_EQ(GISRelevantDataOfObject(Object(u"ABDBKWEP"_s, 1, 0, 31467)).CoordinateState, fullEPSG);
}

// The state of a query's objects: all coded, some, none; objects at (0, 0) are passed over, and
// objects of two types without codes are refused with 10177 naming "2" of "2".
TEST(WebMapCandidates, TheQueryStateAndTheRefusalOfMixedTypesWithoutCodes)
{
    const TGISRelevantData full = GISRelevantDataOfObjects(
        {Object(u"TRMSTDV1"_s, 500000, 5800000, 25832), Object(u"TRMKRZV1"_s, 3500000, 5810000, 31467)});
    EXPECT_EQ(full.CoordinateState, fullEPSG);
    EXPECT_EQ(full.LocTypeDesc, u"TRMKRZV1"_s);
    EXPECT_EQ(full.DataExtent.XMin, 500000);
    EXPECT_EQ(full.DataExtent.YMax, 5810000);

    const TGISRelevantData none =
        GISRelevantDataOfObjects({Object(u"TRMSTDV1"_s, 3500000, 5800000, 0), Object(u"TRMSTDV1"_s, 0, 0, 0),
                                  Object(u"TRMSTDV1"_s, 3501000, 5802000, 0)});
    EXPECT_EQ(none.CoordinateState, noEPSG);
    EXPECT_EQ(none.DataExtent.XMax, 3501000);
    EXPECT_EQ(none.DataExtent.YMin, 5800000);

    EXPECT_EQ(GISRelevantDataOfObjects({Object(u"TRMSTDV1"_s, 3500000, 5800000, 31467),
                                        Object(u"TRMSTDV1"_s, 3501000, 5802000, 0)})
                  .CoordinateState,
              partielEPSG);

    const TRaised raised = RaisedBy([] {
        GISRelevantDataOfObjects(
            {Object(u"TRMSTDV1"_s, 3500000, 5800000, 0), Object(u"TRMKRZV1"_s, 3501000, 5802000, 0)});
    });
    EXPECT_EQ(raised.Number, 10177);
    EXPECT_TRUE(raised.Text().endsWith(u"2 of 2 objects have no EPSG information."_s))
        << raised.Text().toStdString();
}
