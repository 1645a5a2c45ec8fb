// The statistics of a data-sequence serie: the fits and their equation texts against python3's
// statistics module, the result lines of the methods, the protocol of too few values and of values
// at one depth, and the groups of ground units.

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Format.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqStatistic.h"
#include "logs/params/TW_DataSeqStatisticOptions.h"
#include "logs/params/TW_DataSeqStatistics.h"
#include "logs/params/TW_Math_EquationLinear.h"
#include "logs/params/TW_Math_EquationTransform.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace CurveStatisticsTestDetail {

// One reference line y = Slope * x + Intercept, filled from a line of the script's output.
struct TFit
{
    double Slope = 0;
    double Intercept = 0;
};

// The reference fits, made by python3 from the cases of the script.
const std::map<QString, TFit>& ReferenceFits()
{
    // The static local runs python once per process, on the first call, and later callers share
    // the finished map. The lambda returns a value, so it has to use EXPECT: ASSERT compiles only
    // in functions that return void.
    static const std::map<QString, TFit> fits = [] {
        std::map<QString, TFit> result;
        QProcess python;
        python.start(u"python3"_s, {QStringLiteral(BORLEX_FIXTURES_DIR "/logs/curve_statistics.py")});
        // The limit is in milliseconds. The call also returns false when python3 cannot be
        // started, and the map then stays empty.
        EXPECT_TRUE(python.waitForFinished(60000)) << "python3 did not run";
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList parts = line.split(u' ');
            // A fit is a line of name, slope and intercept, each parted by a single space. Lines
            // with another number of parts are skipped.
            if (parts.size() == 3)
                result[parts[0]] = {parts[1].toDouble(), parts[2].toDouble()};
        }
        return result;
    }();
    return fits;
}

// Builds the input table of the statistics: depth in column 0, value in column 1, group in column
// 2. The number of depths sets the number of records, so values must be at least as long. The
// groups may be shorter or missing; column 2 then stays unset.
std::unique_ptr<TWClass_Table> Values(const std::vector<double>& depths, const std::vector<double>& values,
                                      const QStringList& groups = {})
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    for (size_t i = 0; i < depths.size(); ++i) {
        TWClass_Record* record = table->AppendRecord();
        record->SetValueReal(0, depths[i]);
        record->SetValueReal(1, values[i]);
        // The list counts with the signed qsizetype, the vectors with size_t. The cast keeps the
        // comparison between signed numbers.
        if (qsizetype(i) < groups.size())
            record->SetValue(2, groups[qsizetype(i)]);
    }
    return table;
}

// A statistic inside its options inside a serie, as a caller places it.
struct TPlacedStatistic
{
    // The member initializers run before this body, so Serie already exists here although it is
    // declared further down.
    TPlacedStatistic()
    {
        // The raw pointer is taken before the hand-over to the serie, as options no longer holds
        // the object afterwards.
        auto options = TW_Borlex::CreateRoot<TWClass_DataSeqStatisticOptions>();
        Options = options.get();
        // CheckPropertyValues sees to it that the collection has at least one statistic, a linear
        // trend by default, so that Statistic(0) can be fetched on the next line.
        Options->DataSeqStatistics()->CheckPropertyValues();
        Statistic = Options->DataSeqStatistics()->Statistic(0);
        Serie->SetObject(9, std::move(options));
    }
    // The serie holds the options, and these hold the statistic. Options and Statistic are plain
    // pointers into that tree and are valid only as long as Serie lives.
    std::unique_ptr<TWClass_DataSeqSerie> Serie = TW_Borlex::CreateRoot<TWClass_DataSeqSerie>();
    TWClass_DataSeqStatisticOptions* Options = nullptr;
    TWClass_DataSeqStatistic* Statistic = nullptr;
};

} // namespace CurveStatisticsTestDetail

using namespace CurveStatisticsTestDetail;

