/*
 * Turns a range of dates into a horizontal time axis with ticks, grid lines, labels and link
 * areas, and holds the settings of the chart's two value axes. HandleCalcAndDraw runs a pass: the
 * range settles start and end, CalculateDrawing picks a calendar unit and step, GetBetterTickDate
 * gives a date and label per tick, and TAxisPainter puts them on a device, an export group or a
 * link map. StartValue, EndValue, AxisRounder, Stepper, HelpStep and EndCounter carry the result
 * from CalculateDrawing to the later steps, so it has to run first. Positions along the axis are
 * fractions from 0 to 1, and time stamps are day numbers whose fraction is the time of day.
 */
#include "charts/timeline/TW_WDTimeLineChart.h"

#include "graphics/elements/text/TW_DrawText.h"

#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLConditionLinks.h"
#include "automation/links/TW_WLLink.h"
#include "automation/links/TW_WLLinkParams.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/timeline/TW_TimeLineCalendar.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "logs/params/TW_ValueAxisParams.h"

#include <QDate>

using namespace Qt::StringLiterals;

#include <cmath>
#include <optional>
#include <utility>

BORLEX_CLASS_IMPL(TWFrame_StiffTimeRange, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDTimeAxisRange, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDTimeAxisScale, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDTimeAxisText, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDTimeLineAxis, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDTimeLineYAxis, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDTimeLineChart, TW_Borlex)

const std::array<TTimeAxisRounderRow, 14> TimeAxisRounderTable = {{
    {tar_Years100, 36500.0, false},
    {tar_Years50, 18250.0, false},
    {tar_Years20, 7300.0, false},
    {tar_Years10, 3650.0, false},
    {tar_Years5, 1780.0, false},
    {tar_Years2, 730.0, false},
    {tar_Year, 365.0, true},
    {tar_Month, 30.0, true},
    {tar_HalfMonth, 15.0, false},
    {tar_Day, 1.0, true},
    {tar_HalfDay, 0.5, false},
    {tar_Hour, 1.0 / 24.0, true},
    {tar_HalfHour, 1.0 / 48.0, false},
    {tar_Minute, 1.0 / 1440.0, true},
}};

namespace TWTimeLineChartDetail {

// One value for the whole process, kept in a function-local static so that it exists at its first
// use. While it is empty, Now() reads the real clock.
std::optional<double>& NowForTesting()
{
    static std::optional<double> now;
    return now;
}

double Now()
{
    return NowForTesting() ? *NowForTesting() : Ext_NowDateTime();
}

// n units back from the end (or forward from the start), cut down to the unit when rounded; a
// rounded end then moves one unit on.
std::optional<double> RelativeEnd(double from, TTimeRange unit, int n, bool round, bool forward)
{
    // With 3 months from 17 May, going back gives 17 February, cut to 1 February. Going forward
    // gives 17 August, cut to 1 August and then moved to 1 September, so that the rounded range
    // still covers the whole of August.
    double result = 0.0;
    if (!TimeLineCalendar::AddUnits(from, unit, forward ? n : -n, result))
        return std::nullopt;
    if (round) {
        result = TimeLineCalendar::CutToUnit(result, unit);
        if (forward && !TimeLineCalendar::AddUnits(result, unit, 1, result))
            return std::nullopt;
    }
    return result;
}

const TTimeAxisRounderRow& RounderRow(TTimeAxisRounder rounder)
{
    // The enum value is used directly as the row index, so the rows of the table must stay in the
    // order of the enum. A value past the end falls back to the last row, the minute.
    return TimeAxisRounderTable[std::min<size_t>(rounder, TimeAxisRounderTable.size() - 1)];
}

// The years of one step of the multi-year rounders.
int RounderYears(TTimeAxisRounder rounder)
{
    switch (rounder) {
    case tar_Years100: return 100;
    case tar_Years50: return 50;
    case tar_Years20: return 20;
    case tar_Years10: return 10;
    case tar_Years5: return 5;
    case tar_Years2: return 2;
    default: return 1;
    }
}

// Integer division in C++ cuts toward zero, which would round negative years up. For value -1 and
// n 5, q is 0 and becomes -1, giving -5; 2013 with n 5 gives 2010. n must be positive.
int FloorToMultiple(int value, int n)
{
    const int q = value / n;
    return (value % n != 0 && value < 0 ? q - 1 : q) * n;
}

// Ticks are built in UTC so that no daylight saving change can shift or skip an hour between two
// of them.
QDateTime Utc(const QDate& date, int hour = 0, int minute = 0)
{
    return QDateTime(date, QTime(hour, minute), Qt::UTC);
}

} // namespace TWTimeLineChartDetail

// --- Range ---

