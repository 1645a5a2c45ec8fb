// The time-line ruler's geometry and texts without its widgets: a ruler from 01.01.2024 to
// 11.01.2024 on a track of 400 pixels (36 minutes a pixel), its range bar placed, dragged and
// stepped, its info row and statistics line.
#include "editor/measurementeditor/TMesdataTimeLineRulerGeometry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/text/TW_Variant.h"
#include "measurements/model/TW_MesdataDataTypeInfo.h"

#include <array>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;

namespace {

double At(const QString& text)
{
    return Ext_StrToDateTimeDMY(text);
}

QString Text(double date)
{
    return Ext_FormatDateValue(date, u"dd.mm.yyyy hh:nn"_s);
}

// The data-type information of a ruler over the dates with the range chosen, 500 records.
std::unique_ptr<TWClass_MesdataDataTypeInfo> RulerInfo(const QString& rulerMin = u"01.01.2024"_s,
                                                       const QString& rulerMax = u"11.01.2024"_s,
                                                       const QString& rangeMin = u"03.01.2024 12:00"_s,
                                                       const QString& rangeMax = u"06.01.2024 00:01"_s)
{
    auto info = TW_Borlex::CreateRoot<TWClass_MesdataDataTypeInfo>();
    info->UseTimeStamp = true;
    info->FStatRecordCount = 500;
    info->RulerMinDate = At(rulerMin);
    info->RulerMaxDate = At(rulerMax);
    info->RulerRangeMinDate = At(rangeMin);
    info->RulerRangeMaxDate = At(rangeMax);
    return info;
}

// A ruler on the information: 464 pixels wide, so that the track is 400.
struct TRuler
{
    explicit TRuler(TWClass_MesdataDataTypeInfo& info, int width = 464)
    {
        Geometry.SetRulerWidth(width);
        Geometry.Connect(&info);
    }
    TMesdataTimeLineRulerGeometry Geometry;
};

// The dates in the German forms ("dd.mm.yyyy", "hh:nn"), whatever a test before left.
class MesEditTimeLineRuler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FWas = UserFormatSettings();
        UserFormatSettings() = TWFormatSettings();
    }
    void TearDown() override { UserFormatSettings() = FWas; }

private:
    TWFormatSettings FWas;
};

} // namespace

TEST_F(MesEditTimeLineRuler, PixelsOfTheTrackStandForWholeMinutes)
{
    auto info = RulerInfo();
    TRuler ruler(*info);
    ASSERT_EQ(ruler.Geometry.TrackWidth(), 400);
    struct TCase
    {
        bool End;
        int Pixel;
        QString Date;
    };
    const TCase cases[] = {
        {false, 0, u"01.01.2024 00:00"_s},  {false, 100, u"03.01.2024 12:00"_s},
        {true, 200, u"06.01.2024 00:01"_s}, {true, 399, u"10.01.2024 23:25"_s},
        {true, 400, u"11.01.2024 00:00"_s}, {false, 400, u"11.01.2024 00:00"_s},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Text(c.End ? ruler.Geometry.PositionToEndDate(c.Pixel)
                             : ruler.Geometry.PositionToStartDate(c.Pixel)),
                  c.Date)
            << (c.End ? "end " : "start ") << c.Pixel;
    TMesdataTimeLineRulerGeometry disconnected;
    disconnected.SetRulerWidth(464);
    EXPECT_EQ(disconnected.PositionToStartDate(100), 0.0);
    EXPECT_EQ(disconnected.PositionToEndDate(100), 0.0);
}

