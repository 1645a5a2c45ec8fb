// The groundwater level at a plot, without widgets: the level interpolated from one to three
// measuring points at the plot's centroid, by mode. Expected levels are python3's
// (tests/fixtures/gis/ref/agency.py: the line and the plane through the points).

#include "GisShapeLayerSupport.h"
#include "GisTestSupport.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/tools/agency/TVEZOPlenkInterpol.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace GisAgencyGroundwaterTestDetail {

// Dates are plain numbers counted in days, so tests can use them as period bounds and add or
// subtract days.
double LevelDay(const QString& dmy)
{
    return Ext_StrToDateDMY(dmy);
}

// One expected result: the level Z at the position X, Y. Inside is false where the position lies
// outside the triangle of the points, which the tool has to report as extrapolated.
struct TReferenceLevel
{
    double X = 0;
    double Y = 0;
    double Z = 0;
    bool Inside = true;
};

// The "line" and "plane" lines of agency.txt.
std::vector<TReferenceLevel> ReferenceLevels(const QString& kind)
{
    // A line holds the kind, x, y, the level and, optionally, a flag for inside. Without the fifth
    // cell the position counts as inside. EXPECT is used because the ASSERT macros need a function
    // that returns void.
    std::vector<TReferenceLevel> levels;
    QFile file(GisTestSupport::Fixture(u"ref/agency.txt"_s));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(u' ');
        if (cells.at(0) == kind)
            levels.push_back({cells.at(1).toDouble(), cells.at(2).toDouble(), cells.at(3).toDouble(),
                              cells.size() < 5 || cells.at(4) == u"1"_s});
    }
    // An empty list would let the callers' loops pass without checking anything.
    EXPECT_FALSE(levels.empty());
    return levels;
}

// Points at the positions with one value each, on the date (all checked).
void SetPoints(TVEZOPlenkInterpol& tool, const std::vector<std::tuple<double, double, double>>& points,
               const QString& date = u"17.05.2024"_s)
{
    // The two lists run in parallel: the series at an index belongs to the point at the same
    // index, so both must grow together.
    std::vector<TVEZOPlenkInterpol::TPoint> list;
    std::vector<std::unique_ptr<TWSO_Messreihe>> series;
    int n = 0;
    for (const auto& [x, y, z] : points) {
        TVEZOPlenkInterpol::TPoint point;
        // Numbers start at 1 and are padded to four digits: the first point is SITE010001 with
        // InvHyas 4711 and the name "GWM 1".
        point.InvID = u"SITE01%1"_s.arg(++n, 4, 10, QLatin1Char('0'));
        point.X = x;
        point.Y = y;
        point.InvHyas = QString::number(4710 + n);
        point.LongName = u"GWM %1"_s.arg(n);
        list.push_back(point);
        series.push_back(std::make_unique<TWSO_Messreihe>());
        series.back()->Insert(new TWSO_Value(z, LevelDay(date)));
    }
    // The rows are made from the points, so they can be checked only after this call.
    tool.SetPoints(std::move(list), std::move(series));
    for (auto& row : tool.Rows())
        row.Checked = true;
}

} // namespace GisAgencyGroundwaterTestDetail

using namespace GisAgencyGroundwaterTestDetail;