void TWClass_WDTimeAxisRange::InitProperties()
{
    using namespace TWTimeLineChartDetail;
    TW_Borlex::InitProperties();
    // A default is set only where InitProperty returns true, so the setters must stay inside their
    // conditions or they would overwrite a value on every call. The two rounding flags get no
    // default here.
    if (InitProperty<TW_PropertyByte>(PropStartType))
        SetStartType(tiaxt_auto);
    if (InitProperty<TW_PropertyDateTime>(PropStartAbsolute))
        SetStartAbsolute(TimeLineCalendar::FirstOfJanuary(0));
    if (InitProperty<TW_PropertyByte>(PropStartRelativeType))
        SetStartRelativeType(tiaxrt_months);
    if (InitProperty<TW_PropertyByte>(PropStartRelative))
        SetStartRelative(3);
    InitProperty<TW_PropertyByte>(PropStartRelativeRound);
    if (InitProperty<TW_PropertyByte>(PropEndType))
        SetEndType(tiaxt_auto);
    if (InitProperty<TW_PropertyDateTime>(PropEndAbsolute))
        SetEndAbsolute(TimeLineCalendar::FirstOfJanuary(1));
    if (InitProperty<TW_PropertyByte>(PropEndRelativeType))
        SetEndRelativeType(tiaxrt_months);
    if (InitProperty<TW_PropertyByte>(PropEndRelative))
        SetEndRelative(3);
    InitProperty<TW_PropertyByte>(PropEndRelativeRound);
    if (InitProperty<TW_PropertyByte>(PropStiffRecordType))
        SetStiffRecordType(srt_First);
}

QString TWClass_WDTimeAxisRange::GetUserClassName() const
{
    return LocalizedString(3397);
}

// Resolves both ends of the axis and returns true only if both are known and the end lies after
// the start. When both ends are relative it returns at once and leaves the outputs untouched, so
// callers that read them regardless must initialise them; in the other failing cases an unknown
// end is written as 0.
bool TWClass_WDTimeAxisRange::FinalStartEnd(double minTimeStamp, double maxTimeStamp, double& finalStart,
                                            double& finalEnd) const
{
    using namespace TWTimeLineChartDetail;
    // A relative end is counted from the opposite end, so at least one of the two must be fixed by
    // itself.
    if (StartType() == tiaxt_relativ && EndType() == tiaxt_relativ)
        return false;
    std::optional<double> start;
    std::optional<double> end;
    switch (StartType()) {
    case tiaxt_auto: start = minTimeStamp; break;
    case tiaxt_absolut: start = StartAbsolute(); break;
    default: break; // relative below; a start "now" is never stored by the pages
    }
    switch (EndType()) {
    case tiaxt_auto: end = maxTimeStamp; break;
    case tiaxt_absolut: end = EndAbsolute(); break;
    case tiaxt_now: end = Now(); break;
    default: break;
    }
    // This has to follow both switches, because it needs the resolved opposite end. If that end is
    // missing, or the date arithmetic fails, the optional stays empty and the method returns
    // false.
    if (StartType() == tiaxt_relativ && end)
        start = RelativeEnd(*end, StartRelativeType(), StartRelative(), StartRelativeRound(), false);
    if (EndType() == tiaxt_relativ && start)
        end = RelativeEnd(*start, EndRelativeType(), EndRelative(), EndRelativeRound(), true);
    // A single time stamp would give an axis of zero length. Only for two automatic ends is it
    // widened, to 30 days with the stamp in the middle; equal ends that were set explicitly stay
    // equal and are rejected below.
    if (start && end && *start == *end && StartType() == tiaxt_auto && EndType() == tiaxt_auto) {
        *start -= 15.0;
        *end += 15.0;
    }
    finalStart = start.value_or(0.0);
    finalEnd = end.value_or(0.0);
    return start && end && *end > *start;
}

double TWClass_WDTimeAxisRange::GetOutHorScale(double minTimeStamp, double maxTimeStamp) const
{
    double start = 0.0, end = 0.0;
    // The result of the check is ignored here. An unknown end counts as 0 and reversed ends give a
    // negative length, so a positive length alone does not prove that the range can be drawn;
    // CanCalulate answers that.
    FinalStartEnd(minTimeStamp, maxTimeStamp, start, end);
    return end - start;
}

bool TWClass_WDTimeAxisRange::CanCalulate(double minTimeStamp, double maxTimeStamp) const
{
    double start = 0.0, end = 0.0;
    return FinalStartEnd(minTimeStamp, maxTimeStamp, start, end);
}

