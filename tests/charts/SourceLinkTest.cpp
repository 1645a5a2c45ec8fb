/*
 * Checks how the links of a regression series collect matching values from other time series, and
 * how the measurement frequency marks breaks in a run of points. TSeriesModel builds the series,
 * the links and a work table with one row per master time. A test adds its links first, then
 * creates the work table, which gives every link its column, and then calls Merge2Series link by
 * link on that same table. Each merge fills one column and deletes the rows it has no value for,
 * so a later link sees only what the earlier ones left. Further tests cover formulas, curve fits
 * and the source object information.
 */
#include "BorlexTestSupport.h"
#include "ChartTestSupport.h"

#include "charts/regression/Ext_CurveFit.h"
#include "charts/regression/TW_Regression_ExcludeTimeSlot.h"
#include "charts/timeline/TW_TimeLineSourceLink.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/elements/base/IBorlexObjectFrame.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace SourceLinkTestDetail {

// 15.01.2020 00:00 as a day number (days since 30.12.1899).
constexpr double Jan15 = 43845.0;

// A chart's series: the data series GW, P and RIV, and a link collection that lies below the
// series (as the links of a regression series do).
struct TSeriesModel
{
    // The links hang below the regression series, which itself lies in Series. That path upwards
    // lets a link find its source series by name, so the links have to be created as children of
    // Owner and not as a root.
    TSeriesModel()
    {
        Series = TW_Borlex::CreateRoot<TWClass_WDTimeLineSeries>();
        for (const QString& name : {u"GW"_s, u"P"_s, u"RIV"_s})
            Series->AddSerie(wdtlsData, name);
        Owner = Series->AddSerie(wdtlsRegression, u"Regression"_s);
        Links = TW_Borlex::CreateChild<TWClass_TimeLineSourceLinks>(Owner);
    }
    TWClass_WDTimeLineSerie* Serie(const QString& name) const
    {
        return Series->SERIES_GetSerieByTypeAndCaption(wdtlsData, name);
    }
    // Points are appended in the order given. The tests pass them in rising time order.
    void AddPoints(const QString& name, const std::vector<std::pair<double, double>>& points)
    {
        TWClass_Table& pictures = Serie(name)->Pictures();
        for (const auto& [time, value] : points) {
            TWClass_Record* point = pictures.AppendRecord();
            point->SetValueReal(TWClass_WDTimeLineSerie::ColTime, time);
            point->SetValueReal(TWClass_WDTimeLineSerie::ColValue, value);
        }
    }
    // A work table "DATUM", "GW", "SMPID" and one column per link, one row per master time.
    std::unique_ptr<TWClass_Table> WorkTable(const std::vector<double>& times)
    {
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
        fields.AddField(u"DATUM"_s, u"N"_s, uint8_t(0), 20);
        fields.AddField(u"GW"_s, u"N"_s, uint8_t(0), 20);
        fields.AddField(u"SMPID"_s, u"N"_s, uint8_t(0), 20);
        // The link columns are added behind the three fixed ones, because the rows below are
        // filled by the indexes 0, 1 and 2. Links must exist before this call: it creates their
        // columns, and the tests use RegrTableFieldIndex right after it.
        Links->AttachSourceStructuresToTable(*table);
        for (size_t i = 0; i < times.size(); ++i) {
            TWClass_Record* row = table->AppendRecord();
            row->SetValueReal(0, times[i]);
            // GW counts up from 40 and SMPID from 1, so the second row holds 41 and 2.
            row->SetValueReal(1, 40.0 + double(i));
            row->SetValueInt(2, int32_t(i + 1));
        }
        return table;
    }

    std::unique_ptr<TWClass_WDTimeLineSeries> Series;
    TWClass_WDTimeLineSerie* Owner = nullptr;
    // Declared after Series and therefore destroyed before it, while the parent series of the
    // links still exists.
    std::unique_ptr<TWClass_TimeLineSourceLinks> Links;
};

} // namespace SourceLinkTestDetail

// The frame of one object the source-object information reads.
class TSourceLinkTestFrame : public TW_Borlex, public IBorlexObjectFrame
{
    BORLEX_CLASS(TSourceLinkTestFrame)

    QString DATA_ProjectID() const override { return u"PRJ1"_s; }
    QString DATA_GetFirstINVID() const override { return u"PRJ10001000000"_s; }
    // Only index 0 has a name, so the expected name B1 also shows which object index the link asks
    // for.
    QString DATA_GetObjectName(int32_t objectIndex) const override { return objectIndex == 0 ? u"B1"_s : QString(); }
};