TEST(GisAgencyGroundwater, TwoPointsGiveTheLevelAtThePerpendicularFoot)
{
    // The level rises from 10 to 20 over 100 units along x, so it is 10 + x / 10 at the foot. The
    // plot's distance from the line does not matter.
    TVEZOPlenkInterpol tool;
    SetPoints(tool, {{0, 0, 10}, {100, 0, 20}});
    for (const TReferenceLevel& level : ReferenceLevels(u"line"_s)) {
        tool.SetPolygon(u"SITE010009"_s, level.X, level.Y);
        ASSERT_EQ(tool.CalculatePeriod(LevelDay(u"01.01.2024"_s), LevelDay(u"31.12.2024"_s)),
                  TVEZOPlenkInterpol::RefusedNone);
        ASSERT_TRUE(tool.Result().has_value());
        EXPECT_DOUBLE_EQ(*tool.Result(), level.Z);
        EXPECT_FALSE(tool.Extrapolated());
    }
    EXPECT_EQ(tool.ResultLabel(), u"Calculated highest GWL zwischen 01.01.2024 und 31.12.2024:"_s);
    EXPECT_EQ(tool.Year(), u"01.01.2024 - 31.12.2024"_s);
    // These are the values left by the loop's last position, so the last "line" entry of the
    // reference file must be one whose foot lies at x = 25, which gives 12.5. The measuring points
    // are listed by their InvHyas, joined with a slash.
    EXPECT_EQ(tool.Replacements(),
              (QStringList{u"HGW=12.5"_s, u"HGW_ZEIT=01.01.2024 - 31.12.2024"_s, u"HGW_MST=4711/4712"_s}));

    // Beyond the segment's end there is no foot on it.
    tool.SetPolygon(u"SITE010009"_s, 150, 0);
    // The foot would lie at x = 150, past the second point at 100. The tool raises an error
    // instead of carrying the slope on to a level of 25.
    const auto raised = GisTestSupport::RaisedBy(
        [&] { tool.CalculatePeriod(LevelDay(u"01.01.2024"_s), LevelDay(u"31.12.2024"_s)); });
    EXPECT_EQ(raised.Number, 6082);
    EXPECT_EQ(raised.Text(), u"There is no intersection point!"_s);

    // Two points at one place are no line.
    SetPoints(tool, {{50, 50, 10}, {50, 50, 20}});
    tool.SetPolygon(u"SITE010009"_s, 25, 30);
    // The segment has no length and hence no direction for a perpendicular, although the two
    // levels differ. It ends in the same error number as a missing foot.
    EXPECT_EQ(GisTestSupport::RaisedBy([&] {
                  tool.CalculatePeriod(LevelDay(u"01.01.2024"_s), LevelDay(u"31.12.2024"_s));
              }).Number,
              6082);
}

TEST(GisAgencyGroundwater, ThreePointsGiveThePlaneAndSayWhenTheyExtrapolate)
{
    TVEZOPlenkInterpol tool;
    // The plane through these points is 10 + 0.1 x + 0.2 y, so a plot at (25, 25) gets 10 + 2.5 +
    // 5 = 17.5.
    SetPoints(tool, {{0, 0, 10}, {100, 0, 20}, {0, 100, 30}});
    for (const TReferenceLevel& level : ReferenceLevels(u"plane"_s)) {
        tool.SetPolygon(u"SITE010009"_s, level.X, level.Y);
        ASSERT_EQ(tool.CalculatePeriod(LevelDay(u"01.05.2024"_s), LevelDay(u"31.05.2024"_s)),
                  TVEZOPlenkInterpol::RefusedNone);
        ASSERT_TRUE(tool.Result().has_value()) << level.X << " " << level.Y;
        // Solving the plane can leave rounding errors, hence the tolerance.
        EXPECT_NEAR(*tool.Result(), level.Z, 1e-9) << level.X << " " << level.Y;
        // Outside the triangle a level is still given and only flagged, whereas two points raise
        // an error beyond their segment.
        EXPECT_EQ(tool.Extrapolated(), !level.Inside) << level.X << " " << level.Y;
    }
}

TEST(GisAgencyGroundwater, RefusalsOfTheRowsAndThePeriod)
{
    TVEZOPlenkInterpol tool;
    // Four checked points are one more than the tool can interpolate from, so every kind of
    // calculation has to refuse them.
    SetPoints(tool, {{0, 0, 10}, {100, 0, 20}, {0, 100, 30}, {100, 100, 40}});
    tool.SetPolygon(u"SITE010009"_s, 25, 25);
    const double may = LevelDay(u"01.05.2024"_s);
    const double june = LevelDay(u"30.06.2024"_s);
    EXPECT_EQ(tool.CalculatePeriod(may, june), TVEZOPlenkInterpol::RefusedRowCount);
    EXPECT_EQ(tool.CalculateYearly(), TVEZOPlenkInterpol::RefusedRowCount);
    EXPECT_EQ(tool.CalculateCurrent(), TVEZOPlenkInterpol::RefusedRowCount);
    EXPECT_EQ(tool.CalculateZeMHGW(), TVEZOPlenkInterpol::RefusedRowCount);
    // No checked row is refused with the same answer as too many.
    for (auto& row : tool.Rows())
        row.Checked = false;
    EXPECT_EQ(tool.CalculatePeriod(may, june), TVEZOPlenkInterpol::RefusedRowCount);
    // With one row checked the count is accepted, so the checks of the period are reached. A date
    // of 0 stands for one not given.
    tool.Rows()[0].Checked = true;
    EXPECT_EQ(tool.CalculatePeriod(0, june), TVEZOPlenkInterpol::RefusedNoStart);
    EXPECT_EQ(tool.CalculatePeriod(may, 0), TVEZOPlenkInterpol::RefusedNoEnd);
    EXPECT_EQ(tool.CalculatePeriod(june, may), TVEZOPlenkInterpol::RefusedEndBeforeStart);
    EXPECT_FALSE(tool.Result().has_value());
    // One point: its own value, on its date.
    EXPECT_EQ(tool.CalculatePeriod(may, june), TVEZOPlenkInterpol::RefusedNone);
    // The plot lies at (25, 25), but with a single point its position plays no part: the value is
    // taken as it is.
    EXPECT_EQ(tool.Result(), 10);
    EXPECT_EQ(tool.ResultLabel(), u"Calculated highest GWL am 17.05.2024:"_s);
    EXPECT_EQ(tool.Year(), u"17.05.2024"_s);
    // No value in the period: no result, nothing to save.
    EXPECT_EQ(tool.CalculatePeriod(LevelDay(u"01.01.2020"_s), LevelDay(u"31.12.2020"_s)),
              TVEZOPlenkInterpol::RefusedNone);
    // RefusedNone says only that the input was accepted. Callers must look at Result as well, and
    // the 10 of the calculation before must not survive.
    EXPECT_FALSE(tool.Result().has_value());
    EXPECT_FALSE(tool.CanSave());
    EXPECT_TRUE(tool.Replacements().isEmpty());
}