const TW_MetaClass& TWClass_WDTimeAxisRange::GetFrameClass(const TW_Borlex* referenceType) const
{
    // The frame depends on where the range sits in the tree: below a parent of this class id it
    // gets its own frame, elsewhere the one the base class chooses.
    constexpr uint16_t WDChartStiff = 1289;
    if (HasAsParent(WDChartStiff))
        return TWFrame_StiffTimeRange::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

double TWClass_WDTimeAxisRange::NowDateTime()
{
    return TWTimeLineChartDetail::Now();
}

void TWClass_WDTimeAxisRange::SetNowForTesting(double now)
{
    // The fixed time holds for every range in the process until ClearNowForTesting removes it.
    TWTimeLineChartDetail::NowForTesting() = now;
}

void TWClass_WDTimeAxisRange::ClearNowForTesting()
{
    TWTimeLineChartDetail::NowForTesting().reset();
}

// --- Scale ---

void TWClass_WDTimeAxisScale::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropAnzahlHaupt))
        SetAnzahlHaupt(10);
    if (InitProperty<TW_PropertyByte>(PropAnzahlTeil))
        SetAnzahlTeil(1);
    InitProperty<TW_PropertyByte>(PropLogScale);
    InitProperty<TW_PropertyByte>(PropSpiegel);
}

QString TWClass_WDTimeAxisScale::GetUserClassName() const
{
    return LocalizedString(1281);
}

// --- Text ---

void TWClass_WDTimeAxisText::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropDoDraw))
        SetDoDraw(true);
    if (InitProperty<TW_PropertyByte>(PropTextMode))
        SetTextMode(tatm_absolute);
    if (InitProperty<TW_PropertyString>(PropDateTimeFormat))
        SetDateTimeFormat(QStringLiteral("DD.MM.YYYY"));
    if (InitProperty<TW_PropertyByte>(PropDoDrawStartEnd))
        SetDoDrawStartEnd(true);
    if (InitProperty<TW_PropertyByte>(PropRelativeMode))
        SetRelativeMode(tiaxrt_days);
    InitProperty<TW_PropertyByte>(PropDecimals);
    // Remembers whether the font was created just now. CheckPropertyValues reads the flag later to
    // give only a new font its starting angle.
    FNewFont = InitBorlexClass<TWClass_Font>(PropFont);
}

void TWClass_WDTimeAxisText::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // The exchange clears the flag as it reads it, so the angle is set once and later calls keep
    // whatever angle the font has by then.
    if (std::exchange(FNewFont, false) && Font())
        Font()->SetFontAngle(3150);
}

QString TWClass_WDTimeAxisText::GetUserClassName() const
{
    return LocalizedString(1118);
}

TWClass_Font* TWClass_WDTimeAxisText::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}

bool TWClass_WDTimeAxisText::IsLogScale() const
{
    // The scale is a sibling, reached through the parent axis. A text without such a parent, or an
    // axis without a scale, counts as linear.
    const auto* axis = dynamic_cast<const TWClass_WDTimeLineAxis*>(ParentBorlex());
    return axis && axis->AxisScale() && axis->AxisScale()->LogScale();
}

// --- Time axis ---

void TWClass_WDTimeLineAxis::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropTitle);
    InitBorlexClass<TWClass_WDTimeAxisRange>(PropAxisRange, 1);
    InitBorlexClass<TWClass_WDTimeAxisScale>(PropAxisScale, 2);
    InitBorlexClass<TWClass_WDTimeAxisText>(PropAxisText, 3);
    InitProperty<TW_PropertyByte>(PropDrawUpperAxis);
    InitBorlexClass<TWClass_WLConditionLinks>(PropConditionLinks, 0);
}

void TWClass_WDTimeLineAxis::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // These fields are results of CalculateDrawing, not settings. The values here only give a
    // defined state before the first calculation.
    StartValue = EndValue = HelpStep = 0.0;
    AxisRounder = tar_Minute;
    Stepper = 1;
    EndCounter = 0;
}

QString TWClass_WDTimeLineAxis::GetUserClassName() const
{
    return LocalizedString(3371);
}

void TWClass_WDTimeLineAxis::TreeViewUI_CreateChildNodes()
{
    TW_Borlex::TreeViewUI_CreateChildNodes();
    const auto* element = dynamic_cast<const TWClass_GraphicElementar*>(GetParentGraphicElementar());
    // The links get a tree node only if the surrounding graphic element has its portal switched
    // on.
    if (element && element->PortalEnabled() && ConditionLinks())
        TreeViewUI_AddChildClass(ConditionLinks());
}

TWClass_WDTimeAxisRange* TWClass_WDTimeLineAxis::AxisRange() const
{
    return ChildAs<TWClass_WDTimeAxisRange>(PropAxisRange);
}

TWClass_WDTimeAxisScale* TWClass_WDTimeLineAxis::AxisScale() const
{
    return ChildAs<TWClass_WDTimeAxisScale>(PropAxisScale);
}

TWClass_WDTimeAxisText* TWClass_WDTimeLineAxis::AxisText() const
{
    return ChildAs<TWClass_WDTimeAxisText>(PropAxisText);
}

TWClass_WLConditionLinks* TWClass_WDTimeLineAxis::ConditionLinks() const
{
    return ChildAs<TWClass_WLConditionLinks>(PropConditionLinks);
}