// The stored range 03.01. 12:00 - 06.01. 00:01 sits at 100 to 200; the controls follow the two
// metric sets; halves round to even; a ruler without time range spans the track.
TEST_F(MesEditTimeLineRuler, TheBarIsPlacedFromTheStoredRange)
{
    auto info = RulerInfo();
    TRuler ruler(*info);
    TMesdataTimeLineRulerGeometry& geometry = ruler.Geometry;
    EXPECT_EQ(geometry.Start(), 100);
    EXPECT_EQ(geometry.End(), 200);
    EXPECT_EQ(geometry.BarLeft(), 100 + 32 - 25 - 8);
    EXPECT_EQ(geometry.BarWidth(), 100 + 14);
    EXPECT_EQ(geometry.RightHandleLeft(), 200 + 32 - 25 - 2);
    EXPECT_EQ(geometry.LeftTickLeft(), 132);
    EXPECT_EQ(geometry.RightTickLeft(), 231);

    geometry.SetRangeEditType(tlre_edit);
    const TMesdataRulerMetrics& metrics = geometry.Metrics();
    EXPECT_EQ((std::array{metrics.Margin, metrics.SidePanel, metrics.HandleTop, metrics.HandleHeight}),
              (std::array{132, 125, 36, 23}));
    EXPECT_EQ(geometry.TrackWidth(), 200) << "the same ruler, wider margins";
    EXPECT_EQ(geometry.Start(), 50);
    EXPECT_EQ(geometry.End(), 100);

    // 8 days on 4 pixels: 02.01. is pixel 0.5, 04.01. pixel 1.5.
    auto halves = RulerInfo(u"01.01.2024"_s, u"09.01.2024"_s, u"02.01.2024"_s, u"04.01.2024"_s);
    TRuler small(*halves, 68);
    ASSERT_EQ(small.Geometry.TrackWidth(), 4);
    EXPECT_EQ(small.Geometry.Start(), 0);
    EXPECT_EQ(small.Geometry.End(), 2);

    auto flat = RulerInfo(u"01.01.2024"_s, u"01.01.2024"_s, u"01.01.2024"_s, u"01.01.2024"_s);
    TRuler spanning(*flat);
    EXPECT_EQ(spanning.Geometry.Start(), 0);
    EXPECT_EQ(spanning.Geometry.End(), 400);
}

// Range 02.01. - 05.01. (3 days): Earlier is cut at the start of the data and remembers the range,
// Later then brings back exactly that range, not one shifted by the shorter length.
TEST_F(MesEditTimeLineRuler, EarlierAtTheStartOfTheDataIsUndoneExactlyByLater)
{
    auto info = RulerInfo(u"01.01.2024"_s, u"11.01.2024"_s, u"02.01.2024"_s, u"05.01.2024"_s);
    info->UseTimeStamp = false;
    TRuler ruler(*info);
    int changes = 0;
    ruler.Geometry.OnRangeChanged = [&] { ++changes; };
    EXPECT_TRUE(ruler.Geometry.EarlierEnabled());
    ASSERT_TRUE(ruler.Geometry.Earlier());
    EXPECT_EQ(Text(info->RulerRangeMinDate) + u'|' + Text(info->RulerRangeMaxDate),
              u"01.01.2024 00:00|02.01.2024 00:00"_s);
    EXPECT_TRUE(ruler.Geometry.HasRememberedRange());
    EXPECT_TRUE(info->RulerRangeMaxDateSet);
    // The load range in days, the end one day on.
    EXPECT_EQ(Text(info->FLoadMinDate) + u'|' + Text(info->FLoadMaxDate),
              u"01.01.2024 00:00|03.01.2024 00:00"_s);
    EXPECT_FALSE(ruler.Geometry.EarlierEnabled());
    EXPECT_FALSE(ruler.Geometry.Earlier()) << "the bar starts at the track's start";

    ASSERT_TRUE(ruler.Geometry.Later());
    EXPECT_EQ(Text(info->RulerRangeMinDate) + u'|' + Text(info->RulerRangeMaxDate),
              u"02.01.2024 00:00|05.01.2024 00:00"_s);
    EXPECT_FALSE(ruler.Geometry.HasRememberedRange());
    ASSERT_TRUE(ruler.Geometry.Later());
    EXPECT_EQ(Text(info->RulerRangeMinDate) + u'|' + Text(info->RulerRangeMaxDate),
              u"05.01.2024 00:00|08.01.2024 00:00"_s);
    EXPECT_EQ(changes, 3);

    // A step or a typed date the owner refuses (its record may not be left) changes nothing.
    ruler.Geometry.OnRangeChangeAllowed = [] { return false; };
    EXPECT_FALSE(ruler.Geometry.Later());
    EXPECT_FALSE(ruler.Geometry.StartDateEntered(Ext_StrToDateDMY(u"03.01.2024"_s)));
    EXPECT_FALSE(ruler.Geometry.EndDateEntered(Ext_StrToDateDMY(u"10.01.2024"_s)));
    EXPECT_EQ(Text(info->RulerRangeMinDate) + u'|' + Text(info->RulerRangeMaxDate),
              u"05.01.2024 00:00|08.01.2024 00:00"_s);
    EXPECT_EQ(changes, 3);
    ruler.Geometry.OnRangeChangeAllowed = {};
    EXPECT_TRUE(ruler.Geometry.StartDateEntered(Ext_StrToDateDMY(u"03.01.2024"_s)));
    EXPECT_EQ(Text(info->RulerRangeMinDate), u"03.01.2024 00:00"_s);
    EXPECT_EQ(changes, 4);
}