BORLEX_CLASS_IMPL(TSourceLinkTestFrame, TW_Borlex)

using namespace SourceLinkTestDetail;

TEST(SourceLink, ANewLinkHasItsDefaultsAndFindsItsSeriesByName)
{
    TSeriesModel model;
    TWClass_TimeLineSourceLink* link = model.Links->AddLink(QString());
    EXPECT_EQ(link->TimeSlot(), 1);
    EXPECT_EQ(link->TimeSlotType(), tiaxrt_days);
    EXPECT_EQ(link->PolynomGrad(), 3);
    EXPECT_EQ(link->MaxPolynomGrad(), 5);
    EXPECT_TRUE(std::isnan(link->MultiLinRegrCoeff()));
    EXPECT_FALSE(link->IsMasterSource());
    EXPECT_EQ(link->GetUserClassName(), u"Unknown data source"_s);
    EXPECT_EQ(link->SourceSerie(), nullptr);
    // The name alone makes the connection. With the empty name given to AddLink, SourceSerie was
    // null.
    link->SetSourceSeriesName(u"P"_s);
    EXPECT_EQ(link->SourceSerie(), model.Serie(u"P"_s));
    QStringList names;
    link->GetAllPossibleSourceSeriesNames(names);
    // Only the data series are offered. The regression series that owns the links is not in the
    // list.
    EXPECT_EQ(names, (QStringList{u"GW"_s, u"P"_s, u"RIV"_s}));
    // The parent decides the role: a link directly below the series is its master source, while
    // one inside the link collection is an influencing factor.
    auto master = TW_Borlex::CreateChild<TWClass_TimeLineSourceLink>(model.Owner);
    EXPECT_TRUE(master->IsMasterSource());
    EXPECT_EQ(master->GetUserClassName(), u"Master series"_s);
    EXPECT_EQ(model.Links->GetUserClassName(), u"Influencing factor"_s);
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    EXPECT_EQ(registry.GetBorlexClass(1128), &TWClass_TimeLineSourceLink::StaticClass());
    EXPECT_EQ(registry.GetBorlexClass(1129), &TWClass_TimeLineSourceLinks::StaticClass());
    EXPECT_EQ(registry.GetBorlexClass(650), &TWClass_WDMesFrequency::StaticClass());
}

TEST(SourceLink, ASeventhLinkIsRefused)
{
    TSeriesModel model;
    for (int i = 0; i < 6; ++i)
        ASSERT_NE(model.Links->AddLink(u"P"_s), nullptr);
    EXPECT_FALSE(model.Links->BeforeUserAddCollectionItem());
    // A full collection answers with null instead of a link and keeps its count, so a caller has
    // to check the result of AddLink.
    EXPECT_EQ(model.Links->AddLink(u"RIV"_s), nullptr);
    EXPECT_EQ(model.Links->Count(), 6);
    TCollectionOptions options;
    model.Links->GetCollectionClassInfo(options);
    EXPECT_EQ(options.MaxItemCount, 6);
}

TEST(SourceLink, WindowsShiftsAndUnitsMoveTheMasterTime)
{
    TSeriesModel model;
    TWClass_TimeLineSourceLink* link = model.Links->AddLink(u"P"_s);
    // 31.01.2020 one month on is 29.02.2020 (43890); a year is twelve months.
    link->SetTimeShift(1);
    link->SetTimeShiftType(tiaxrt_months);
    // The day is cut to the length of the target month, as February 2020 has no 31st. One year on,
    // the result is 31.01.2021, which is 43861 + 366 because 29.02.2020 lies in between.
    EXPECT_EQ(link->ShiftDateTime(43861.0), 43890.0);
    link->SetTimeShiftType(tiaxrt_years);
    EXPECT_EQ(link->ShiftDateTime(43861.0), 44227.0);
    link->SetTimeShiftType(tiaxrt_hours);
    EXPECT_DOUBLE_EQ(link->ShiftDateTime(Jan15), Jan15 + 1.0 / 24.0);
    // Weeks are no unit of a shift: the time stays.
    link->SetTimeShiftType(tiaxrt_weeks);
    EXPECT_EQ(link->ShiftDateTime(Jan15), Jan15);
    // Without a shift the window lies around the master time itself. A slot of 2 in the default
    // unit of days reaches two days to each side.
    link->SetTimeShift(0);
    link->SetTimeSlot(2);
    double start = 0.0;
    double stop = 0.0;
    link->GetTimeFrame(Jan15, start, stop);
    EXPECT_EQ(start, Jan15 - 2.0);
    EXPECT_EQ(stop, Jan15 + 2.0);
    // Looking backward ends the window at the master time, so later points no longer count.
    link->SetTimeSlotDirection(tisldir_backward);
    link->GetTimeFrame(Jan15, start, stop);
    EXPECT_EQ(stop, Jan15);
}