// Derives the tick grid from the range and stores it in the axis. Over 365 days with 10 main
// divisions the wanted step is 365 / 9, about 40.6 days; the month row (30) is the first below it,
// 40.6 / 30 rounds to a Stepper of 1, one help division gives a HelpStep of 15, and EndCounter
// becomes 12 + 1 = 13.
bool TWClass_WDTimeLineAxis::CalculateDrawing(double minAutoValue, double maxAutoValue)
{
    using namespace TWTimeLineChartDetail;
    const TWClass_WDTimeAxisRange* range = AxisRange();
    // The results go straight into the fields of the axis, so StartValue and EndValue may already
    // have changed when this returns false.
    if (!range || !range->FinalStartEnd(minAutoValue, maxAutoValue, StartValue, EndValue))
        return false;
    const double span = EndValue - StartValue;
    const int32_t mainCount = AxisScale() ? AxisScale()->AnzahlHaupt() : 10;
    // Older files may hold a single division, which the page no longer offers: like 0, one step
    // over the whole span (and no division by zero).
    const double wanted = mainCount <= 1 ? span : span / (mainCount - 1);
    const TWClass_WDTimeAxisText* text = AxisText();
    TTimeAxisRounder rounder = tar_Minute;
    // Relative labels count in one fixed unit, so the ticks must fall on that unit whatever the
    // span. All five units allow multiples, which lets Stepper widen the step: a wanted step of 10
    // days in hours gives a Stepper of 240.
    if (text && text->TextMode() == tatm_relative) {
        switch (text->RelativeMode()) {
        case tiaxrt_minutes: rounder = tar_Minute; break;
        case tiaxrt_hours: rounder = tar_Hour; break;
        case tiaxrt_months: rounder = tar_Month; break;
        case tiaxrt_years: rounder = tar_Year; break;
        default: rounder = tar_Day; break;
        }
    } else {
        // The rows run from the longest step to the shortest, so the first one below the wanted
        // step is the coarsest that fits. The comparison is strict: a wanted step of exactly 30
        // days takes the half month. If no row fits, the minute stays.
        for (const TTimeAxisRounderRow& row : TimeAxisRounderTable)
            if (row.Step < wanted) {
                rounder = row.Rounder;
                break;
            }
    }
    const TTimeAxisRounderRow& row = RounderRow(rounder);
    AxisRounder = rounder;
    Stepper = 1;
    // Units such as the half month or five years are not multiplied, so their ticks can lie closer
    // together than wanted. The cap keeps the number within int32_t before the cast.
    if (row.Multiple) {
        const double steps = std::nearbyint(wanted / row.Step);
        Stepper = steps >= 1.0 ? static_cast<int32_t>(std::min(steps, 2.0e9)) : 1;
    }
    const double mainStep = Stepper * row.Step;
    const int32_t helpCount = AxisScale() ? AxisScale()->AnzahlTeil() : 1;
    // n help divisions cut a main step into n + 1 parts. With none, HelpStep equals the main step
    // and is not used for drawing.
    HelpStep = mainStep / (helpCount + 1);
    // The steps are nominal lengths (a month counts as 30 days), so this is an estimate with one
    // tick to spare. The drawing loop drops ticks that fall outside the range. The cap is applied
    // before the cast, since a long span in minutes could overflow the integer.
    const double counter = std::nearbyint(span / mainStep) + 1.0;
    EndCounter = static_cast<int32_t>(std::min<double>(counter, MaxTicks));
    return true;
}

