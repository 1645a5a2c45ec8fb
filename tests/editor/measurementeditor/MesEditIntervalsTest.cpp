// Records at the offsets of a time interval file.
#include "editor/measurementeditor/TMesEditIntervals.h"

#include "MesEditTestSupport.h"

#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TW_FormatSettings.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MesEditIntervalsTest {

QString StampOf(const TWClass_Record& record)
{
    const double stamp = record.GetValueTimeStamp(MesFld_SMPDATE, MesFld_SMPTIME);
    return Ext_DateToStrDMY(stamp) + u' ' + Ext_TimeToStrHM(stamp);
}

} // namespace MesEditIntervalsTest

using namespace MesEditIntervalsTest;

// Five lines, one with the offset "x" and one with an empty offset: three intervals in file order.
TEST(MesEditIntervals, OnlyLinesOfAnIntegerOffsetAndANameCount)
{
    const std::vector<TMesEditInterval> intervals =
        ReadIntervalText(u"0;Start\r\nx;Broken\r\n30;Half an hour;ignored\r\n;No offset\r\n-15;Before\r\n"
                         u"45;\r\nno separator\r\n"_s);
    ASSERT_EQ(intervals.size(), 3u);
    EXPECT_EQ(intervals[0].Minutes, 0);
    EXPECT_EQ(intervals[0].Name, u"Start"_s);
    EXPECT_EQ(intervals[1].Minutes, 30);
    EXPECT_EQ(intervals[1].Name, u"Half an hour"_s);
    EXPECT_EQ(intervals[2].Minutes, -15);
    EXPECT_EQ(intervals[2].Name, u"Before"_s);
}

TEST(MesEditIntervals, TheStartTakesHoursAndMinutesOnly)
{
    const double day = Ext_StrToDateDMY(u"17.05.2024"_s);
    const struct
    {
        const char16_t* Time;
        const char16_t* Start;
    } cases[] = {
        {u"08:00", u"17.05.2024 08:00"},
        {u"08:00:45", u"17.05.2024 08:00"},
        {u"23:59", u"17.05.2024 23:59"},
        {u"", u"17.05.2024 00:00"},
        {u"ab:cd", u"17.05.2024 00:00"},
    };
    for (const auto& each : cases) {
        const double start = IntervalStart(day, QString::fromUtf16(each.Time));
        EXPECT_EQ(Ext_DateToStrDMY(start) + u' ' + Ext_TimeToStrHM(start), QString::fromUtf16(each.Start))
            << QString::fromUtf16(each.Time).toStdString();
    }
}

// Start 17.05.2024 08:00, offsets 0, 30 and 120, "Add till" the second: two records at 08:00 and
// 08:30, named as their lines; every offset counts from the start, equal offsets give equal times;
// a preset with the user's decimal separator is stored with ".", one of a field the table lacks
// is skipped.
TEST(MesEditIntervals, RecordsLieAtTheStartPlusTheirOffsets)
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    auto* wan = description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    wan->SetDescriptor(u"WAN"_s);
    MesEditTestSupport::AddNumberParameter(*wan, u"PH"_s, 1);
    const auto newTable = [&wan] {
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        wan->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(), dtfltp_CompleteTable);
        return table;
    };
    const std::vector<TMesEditInterval> intervals{{0, u"P0"_s}, {30, u"P30"_s}, {120, u"P120"_s}, {30, u"again"_s}};
    const double start = IntervalStart(Ext_StrToDateDMY(u"17.05.2024"_s), u"08:00"_s);
    const QString invid = u"0301640001BOH000"_s;
    // The user's decimal separator, whatever the system's locale says.
    const TWFormatSettings was = UserFormatSettings();
    for (const QChar decimal : {u',', u'.'}) {
        UserFormatSettings().DecimalSeparator = decimal;
        auto table = newTable();
        EXPECT_EQ(AppendIntervalRecords(*wan, invid, intervals, 0, start, {{u"PH"_s, u"4"_s + decimal + u"5"_s}}, *table),
                  1);
        EXPECT_EQ(table->TableData()->RecordCount(), 1);
        if (const TWClass_Record* record = table->TableData()->Record(0)) {
            EXPECT_EQ(record->GetValue(u"PH"_s), u"4.5"_s) << QString(decimal).toStdString();
        }
    }
    UserFormatSettings() = was;
    const QChar decimal = UserFormatSettings().DecimalSeparator;

    auto two = newTable();
    EXPECT_EQ(AppendIntervalRecords(*wan, invid, intervals, 1, start,
                                    {{u"PH"_s, u"7"_s + decimal + u"2"_s}, {u"NOSUCH"_s, u"1"_s}}, *two),
              2);
    ASSERT_EQ(two->TableData()->RecordCount(), 2);
    const TWClass_Record* first = two->TableData()->Record(0);
    EXPECT_EQ(StampOf(*first), u"17.05.2024 08:00"_s);
    EXPECT_EQ(StampOf(*two->TableData()->Record(1)), u"17.05.2024 08:30"_s);
    EXPECT_EQ(first->GetValue(MesFld_SMPNAME), u"P0"_s);
    EXPECT_EQ(first->GetValue(MesFld_INVID), invid);
    EXPECT_EQ(first->GetValue(MesFld_INVTYPE), u"BOH"_s);
    EXPECT_EQ(first->GetValue(u"PH"_s), u"7.2"_s);

    auto all = newTable();
    EXPECT_EQ(AppendIntervalRecords(*wan, invid, intervals, int(intervals.size()) - 1, start, {}, *all), 4);
    EXPECT_EQ(StampOf(*all->TableData()->Record(2)), u"17.05.2024 10:00"_s);
    EXPECT_EQ(StampOf(*all->TableData()->Record(3)), StampOf(*all->TableData()->Record(1)))
        << "not cumulative: the same offset, the same time";
}

TEST(MesEditIntervals, LongFileNamesAreShortenedInTheCaption)
{
    EXPECT_EQ(ShortIntervalFileName(u"/data/short.txt"_s), u"/data/short.txt"_s);
    EXPECT_EQ(ShortIntervalFileName(u"/home/someone/projects/site/intervals/pumping/test1.txt"_s),
              u"/home/.../pumping/test1.txt"_s);
}