TEST(GisAgencyGroundwater, TheGridRowsByMode)
{
    TVEZOPlenkInterpol tool;
    std::vector<TVEZOPlenkInterpol::TPoint> points(2);
    points[0].InvID = u"SITE010001"_s;
    points[0].InvHyas = u"4711"_s;
    points[0].LongName = u"GWM Nord"_s;
    points[0].InvName = u"F1"_s;
    points[1].InvID = u"SITE010002"_s;
    points[1].InvHyas = u"4712"_s;
    points[1].LongName = u"GWM Süd"_s;
    std::vector<std::unique_ptr<TWSO_Messreihe>> series;
    series.push_back(std::make_unique<TWSO_Messreihe>());
    // The values go in newest first, and the highest, 3.6, is neither the first nor the newest. A
    // row that just took an end of the series would show the wrong one.
    for (const auto& [date, value] : {std::pair{u"01.09.2021", 3.2},
                                      {u"01.02.2021", 3.6},
                                      {u"01.05.2020", 2.9},
                                      {u"01.08.2019", 3.4},
                                      {u"01.03.2019", 3.1}})
        series.back()->Insert(new TWSO_Value(value, LevelDay(QString::fromUtf16(date))));
    // A point without measurements.
    series.push_back(std::make_unique<TWSO_Messreihe>());
    tool.SetPoints(std::move(points), std::move(series));
    // The reference is kept through the mode changes below, so the later checks see the rows as
    // the tool updates them.
    const auto& rows = tool.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Name, u"4711/GWM Nord/F1"_s);
    // This point has no InvName, so the name ends without a trailing slash.
    EXPECT_EQ(rows[1].Name, u"4712/GWM Süd"_s);
    // Before any mode is set, the row shows the highest value and its day, while Start and End
    // span the whole series.
    EXPECT_EQ(rows[0].Date, u"01.02.2021"_s);
    EXPECT_EQ(rows[0].Value, Ext_FloatToStrFixed(3.6, 2));
    EXPECT_EQ(rows[0].Start, u"01.03.2019"_s);
    EXPECT_EQ(rows[0].End, u"01.09.2021"_s);
    EXPECT_EQ(rows[0].Count, u"5"_s);
    EXPECT_EQ(rows[1].Value, QString());
    EXPECT_EQ(rows[1].Count, u"0"_s);
    // The series has values from 2019 to 2021, but the list holds only 2021, the year of both its
    // highest and its newest value.
    EXPECT_EQ(tool.YearList(), std::vector<int>{2021});

    tool.Rows()[0].Checked = true;
    tool.SetMode(TVEZOPlenkInterpol::ModeAGW);
    EXPECT_TRUE(rows[0].Checked) << "a mode change keeps the check boxes";
    // This mode shows the newest value, 3.2, in place of the highest.
    EXPECT_EQ(rows[0].Date, u"01.09.2021"_s);
    EXPECT_EQ(rows[0].Value, Ext_FloatToStrFixed(3.2, 2));

    tool.SetMode(TVEZOPlenkInterpol::ModeZeMHGW);
    // The value is now the mean of each year's highest: 3.4 for 2019, 2.9 for 2020 and 3.6 for
    // 2021 make 9.9 / 3 = 3.3. A mean belongs to no single day, so the date is empty.
    EXPECT_EQ(rows[0].Date, QString());
    EXPECT_EQ(rows[0].Value, Ext_FloatToStrFixed(3.3, 2));
    EXPECT_EQ(rows[1].Value, QString()) << "an empty series shows no mean";
    EXPECT_EQ(tool.CalculateZeMHGW(), TVEZOPlenkInterpol::RefusedNone);
    EXPECT_EQ(tool.Result(), 3.3);
    // Without 2020 the mean is python's 3.5.
    tool.ExcludeDates().SetInterval(0, LevelDay(u"01.01.2020"_s), LevelDay(u"31.12.2020"_s));
    // Leaving out 2020 drops its 2.9 altogether, so the mean is (3.4 + 3.6) / 2. The year must not
    // count as a zero.
    tool.ApplyExcludeDates();
    EXPECT_EQ(rows[0].Value, Ext_FloatToStrFixed(3.5, 2));
    tool.CalculateZeMHGW();
    EXPECT_EQ(tool.Result(), 3.5);
    tool.SetPolygon(u"SITE010009"_s, 0, 0);
    // A single point gives its number without a slash, and there is no entry for a period.
    EXPECT_EQ(tool.Replacements(), (QStringList{u"ZEMHGW=3.5"_s, u"ZEMHGW_MST=4711"_s}));
    // The point without values leaves the result empty.
    tool.Rows()[1].Checked = true;
    // One checked point without a value voids the whole result; it does not fall back to the mean
    // of the other point.
    tool.CalculateZeMHGW();
    EXPECT_FALSE(tool.Result().has_value());
}