// Gives the date of tick i, counted from the start of the axis, and its label. The date is moved
// onto a calendar boundary, so tick 0 can lie before StartValue and i may be -1; the caller has to
// drop what falls outside. It uses the fields CalculateDrawing filled.
double TWClass_WDTimeLineAxis::GetBetterTickDate(int32_t i, QString& tickText) const
{
    using namespace TWTimeLineChartDetail;
    const QDateTime start = TimeLineCalendar::ToDateTime(StartValue);
    tickText.clear();
    // Without a valid calendar date there is nothing to step from. The empty text makes the
    // painter leave out the label.
    if (!start.isValid())
        return StartValue;
    const QDate sd = start.date();
    const TWClass_WDTimeAxisText* text = AxisText();
    const int decimals = text ? text->Decimals() : 0;
    const int k = i / 2; // toward zero
    const bool odd = i % 2 != 0;
    QDateTime tick;
    double relative = 0.0;
    bool integerLabel = false;
    // Captures tick by reference, so it may be called only after the case has set the date.
    const auto daysBetween = [&] { return TimeLineCalendar::ToDayNumber(tick) - StartValue; };
    switch (AxisRounder) {
    case tar_Years100:
    case tar_Years50:
    case tar_Years20:
    case tar_Years10:
    case tar_Years5:
    case tar_Years2: {
        const int n = RounderYears(AxisRounder);
        // The offset is added first and the sum then cut to the multiple: a start in 2013 with
        // five-year steps gives 2010 for tick 0 and 2015 for tick 1.
        const int year = FloorToMultiple(sd.year() + n * Stepper * i, n);
        tick = Utc(QDate(year, 1, 1));
        // Mean lengths of a year (365.25 days) and, below, of a month (365.25 / 12 = 30.4375) turn
        // days into label units. The count runs from StartValue, not from the first tick, so a
        // label need not be a whole number.
        relative = daysBetween() / 365.25;
        break;
    }
    case tar_Year:
        tick = Utc(QDate(sd.year() + Stepper * i, 1, 1));
        relative = daysBetween() / 365.25;
        break;
    case tar_Month:
        // Stepping from the first of the month avoids days that do not exist in a shorter month.
        // From 17 March, tick 1 is 1 April.
        tick = Utc(QDate(sd.year(), sd.month(), 1).addMonths(Stepper * i));
        relative = daysBetween() / 30.4375;
        break;
    case tar_HalfMonth:
        // Two ticks share a month: i = 2 gives the first of the following month and i = 3 its
        // 15th. The label is then the whole number k instead of a measured distance.
        tick = Utc(QDate(sd.year(), sd.month(), 1).addMonths(k).addDays(odd ? 14 : 0));
        relative = k;
        integerLabel = true;
        break;
    case tar_Day:
        tick = Utc(sd.addDays(qint64(Stepper) * i));
        relative = daysBetween();
        break;
    case tar_HalfDay:
        tick = Utc(sd.addDays(k), odd ? 0 : 12);
        relative = k;
        integerLabel = true;
        break;
    case tar_Hour: {
        // The time is moved first and then cut to the full hour: from 10:40 with a Stepper of 1,
        // tick 1 is 11:00. The 64-bit product keeps large steps from overflowing.
        const QDateTime t = start.addSecs(qint64(Stepper) * i * 3600);
        tick = Utc(t.date(), t.time().hour());
        relative = daysBetween() * 24.0;
        break;
    }
    case tar_HalfHour: {
        const QDateTime t = start.addSecs(qint64(k) * 3600);
        tick = Utc(t.date(), t.time().hour(), odd ? 0 : 30);
        relative = k;
        integerLabel = true;
        break;
    }
    case tar_Minute: {
        const QDateTime t = start.addSecs(qint64(Stepper) * i * 60);
        tick = Utc(t.date(), t.time().hour(), t.time().minute());
        relative = daysBetween() * 1440.0;
        break;
    }
    }
    const double result = TimeLineCalendar::ToDayNumber(tick);
    // An axis without a text object takes the relative branch, with no decimals.
    if (text && text->TextMode() == tatm_absolute)
        tickText = Ext_FormatDateValue(result, text->DateTimeFormat());
    else
        tickText = integerLabel ? QString::number(static_cast<int>(relative)) : Ext_FloatToStrFixed(relative, decimals);
    return result;
}

// --- Value axis ---

void TWClass_WDTimeLineYAxis::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropDrawAxis))
        SetDrawAxis(true);
    InitProperty<TW_PropertyByte>(PropDrawTicks);
    InitProperty<TW_PropertyString>(PropTitle);
    FNewAxisParams = InitBorlexClass<TWClass_ValueAxisParams>(PropAxisParams, 1);
}

void TWClass_WDTimeLineYAxis::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Prepares the parameters for charts only when they have just been created, so stored settings
    // are kept.
    if (std::exchange(FNewAxisParams, false) && AxisParams())
        AxisParams()->PrepareForCharts();
}

QString TWClass_WDTimeLineYAxis::GetUserClassName() const
{
    // 2 is the number under which the chart creates its left axis; the right one has 3. Changing
    // those numbers would swap or merge the two names.
    return LocalizedString(Ident() == 2 ? 3372 : 3373);
}

TWClass_ValueAxisParams* TWClass_WDTimeLineYAxis::AxisParams() const
{
    return ChildAs<TWClass_ValueAxisParams>(PropAxisParams);
}

void TWClass_WDTimeLineYAxis::SetForStackPercent(bool getOldScale)
{
    if (AxisParams())
        AxisParams()->SetForStackPercent(getOldScale);
}

// --- Chart ---

void TWClass_WDTimeLineChart::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WDTimeLineAxis>(PropTimeAxis, 1);
    FNewLeftAxis = InitBorlexClass<TWClass_WDTimeLineYAxis>(PropLeftYAxis, 2);
    InitBorlexClass<TWClass_WDTimeLineYAxis>(PropRightYAxis, 3);
}

void TWClass_WDTimeLineChart::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Only the left axis starts with ticks switched on. The right one keeps the state its own
    // InitProperties gave it.
    if (std::exchange(FNewLeftAxis, false) && LeftYAxis())
        LeftYAxis()->SetDrawTicks(true);
}

QString TWClass_WDTimeLineChart::GetUserClassName() const
{
    return LocalizedString(6209);
}

TWClass_WDTimeLineAxis* TWClass_WDTimeLineChart::TimeAxis() const
{
    return ChildAs<TWClass_WDTimeLineAxis>(PropTimeAxis);
}