TEST(SourceLink, TimeSlotZeroMatchesOnlyExactTimesAndAWindowBoundIsNotUsable)
{
    struct Case
    {
        int32_t Slot;
        double PointTime;
        bool Matches;
    };
    // The window is open at both ends: with slot 1 a point exactly one day away is refused, while
    // 0.99 days still match. Slot 0 has no width at all and accepts only the identical time, so
    // even 0.01 days are too far.
    const Case cases[] = {
        {0, Jan15, true},        {0, Jan15 + 0.01, false}, {1, Jan15 - 1.0, false}, {1, Jan15 + 1.0, false},
        {1, Jan15 + 0.99, true}, {1, Jan15 - 0.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Slot << " " << c.PointTime);
        TSeriesModel model;
        TWClass_TimeLineSourceLink* link = model.Links->AddLink(u"P"_s);
        link->SetTimeSlot(c.Slot);
        model.AddPoints(u"P"_s, {{c.PointTime, 7.5}});
        auto work = model.WorkTable({Jan15});
        int missing = 0;
        // The callback reports a row for which the link finds no value. That row is then removed
        // from the work table, which is why a failed case ends with no records.
        link->OnMissingParam = [&](TWClass_Record&, const QString& name) {
            ++missing;
            EXPECT_EQ(name, u"P"_s);
        };
        link->Merge2Series(*work);
        ASSERT_EQ(work->RecordCount(), c.Matches ? 1 : 0);
        EXPECT_EQ(missing, c.Matches ? 0 : 1);
        if (c.Matches) {
            EXPECT_EQ(work->GetRecord(0)->GetValueReal(link->RegrTableFieldIndex), 7.5);
            EXPECT_EQ(link->InputValueInfo.FMatchingValueCount, 1);
        } else {
            EXPECT_EQ(link->InputValueInfo.FIgnoredValueCount, 1);
        }
    }
}

TEST(SourceLink, ARowWithoutValueIsDeletedForAllLinksAndTwoValuesGiveTheirMean)
{
    TSeriesModel model;
    TWClass_TimeLineSourceLink* p = model.Links->AddLink(u"P"_s);
    TWClass_TimeLineSourceLink* riv = model.Links->AddLink(u"RIV"_s);
    // P has nothing near the second master time; RIV has two values near the first.
    model.AddPoints(u"P"_s, {{Jan15, 60.0}, {Jan15 + 31.0, 75.5}, {Jan15 + 90.0, 12.0}});
    model.AddPoints(u"RIV"_s, {{Jan15 - 0.5, 1.5}, {Jan15 + 0.5, 2.0}, {Jan15 + 31.0, 1.7}, {Jan15 + 60.0, 9.0}});
    // The rows in time order: 15.01., 14.02. (without P), 15.02.
    auto work = model.WorkTable({Jan15, Jan15 + 30.0, Jan15 + 31.0});
    int missing = 0;
    QStringList merged;
    // The order matters for the count of missing values. P deletes the row of 14.02. first. RIV
    // has no usable value for that row either, since its point of 15.02. lies exactly on the
    // window bound, but it no longer meets the row and so reports nothing.
    for (TWClass_TimeLineSourceLink* link : {p, riv}) {
        link->OnMissingParam = [&](TWClass_Record& record, const QString& name) {
            ++missing;
            EXPECT_EQ(name, u"P"_s);
            EXPECT_EQ(record.GetValueReal(0), Jan15 + 30.0);
        };
        link->OnMergedParam = [&](TWClass_Record& record, const QString& name, int32_t count, const QString& comment,
                                  double mean) {
            EXPECT_EQ(name, u"RIV"_s);
            EXPECT_EQ(count, 2);
            // The mean of 1.5 and 2.0. Both points lie half a day from the first master time and
            // thus inside its window of one day.
            EXPECT_DOUBLE_EQ(mean, 1.75);
            EXPECT_EQ(record.GetValueReal(0), Jan15);
            merged.append(comment);
        };
        link->Merge2Series(*work);
    }
    EXPECT_EQ(missing, 1);
    ASSERT_EQ(work->RecordCount(), 2);
    EXPECT_EQ(work->GetRecord(0)->GetValueReal(p->RegrTableFieldIndex), 60.0);
    EXPECT_EQ(work->GetRecord(0)->GetValueReal(riv->RegrTableFieldIndex), 1.75);
    EXPECT_EQ(work->GetRecord(1)->GetValueReal(p->RegrTableFieldIndex), 75.5);
    EXPECT_EQ(work->GetRecord(1)->GetValueReal(riv->RegrTableFieldIndex), 1.7);
    // The comment lists every merged point as time and value, separated by commas. It is produced
    // once, as only one row had more than one match.
    EXPECT_EQ(merged, QStringList{u"14.01.2020 12:00:00/1.5,15.01.2020 12:00:00/2"_s});
    EXPECT_EQ(riv->InputValueInfo.FMergedValueCount, 1);
}