TEST(GisAgencyGroundwater, YearByYearTakesTheLargestValidYear)
{
    TVEZOPlenkInterpol tool;
    std::vector<TVEZOPlenkInterpol::TPoint> points(2);
    points[0].InvHyas = u"1"_s;
    points[1].InvHyas = u"2"_s;
    points[1].X = 100;
    std::vector<std::unique_ptr<TWSO_Messreihe>> series;
    // Point 1 peaks in 2021, point 2 in 2019; each year holds a value of both.
    series.push_back(std::make_unique<TWSO_Messreihe>());
    // The points' own peaks, 12 and 18, lie in different years. Combining them would give 15, a
    // level that no year had, so the tool has to compare the years as a whole.
    series.back()->Insert(new TWSO_Value(12, LevelDay(u"01.07.2021"_s)));
    series.back()->Insert(new TWSO_Value(8, LevelDay(u"01.07.2019"_s)));
    series.push_back(std::make_unique<TWSO_Messreihe>());
    series.back()->Insert(new TWSO_Value(16, LevelDay(u"15.07.2021"_s)));
    series.back()->Insert(new TWSO_Value(18, LevelDay(u"02.07.2019"_s)));
    tool.SetPoints(std::move(points), std::move(series));
    for (auto& row : tool.Rows())
        row.Checked = true;
    // The foot lies halfway between the points at x = 0 and x = 100, so each level is the plain
    // average of the two values.
    tool.SetPolygon(u"SITE010009"_s, 50, 10);
    ASSERT_EQ(tool.CalculateYearly(), TVEZOPlenkInterpol::RefusedNone);
    // 2021: (12 + 16) / 2 = 14; 2019: (8 + 18) / 2 = 13.
    EXPECT_EQ(tool.Result(), 14);
    // The year is centred on the day of point 1's value: half of 365 days before 01.07.2021 falls
    // at the end of December 2020, and half after it at the end of December 2021. That gives the
    // label checked below.
    EXPECT_EQ(tool.PeriodStart(), LevelDay(u"01.07.2021"_s) - 182.5);
    // The row shows the value used in the winning year, not the point's overall peak of 18.
    EXPECT_EQ(tool.Rows()[1].PeriodValue, Ext_FloatToStrFixed(16, 2));
    EXPECT_EQ(tool.Year(), u"12/2020 - 12/2021"_s);
}