// The handles stop one pixel before each other; a drag the owner refuses puts the bar back and
// keeps the stored range; an allowed one writes the bar's dates as range and load range.
TEST_F(MesEditTimeLineRuler, DraggingTheBarAndItsHandles)
{
    auto info = RulerInfo();
    TRuler ruler(*info);
    TMesdataTimeLineRulerGeometry& geometry = ruler.Geometry;
    const double storedMin = info->RulerRangeMinDate;
    const double storedMax = info->RulerRangeMaxDate;
    // The remembered range of the user held no data: its warning stays until a range is applied.
    info->UserIntervalChecked = true;
    info->RulerRangeMaxDateSet = false;

    geometry.BeginDrag(5);
    geometry.MoveLeftHandle(500);
    EXPECT_EQ(geometry.Start(), 199);
    EXPECT_EQ(geometry.End(), 200);
    geometry.MoveRightHandle(-500);
    EXPECT_EQ(geometry.End(), 200) << "at least one pixel after the start";
    EXPECT_EQ(info->RulerRangeMinDate, storedMin) << "a drag changes no dates until it ends";

    geometry.OnRangeChangeAllowed = [] { return false; };
    int changes = 0;
    geometry.OnRangeChanged = [&] { ++changes; };
    EXPECT_FALSE(geometry.EndDrag());
    EXPECT_EQ(geometry.Start(), 100);
    EXPECT_EQ(geometry.End(), 200);
    EXPECT_EQ(info->RulerRangeMinDate, storedMin);
    EXPECT_EQ(info->RulerRangeMaxDate, storedMax);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(info->UserIntervalChecked) << "a refused drag keeps the warning";
    EXPECT_FALSE(info->RulerRangeMaxDateSet) << "a refused drag chooses no end";

    geometry.OnRangeChangeAllowed = {};
    geometry.BeginDrag(5);
    geometry.MoveBar(50);
    geometry.MoveBar(1000);
    EXPECT_EQ(geometry.Start(), 300) << "the bar keeps its length within the track";
    EXPECT_EQ(geometry.End(), 400);
    EXPECT_TRUE(geometry.EndDrag());
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(info->UserIntervalChecked);
    EXPECT_TRUE(info->RulerRangeMaxDateSet);
    EXPECT_EQ(Text(info->RulerRangeMinDate) + u'|' + Text(info->RulerRangeMaxDate),
              u"08.01.2024 12:00|11.01.2024 00:00"_s);
    EXPECT_EQ(Text(info->FLoadMinDate) + u'|' + Text(info->FLoadMaxDate),
              u"08.01.2024 12:00|11.01.2024 00:01"_s);
    EXPECT_FALSE(geometry.LaterEnabled());
    EXPECT_FALSE(geometry.Later()) << "the bar ends at the track's end";

    // A press without a move applies nothing.
    geometry.BeginDrag(5);
    EXPECT_FALSE(geometry.EndDrag());
    EXPECT_EQ(changes, 1);
}