TEST(CurveStatistics, AnEmptyCollectionGetsOneLinearTrend)
{
    auto statistics = TW_Borlex::CreateRoot<TWClass_DataSeqStatistics>();
    // Emptying the collection first makes the test independent of what a new collection already
    // contains. The first statistic removes itself until none is left.
    while (statistics->Count() > 0)
        statistics->Statistic(0)->RemoveFromCollection();
    statistics->CheckPropertyValues();
    // A stop is needed here, since the next line fetches the statistic by its index.
    ASSERT_EQ(statistics->Count(), 1);
    const TWClass_DataSeqStatistic* statistic = statistics->Statistic(0);
    EXPECT_EQ(statistic->StatisticMethod(), TDataSeqStatisticMethod::lin_trend);
    EXPECT_EQ(statistic->Tolerance(), 5);
    EXPECT_EQ(statistic->CombineField(), u"$W1GROUND.GROUNDUNIT$"_s);
    EXPECT_EQ(statistic->GetUserClassName(), u"Trend linear"_s);
    // The collection streams back with its statistic.
    auto reloaded = TW_Borlex::CreateRoot<TWClass_DataSeqStatistics>();
    // Comparing the saved bytes of both collections covers every streamed property without naming
    // them one by one.
    reloaded->LoadFromBytes(statistics->SaveToBytes());
    EXPECT_EQ(reloaded->Count(), 1);
    EXPECT_EQ(reloaded->SaveToBytes(), statistics->SaveToBytes());
}

TEST(CurveStatistics, TheLinearFitMatchesTheReference)
{
    // The names are the keys under which the script prints its fits, so data and names must be
    // changed in both places. "rising" can be worked out by hand: the mean depth is 6, the mean
    // value 7 and the slope 1, which gives the intercept 7 - 6 = 1.
    const std::map<QString, std::pair<std::vector<double>, std::vector<double>>> cases = {
        {u"qc"_s, {{0.5, 1.0, 1.5, 2.0, 2.5, 3.0}, {5.2, 6.8, 7.4, 8.1, 16.5, 21.3}}},
        {u"rising"_s, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}},
        {u"scatter"_s, {{0.3, 1.7, 2.2, 4.9, 5.0, 7.25}, {12.0, 3.5, 8.25, 1.0, 9.5, 4.75}}},
    };
    // A case added to only one side stops the test here, before at() throws for an unknown name.
    ASSERT_EQ(ReferenceFits().size(), cases.size());
    for (const auto& [name, data] : cases) {
        SCOPED_TRACE(name.toStdString());
        auto equation = TW_Borlex::CreateRoot<TWClass_Math_EquationLinear>();
        // Before a fit the equation answers NaN, which keeps "not determined" apart from a real
        // slope of 0.
        EXPECT_TRUE(std::isnan(equation->M()));
        EXPECT_TRUE(std::isnan(equation->GetY(1)));
        equation->DetermineEquationFromValueTab(*Values(data.first, data.second));
        const TFit& expected = ReferenceFits().at(name);
        // The two implementations may round differently in the last digits, hence a tolerance and
        // not equality.
        EXPECT_NEAR(equation->M(), expected.Slope, 1e-9);
        EXPECT_NEAR(equation->N(), expected.Intercept, 1e-9);
        EXPECT_NEAR(equation->GetY(2), expected.Slope * 2 + expected.Intercept, 1e-9);
        // The expected text is formatted from the reference numbers, not from the equation's own,
        // so it checks the fit and the format together.
        EXPECT_EQ(equation->GetEquationString(),
                  Ext_Format(LocalizedString(4988), {expected.Slope, expected.Intercept}));
    }
}