TEST(SourceLink, ExcludedPointsAreNotUsableAndTheLastRowMayTakeAnEarlierValue)
{
    TSeriesModel model;
    TWClass_TimeLineSourceLink* link = model.Links->AddLink(u"P"_s);
    // The slot encloses the point half a day before the master time. If that point still counted,
    // the first row would get the mean of 3.0 and 4.0, which is 3.5, and not 4.0.
    link->ExcludeSettings()->Regression_ExcludeTimeSlots()->AddSlot(Jan15 - 0.75, Jan15 - 0.25);
    model.AddPoints(u"P"_s, {{Jan15 - 0.5, 3.0}, {Jan15 + 0.5, 4.0}, {Jan15 + 25.0, 8.0}});
    auto work = model.WorkTable({Jan15, Jan15 + 30.0});
    link->Merge2Series(*work);
    // The excluded point is left out; the last row finds nothing within a day.
    ASSERT_EQ(work->RecordCount(), 1);
    EXPECT_EQ(work->GetRecord(0)->GetValueReal(link->RegrTableFieldIndex), 4.0);

    // Extended by ten days, a value up to ten days before the last window serves the last row.
    TSeriesModel extended;
    TWClass_TimeLineSourceLink* late = extended.Links->AddLink(u"P"_s);
    // The window of the last row normally starts at day 29 after Jan15. Ten days more move its
    // start to day 19, so the point of day 25 is found.
    late->SetTimeSlotLastMesExtend(10);
    extended.AddPoints(u"P"_s, {{Jan15, 4.0}, {Jan15 + 25.0, 8.0}});
    auto rows = extended.WorkTable({Jan15, Jan15 + 30.0});
    late->Merge2Series(*rows);
    ASSERT_EQ(rows->RecordCount(), 2);
    EXPECT_EQ(rows->GetRecord(1)->GetValueReal(late->RegrTableFieldIndex), 8.0);
}

TEST(SourceLink, AMasterTimeThatIsNoDateTimeIsRefused)
{
    TSeriesModel model;
    TWClass_TimeLineSourceLink* link = model.Links->AddLink(u"P"_s);
    model.AddPoints(u"P"_s, {{Jan15, 1.0}});
    // Day 3000000 lies beyond the year 9999, so it cannot be turned into a calendar date.
    auto work = model.WorkTable({3.0e6});
    try {
        link->Merge2Series(*work);
        // Reached only if Merge2Series returns normally. Without this line a missing exception
        // would let the test pass unnoticed.
        ADD_FAILURE() << "the time was taken";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.Message(), u"'3000000' is not a valid date and time"_s);
    }
}

