// The groundwater level of a plot on a real database: the measuring points' levels and names
// read by the groundwater tool of the map, and its result written into the plot's general data
// in one save, found by a plain SQL read. On SQLite, PostgreSQL and MariaDB.

#include "UlvarWaterLevelFixture.h"

#include "database/schema/TPJO_MeasurementOptions.h"
#include "database/schema/measurements/TPJO_MeasurementTableDefs.h"
#include "foundation/text/Ext_Dates.h"
#include "gis/tools/agency/TVEZOPlenkInterpol.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace UlvarWaterLevelFixture;

namespace AgencyGroundwaterLevelTestDetail {

// The identifier is built from the project P00001, the four-digit location number 0001 and the
// filter FIL001. The plot further down, P000010003, is location 3 in the same way.
const QString Filter1 = u"P000010001FIL001"_s;
const QString Filter2 = u"P000010002FIL001"_s;

class AgencyGroundwaterLevel : public TUlvarWaterLevelTest
{
protected:
    // Set in the constructor, which GoogleTest runs before SetUp and the test body, so the choice
    // is already made when the database is prepared.
    AgencyGroundwaterLevel() { WSTInOwnTable = true; }

    void StoreLevel(const QString& invid, const QString& date, const QString& level)
    {
        const TWClass_MeasurementDataType& wst =
            *Physical().MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"WST"_s);
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        // The field definitions have to be in the table before a record is appended, since the
        // values below are set by field name. The record belongs to the local table, so the
        // reference is good only until this function ends.
        wst.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                   dtfltp_CompleteTable);
        TWClass_Record& record = *table->AppendRecord();
        record.SetValue(fldINVID, invid);
        record.SetValue(fldINVTYPE, u"FIL"_s);
        record.SetValue(fldSMPDATE, date);
        record.SetValue(fldSMPTIME, u"08:00"_s);
        // With an empty level the field is not set at all, which gives a stored row without a
        // value.
        if (!level.isEmpty())
            record.SetValue(u"WASSPNHN"_s, level);
        Physical().MEASUREMENTS_RecordAction(wst, record, {}, tecmd_insert);
    }
};

} // namespace AgencyGroundwaterLevelTestDetail

using namespace AgencyGroundwaterLevelTestDetail;

TEST_P(AgencyGroundwaterLevel, ThePointsAreReadNewestFirstAndTheResultIsWrittenIntoThePlot)
{
    ULVAR_OPEN_WORK();
    StoreWellFor(1, {{u"SHORTNAME"_s, u"B1"_s}, {u"LONGNAME"_s, u"Brunnen Nord"_s}}, {});
    StoreWellFor(2, {{u"SHORTNAME"_s, u"B2"_s}, {u"LONGNAME"_s, u"Brunnen Süd"_s}}, {});
    // The plot: an object whose master data take the result.
    StoreWellFor(3, {{u"SHORTNAME"_s, u"A1"_s}, {u"LONGNAME"_s, u"Auskunft 1"_s}}, {});
    // The levels are stored oldest first, so finding the newest at index 0 later shows that the
    // reading sorts them.
    StoreLevel(Filter1, u"01.03.2024"_s, u"9.5"_s);
    StoreLevel(Filter1, u"17.05.2024"_s, u"10"_s);
    // A row without level is no value.
    StoreLevel(Filter1, u"18.05.2024"_s, QString());
    StoreLevel(Filter2, u"16.05.2024"_s, u"20"_s);

    std::vector<TVEZOPlenkInterpol::TPoint> points(2);
    std::vector<std::unique_ptr<TWSO_Messreihe>> series;
    points[0] = {Filter1, 0, 0};
    points[1] = {Filter2, 100, 0};
    // Taken by reference, because ReadPoint also fills the point's number and name. Each series is
    // kept at the same index as its point.
    for (TVEZOPlenkInterpol::TPoint& point : points) {
        series.push_back(std::make_unique<TWSO_Messreihe>());
        TVEZOPlenkInterpol::ReadPoint(Physical(), point, *series.back());
    }
    ASSERT_EQ(series[0]->Count(), 2);
    EXPECT_EQ(series[0]->At(0)->FValue, 10);
    EXPECT_EQ(series[0]->At(0)->FDatum, Ext_StrToDateDMY(u"17.05.2024"_s));
    EXPECT_EQ(series[0]->At(1)->FValue, 9.5);
    EXPECT_EQ(points[0].InvHyas, u"4711"_s);
    EXPECT_EQ(points[0].LongName, u"Brunnen Nord"_s);
    EXPECT_EQ(points[1].LongName, u"Brunnen Süd"_s);

    TVEZOPlenkInterpol tool;
    // Both vectors are moved into the tool, so the checks on them have to come before this line.
    tool.SetPoints(std::move(points), std::move(series));
    EXPECT_EQ(tool.Rows()[0].Name, u"4711/Brunnen Nord"_s);
    for (auto& row : tool.Rows())
        row.Checked = true;
    tool.SetPolygon(u"P000010003"_s, 25, 30);
    ASSERT_EQ(tool.CalculatePeriod(Ext_StrToDateDMY(u"01.05.2024"_s), Ext_StrToDateDMY(u"31.05.2024"_s)),
              TVEZOPlenkInterpol::RefusedNone);
    // May leaves 10 for the first point and 20 for the second; the 9.5 of March lies outside the
    // period. The points are 100 apart on the x axis and the plot is at x = 25, so 10 + 25/100 *
    // (20 - 10) = 12.5. Its distance of 30 from that line does not change the result.
    ASSERT_EQ(tool.Result(), 12.5);
    ASSERT_TRUE(tool.CanSave());
    ASSERT_TRUE(tool.Save(*FAccess));
    const QList<QStringList> stored =
        Rows(u"SELECT HGW, HGW_ZEIT, HGW_MST FROM "_s +
                 Physical().WDO_SQLTableName(u"BORLEX_LOC_TRMKRZT1"_s) + u" WHERE LOCID = ?"_s,
             {3});
    ASSERT_EQ(stored.size(), 1);
    // Compared as a number, because the backends may write the same value with different decimals.
    EXPECT_DOUBLE_EQ(stored[0].value(0).toDouble(), 12.5);
    EXPECT_EQ(stored[0].value(1), u"01.05.2024 - 31.05.2024"_s);
    EXPECT_EQ(stored[0].value(2), u"4711/4712"_s);

    // A plot without a location number is not written.
    tool.SetPolygon(u"P00001"_s, 25, 30);
    EXPECT_FALSE(tool.Save(*FAccess));
}

// A TEST_P runs only for the parameters it is instantiated with; this line supplies the backends.
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(AgencyGroundwaterLevel);
