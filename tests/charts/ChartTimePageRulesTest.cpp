// The rules of the time-axis and time-line series pages: which entry of a unit or statistic list
// shows a stored value and which value a chosen entry stores, which controls the start and end
// types enable, and a list of series numbers read whole or not at all.
#include "charts/ui/ChartTimePageRules.h"
#include "foundation/model/TW_IDList.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace ChartTimePageRulesTestDetail {

using namespace ChartTimePageRules;

TEST(ChartTimePageRules, TheUnitListsShowAndStoreTheirValues)
{
    // Five units: index = value; above years nothing; a chosen entry other than 0, 1, 2, 4 stores
    // months, so weeks (9) are never written from this list.
    const std::vector<std::pair<uint8_t, int>> fiveShown = {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, NoEntry}, {9, NoEntry}, {255, NoEntry}};
    for (const auto& [stored, index] : fiveShown)
        EXPECT_EQ(FiveUnitIndex(stored), index) << int(stored);
    const std::vector<std::pair<int, uint8_t>> fiveStored = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {NoEntry, 3}, {5, 3}};
    for (const auto& [index, stored] : fiveStored)
        EXPECT_EQ(FiveUnitValue(index), stored) << index;
    // Six units with weeks between days and months.
    const std::vector<std::pair<uint8_t, int>> sixShown = {{0, 0}, {2, 2}, {9, 3}, {3, 4}, {4, 5}, {5, NoEntry}, {8, NoEntry}};
    for (const auto& [stored, index] : sixShown)
        EXPECT_EQ(SixUnitIndex(stored), index) << int(stored);
    const std::vector<std::pair<int, uint8_t>> sixStored = {{0, 0}, {1, 1}, {2, 2}, {3, 9}, {4, 3}, {5, 4}};
    for (const auto& [index, stored] : sixStored)
        EXPECT_EQ(SixUnitValue(index), stored) << index;
}

TEST(ChartTimePageRules, TheStatisticListsShowAndStoreTheirValues)
{
    // Calculation: mean 0, totals 1, minimum 3, maximum 4, median 6.
    const std::vector<std::pair<uint8_t, int>> calculationShown = {{0, 0}, {1, 1}, {2, NoEntry}, {3, 2}, {4, 3}, {5, NoEntry}, {6, 4}};
    for (const auto& [stored, index] : calculationShown)
        EXPECT_EQ(CalculationStatisticIndex(stored), index) << int(stored);
    const std::vector<std::pair<int, uint8_t>> calculationStored = {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 6}, {NoEntry, 0}, {5, 0}};
    for (const auto& [index, stored] : calculationStored)
        EXPECT_EQ(CalculationStatisticValue(index), stored) << index;
    // Aggregation: index = value up to batch 5; median shows nothing; odd choices store batch.
    const std::vector<std::pair<uint8_t, int>> aggregationShown = {{0, 0}, {2, 2}, {5, 5}, {6, NoEntry}};
    for (const auto& [stored, index] : aggregationShown)
        EXPECT_EQ(AggregationStatisticIndex(stored), index) << int(stored);
    const std::vector<std::pair<int, uint8_t>> aggregationStored = {{0, 0}, {4, 4}, {5, 5}, {NoEntry, 5}, {6, 5}};
    for (const auto& [index, stored] : aggregationStored)
        EXPECT_EQ(AggregationStatisticValue(index), stored) << index;
}

TEST(ChartTimePageRules, AStartRelativeToTheEndAndAnEndRelativeToTheStartExcludeEachOther)
{
    using O = std::optional<bool>;
    const struct
    {
        uint8_t Start;
        uint8_t End;
        O StartAbsolute, StartRelative, EndRelativeChoice, EndAbsolute, EndRelative, StartRelativeChoice;
    } cases[] = {
        {0, 0, false, false, true, false, false, true},
        {1, 1, true, false, true, true, false, true},
        {2, 1, false, true, false, true, false, true},
        {0, 2, false, false, true, false, true, false},
        {1, 3, true, false, true, false, false, true},
        // Types the pages never write leave their controls as they are.
        {7, 9, {}, {}, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Start) << "/" << int(c.End));
        const TTimeRangeEnabling e = TimeRangeEnabling(c.Start, c.End);
        EXPECT_EQ(e.StartAbsolute, c.StartAbsolute);
        EXPECT_EQ(e.StartRelative, c.StartRelative);
        EXPECT_EQ(e.EndRelativeChoice, c.EndRelativeChoice);
        EXPECT_EQ(e.EndAbsolute, c.EndAbsolute);
        EXPECT_EQ(e.EndRelative, c.EndRelative);
        EXPECT_EQ(e.StartRelativeChoice, c.StartRelativeChoice);
    }
}

TEST(ChartTimePageRules, LabelModesAndStatisticsEnableTheirControls)
{
    const TTimeTextEnabling log = TimeTextEnabling(true, 0);
    EXPECT_EQ(log.AbsoluteMode, std::optional<bool>(false));
    EXPECT_EQ(log.DrawStartEnd, std::optional<bool>(false));
    EXPECT_FALSE(log.Format.has_value());
    EXPECT_FALSE(log.RelativeUnit.has_value());
    const TTimeTextEnabling absolute = TimeTextEnabling(false, 0);
    EXPECT_EQ(absolute.Format, std::optional<bool>(true));
    EXPECT_EQ(absolute.DrawStartEnd, std::optional<bool>(true));
    EXPECT_EQ(absolute.RelativeUnit, std::optional<bool>(false));
    const TTimeTextEnabling relative = TimeTextEnabling(false, 1);
    EXPECT_EQ(relative.Format, std::optional<bool>(false));
    EXPECT_EQ(relative.DrawStartEnd, std::optional<bool>(false));
    EXPECT_EQ(relative.RelativeUnit, std::optional<bool>(true));
    EXPECT_FALSE(StatisticControlsEnabled(0));
    EXPECT_TRUE(StatisticControlsEnabled(1));
}

TEST(ChartTimePageRules, AListOfSeriesNumbersIsReadWholeOrNotAtAll)
{
    const struct
    {
        const char16_t* Text;
        bool Read;
        std::vector<uint32_t> Numbers;
        const char16_t* BadPart;
    } cases[] = {
        {u"1,3", true, {1, 3}, u""},
        {u" 3 , 1,, 2 ", true, {3, 1, 2}, u""},
        {u"", true, {}, u""},
        {u"1,x", false, {}, u"x"},
        {u"1,2.5,3", false, {}, u"2.5"},
        {u"1,-2", false, {}, u"-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        std::vector<uint32_t> numbers = {7};
        QString badPart;
        EXPECT_EQ(TWClass_IDList::ParseSeparatedIDs(QString::fromUtf16(c.Text), u',', numbers, badPart), c.Read);
        EXPECT_EQ(numbers, c.Numbers);
        EXPECT_EQ(badPart, QString::fromUtf16(c.BadPart));
    }
}

} // namespace ChartTimePageRulesTestDetail