TEST(SourceLink, FormulasTransformationsAndTheGeneratorValue)
{
    TSeriesModel model;
    TWClass_TimeLineSourceLink* p = model.Links->AddLink(u"P"_s);
    TWClass_TimeLineSourceLink* riv = model.Links->AddLink(u"RIV"_s);
    // The coefficients are set by hand, so the sums below depend on no regression run.
    p->SetMultiLinRegrCoeff(0.5);
    riv->SetMultiLinRegrCoeff(2.0);
    auto work = model.WorkTable({Jan15, Jan15 + 1.0});
    work->GetRecord(0)->SetValueReal(p->RegrTableFieldIndex, 10.0);
    work->GetRecord(0)->SetValueReal(riv->RegrTableFieldIndex, 4.0);
    // Linear links and no constant: the plain sum 0.5 * 10 + 2 * 4.
    EXPECT_EQ(model.Links->GetGeneratorValue(*work->GetRecord(0), 0, std::nan("")), 13.0);
    EXPECT_EQ(model.Links->GetGeneratorValue(*work->GetRecord(0), 0, 1.5), 14.5);
    // The numbers in x1 and x2 follow the order of the links in the collection, starting at 1.
    EXPECT_EQ(model.Links->GetRegressionFormula(1.5), u"y = 5.0E-1  x1 + 2.0E+0  x2 +  1.5"_s);

    // A hyperbola link: 1/v; a row with 0 cannot be transformed and is dropped with its link named.
    riv->SetCurveFitType(cft_HyperbolFit);
    // One link that is not linear is enough to make the generator value NaN, although the row
    // itself holds usable values.
    EXPECT_TRUE(std::isnan(model.Links->GetGeneratorValue(*work->GetRecord(0), 0, 1.5)));
    work->GetRecord(1)->SetValueReal(riv->RegrTableFieldIndex, 0.0);
    QStringList dropped;
    // The callback still can read the row it is told about, here the time 43846, which is Jan15 +
    // 1. The remaining rows are changed in place: 4 becomes 1/4 in the RIV column, while the
    // linear P column keeps its 10.
    model.Links->DoPrepareInputValues(*work, [&](const TWClass_TimeLineSourceLink& link, const TWClass_Record& row) {
        dropped.append(link.GetUserClassName() + u'@' + QString::number(row.GetValueReal(0)));
    });
    EXPECT_EQ(dropped, QStringList{u"RIV@43846"_s});
    ASSERT_EQ(work->RecordCount(), 1);
    EXPECT_EQ(work->GetRecord(0)->GetValueReal(riv->RegrTableFieldIndex), 0.25);
    EXPECT_EQ(work->GetRecord(0)->GetValueReal(p->RegrTableFieldIndex), 10.0);
    EXPECT_EQ(model.Links->GetRegressionFormula(1.5), u"y = 5.0E-1  x1 + 2.0E+0  1/x2 +  1.5"_s);
    // Without links there is nothing to write, and the formula is the text NaN even though a
    // constant is given.
    EXPECT_EQ(TW_Borlex::CreateRoot<TWClass_TimeLineSourceLinks>()->GetRegressionFormula(1.0),
              u"NaN"_s);
}

TEST(SourceLink, TheCurveFitOfALinkChoosesByQuality)
{
    // The pairs of fits.R: x 1..5, y 2, 4, 5, 4, 5.
    TCurveFitStatistics pairs;
    const double ys[] = {2, 4, 5, 4, 5};
    for (int i = 0; i < 5; ++i)
        pairs.Enter(i + 1, ys[i]);
    TSeriesModel model;
    TWClass_TimeLineSourceLink* link = model.Links->AddLink(u"P"_s);
    link->SetCurveFitType(cft_HyperbolFit);
    // The start values are ones the fit must replace: the fitted type cannot be -1, so the check
    // proves that the type was written.
    double quality = 0.0;
    int32_t type = -1;
    link->FitCurve_DoCalculate(pairs, quality, type);
    const double c0 = ChartTestSupport::FitRef(u"hyp_c0"_s);
    const double c1 = ChartTestSupport::FitRef(u"hyp_c1"_s);
    EXPECT_NEAR(quality, ChartTestSupport::FitRef(u"hyp_q"_s), 1e-12);
    EXPECT_EQ(type, cft_HyperbolFit);
    EXPECT_NEAR(link->GetFitCurve_Coeff(0), c0, 1e-10);
    // The fitted curve is c0 + c1/x, while the formula text names c1 first. With c0 = 5.5913 and
    // c1 = -3.4847 the value at 2 is about 3.849.
    EXPECT_NEAR(link->FitCurve_GetY(2.0), c0 + c1 / 2.0, 1e-10);
    EXPECT_EQ(link->FitCurve_Formula(), u"-3.4847* 1/x + 5.5913"_s);
    // TransformValue applies only the 1/x of the fit type and leaves the coefficients out.
    EXPECT_NEAR(link->TransformValue(4.0), 0.25, 1e-15);

    // Searching: degree 4 goes through the five pairs; degree 5 has more unknowns than pairs.
    link->SetAutoCurveFit(true);
    link->FitCurve_DoCalculate(pairs, quality, type);
    EXPECT_EQ(type, cft_PolyFit);
    EXPECT_EQ(link->BestPolynomGrad(), 4);
    EXPECT_NEAR(quality, 1.0, 1e-9);
    link->ClearFitCurveCoeff();
    EXPECT_TRUE(std::isnan(link->GetFitCurve_Coeff(0)));
    EXPECT_TRUE(std::isnan(link->MultiLinRegrCoeff()));
}