TEST(CurveStatistics, TheMethodsGiveTheirLines)
{
    // Top and Bottom are the values expected at the two ends of the depth range, 0 and 20, not at
    // the first and last data point.
    struct TCase
    {
        TDataSeqStatisticMethod Method;
        std::vector<double> Values;
        double Top;
        double Bottom;
        QString Equation;
    };
    const TFit& rising = ReferenceFits().at(u"rising"_s);
    // The mean is (1 + 2 + 6) / 3 = 3, the same at both ends. The trend y = x + 1 gives 1 at depth
    // 0 and 21 at depth 20. The values span 12 - 2 = 10, so a tolerance of 10 % lifts the bound by
    // 1.0, to 2 and 22.
    const std::vector<TCase> cases = {
        {TDataSeqStatisticMethod::stm_mean, {1, 2, 6}, 3, 3, u"y=  3.0000"_s},
        {TDataSeqStatisticMethod::stm_min, {4, 2, 2}, 2, 2, u"y=  2.0000"_s},
        {TDataSeqStatisticMethod::stm_max, {4, 9, 2}, 9, 9, u"y=  9.0000"_s},
        // The trend of the values 2..12 over the depths 1..11, and 10 % of their span above it.
        {TDataSeqStatisticMethod::lin_trend, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, rising.Slope * 0 + rising.Intercept,
         rising.Slope * 20 + rising.Intercept, u"y=  1.0000x +   1.0000"_s},
        {TDataSeqStatisticMethod::lin_toleranceBound, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         rising.Slope * 0 + rising.Intercept + 1.0, rising.Slope * 20 + rising.Intercept + 1.0,
         u"y=  1.0000x +   1.0000 (+10%)"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Method));
        TPlacedStatistic placed;
        placed.Statistic->SetStatisticMethod(c.Method);
        placed.Statistic->SetTolerance(10);
        // The range 0 to 20 is wider than the data, which start at depth 1 and end at 11 at the
        // latest. The line therefore has to be extended beyond them on both sides.
        placed.Statistic->FSVMinDepth = 0;
        placed.Statistic->FSVMaxDepth = 20;
        std::vector<double> depths;
        for (size_t i = 0; i < c.Values.size(); ++i)
            depths.push_back(double(i + 1));
        auto table = Values(depths, c.Values);
        // The table is input and output at once: the values are read from it and then replaced by
        // the line. Eleven records go in for the trend and three come out.
        placed.Statistic->CalculateValueTable(*table, nullptr);
        ASSERT_EQ(table->RecordCount(), 3);
        EXPECT_DOUBLE_EQ(table->GetRecord(0)->GetValueReal(0), 0);
        EXPECT_NEAR(table->GetRecord(0)->GetValueReal(1), c.Top, 1e-9);
        EXPECT_DOUBLE_EQ(table->GetRecord(1)->GetValueReal(0), 20);
        EXPECT_NEAR(table->GetRecord(1)->GetValueReal(1), c.Bottom, 1e-9);
        // The third record closes the line. It lies 0.0000001 below the lower end and carries "1"
        // in column 4, which is empty at the lower end itself. The tolerance is far smaller than
        // this offset, so a record at exactly 20 would fail.
        EXPECT_NEAR(table->GetRecord(2)->GetValueReal(0), 20.0000001, 1e-12);
        EXPECT_EQ(table->GetRecord(2)->GetValue(4), u"1"_s);
        EXPECT_TRUE(table->GetRecord(1)->GetValue(4).isEmpty());
        ASSERT_EQ(placed.Statistic->FEquationStrings.size(), 1);
        EXPECT_EQ(placed.Statistic->FEquationStrings[0], c.Equation);
        // The protocol takes only lines about statistics that could not be drawn; a successful one
        // adds nothing.
        EXPECT_TRUE(placed.Options->Protokoll.isEmpty());
    }
}