TWClass_WDTimeLineYAxis* TWClass_WDTimeLineChart::LeftYAxis() const
{
    return ChildAs<TWClass_WDTimeLineYAxis>(PropLeftYAxis);
}

TWClass_WDTimeLineYAxis* TWClass_WDTimeLineChart::RightYAxis() const
{
    return ChildAs<TWClass_WDTimeLineYAxis>(PropRightYAxis);
}

void TWClass_WDTimeLineChart::SetYAxisScaleForStackPercent(bool getOldScale)
{
    for (TWClass_WDTimeLineYAxis* axis : {LeftYAxis(), RightYAxis()})
        if (axis)
            axis->SetForStackPercent(getOldScale);
}

// --- Drawing ---

namespace TWTimeLineChartDetail {

constexpr int32_t MainTickLength = 20;
constexpr int32_t HelpTickLength = 10;
constexpr int32_t LabelDistance = 30;
// With start and end labels, a tick label this close to the axis end is dropped.
constexpr int32_t EndLabelGap = 40;
// The one field of the record that carries a tick's date into a portal link.
const QString TickField = u"%PORTAL_TIMEAXIS_TICKDATETIME"_s;

// What one drawing pass needs: the pens, the label font, the link of a link-map pass.
struct TAxisPainter
{
    // Held by reference, so the painter must not outlive the drawing call that created it.
    TWO_DeviceContext& Dc;
    const TWO_System& World;
    // Pen widths and fonts are sizes on the page: a chart world of fractions would blow them up.
    const TWO_System* Page = nullptr;
    const TWO_System& Sizes() const { return Page ? *Page : World; }
    // A length on the page in the points of the chart world.
    int32_t Length(int32_t pageLength) const { return Page ? Page->ConWS(pageLength) : pageLength; }
    const TWClass_Line* Contour = nullptr;
    const TWClass_Line* MainPen = nullptr;
    const TWClass_Line* HelpPen = nullptr;
    TWClass_Font* Font = nullptr;
    bool DrawLabels = true;
    // Link-map pass.
    TWClass_LinkMapItems* Items = nullptr;
    const TWClass_WLLink* Link = nullptr;
    // Not owned: the table lives in HandleCalcAndDraw and has to exist as long as labels are
    // written.
    TWClass_Table* TickRecordTable = nullptr;
    // Export pass.
    const TTimeAxisExport* Export = nullptr;
    // The text element the export pass writes every label through, prepared at the first.
    mutable std::unique_ptr<TWClass_DrawText> ExportWriter;

    // The axis line lies at height 0 of the chart world, and the tick marks and labels are placed
    // from there.
    int32_t AxisY() const { return World.ConWY(0.0); }