TEST(SourceLink, TheSourceObjectIsTheFramesObjectOrAProblemText)
{
    auto frame = TW_Borlex::CreateRoot<TSourceLinkTestFrame>();
    // The series must lie below the frame, because the links take the project, the object and its
    // name from there.
    auto series = TW_Borlex::CreateChild<TWClass_WDTimeLineSeries>(frame.get());
    series->AddSerie(wdtlsData, u"P"_s)->DataSource()->SetFormula(u"$WAN.CA$"_s);
    TWClass_WDTimeLineSerie* owner = series->AddSerie(wdtlsRegression, u"Regression"_s);
    auto links = TW_Borlex::CreateChild<TWClass_TimeLineSourceLinks>(owner);
    TWClass_TimeLineSourceLink* missing = links->AddLink(u"NA"_s);
    // A failed collection still leaves an information object behind, and its ProblemText holds the
    // reason. On success that text is empty.
    EXPECT_FALSE(missing->CollectSourceObjectInfo());
    ASSERT_NE(missing->SourceObjectInfo, nullptr);
    EXPECT_EQ(missing->SourceObjectInfo->ProblemText,
              u"The influencing parameter [NA] is not present in the model. In the time-series graphic element there is no series with this parameter name."_s);
    TWClass_TimeLineSourceLink* link = links->AddLink(u"P"_s);
    ASSERT_TRUE(link->CollectSourceObjectInfo());
    EXPECT_EQ(link->SourceObjectInfo->INVID, u"PRJ10001000000"_s);
    EXPECT_EQ(link->SourceObjectInfo->PRJID, u"PRJ1"_s);
    EXPECT_EQ(link->SourceObjectInfo->ObjName, u"B1"_s);
    EXPECT_EQ(link->SourceObjectInfo->UsedParam, u"$WAN.CA$"_s);
    EXPECT_EQ(link->SourceObjectInfo->ProblemText, QString());
}

TEST(MesFrequency, TheDefaultsKeepRunsAndMarkTheirEnds)
{
    auto frequency = TW_Borlex::CreateRoot<TWClass_WDMesFrequency>();
    EXPECT_FALSE(frequency->CheckMesFrequency());
    EXPECT_EQ(frequency->GetStartBreakValue(), 0.0);
    // 36525 days are 100 years of 365.25 days.
    EXPECT_EQ(frequency->GetStopBreakValue(), 36525.0);
    EXPECT_EQ(frequency->GetUserClassName(), u"Measurement frequency"_s);
    frequency->SetStopTimeType(tiaxrt_weeks);
    EXPECT_EQ(frequency->GetStopBreakValue(), 3043.75);
    // Back to years, so that the gaps of 5 and 10 days below lie well inside the band.
    frequency->SetStopTimeType(tiaxrt_years);
    frequency->SetCheckMesFrequency(true);
    // Gaps: 10 days (in band), 0 (a repeated time stamp: not above 0), 5 days, and the last point.
    auto points = TWClass_WDTimeLineSerie::NewPictureTable();
    for (const double t : {Jan15, Jan15 + 10.0, Jan15 + 10.0, Jan15 + 15.0}) {
        TWClass_Record* point = points->AppendRecord();
        point->SetValueReal(TWClass_WDTimeLineSerie::ColTime, t);
        point->SetValueReal(TWClass_WDTimeLineSerie::ColValue, 1.0);
    }
    // Each point is judged by the gap to the one after it. A mark in ColBreak ends a run there,
    // and the last point is marked because nothing follows it. The points themselves all stay in
    // the table.
    frequency->SelectPoints(*points, TWClass_WDTimeLineSerie::ColTime);
    ASSERT_EQ(points->RecordCount(), 4);
    EXPECT_EQ(points->GetRecord(0)->GetValue(TWClass_WDTimeLineSerie::ColBreak), QString());
    EXPECT_EQ(points->GetRecord(1)->GetValue(TWClass_WDTimeLineSerie::ColBreak), u"1"_s);
    EXPECT_EQ(points->GetRecord(2)->GetValue(TWClass_WDTimeLineSerie::ColBreak), QString());
    EXPECT_EQ(points->GetRecord(3)->GetValue(TWClass_WDTimeLineSerie::ColBreak), u"1"_s);
}
