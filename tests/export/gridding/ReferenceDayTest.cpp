// The values of a reference day from the measurements of a project database, on SQLite and the
// server backends.

#include "GriddingSite.h"
#include "TW_OutsideTools.h"

#include "database/schema/TPJO_Database.h"
#include "export/gridding/TW_SurferDBLoader.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>

#include <gtest/gtest.h>

namespace ReferenceDayTest {

using namespace ObjectLifeCycle;
using namespace GriddingSite;
using namespace Qt::StringLiterals;

// Adds nothing to the site fixture; the separate name gives the cases below a suite of their own,
// which is instantiated once for the backends further down.
class ReferenceDay : public GriddingSite::TGriddingSiteTest
{
};

// One load is followed from the stored samples to the saved file. Each point stands for one way of
// choosing a value, and the result, object and protocol lists are compared whole, so an extra,
// missing or reordered line fails too.
TEST_P(ReferenceDay, EachListedPointGetsTheValueOfTheDayOrOfItsNearestNeighbour)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenSite(*setup);
    ASSERT_NE(GWS, nullptr);
    TPJO_Database& physical = *database.WDODatabase();
    TObjectDatabaseAccess access(physical, &database);
    const QString p1 = StorePoint(access, 1, u"B1"_s, 3500000.5, 5600000.25);
    const QString p2 = StorePoint(access, 2, u"B2"_s, 3500010, 5600010);
    const QString p3 = StorePoint(access, 3, u"B3"_s, 3500020, 5600020);
    const QString p4 = StorePoint(access, 4, u"B4"_s, 3500030, 5600030);
    const QString p5 = StorePoint(access, 5, u"B5"_s, 3500040, 5600040);
    StorePoint(access, 6, u"B6"_s, 3500050, 5600050);
    // B6 above is stored but named in neither list file, so it must turn up in none of the
    // expected lists.
    const QString p7 = StorePoint(access, 7, u"B7"_s, 3500060, 5600060);
    // Three days before and two after: the later one is nearer.
    StoreSample(physical, p1, u"12.03.2020"_s, u"1.1"_s);
    StoreSample(physical, p1, u"17.03.2020"_s, u"2.2"_s);
    // Two days before and three after: the earlier one.
    StoreSample(physical, p2, u"13.03.2020"_s, u"3.3"_s);
    StoreSample(physical, p2, u"18.03.2020"_s, u"4.4"_s);
    // On the day: the no-data code gives no value, a negative value counts as its amount.
    StoreSample(physical, p3, u"15.03.2020"_s, u"-99"_s);
    StoreSample(physical, p4, u"15.03.2020"_s, u"-2.5"_s);
    // Outside the window of 15 days.
    StoreSample(physical, p5, u"01.01.2020"_s, u"9"_s);
    // The two samples of B5 lie 74 days before and 61 days after the reference day, so neither is
    // a neighbour and the point is reported with message 7901 instead of 7575.
    StoreSample(physical, p5, u"15.05.2020"_s, u"9"_s);
    // The nearer neighbour holds a no-data code: no value (never 88), and the protocol names both.
    StoreSample(physical, p7, u"13.03.2020"_s, u"-88"_s);
    // The code lies two days away and the usable 4 five days away. Both are inside the window, yet
    // the load must not fall back on the farther sample.
    StoreSample(physical, p7, u"20.03.2020"_s, u"4"_s);
    // The owner and the address of the point without value.
    const QString owners = physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(u"LOC_S3ASBFI"_s));
    const QString addresses = physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(u"LOC_S3STAMM"_s));
    physical.ExecuteSQL(u"CREATE TABLE "_s + owners + u" (INVID VARCHAR(16), INVBETR VARCHAR(40), INVROHR VARCHAR(40))"_s);
    physical.ExecuteSQL(u"INSERT INTO "_s + owners + u" VALUES ('"_s + p3 + u"', 'Water Works', '17')"_s);
    physical.ExecuteSQL(u"CREATE TABLE "_s + addresses + u" (PRJ_ID VARCHAR(6), LOCID INTEGER, BEZIRK VARCHAR(40), ORTSBEZ VARCHAR(40))"_s);
    // The owner row is found by the point's ID, the address row by project and location number,
    // here 3 for B3. B3 alone has such rows, so the two extra protocol lines follow its message
    // and no other.
    physical.ExecuteSQL(u"INSERT INTO "_s + addresses + u" VALUES ('"_s + Project + u"', 3, 'North', 'Mill Lane')"_s);

    TSurferDBLoader loader;
    // The second line names the field by which the points are looked up, and the names follow.
    // "b1" must find B1 despite its letter case, and B9, which is not stored, leaves no line in
    // any list.
    loader.MNrFile = WriteFile(u"points.txt"_s, "GWHEAD\r\nSHORTNAME\r\nb1\r\nB2\r\nB3\r\nB4\r\nB5\r\nB7\r\nB9\r\n");
    // The surface entry reuses the ID of B1 under the label R1. It takes over the coordinates but
    // not the groundwater value 2.20, so R1 ends up without a value.
    loader.OfwFile = WriteFile(u"surface.txt"_s, "River;"_ba + p1.toLatin1() + ",R1\r\n");
    // The name must match the pattern added below once the month of the reference day is filled
    // in. The first row checks that decimal commas become points; the second has no value and may
    // reach the object list but not the result.
    WriteFile(u"extra_202003.csv"_s, "3500100,5;5600100,5;9\r\n3500200;5600200;\r\n");
    loader.AddAddCSV(FDir.filePath(u"extra_%YYYYMM%.csv"_s));
    loader.TimeLevelSelector.DatTyp = u"GWS"_s;
    loader.TimeLevelSelector.SetFromDate(Ext_StrToDateDMY(u"15.03.2020"_s));
    loader.TimeLevelSelector.ExportFile = FDir.filePath(u"day.dat"_s);
    QStringList objects;
    QStringList protocol;
    QStringList fields{u"GWDEPTH"_s};
    // The field list goes both ways: GWDEPTH is passed in and WASST comes back. The 15 is the
    // window in days on either side of the reference day.
    ASSERT_TRUE(loader.GetDataFromDB(database, objects, protocol, fields, 15));
    EXPECT_TRUE(loader.DataLoaded);
    EXPECT_EQ(fields, QStringList{u"WASST"_s});

    // Database points are written with three decimals for the coordinates and two for the value,
    // while the row of the additional file keeps its own digits. Points without a value are left
    // out.
    EXPECT_EQ(loader.FResultList, (QStringList{
                                      u"3500000.500;5600000.250;2.20"_s,
                                      u"3500010.000;5600010.000;3.30"_s,
                                      u"3500030.000;5600030.000;2.50"_s,
                                      u"3500100.5;5600100.5;9"_s,
                                  }));
    // A point's line ends in 1 when it has a value and in 2 when it has none. The order is list
    // file, surface file, additional file, and the rows of the last carry no ID, label or flag.
    EXPECT_EQ(objects, (QStringList{
                           u"3500000.500;5600000.250;2.20;"_s + p1 + u",B1;1"_s,
                           u"3500010.000;5600010.000;3.30;"_s + p2 + u",B2;1"_s,
                           u"3500020.000;5600020.000;;"_s + p3 + u",B3;2"_s,
                           u"3500030.000;5600030.000;2.50;"_s + p4 + u",B4;1"_s,
                           u"3500040.000;5600040.000;;"_s + p5 + u",B5;2"_s,
                           u"3500060.000;5600060.000;;"_s + p7 + u",B7;2"_s,
                           u"3500000.500;5600000.250;;"_s + p1 + u",R1;2"_s,
                           u"3500100.5;5600100.5;9"_s,
                           u"3500200;5600200;"_s,
                       }));
    // The sample of B3 lies on the day itself, so it counts as neither before nor after. B7 shows
    // the stored -88 with its sign. The 4 in the last line equals the number of result lines,
    // including the additional row, as just three points gave a value.
    EXPECT_EQ(protocol, (QStringList{
                            LocalizedStringFmt(7575, {u"B3"_s}) + u" (before: no measurement - after: no measurement)"_s,
                            u"Owner: Water Works Round no.: 17"_s,
                            u"Address: North,Mill Lane"_s,
                            LocalizedStringFmt(7901, {u"B5"_s}),
                            LocalizedStringFmt(7575, {u"B7"_s}) + u" (before: "_s +
                                Ext_DateToLocalText(Ext_StrToDateDMY(u"13.03.2020"_s)) + u"/-88 - after: "_s +
                                Ext_DateToLocalText(Ext_StrToDateDMY(u"20.03.2020"_s)) + u"/4)"_s,
                            LocalizedStringFmt(7901, {u"R1"_s}),
                            QString(60, u'-'),
                            LocalizedStringFmt(7599, {u"4"_s, u"7"_s}),
                        }));

    loader.SaveResult();
    QFile saved(loader.TimeLevelSelector.ExportFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "3500000.500;5600000.250;2.20\r\n3500010.000;5600010.000;3.30\r\n"
                               "3500030.000;5600030.000;2.50\r\n3500100.5;5600100.5;9\r\n");
}