TEST(CurveStatistics, OneValueOrOneDepthMakesNoLineAndSaysWhy)
{
    TPlacedStatistic placed;
    // Combining by ground unit makes the protocol name the group as well.
    placed.Statistic->SetCombinePerGU(true);
    auto single = Values({3}, {7}, {u"GU1"_s});
    placed.Statistic->CalculateValueTable(*single, nullptr);
    // One value gives no line, so the record stays with its value 7 and only gets the mark in
    // column 4.
    ASSERT_EQ(single->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(single->GetRecord(0)->GetValueReal(1), 7);
    EXPECT_EQ(single->GetRecord(0)->GetValue(4), u"1"_s);
    // The order counts, as the lists are compared entry by entry: an empty line, the serie, the
    // group, then the statistic with its number of values, here 1.
    const QStringList expected = {
        QString(), Ext_Format(LocalizedString(4945), {placed.Serie->GetUserClassName()}),
        Ext_Format(LocalizedString(4946), {u"GU1"_s}),
        Ext_Format(LocalizedString(4944), {u"Trend linear"_s, 1})};
    EXPECT_EQ(placed.Options->Protokoll, expected);

    // All values at one depth: no slope, no line, and the protocol names the statistic.
    TPlacedStatistic flat;
    // Three values are enough, but with every depth at 4 the spread of the depths is 0 and a slope
    // cannot be calculated.
    auto oneDepth = Values({4, 4, 4}, {1, 2, 3});
    flat.Statistic->CalculateValueTable(*oneDepth, nullptr);
    EXPECT_EQ(oneDepth->RecordCount(), 3);
    EXPECT_TRUE(flat.Statistic->FEquationStrings.isEmpty());
    EXPECT_EQ(flat.Options->Protokoll, QStringList{Ext_Format(LocalizedString(11160), {u"Trend linear"_s})});
    // The failed fit must not leave its NaN in the value table.
    for (int32_t r = 0; r < oneDepth->RecordCount(); ++r)
        EXPECT_FALSE(std::isnan(oneDepth->GetRecord(r)->GetValueReal(1)));
}

TEST(CurveStatistics, GroupsIgnoreCaseAndKeepTheFirstSpelling)
{
    // Each case lists the groups and the expected record counts in the order of first appearance.
    // In the first one "gu1" neither opens a group of its own nor joins "GU1", so the two parts
    // hold 2 + 1 = 3 of the 4 records.
    const std::vector<std::pair<QStringList, std::vector<qsizetype>>> cases = {
        // "GU1" met first: the group holds the "GU1" records only.
        {{u"GU1"_s, u"gu1"_s, u"GU2"_s, u"GU1"_s}, {2, 1}},
        {{u"gu1"_s, u"GU1"_s, u"GU2"_s}, {1, 1}},
    };
    for (const auto& [groups, sizes] : cases) {
        SCOPED_TRACE(groups.join(u',').toStdString());
        std::vector<double> depths;
        for (qsizetype i = 0; i < groups.size(); ++i)
            depths.push_back(double(i));
        std::vector<std::unique_ptr<TWClass_Table>> parts;
        // The return value is the number of groups, and parts receives one table for each. The
        // depths serve as values too, since only column 2 matters here.
        EXPECT_EQ(TWClass_DataSeqStatistic::SplitByGroup(*Values(depths, depths, groups), parts),
                  qsizetype(sizes.size()));
        ASSERT_EQ(parts.size(), sizes.size());
        for (size_t g = 0; g < sizes.size(); ++g) {
            EXPECT_EQ(parts[g]->RecordCount(), sizes[g]);
            const QString spelling = parts[g]->GetRecord(0)->GetValue(2);
            for (int32_t r = 0; r < parts[g]->RecordCount(); ++r)
                EXPECT_EQ(parts[g]->GetRecord(r)->GetValue(2), spelling);
        }
        EXPECT_EQ(parts[0]->GetRecord(0)->GetValue(2), groups[0]);
    }
}

TEST(CurveStatistics, TheTransformAnswersNothingWithoutItsFits)
{
    auto transform = TW_Borlex::CreateRoot<TWClass_Math_EquationTransform>();
    EXPECT_TRUE(std::isnan(transform->GetY(1)));
    // The first table has both values at depth 1 and allows no fit, while the second is a clean y
    // = 2x. One missing fit is enough for the transform to answer NaN.
    transform->DetermineEquation(*Values({1, 1}, {2, 3}), *Values({1, 2}, {2, 4}));
    EXPECT_TRUE(std::isnan(transform->GetY(1)));
}