TEST(GisAgencyGroundwater, TheCurrentLevelSearchesACommonRecentMonth)
{
    TVEZOPlenkInterpol tool;
    // The tool asks this function for today's date. A fixed day keeps the test independent of when
    // it runs.
    tool.Now = [] { return LevelDay(u"01.06.2024"_s); };
    std::vector<TVEZOPlenkInterpol::TPoint> points(2);
    points[0].InvHyas = u"1"_s;
    points[1].InvHyas = u"2"_s;
    points[1].X = 100;
    std::vector<std::unique_ptr<TWSO_Messreihe>> series;
    // Point 2's newest lies in May, point 1 was last measured in March: the search moves back
    // to March, where both have a value.
    series.push_back(std::make_unique<TWSO_Messreihe>());
    series.back()->Insert(new TWSO_Value(10, LevelDay(u"10.03.2024"_s)));
    series.back()->Insert(new TWSO_Value(9, LevelDay(u"10.01.2024"_s)));
    series.push_back(std::make_unique<TWSO_Messreihe>());
    series.back()->Insert(new TWSO_Value(30, LevelDay(u"17.05.2024"_s)));
    series.back()->Insert(new TWSO_Value(20, LevelDay(u"15.03.2024"_s)));
    tool.SetPoints(std::move(points), std::move(series));
    tool.SetMode(TVEZOPlenkInterpol::ModeAGW);
    for (auto& row : tool.Rows())
        row.Checked = true;
    tool.SetPolygon(u"SITE010009"_s, 50, 0);
    // Taking each point's newest value would mix 10 from March with 30 from May. Within March the
    // values are 10 and 20, and the plot halfway between the points gets 15.
    ASSERT_EQ(tool.CalculateCurrent(), TVEZOPlenkInterpol::RefusedNone);
    EXPECT_EQ(tool.Rows()[0].PeriodDate, u"10.03.2024"_s);
    EXPECT_EQ(tool.Rows()[1].PeriodDate, u"15.03.2024"_s);
    EXPECT_EQ(tool.Result(), 15);
    // The label runs from the earlier to the later of the days actually used, not over the whole
    // month searched.
    EXPECT_EQ(tool.ResultLabel(), u"berechneter aktueller GW-Stand zwischen 10.03.2024 und 15.03.2024:"_s);
    EXPECT_EQ(tool.Replacements(),
              (QStringList{u"AGW=15"_s, u"AGW_ZEIT=10.03.2024 - 15.03.2024"_s, u"AGW_MST=1/2"_s}));

    // More than a year old: no result.
    tool.Now = [] { return LevelDay(u"01.06.2026"_s); };
    // The values are now more than two years old. The input is still accepted, so the return value
    // stays RefusedNone, and ResultFailed is what tells the caller that no level was found.
    ASSERT_EQ(tool.CalculateCurrent(), TVEZOPlenkInterpol::RefusedNone);
    EXPECT_FALSE(tool.Result().has_value());
    EXPECT_TRUE(tool.ResultFailed());
    EXPECT_EQ(tool.ResultLabel(), u"Die Berechnung konnte nicht ausgeführt werden!"_s);
}