TEST_P(ReferenceDay, ACancelledLoadKeepsWhatItHadAndIsNotLoaded)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenSite(*setup);
    ASSERT_NE(GWS, nullptr);
    TPJO_Database& physical = *database.WDODatabase();
    TObjectDatabaseAccess access(physical, &database);
    StoreSample(physical, StorePoint(access, 1, u"B1"_s, 1, 2), u"15.03.2020"_s, u"1"_s);
    TSurferDBLoader loader;
    loader.DataLoaded = false;
    loader.MNrFile = WriteFile(u"points.txt"_s, "GWHEAD\r\nSHORTNAME\r\nB1\r\n");
    loader.OfwFile = WriteFile(u"surface.txt"_s, "");
    loader.TimeLevelSelector.DatTyp = u"GWS"_s;
    loader.TimeLevelSelector.SetFromDate(Ext_StrToDateDMY(u"15.03.2020"_s));
    // The hook is set outside the loader and would outlast this test, so the old one is kept and
    // put back before the first expectation. Answering true at once cancels the load at its first
    // query.
    const TUserAbortRequestedHook old = SetUserAbortRequestedHook([] { return true; });
    QStringList objects, protocol, fields{u"GWDEPTH"_s};
    const bool loaded = loader.GetDataFromDB(database, objects, protocol, fields, 15);
    SetUserAbortRequestedHook(old);
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(loader.DataLoaded);
    // The point already taken stays in the list although the load was cancelled.
    EXPECT_EQ(objects.size(), 1);
    EXPECT_TRUE(protocol.filter(LocalizedStringFmt(7599, {u"0"_s, u"1"_s})).isEmpty());
}