    void Line(const TWClass_Line& line, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
    {
        // Export needs a group to draw into; without one the line goes to the device context.
        if (Export && Export->Group)
            line.DrawWorld(nullptr, Export->Group, Sizes(), Export->Layer, x1, y1, x2, y2);
        else
            line.DrawDCDevice(Dc, Sizes(), x1, y1, x2, y2);
    }

    void Tick(double x, int32_t length, const TWClass_Line* gridPen) const
    {
        // The link map takes only label areas, so a link pass draws no lines.
        if (Items)
            return;
        const int32_t dx = World.ConWX(x);
        if (Contour)
            Line(*Contour, dx, AxisY(), dx, AxisY() + Length(length));
        // The grid line crosses the full height of the chart world, from 0 to 1, while the tick
        // mark has a fixed length at the axis.
        if (gridPen)
            Line(*gridPen, dx, World.ConWY(0.0), dx, World.ConWY(1.0));
    }

    // Sends one label down one of three ways: text in an export group, text on the device, or a
    // clickable area in the link map. Export is tested first, so it wins if link items are given
    // as well. tickDate matters only for the link.
    void Label(double x, const QString& text, double tickDate) const
    {
        if (!DrawLabels || text.isEmpty() || !Font)
            return;
        const int32_t dx = World.ConWX(x);
        const int32_t dy = AxisY() + Length(LabelDistance);
        if (Export && Export->Group && Export->DrawOptions) {
            if (!ExportWriter) {
                ExportWriter = TW_Borlex::CreateRoot<TWClass_DrawText>();
                ExportWriter->PrepareSimpleText(Export->Owner, Export->Layer, Font);
            }
            // Takes the vertical position before the horizontal one, the reverse of TextOut below.
            ExportWriter->PointTextOut(nullptr, Export->Group, text, dy, dx, *Export->DrawOptions, Sizes());
            return;
        }
        if (!Items) {
            Font->SelectFont(&Sizes(), Dc, true, false);
            Dc.TextOut(dx, dy, text);
            Font->ReleaseFont(Dc);
            return;
        }
        if (!Link)
            return;
        int32_t height = 0, width = 0;
        Font->GetTextExtend(&Sizes(), text, height, width);
        // The area must cover the text as the font aligns it. At dx 200 with a width of 60,
        // centred text gives 170 to 230, right-aligned text 140 to 200, and left-aligned text 200
        // to 260.
        const int32_t left = Font->GetTextAlignCenter() ? dx - width / 2 : Font->GetTextAlignRight() ? dx - width : dx;
        auto params = TW_Borlex::CreateRoot<TWClass_WLLinkParams>();
        TWClass_Record* record = TickRecordTable->GetRecord(0);
        // The same record serves all labels and is overwritten each time, so the link parameters
        // have to be built before the next label.
        record->SetValueTimeStamp(0, tickDate);
        // The tick's date goes into the link texts through the record's one field.
        if (!Link->GetLinkParams(*params, TickRecordTable->TableStructure(), record, nullptr))
            return;
        TWClass_LinkMapItem* item = Items->AddItem();
        item->SetRectangle(left, dy, left + width, dy + height);
        item->SetBorlexServiceAction(params->BorlexServiceAction());
        item->SetURLParams(params->URLParams());
        item->SetHREFMacro(params->HREFMacro());
        item->SetClientJumpPageNumber(static_cast<uint16_t>(params->ClientJumpPageNumber));
    }
};

// Both ends belong to the axis, so a tick exactly on the start or the end counts as inside.
bool Inside(double x)
{
    return x >= 0.0 && x <= 1.0;
}

} // namespace TWTimeLineChartDetail

// Measures one sample label so that room for the labels can be planned before anything is drawn.
// It resolves the range itself and leaves the axis fields alone; width and height stay 0 if there
// is no font or no usable range.
void TWClass_WDTimeLineAxis::GetTextExtend(const TWO_System& world, double minAutoValue, double maxAutoValue,
                                           int32_t& width, int32_t& height) const
{
    width = height = 0;
    const TWClass_WDTimeAxisText* text = AxisText();
    const TWClass_WDTimeAxisRange* range = AxisRange();
    double start = 0.0, end = 0.0;
    if (!text || !text->Font() || !range || !range->FinalStartEnd(minAutoValue, maxAutoValue, start, end))
        return;
    QString sample;
    if (text->TextMode() == tatm_relative) {
        // The whole span is the largest value a relative label has to show. 90 days in hours with
        // two decimals are measured as "2160.00".
        const double days = end - start;
        double units = days;
        switch (text->RelativeMode()) {
        case tiaxrt_minutes: units = days * 1440.0; break;
        case tiaxrt_hours: units = days * 24.0; break;
        case tiaxrt_months: units = days / 30.4375; break;
        case tiaxrt_years: units = days / 365.25; break;
        default: break;
        }
        sample = QString::number(static_cast<qint64>(std::trunc(units)));
        if (text->Decimals() > 0)
            sample += u'.' + QString(text->Decimals(), u'0');
    } else {
        // The current date stands in for all dates of this format. It comes from the real clock,
        // even when a time was fixed for testing.
        sample = Ext_FormatDateValue(Ext_NowDateTime(), text->DateTimeFormat());
    }
    text->Font()->GetTextExtendAngle(&world, sample, height, width);
}

// Draws the axis, or collects its links when linkMapItems is given; both ways go through the same
// loops, so the link areas follow the labels. Without a usable range it draws nothing.
void TWClass_WDTimeLineAxis::HandleCalcAndDraw(TWO_DeviceContext& dc, const TWClass_WDChartTemplate* chartTemplate,
                                               const TWO_System& chartWorld, double minTimeStamp,
                                               double maxTimeStamp, TWClass_LinkMapItems* linkMapItems,
                                               const TWO_System* pageWorld, const TTimeAxisExport* exportTo)
{
    using namespace TWTimeLineChartDetail;
    TAxisPainter painter{dc, chartWorld};
    painter.Page = pageWorld;
    painter.Export = exportTo;
    std::unique_ptr<TWClass_Table> tickTable;
    if (linkMapItems) {
        const TWClass_WLConditionLinks* links = ConditionLinks();
        const TWClass_WLConditionLink* first = links ? links->ConditionLink(0) : nullptr;
        // A link pass without a link has nothing to collect, so it ends before any calculation.
        // Only the first condition link is used.
        if (!first || !first->WLLink())
            return;
        painter.Items = linkMapItems;
        painter.Link = first->WLLink();
        tickTable = TW_Borlex::CreateRoot<TWClass_Table>();
        // The table has one time stamp field and one record, and Label writes to exactly this
        // field 0 of record 0.
        tickTable->TableStructure()->FieldDefs()->AddTimeStampFieldDef(TickField, QString());
        tickTable->AppendRecord();
        painter.TickRecordTable = tickTable.get();
    }
    const TWClass_WDTimeAxisRange* range = AxisRange();
    // Written as a negated comparison so that a NaN length also ends the drawing.
    if (!range || !(range->GetOutHorScale(minTimeStamp, maxTimeStamp) > 0.0))
        return;
    if (!CalculateDrawing(minTimeStamp, maxTimeStamp))
        return;
    const double span = EndValue - StartValue;
    if (!(span > 0.0))
        return;
    if (chartTemplate) {
        painter.Contour = chartTemplate->Contour();
        painter.MainPen = chartTemplate->MainDivisions();
        painter.HelpPen = chartTemplate->HelpDivisions();
    }
    const TWClass_WDTimeAxisText* text = AxisText();
    const TWClass_WDTimeAxisScale* scale = AxisScale();
    painter.Font = text ? text->Font() : nullptr;
    painter.DrawLabels = text && text->DoDraw();
    const bool startEnd = text && text->FinalDrawStartEnd();
    const int32_t helpCount = scale ? scale->AnzahlTeil() : 0;
    const bool mirrored = scale && scale->Spiegel();
    // Mirroring is applied only when a position is drawn. The tests for inside and for the ends
    // use the unmirrored value.
    const auto place = [mirrored](double x) { return mirrored ? 1.0 - x : x; };

    // The two ends are labelled as dates in every text mode. The loops below then leave out ticks
    // at exactly 0 or 1, so that nothing is drawn there twice.
    if (startEnd) {
        painter.Tick(place(0.0), MainTickLength, painter.MainPen);
        painter.Label(place(0.0), Ext_FormatDateValue(StartValue, text->DateTimeFormat()), StartValue);
        painter.Tick(place(1.0), MainTickLength, painter.MainPen);
        painter.Label(place(1.0), Ext_FormatDateValue(EndValue, text->DateTimeFormat()), EndValue);
    }
    const int32_t endDevice = chartWorld.ConWX(place(1.0));
    const auto labelNearEnd = [&](double x) {
        // Compared in device points, since overlap depends on the drawn distance and not on time.
        // The tick itself is still drawn; only its label is left out.
        return startEnd && std::abs(chartWorld.ConWX(x) - endDevice) <= painter.Length(EndLabelGap);
    };

    if (scale && scale->LogScale()) {
        // The factor moves the start of the scale to 1 / f days, because a logarithm cannot begin
        // at 0. With 4 main divisions f is 100, and a span of 10 days gives log10(1000) = 3
        // decades.
        const double f = scale->AnzahlHaupt() > 2 ? std::pow(10.0, scale->AnzahlHaupt() - 2) : 1.0;
        const double logSpan = std::log10(span * f);
        // A span of at most 1 / f days leaves no decade to divide by. Labels for the two ends have
        // been drawn by then.
        if (!(logSpan > 0.0) || !std::isfinite(logSpan))
            return;
        const int32_t last = std::min(EndCounter + 1, MaxTicks);
        for (int32_t i = 1; i <= last; ++i) {
            // Each tick is one decade. With 3 decades and f = 100, ticks 1, 2 and 3 stand at 1/3,
            // 2/3 and 1 and read 0.1, 1 and 10 days after the start.
            const double x = i / logSpan;
            const double shown = place(x);
            if (Inside(x) && !(startEnd && (x == 0.0 || x == 1.0))) {
                painter.Tick(shown, MainTickLength, painter.MainPen);
                if (!labelNearEnd(shown))
                    painter.Label(shown, Ext_FloatToStrGeneralDot(std::pow(10.0, i) / f), StartValue);
            }
            for (int32_t j = 1; j <= helpCount; ++j) {
                // Help ticks divide the decade evenly in value, so they move closer together on
                // the axis. One help division stands at log10(5), about 0.7 of the decade.
                const double hx = x + std::log10(10.0 / (helpCount + 1) * j) / logSpan;
                if (Inside(hx))
                    painter.Tick(place(hx), HelpTickLength, painter.HelpPen);
            }
        }
        return;
    }

    const int32_t last = std::min(EndCounter, MaxTicks);
    // Starts one tick before the start, because help ticks hang on the main tick to their left.
    // With a start on 10 March the tick of 1 March is dropped, but its help tick 15 days later is
    // shown.
    for (int32_t i = -1; i <= last; ++i) {
        QString label;
        const double tickDate = GetBetterTickDate(i, label);
        const double x = (tickDate - StartValue) / span;
        if (Inside(x) && !(startEnd && (x == 0.0 || x == 1.0))) {
            const double shown = place(x);
            painter.Tick(shown, MainTickLength, painter.MainPen);
            if (!labelNearEnd(shown))
                painter.Label(shown, label, tickDate);
        }
        for (int32_t j = 1; j <= helpCount; ++j) {
            // Uses the nominal step, not the calendar, so help ticks keep an equal distance even
            // where months or years differ in length.
            const double hx = x + HelpStep * j / span;
            if (Inside(hx))
                painter.Tick(place(hx), HelpTickLength, painter.HelpPen);
        }
    }
}