// The info row: unknown while an interval is not counted, "<1" for none, else the count with the
// memory share and the seconds (whole seconds plus one); a user's range without data warns.
TEST_F(MesEditTimeLineRuler, TheInfoRowEstimatesTheRange)
{
    auto info = RulerInfo();
    TRuler ruler(*info);
    TMesdataDataTypeInterval interval;
    interval.IntervalStart = info->RulerMinDate;
    interval.IntervalEnd = info->RulerMaxDate + 1;
    info->FIntervals = {interval};
    TMesdataRulerRangeInfo row = ruler.Geometry.RangeInfo(-1, false);
    const QString seconds = u' ' + LocalizedString(3080);
    EXPECT_EQ(row.Count + u'|' + row.Memory + u'|' + row.Time, u"?|?|?"_s + seconds);
    EXPECT_EQ(row.Caption, u"03.01.2024 12:00 - 06.01.2024 00:01"_s);
    EXPECT_FALSE(row.CaptionWarns);

    info->FIntervals[0].Loaded = true;
    info->StartFreeMem = 1000000;
    row = ruler.Geometry.RangeInfo(0, true);
    EXPECT_EQ(row.Count + u'|' + row.Memory + u'|' + row.Time, u"0|<1%|<1"_s + seconds);

    info->FRecMemAverage = 1000;
    info->FRecMSecAverage = 25;
    row = ruler.Geometry.RangeInfo(120, true);
    EXPECT_EQ(row.Count + u'|' + row.Memory + u'|' + row.Time, u"120|12%|4"_s + seconds);

    info->UserIntervalChecked = true;
    info->UserIntervalAssigned = false;
    info->UserIntervalMin = At(u"01.03.2023 08:00"_s);
    info->UserIntervalMax = At(u"02.03.2023 08:00"_s);
    row = ruler.Geometry.RangeInfo(120, true);
    EXPECT_TRUE(row.CaptionWarns);
    EXPECT_EQ(row.CaptionHint,
              LocalizedStringFmt(4542, {TWVariant(u"01.03.2023 08:00 - 02.03.2023 08:00"_s)}) + u"\r\n"_s +
                  LocalizedString(4551));
    // The row is centred over the bar, shifted into the ruler panel: bar 100..200, row 60 wide.
    EXPECT_EQ(ruler.Geometry.CentredLeft(60), 150 - 30 + 7);
    EXPECT_EQ(ruler.Geometry.CentredLeft(1000), 7) << "a row wider than the track starts at its left";
}

// Without records the statistics line shows an empty count and "-" twice and the range controls
// are off; with records the count and the first and last date.
TEST_F(MesEditTimeLineRuler, TheStatisticsLineAndWhatIsEnabled)
{
    auto info = RulerInfo(u"01.01.2024"_s, u"11.01.2024"_s, u"01.01.2024"_s, u"11.01.2024"_s);
    info->FStatRecordCount = 0;
    TRuler ruler(*info);
    EXPECT_EQ(ruler.Geometry.StatCountText(), QString());
    EXPECT_EQ(ruler.Geometry.StatMinText() + ruler.Geometry.StatMaxText(), u"--"_s);
    EXPECT_FALSE(ruler.Geometry.RangeEnabled());
    EXPECT_FALSE(ruler.Geometry.EarlierEnabled());
    EXPECT_FALSE(ruler.Geometry.LaterEnabled());

    info->FStatRecordCount = 500;
    EXPECT_EQ(ruler.Geometry.StatCountText(), u"500 "_s + LocalizedString(5210));
    EXPECT_EQ(ruler.Geometry.StatMinText(), u"01.01.2024 00:00:00"_s);
    info->UseTimeStamp = false;
    EXPECT_EQ(ruler.Geometry.StatMaxText(), u"11.01.2024"_s);
    EXPECT_TRUE(ruler.Geometry.RangeEnabled());

    ruler.Geometry.DisConnect();
    EXPECT_EQ(ruler.Geometry.RangeInfo(-1, false).Caption, QString());
    EXPECT_FALSE(ruler.Geometry.RangeEnabled());
}