TEST_P(ReferenceDay, AMissingListFileOrAFieldThatIsNoNameEndsTheLoad)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenSite(*setup);
    TSurferDBLoader loader;
    QStringList objects, protocol, fields{u"GWDEPTH"_s};
    loader.MNrFile = FDir.filePath(u"none.txt"_s);
    EXPECT_THROW(loader.GetDataFromDB(database, objects, protocol, fields, 15), EBorlexError);
    loader.MNrFile = WriteFile(u"points.txt"_s, "LOCHEAD\r\nSHORTNAME FROM X;--\r\nB1\r\n");
    // The surface file exists and is empty, so the second exception comes from the field line of
    // the point list and not from another missing file.
    loader.OfwFile = WriteFile(u"surface.txt"_s, "");
    EXPECT_THROW(loader.GetDataFromDB(database, objects, protocol, fields, 15), EBorlexError);
    EXPECT_FALSE(loader.DataLoaded);
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(ReferenceDay);

// The month of the reference day in the names of the additional data files.
TEST(ReferenceDayFiles, TheMonthOfTheDayStandsInTheFileName)
{
    const double day = Ext_StrToDateDMY(u"15.03.2020"_s);
    EXPECT_EQ(TSurferDBLoader::AddCSVFileName(u"gw_%YYYYMM%.csv"_s, day), u"gw_202003.csv"_s);
    EXPECT_EQ(TSurferDBLoader::AddCSVFileName(u"gw_%MMYYYY%.csv"_s, day), u"gw_032020.csv"_s);
}

// The value of a day between two records: the nearer one within the window, or the straight line
// between them (python3: 10 + (20 - 10) * 1 / 4 = 12.5).
TEST(ReferenceDayChoice, NearestAndInterpolatedValues)
{
    // Every neighbour starts out complete, so a case differs just in time, value and the symbol
    // flag. An empty value still has HasValues set, and the choice itself has to pass over it.
    const auto at = [](double time, const QString& value) {
        TLevelNeighbour n;
        n.Present = n.HasDate = n.HasValues = true;
        n.Time = time;
        n.Value = value;
        return n;
    };
    struct TCase
    {
        TLevelTyp Method;
        double Days;
        TLevelNeighbour Before, After;
        double Expected;
    };
    // One day from the reference day 100, this would be the nearest neighbour in its cases if the
    // flag did not rule it out.
    TLevelNeighbour symbol = at(101, u"7"_s);
    symbol.Symbol = true;
    // For the nearest value, distances of 3 and 2 days give the later record, 2 and 3 the earlier,
    // and a tie of 2 and 2 the later. An empty or symbol neighbour yields to the other one, and
    // with a window of 2 days two records 3 days away give nothing. Interpolation needs both
    // neighbours: a symbol on one side gives no value instead of the other side's, and neither do
    // two times that both fall within day 100.
    const TCase cases[] = {
        {iptLevelNearest, 15, at(97, u"1"_s), at(102, u"2"_s), 2},
        {iptLevelNearest, 15, at(98, u"1"_s), at(103, u"2"_s), 1},
        {iptLevelNearest, 15, at(98, u"1"_s), at(102, u"2"_s), 2},
        {iptLevelNearest, 15, at(97, u"1"_s), at(102, QString()), 1},
        {iptLevelNearest, 2, at(97, u"1"_s), at(103, u"2"_s), -1},
        {iptLevelNearest, 15, at(97, u"1"_s), symbol, 1},
        {iptLevelInterpolation, 15, at(99, u"10"_s), at(103, u"20"_s), 12.5},
        {iptLevelInterpolation, 15, at(99, u"10"_s), symbol, -1},
        {iptLevelInterpolation, 15, at(100.2, u"10"_s), at(100.4, u"20"_s), -1},
    };
    // The -1 handed in is what comes back when there is no value, so an expected -1 means none was
    // chosen. The method and both times are printed because the cases have no names.
    for (const TCase& c : cases)
        EXPECT_DOUBLE_EQ(ChooseLevelValue(c.Method, 100, c.Days, -1, c.Before, c.After), c.Expected)
            << int(c.Method) << " " << c.Before.Time << " " << c.After.Time;
}

} // namespace ReferenceDayTest
