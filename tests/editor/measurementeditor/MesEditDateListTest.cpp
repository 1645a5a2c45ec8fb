// The dates of a multiple add, its date list file and the records it makes.
#include "editor/measurementeditor/TMesEditDateList.h"

#include "MesEditTestSupport.h"

#include "foundation/text/Ext_Dates.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MesEditDateListTest {

double Day(const char16_t* dmy)
{
    return Ext_StrToDateDMY(QString::fromUtf16(dmy));
}

} // namespace MesEditDateListTest

using namespace MesEditDateListTest;

TEST(MesEditDateList, DatesStayChronologicalAndEachOnce)
{
    TMesEditDateList dates;
    // Add returns the position of the date in the sorted list. 2024 goes to 0, 2023 then pushes it
    // back and takes 0 itself, and 17 May lands between them at 1. A date already present returns
    // its existing position, and 0.0 is refused with -1.
    EXPECT_EQ(dates.Add(Day(u"18.05.2024")), 0);
    EXPECT_EQ(dates.Add(Day(u"01.01.2023")), 0);
    EXPECT_EQ(dates.Add(Day(u"17.05.2024") + 0.75), 1) << "the day counts, not its time";
    EXPECT_EQ(dates.Add(Day(u"17.05.2024")), 1) << "added twice, kept once";
    EXPECT_EQ(dates.Add(0.0), -1);
    ASSERT_EQ(dates.Count(), 3);
    EXPECT_EQ(dates.Date(0), Day(u"01.01.2023"));
    // An exact comparison: it would fail if the 0.75 of the first addition had been kept.
    EXPECT_EQ(dates.Date(1), Day(u"17.05.2024"));
    EXPECT_EQ(dates.Date(2), Day(u"18.05.2024"));
    EXPECT_EQ(dates.Displays(), (QStringList{Ext_DateToLocalText(Day(u"01.01.2023")),
                                              Ext_DateToLocalText(Day(u"17.05.2024")),
                                              Ext_DateToLocalText(Day(u"18.05.2024"))}));
    // Deleting selects the date before, the first without one.
    EXPECT_EQ(dates.Remove(2), 1);
    EXPECT_EQ(dates.Remove(0), 0);
    EXPECT_EQ(dates.Remove(0), -1);
    EXPECT_EQ(dates.Count(), 0);
}

// A file merges into the list; a line of an impossible date or no date is counted and skipped, an
// empty line passed over; the file written holds the display texts, CR LF, no mark.
TEST(MesEditDateList, AFileMergesAndItsBadLinesAreCounted)
{
    TMesEditDateList dates;
    dates.Add(Day(u"05.03.2021"));
    // The lines are made by the same function that gives the display texts, so the test does not
    // depend on the local date format.
    const QString line1 = Ext_DateToLocalText(Day(u"01.03.2021"));
    const QString line2 = Ext_DateToLocalText(Day(u"05.03.2021"));
    // Two bad lines, 31.02.2021 and March, make the result 2; the empty line is not counted. The
    // first line repeats a date already in the list and the last adds an earlier one, leaving two
    // dates in all.
    EXPECT_EQ(dates.ReadFileText(line2 + u"\r\n31.02.2021\r\n\r\nMarch\r\n"_s + line1 + u"\r\n"_s), 2);
    ASSERT_EQ(dates.Count(), 2);
    EXPECT_EQ(dates.Date(0), Day(u"01.03.2021"));
    EXPECT_EQ(dates.Date(1), Day(u"05.03.2021"));

    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"dates.WDL"_s);
    dates.SaveFile(fileName);
    QFile file(fileName);
    // Opened without text mode, so CR LF arrives unchanged. Read as Latin-1, a byte order mark
    // would show up as extra characters at the start.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(file.readAll()), line1 + u"\r\n"_s + line2 + u"\r\n"_s);
    TMesEditDateList again;
    // No bad lines: what SaveFile writes, LoadFile accepts completely.
    EXPECT_EQ(again.LoadFile(fileName), 0);
    EXPECT_EQ(again.Displays(), dates.Displays());
}