TEST(GisAgencyGroundwater, TheMapsSelectionGivesThePointsAndThePlot)
{
    using namespace GisShapeLayerSupport;
    // Declared before the viewer and the map, the registry and its scope are destroyed after them.
    // The classes are registered before the map is created.
    TW_ClassRegistry registry;
    TW_ClassRegistryScope scope{registry};
    RegisterBorlexClasses(registry);
    RegisterGISClasses(registry);
    RegisterShapeLayer(registry);
    TW_GisViewer viewer;
    auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    map->MapSettings()->SetEPSGCode(25832);
    // Three wells are on the map, but only two get selected below, so a tool that took the whole
    // layer would be noticed.
    auto* wells = AddShapeLayer(*map, u"Messstellen"_s, {u"INVID"_s},
                                {Point(0, 0, {u"P000010001FIL001"_s}), Point(100, 0, {u"P000010002FIL001"_s}),
                                 Point(0, 100, {u"P000010004FIL001"_s})},
                                lt_BorlexQuery);
    // The first plot is a rectangle of 50 by 60 with its ring closed on the first corner, which
    // puts its centroid at (25, 30).
    auto* plots = AddShapeLayer(
        *map, u"Auskünfte"_s, {u"INVID"_s, u"NR"_s},
        {Polygon({{0, 0, 0}, {50, 0, 0}, {50, 60, 0}, {0, 60, 0}, {0, 0, 0}}, {u"P000010003"_s, u"A-17"_s}),
         Square(500, 500, 20, {u"P000010005"_s, u"A-18"_s})},
        lt_BorlexQuery);
    // A plain file layer of polygons is no information layer.
    AddShapeLayer(*map, u"Zonen"_s, {u"NAME"_s}, {Square(0, 0, 10, {u"Z"_s})});
    map->LoadMapSettings(&viewer, UseCompleteLoading);
    // Two conditions are at work: the wells are a lt_BorlexQuery layer but hold points, and
    // "Zonen" holds polygons but is not such a layer.
    EXPECT_EQ(TVEZOPlenkInterpol::InformationLayerNames(*map), QStringList{u"Auskünfte"_s});

    TW_GisLayerVector* wellShapes = wells->TatukVectorLayer();
    // The second well is selected first on purpose, so that the order of selection differs from
    // the order in the layer.
    wells->SelectShape(*wellShapes->Shape(1), true);
    wells->SelectShape(*wellShapes->Shape(0), true);
    plots->SelectShape(*plots->TatukVectorLayer()->Shape(0), true);
    TVEZOPlenkInterpol tool;
    tool.TakeMapSelection(*map, u"Auskünfte"_s, nullptr);
    ASSERT_EQ(tool.Points().size(), 2u);
    // In the order of the selection.
    EXPECT_EQ(tool.Points()[0].InvID, u"P000010002FIL001"_s);
    EXPECT_EQ(tool.Points()[0].X, 100);
    EXPECT_EQ(tool.Points()[1].InvID, u"P000010001FIL001"_s);
    EXPECT_EQ(tool.PolygonInvID(), u"P000010003"_s);
    EXPECT_EQ(tool.Centroid().X, 25);
    EXPECT_EQ(tool.Centroid().Y, 30);
    EXPECT_EQ(tool.PolygonKennung(), u"ID: P000010003"_s);
    // Taking the selection also builds the grid, with one row per selected well.
    EXPECT_EQ(tool.Rows().size(), 2u);

    // Two selected plots are none.
    plots->SelectShape(*plots->TatukVectorLayer()->Shape(1), true);
    // The selection is read anew. With two plots it would be unclear which one is meant, so the
    // earlier plot is cleared and saving is blocked.
    tool.TakeMapSelection(*map, u"Auskünfte"_s, nullptr);
    EXPECT_EQ(tool.PolygonInvID(), QString());
    EXPECT_FALSE(tool.CanSave());

    // Naming an unsuitable layer raises an error that carries the layer's name, unlike an unclear
    // selection, which just leaves the plot empty.
    const auto raised = GisTestSupport::RaisedBy([&] { tool.TakeMapSelection(*map, u"Zonen"_s, nullptr); });
    EXPECT_EQ(raised.Number, 8181);
    EXPECT_EQ(raised.Text(),
              u"The layer Zonen cannote be used. It is not a Borlex layer with the appropriate geometry"_s);
}

TEST(GisAgencyGroundwater, TheInformationLayerIsStoredPerUserAndAuskuenfteIsTheDefault)
{
    QTemporaryDir folder;
    // The file name is global to the process, so it is remembered here and put back at the end.
    // The temporary file keeps the test away from the settings in use.
    const QString previous = ExtReg_RegistryFileName();
    ExtReg_SetRegistryFileName(folder.filePath(u"registry.ini"_s));
    const QStringList names{u"Flurstücke"_s, u"Auskünfte"_s};
    // Nothing is stored yet, so the default is found by its name and not by its place in the list.
    // Without such a layer the answer is empty, not the first name.
    EXPECT_EQ(TVEZOPlenkInterpol::StoredInformationLayer(names), u"Auskünfte"_s);
    EXPECT_EQ(TVEZOPlenkInterpol::StoredInformationLayer({u"Flurstücke"_s}), QString());
    TVEZOPlenkInterpol::StoreInformationLayer(u"flurstücke"_s);
    // The name is stored as it was given, in lower case. The lookup below returns the spelling of
    // the map's own list, which callers can use to find the layer.
    EXPECT_EQ(ExtReg_ReadString(u"ChildWindows\\PlenkInterpol"_s, QString(), u"AuskunftLayer"_s, QString()),
              u"flurstücke"_s);
    // Names ignore case, as the registry does.
    EXPECT_EQ(TVEZOPlenkInterpol::StoredInformationLayer(names), u"Flurstücke"_s);
    // A stored layer the map does not hold falls back.
    TVEZOPlenkInterpol::StoreInformationLayer(u"Gone"_s);
    EXPECT_EQ(TVEZOPlenkInterpol::StoredInformationLayer(names), u"Auskünfte"_s);
    // Later tests in this process would otherwise keep using a file in a folder that is deleted
    // when this test ends. The checks above are all EXPECT, so a failed one still lets this line
    // run.
    ExtReg_SetRegistryFileName(previous);
}