// The hour and minute need two digits each and a colon between them; seconds and their fraction
// may follow. The fraction is read as a decimal after a point or a comma, so .5 is half a second
// and ,05 a twentieth. An empty text is valid and means no time, while 24:00 is already out of
// range.
TEST(MesEditDateList, SampleTimesAtTheirPlaces)
{
    const struct
    {
        const char16_t* Text;
        bool Valid;
        double Seconds;
    } cases[] = {
        {u"", true, 0},
        {u"08:00", true, 8 * 3600},
        {u"23:59:30", true, 23 * 3600 + 59 * 60 + 30},
        {u"10:30:15.250", true, 10 * 3600 + 30 * 60 + 15.25},
        {u"10:30:15.5", true, 10 * 3600 + 30 * 60 + 15.5},
        {u"10:30:15,05", true, 10 * 3600 + 30 * 60 + 15.05},
        {u"24:00", false, 0},
        {u"8:00", false, 0},
        {u"10:61", false, 0},
        {u"10.30", false, 0},
        {u"ab:cd", false, 0},
        {u"10:30:", false, 0},
    };
    for (const auto& each : cases) {
        // Starts at a value no time can have, so the empty text passes only if the function really
        // sets 0.
        double time = -1;
        EXPECT_EQ(MultiAddTimeOfText(QString::fromUtf16(each.Text), time), each.Valid)
            << QString::fromUtf16(each.Text).toStdString();
        if (each.Valid)
            EXPECT_NEAR(time * 86400.0, each.Seconds, 1e-3) << QString::fromUtf16(each.Text).toStdString();
    }
}

// One record a date: the presets' values, the point's INVID and investigation type, the point's name
// unless the presets name the sample, the date with the sample time.
TEST(MesEditDateList, RecordsTakeThePresetsThePointAndTheDates)
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    auto* wan = description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    wan->SetDescriptor(u"WAN"_s);
    MesEditTestSupport::AddNumberParameter(*wan, u"PH"_s, 1);
    TMesEditDateList dates;
    // Added in the wrong order on purpose: record 0 has to be 17 May, since records follow the
    // sorted list.
    dates.Add(Day(u"18.05.2024"));
    dates.Add(Day(u"17.05.2024"));
    // Contains the letters BOH, the investigation type expected in INVTYPE below although it is
    // never passed on its own.
    const QString invid = u"0301640001BOH000"_s;
    // Each call makes a fresh table with the complete field set of the data type, so the records
    // of the two runs do not mix.
    const auto table = [&wan] {
        auto made = TW_Borlex::CreateRoot<TWClass_Table>();
        wan->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*made->TableStructure()->FieldDefs(), dtfltp_CompleteTable);
        return made;
    };
    double time = 0;
    ASSERT_TRUE(MultiAddTimeOfText(u"08:30"_s, time));

    auto plain = table();
    // Presets are optional: with a null pointer, the point's name becomes the sample name. The
    // result is the number of records added, one for each date.
    EXPECT_EQ(AppendMultiAddRecords(*wan, nullptr, invid, u"B 1"_s, dates, time, *plain), 2);
    ASSERT_EQ(plain->TableData()->RecordCount(), 2);
    const TWClass_Record* first = plain->TableData()->Record(0);
    EXPECT_EQ(first->GetValue(MesFld_INVID), invid);
    EXPECT_EQ(first->GetValue(MesFld_INVTYPE), u"BOH"_s);
    EXPECT_EQ(first->GetValue(MesFld_SMPNAME), u"B 1"_s);
    // Date and time lie in two fields and are read as one stamp, so both halves are checked
    // against what was passed in.
    EXPECT_EQ(Ext_DateToStrDMY(first->GetValueTimeStamp(MesFld_SMPDATE, MesFld_SMPTIME)), u"17.05.2024"_s);
    EXPECT_EQ(Ext_TimeToStrHM(first->GetValueTimeStamp(MesFld_SMPDATE, MesFld_SMPTIME)), u"08:30"_s);
    EXPECT_EQ(Ext_DateToStrDMY(plain->TableData()->Record(1)->GetValueTimeStamp(MesFld_SMPDATE, MesFld_SMPTIME)),
              u"18.05.2024"_s);

    auto presets = TW_Borlex::CreateRoot<TWClass_Record>();
    // The preset name Pegel competes with the point's name B 1 given in the call and must win in
    // every record.
    presets->SetValue(MesFld_SMPNAME, u"Pegel"_s);
    presets->SetValue(MesFld_FirstParameter, u"7.1"_s);
    auto named = table();
    EXPECT_EQ(AppendMultiAddRecords(*wan, presets.get(), invid, u"B 1"_s, dates, 0.0, *named), 2);
    for (int i = 0; i < 2; ++i) {
        const TWClass_Record* record = named->TableData()->Record(i);
        EXPECT_EQ(record->GetValue(MesFld_SMPNAME), u"Pegel"_s);
        EXPECT_EQ(record->GetValue(MesFld_FirstParameter), u"7.1"_s);
        EXPECT_EQ(Ext_TimeToStrHM(record->GetValueTimeStamp(MesFld_SMPDATE, MesFld_SMPTIME)), u"00:00"_s)
            << "no time: midnight";
    }
}
