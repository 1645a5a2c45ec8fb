/*
 * Turns a collected or user-set value range into the start, end, step and tick counters of an
 * axis, and maps values to and from that axis. A caller resets the collected range, feeds in
 * series minima and maxima and checks it; CalculateDrawing then derives the drawn state and keeps
 * it in the object. The normalising methods read that state, so those that take no scale run
 * CalculateDrawing first through GetOutHorScale01. The range settings are stored properties, and a
 * calculation may itself change the stored step or division count. Presets overwrite these
 * settings for charts, categories and percent stacks.
 */
#include "logs/params/TW_ValueAxisParams.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TSummaryStatisticResults.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "logs/elements/TLogDepthTicks.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqDrawSeries.h"
#include "logs/params/TW_DataSeqSeriesOptions.h"
#include "logs/params/TW_ExtValueAxisRange.h"
#include "logs/params/TW_ValueAxis.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <algorithm>
#include <cmath>
#include <numbers>

BORLEX_CLASS_IMPL(TWClass_ValueAxisParams, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_ValueAxisRange, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_DataSeqValueAxisEachSerie, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_WDChartAxisScale, TW_Borlex)

namespace TWValueAxisParamsDetail {

// "Y-axis", "Axis range", "Interval", "only grid".
constexpr uint16_t TextYAxis = 1275;
constexpr uint16_t TextAxisRange = 1281;
constexpr uint16_t TextInterval = 1148;
constexpr uint16_t TextOnlyGrid = 3178;

// The owners tested by class number: chart axes, the Schoeller chart (whose Y axis is its value
// axis of ident 3), the circle chart, the time-line chart and its Y axes, the data-sequence serie
// and the measured-curve parameters with their value axis.
constexpr uint16_t WDChartAxis = 349;
constexpr uint16_t WDChartSchoeller = 901;
constexpr uint16_t WDChartCircle = 1152;
constexpr uint16_t WDTimeLineChart = 383;
constexpr uint16_t WDTimeLineYAxis = 385;
constexpr uint16_t DataSeqSerie = 131;
constexpr uint16_t DataSeq = 134;
constexpr uint8_t SchoellerYAxisIdent = 3;

// The most main ticks an axis draws; beyond it the drawn step grows.
constexpr int32_t MaxTicks = TLogDepthTicks::MaxTicks;

// Equal to the reset value within 1e-16 of the smaller magnitude, so that a stored 1.7e38 counts.
bool SameAsReset(double value)
{
    const double reset = TWClass_ValueAxisParams::ResetValue;
    const double tolerance = std::max(1e-16 * std::min(std::fabs(value), reset), 1e-16);
    return std::fabs(value - reset) <= tolerance;
}

// The integer part, kept within 32 bits; 0 for a value that is not a number.
int32_t TruncTo32(double value)
{
    // Casting NaN or a value outside 32 bits is undefined in C++, and NaN would fail both range
    // tests below, so each case is settled before the cast.
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return INT32_MAX;
    if (value <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// Null means that no data sequence lies above the object or that it has no series options; callers
// then keep their general name or frame.
const TWClass_DataSeqSeriesOptions* SeriesOptionsAbove(const TW_Borlex& object)
{
    const auto* dataSeq = dynamic_cast<const TWClass_DataSeq*>(object.GetParentClass(DataSeq));
    if (!dataSeq)
        return nullptr;
    const TWClass_DataSeqDrawSeries* drawSeries = dataSeq->DrawSeries();
    return drawSeries ? drawSeries->SeriesOptions() : nullptr;
}

bool IsSchoellerYAxis(const TW_Borlex& object)
{
    const TW_Borlex* parent = object.ParentBorlex();
    return object.Ident() == SchoellerYAxisIdent && parent && parent->IsClassType(WDChartSchoeller);
}

} // namespace TWValueAxisParamsDetail

TCategorieLabel* TCategorieLabels::AddLabel(const QString& caption, double position)
{
    auto* label = new TCategorieLabel(position, caption);
    Insert(label);
    return label;
}

TWClass_ValueAxisParams::TWClass_ValueAxisParams() : FCategorieLabels(std::make_unique<TCategorieLabels>()) {}
TWClass_ValueAxisParams::~TWClass_ValueAxisParams() = default;

void TWClass_ValueAxisParams::InitProperties()
{
    TW_Borlex::InitProperties();
    // A default is written only where InitProperty returns true; the calls without an if set none
    // here. Step has to stay positive and AnzahlHaupt at least 1, and CalcGraphicParams sets
    // either to 1 when it is not.
    if (InitProperty<TW_PropertyReal>(PropStep))
        SetStep(10);
    if (InitProperty<TW_PropertyByte>(PropAnzahlTeil))
        SetAnzahlTeil(1);
    InitProperty<TW_PropertyByte>(PropUserRange);
    InitProperty<TW_PropertyReal>(PropUserVon);
    if (InitProperty<TW_PropertyReal>(PropUserBis))
        SetUserBis(100);
    InitProperty<TW_PropertyInt16>(PropUserAbstCMM);
    InitProperty<TW_PropertyByte>(PropLogScale);
    InitProperty<TW_PropertyByte>(PropSpiegel);
    InitProperty<TW_PropertyByte>(PropUseAnzahlHaupt);
    if (InitProperty<TW_PropertyByte>(PropAnzahlHaupt))
        SetAnzahlHaupt(2);
    if (InitProperty<TW_PropertyByte>(PropDecimals))
        SetDecimals(2);
    if (InitProperty<TW_PropertyByte>(PropRoundAuto))
        SetRoundAuto(true);
    if (InitProperty<TW_PropertyByte>(PropRoundPercent))
        SetRoundPercent(5);
    InitProperty<TW_PropertyByte>(PropCutDec);
    InitBorlexClass<TWClass_ExtValueAxisRange>(PropExtValueAxisRange);
    InitProperty<TW_PropertyByte>(PropUseExponent);
    InitProperty<TW_PropertyByte>(PropUseThousandSeparator);
    InitProperty<TW_PropertyInt16>(PropYDrawOffset);
    if (InitProperty<TW_PropertyByte>(PropDrawAxis))
        SetDrawAxis(true);
}

void TWClass_ValueAxisParams::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // The constructor already makes the list. It is made again only if the pointer is empty,
    // because DoneRuntimeFields and ClearCategoriesLabels use it without a test.
    if (!FCategorieLabels)
        FCategorieLabels = std::make_unique<TCategorieLabels>();
}

void TWClass_ValueAxisParams::DoneRuntimeFields()
{
    FCategorieLabels->FreeAll();
    FOldAxisParams.reset();
    TW_Borlex::DoneRuntimeFields();
}

QString TWClass_ValueAxisParams::GetUserClassName() const
{
    using namespace TWValueAxisParamsDetail;
    if (IsSchoellerYAxis(*this))
        return LocalizedString(TextYAxis);
    QString name = LocalizedString(TextAxisRange);
    const TWClass_DataSeqSeriesOptions* options = SeriesOptionsAbove(*this);
    if (!options)
        return name;
    // Below a serie the name depends on the axis it uses: series that share one axis in vertical
    // arrangement show "Interval", the other combinations "Axis range".
    if (IsOnDataSequenceSerie()) {
        if (!options->ParameterAxisEachSerie() && !options->ArangeHorizontal())
            return LocalizedString(TextInterval);
        return name;
    }
    const TW_Borlex* parent = ParentBorlex();
    const auto* axis = dynamic_cast<const TWClass_ValueAxis*>(parent);
    // The suffix applies only in vertical arrangement without the master scale; a horizontal
    // arrangement keeps the plain name.
    if (axis && !options->ArangeHorizontal()) {
        if (!axis->UseMasterSkala())
            name += u" (" + LocalizedString(TextOnlyGrid) + u')';
    }
    return name;
}

int32_t TWClass_ValueAxisParams::ClassImageIndex() const
{
    using namespace TWValueAxisParamsDetail;
    return IsSchoellerYAxis(*this) || HasAsParent(WDTimeLineYAxis) ? 52 : 55;
}

void TWClass_ValueAxisParams::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    // CalculateDrawing ignores the limits of the child range while UserRange is set, so the node
    // is offered only for an automatic range.
    if (IsOnTimeLineChart() && !UserRange()) {
        if (TWClass_ExtValueAxisRange* range = ExtValueAxisRange())
            TreeViewUI_AddChildClass(range);
    }
}

const TW_MetaClass& TWClass_ValueAxisParams::GetFrameClass(const TW_Borlex* referenceType) const
{
    using namespace TWValueAxisParamsDetail;
    const TW_MetaClass* frame = &TW_Borlex::GetFrameClass(referenceType);
    if (HasAsParent(WDChartAxis) || HasAsParent(WDChartCircle) || HasAsParent(WDChartSchoeller) ||
        HasAsParent(WDTimeLineYAxis))
        frame = &TWFrame_WDChartAxisScale::StaticClass();
    const TW_Borlex* serie = GetParentClass(DataSeqSerie);
    const TWClass_DataSeqSeriesOptions* options = SeriesOptionsAbove(*this);
    // This later choice replaces a chart frame picked above. With one shared axis the serie gets
    // TWFrame_ValueAxisRange. With an axis for each serie, only a SortID above 1 gets
    // TWFrame_DataSeqValueAxisEachSerie, so a SortID of 1 keeps the frame found before.
    if (serie && options && !options->ArangeHorizontal()) {
        if (!options->ParameterAxisEachSerie())
            frame = &TWFrame_ValueAxisRange::StaticClass();
        else if (serie->SortID > 1)
            frame = &TWFrame_DataSeqValueAxisEachSerie::StaticClass();
    }
    return *frame;
}

TWClass_ExtValueAxisRange* TWClass_ValueAxisParams::ExtValueAxisRange() const
{
    return ChildAs<TWClass_ExtValueAxisRange>(PropExtValueAxisRange);
}

bool TWClass_ValueAxisParams::SameValue(double a, double b)
{
    // Equal infinities have to be settled here, since their difference would be NaN and fail the
    // comparison below.
    if (a == b)
        return true;
    // The tolerance is relative with a floor: 1e-6 at 1000000, but 1e-12 near zero. A step of
    // 1e-12 or less therefore equals 0, and CalcGraphicParams replaces it with 1.
    const double tolerance = std::max(1e-12 * std::min(std::fabs(a), std::fabs(b)), 1e-12);
    return std::fabs(a - b) <= tolerance;
}

// --- Range collection -----------------------------------------------------------------------------

void TWClass_ValueAxisParams::ResetGesamtMinMax()
{
    // A minimum above the maximum marks an empty range. The first finite pair replaces both ends,
    // and CheckGesamtMinMax recognises a range that stayed empty by this inverted order.
    GesamtMin = ResetValue;
    GesamtMax = -ResetValue;
}

void TWClass_ValueAxisParams::SetGesamtMinMax(double seriesMin, double seriesMax)
{
    // Each end is tested on its own, so a NaN or infinite minimum does not discard a usable
    // maximum.
    if (std::isfinite(seriesMin) && seriesMin < GesamtMin)
        GesamtMin = seriesMin;
    if (std::isfinite(seriesMax) && seriesMax > GesamtMax)
        GesamtMax = seriesMax;
}

void TWClass_ValueAxisParams::CheckGesamtMinMax()
{
    const TWClass_ExtValueAxisRange* range = ExtValueAxisRange();
    // A single value would leave the axis without width: 50 .. 50 becomes 45 .. 54.5, as a tenth
    // of 45 is added above. With a user range or a minimum range the collected ends stay, because
    // CalculateDrawing replaces or widens them itself.
    if (SameValue(GesamtMin, GesamtMax) && !TWValueAxisParamsDetail::SameAsReset(GesamtMin) && !UserRange() &&
        !(range && range->UseMinRange())) {
        // The upper end widens by a tenth of the already lowered start.
        GesamtMin -= std::fabs(GesamtMin) / 10;
        GesamtMax += std::fabs(GesamtMin) / 10;
    }
    // The order is still inverted when no value arrived. The range becomes 0 .. 1 for a fixed
    // number of main divisions, otherwise ten steps, such as 0 .. 100 for a step of 10.
    if (GesamtMax < GesamtMin) {
        GesamtMin = 0;
        GesamtMax = UseAnzahlHaupt() ? 1 : 10 * Step();
    }
}

// --- Calculation ----------------------------------------------------------------------------------

void TWClass_ValueAxisParams::CalcAnzahlHauptStep(double usedMinValue, double usedMaxValue, double& usedStep)
{
    // The digits that CalcAxisStep returns stay behind in RoundToRange, where the rounding of the
    // ends reads them. The clamp keeps them within its 8 bits.
    int digits = 0;
    CalcAxisStep(std::max<int>(AnzahlHaupt(), 1), usedStep, digits, usedMinValue, usedMaxValue);
    RoundToRange = static_cast<int8_t>(std::clamp(digits, -128, 127));
}

void TWClass_ValueAxisParams::CalcGraphicParams(double minSonValue, double maxSonValue)
{
    // A step that is not a positive number would step the range backwards or not at all.
    const double storedStep = Step();
    // The new step goes into the property itself, because the divisions further down read Step()
    // again.
    if (!std::isfinite(storedStep) || !(storedStep > 0) || SameValue(storedStep, 0))
        SetStep(1);
    if (AnzahlHaupt() < 1)
        SetAnzahlHaupt(1);
    const int32_t n = UseAnzahlHaupt() ? AnzahlHaupt() - 1 : Ext_RoundEven32(Step());
    LogMulti = 1;
    // The value -1 remains wherever UserAbstCMM is 0. Otherwise the width is that distance times
    // the number of decades or steps.
    ActGraphicWide = -1;
    const int16_t distance = UserAbstCMM();
    if (LogScale()) {
        if (n >= 2) {
            // LogMulti shifts small values up before each logarithm: AnzahlHaupt 4 gives n = 3 and
            // a factor of 100, so 0.01 falls on logarithm 0. If n is below 2 or the power
            // overflows, the factor is 1.
            LogMulti = std::pow(10.0, n - 1);
            if (!std::isfinite(LogMulti))
                LogMulti = 1;
        }
        if (distance == 0)
            return;
        const double decades = UserRange() ? Ext_Log10(UserBis() * LogMulti) - Ext_Log10(UserVon() * LogMulti)
                                           : Ext_Log10(maxSonValue * LogMulti);
        ActGraphicWide = Ext_RoundEven32(distance * decades);
        return;
    }
    if (UserRange()) {
        if (distance == 0)
            return;
        double s = Step();
        if (UseAnzahlHaupt()) {
            CalcAnzahlHauptStep(UserVon(), UserBis(), s);
            if (SameValue(s, 0))
                s = 1;
        }
        // With 0 .. 100, a step of 10 and a distance of 50 this gives 10 * 50 = 500.
        ActGraphicWide = Ext_RoundEven32((UserBis() - UserVon()) / s * distance);
        return;
    }
    // An automatic range keeps about a hundred divisions at most.
    const double span = maxSonValue - minSonValue;
    // A span of 5000 with a step of 10 would need 500 divisions, so the stored step becomes 50. An
    // infinite or NaN result is not stored. The width below is worked out after this and so uses
    // the new step.
    if (span / Step() > 99) {
        const double capped = span / 100;
        if (std::isfinite(capped) && capped > 0)
            SetStep(capped);
    }
    if (distance == 0)
        return;
    double s = Step();
    if (UseAnzahlHaupt()) {
        CalcAnzahlHauptStep(minSonValue, maxSonValue, s);
        if (SameValue(s, 0))
            s = 1;
    }
    ActGraphicWide = Ext_RoundEven32(distance * span / s);
}

void TWClass_ValueAxisParams::CalculateDrawing()
{
    // This has to run first, because it makes the stored step usable and sets LogMulti, and both
    // are needed further down.
    CalcGraphicParams(GesamtMin, GesamtMax);
    const bool userRange = UserRange();
    StartValue = userRange ? UserVon() : GesamtMin;
    EndValue = userRange ? UserBis() : GesamtMax;
    bool limited = false;
    const TWClass_ExtValueAxisRange* range = ExtValueAxisRange();
    if (!userRange && range && range->RangeData()) {
        if (range->UpperRangeOK) {
            // An absolute limit replaces the collected end whatever its value. A maximum limit
            // only cuts it: with 80, an end of 95 becomes 80 and one of 60 stays. When an end is
            // set this way, limited turns off the percentage margin.
            if (range->UpperRangeDataType() == TRangeDataType::trdt_MacroAbsolut) {
                EndValue = range->UpperRange;
                limited = true;
            } else if (range->UpperRangeDataType() == TRangeDataType::trdt_MacroMax &&
                       EndValue > range->UpperRange) {
                EndValue = range->UpperRange;
                limited = true;
            }
        }
        if (range->LowerRangeOK) {
            if (range->LowerRangeDataType() == TRangeDataType::trdt_MacroAbsolut) {
                StartValue = range->LowerRange;
                limited = true;
            } else if (range->LowerRangeDataType() == TRangeDataType::trdt_MacroMax &&
                       StartValue < range->LowerRange) {
                StartValue = range->LowerRange;
                limited = true;
            }
        }
    }
    // The signs are recorded after the limits but before any widening, so that data on one side of
    // zero does not get an axis that crosses it. Both division modes receive the flags for the
    // same purpose.
    const bool nonNegative = StartValue >= 0 && EndValue >= 0;
    const bool nonPositive = StartValue <= 0 && EndValue <= 0;
    if (!userRange && range && range->UseMinRange()) {
        // For 3 .. 5 and a minimum range of 20, 18 are missing, so 9 go to each side: -6 .. 14. As
        // the data has no negative values, the 6 below zero move to the upper end, giving 0 .. 20
        // at full width. Data without positive values is treated the other way round.
        const double d = (range->MinRange() - (EndValue - StartValue)) / 2;
        if (d > 0) {
            StartValue -= d;
            EndValue += d;
            limited = true;
            if (nonNegative && StartValue < 0) {
                EndValue += std::fabs(StartValue);
                StartValue = 0;
            }
            if (nonPositive && EndValue > 0) {
                StartValue -= EndValue;
                EndValue = 0;
            }
        }
    }
    if (LogScale()) {
        // The decades 0 .. EndCounter.
        StepValue = Step();
        StartCounter = 0;
        // An end of 2000 with LogMulti 1 has a logarithm of about 3.3, so EndCounter is 3. The
        // margin and the rounding of the ends do not apply to a log scale.
        EndCounter = TWValueAxisParamsDetail::TruncTo32(Ext_Log10(EndValue * LogMulti));
        return;
    }
    // A range 200 wide with 5 percent gives 200 / 20 = 10 for each side. User ends and limited
    // ends get no margin and are not pushed outwards by it.
    const double margin = !limited && !userRange && RoundAuto() && RoundPercent() > 0
                              ? (EndValue - StartValue) / (100.0 / RoundPercent())
                              : 0.0;
    if (UseAnzahlHaupt())
        CalcMainDivisionMode(margin, limited, nonNegative, nonPositive);
    else
        CalcStepMode(margin, nonNegative, nonPositive);
}

// Rounds an automatic range to whole steps. For 23 .. 123 with step 10 and margin 5, the start is
// cut to 20, is still above 18 and drops to 10; the end then climbs from 10 in tens until it is at
// least 128, which is 130. Under UserRange or without RoundAuto the ends stay and only the
// counters are worked out.
void TWClass_ValueAxisParams::CalcStepMode(double margin, bool nonNegative, bool nonPositive)
{
    StepValue = Step();
    if (!UserRange() && RoundAuto()) {
        const double s0 = StartValue;
        StartValue = std::trunc(StartValue / StepValue) * StepValue;
        if (margin != 0) {
            // The decrease grows by one step per round.
            for (int32_t i = 0; i < MaxRounds && StartValue > s0 - margin; ++i) {
                StartValue -= i * StepValue;
                if (nonNegative && StartValue < 0) {
                    StartValue = 0;
                    break;
                }
            }
        }
        const double e0 = EndValue;
        EndValue = RoundTo(StartValue, RoundToRange);
        for (int32_t i = 0; i < MaxRounds && EndValue < e0 + margin; ++i) {
            EndValue = StartValue + i * StepValue;
            // Data without positive values stops at 0, even if the margin is not reached.
            if (nonPositive && EndValue > 0) {
                EndValue = 0;
                break;
            }
        }
    }
    CalcStepIndexes();
}

void TWClass_ValueAxisParams::CalcStepIndexes()
{
    using namespace TWValueAxisParamsDetail;
    // A step far too small for the range is drawn as a hundredth of it; the stored step stays.
    const double span = EndValue - StartValue;
    // The comparison is negated so that a NaN quotient enters the branch as well. From here on
    // StepValue may differ from Step(), and drawing code has to use StepValue.
    if (!(span / StepValue <= MaxTicks)) {
        const double drawn = span / 100;
        if (std::isfinite(drawn) && drawn > 0)
            StepValue = drawn;
    }
    Ext_StepIndexRange(StartCounter, EndCounter, StartValue, EndValue, StepValue);
    // The counters get their own cap in case the step could not be replaced. The arithmetic is
    // done in 64 bits, because StartCounter + MaxTicks may not fit in 32.
    if (static_cast<int64_t>(EndCounter) - StartCounter > MaxTicks)
        EndCounter = static_cast<int32_t>(std::min<int64_t>(int64_t(StartCounter) + MaxTicks, INT32_MAX));
}

void TWClass_ValueAxisParams::CalcMainDivisionMode(double margin, bool limited, bool nonNegative,
                                                   bool nonPositive)
{
    using namespace TWValueAxisParamsDetail;
    // The margin is added before the step is worked out, so that the step suits the widened range;
    // the recorded signs again stop it at zero.
    if (margin > 0) {
        StartValue -= margin;
        if (nonNegative && StartValue < 0)
            StartValue = 0;
        EndValue += margin;
        if (nonPositive && EndValue > 0)
            EndValue = 0;
    }
    double step = 0.0;
    CalcAnzahlHauptStep(StartValue, EndValue, step);
    StepValue = step;
    if (!UserRange() && (RoundAuto() || limited)) {
        const int digit = RoundToRange;
        const double s0 = StartValue;
        // RoundTo may lift the start above the unrounded one. The loop then takes off a growing
        // number of steps, within MaxRounds, until the lower end of the data is covered again.
        StartValue = RoundTo(StartValue, digit);
        for (int32_t i = 0; i < MaxRounds && StartValue > s0; ++i) {
            StartValue = RoundTo(StartValue - i * StepValue, digit);
            if (nonNegative && StartValue < 0) {
                StartValue = 0;
                break;
            }
        }
        const double e0 = EndValue;
        // The end is rebuilt from the rounded start in whole steps until it covers the old end,
        // instead of being rounded by itself.
        EndValue = RoundTo(StartValue, digit);
        for (int32_t i = 0; i < MaxRounds && EndValue < e0; ++i) {
            EndValue = RoundTo(StartValue + i * StepValue, digit);
            if (nonPositive && EndValue > 0) {
                EndValue = 0;
                break;
            }
        }
        // Both ends have moved, so the step is worked out again and the range made exactly
        // AnzahlHaupt steps long: 4 steps of 25 from 0 end at 100. Data without positive values
        // keeps its end and moves the start, so the axis does not pass zero.
        CalcAnzahlHauptStep(StartValue, EndValue, step);
        StepValue = step;
        const double length = AnzahlHaupt() * StepValue;
        if (nonNegative)
            EndValue = StartValue + length;
        else if (nonPositive)
            StartValue = EndValue - length;
        else
            EndValue = StartValue + length;
    }
    StartCounter = 0;
    // A range without a usable step ends here with the counters 0 and 1, before anything is
    // divided by it.
    if (!(StepValue > 0) || SameValue(StepValue, 0)) {
        EndCounter = 1;
        return;
    }
    double divisions = (EndValue - StartValue) / StepValue;
    if (!(divisions <= MaxTicks)) {
        const double drawn = (EndValue - StartValue) / 100;
        if (std::isfinite(drawn) && drawn > 0) {
            StepValue = drawn;
            divisions = (EndValue - StartValue) / StepValue;
        }
    }
    // For 0 .. 4 with step 1 there are 4 divisions and EndCounter is 5; 2.5 divisions give 3. NaN
    // or a count still above MaxTicks gives 1.
    EndCounter = divisions <= MaxTicks ? TruncTo32(divisions) + 1 : 1;
}

double TWClass_ValueAxisParams::GetOutHorScale(double minSonValue, double maxSonValue,
                                               int32_t usedGraphicWide) const
{
    // The result is axis units, or decades in a log scale, per unit of width: 0 .. 200 over a
    // width of 50 gives 4. A width of 0 counts as 1, and a scale of 0 is returned as 1 because
    // NormiereWert divides by it. Under UserRange the two value arguments are not used.
    const double wide = usedGraphicWide == 0 ? 1 : usedGraphicWide;
    double scale;
    if (LogScale()) {
        scale = UserRange()
                    ? (Ext_Log10(UserBis() * LogMulti) - Ext_Log10(UserVon() * LogMulti)) / wide
                    : (Ext_Log10(maxSonValue * LogMulti) - Ext_Log10(std::max(minSonValue, 0.0) * LogMulti)) /
                          wide;
    } else {
        scale = UserRange() ? (UserBis() - UserVon()) / wide : (maxSonValue - minSonValue) / wide;
    }
    return scale == 0 ? 1 : scale;
}

double TWClass_ValueAxisParams::GetOutHorScale01()
{
    // The calculation refreshes StartValue, EndValue and LogMulti, which the scale and
    // NormiereWert read. With width 1 the scale is the whole axis span, so the start maps to 0 and
    // the end to 1.
    CalculateDrawing();
    return GetOutHorScale(StartValue, EndValue, 1);
}

// --- Normalisation --------------------------------------------------------------------------------

double TWClass_ValueAxisParams::NormiereWert(double axisScale, double value) const
{
    // With origin 0 and scale 200, 50 becomes 0.25, or 0.75 under Spiegel. Results are not
    // clamped, so values beyond the axis fall outside 0 .. 1. A log value below the origin becomes
    // -1, mirrored 2, without its logarithm being taken.
    const double origin = UserRange() ? UserVon() : StartValue;
    double a;
    if (!LogScale())
        a = (value - origin) / axisScale;
    else if (value < origin)
        a = -1;
    else
        a = (Ext_Log10(value * LogMulti) - Ext_Log10(origin * LogMulti)) / axisScale;
    if (Spiegel())
        a = 1 - a;
    return RoundTo(a, -6);
}

double TWClass_ValueAxisParams::ReNormiereWert(double axisScale, double value) const
{
    // The mirroring is taken back before scaling. On a user range of 0 .. 200, 0.25 gives 50, or
    // 150 under Spiegel. The log branch adds decades to the origin and finally divides the
    // LogMulti factor out again.
    const double a = (Spiegel() ? 1 - value : value) * axisScale;
    const double origin = UserRange() ? UserVon() : GesamtMin;
    if (!LogScale())
        return origin + a;
    return Power10(Ext_Log10(origin * LogMulti) + a) / LogMulti;
}

double TWClass_ValueAxisParams::NormiereEinzelWert(double value)
{
    // The argument is worked out before NormiereWert begins, so that method sees the refreshed
    // state. Each call calculates the whole drawing; for many values the table and point methods
    // below fetch the scale once.
    return NormiereWert(GetOutHorScale01(), value);
}

double TWClass_ValueAxisParams::ReNormiereEinzelWert(double value)
{
    return ReNormiereWert(GetOutHorScale01(), value);
}

void TWClass_ValueAxisParams::NormiereWerte(TWClass_Table* pictures, qsizetype column)
{
    if (!pictures || pictures->RecordCount() == 0)
        return;
    // The results overwrite the column they are read from, so a second run would normalise numbers
    // that are already normalised.
    const double scale = GetOutHorScale01();
    const int32_t count = pictures->RecordCount();
    for (int32_t i = 0; i < count; ++i) {
        TWClass_Record* record = pictures->GetRecord(i);
        // A record without a value stays a gap.
        if (!record || record->GetValueEmpty(column))
            continue;
        record->SetValueReal(column, 6, NormiereWert(scale, record->GetValueReal(column)));
    }
}

void TWClass_ValueAxisParams::NormiereKreisWerte(TWClass_Table* pictures, qsizetype columnRadius,
                                                 qsizetype columnAngle, const TWClass_AngleParam* angleParam)
{
    if (!pictures || pictures->RecordCount() == 0)
        return;
    const double scale = GetOutHorScale01();
    const int32_t count = pictures->RecordCount();
    for (int32_t i = 0; i < count; ++i) {
        TWClass_Record* record = pictures->GetRecord(i);
        if (!record || record->GetValueEmpty(columnRadius))
            continue;
        // Radius and angle are both read before either column is written, since each result needs
        // both. A normalised radius of 0.5 at 90 degrees, without angleParam, leaves 0.5 in the
        // radius column and 0 in the angle column.
        const double r = NormiereWert(scale, record->GetValueReal(columnRadius));
        const double angle = record->GetValueReal(columnAngle);
        const double a = (angleParam ? angleParam->Angle(angle) : angle) * std::numbers::pi / 180.0;
        record->SetValueReal(columnRadius, 6, r * std::sin(a));
        record->SetValueReal(columnAngle, 6, r * std::cos(a));
    }
}

void TWClass_ValueAxisParams::NormierePolyPoints(TWClass_PolyPoints* polyPoints, uint8_t ident, bool back)
{
    if (!polyPoints || polyPoints->Count() == 0)
        return;
    // The points are changed in place. The four methods below differ only in ident, which picks
    // the coordinate, and back, which picks the direction.
    const double scale = GetOutHorScale01();
    for (qsizetype i = 0; i < polyPoints->Count(); ++i) {
        auto* point = dynamic_cast<TWClass_PolyPoint*>(polyPoints->At(i));
        if (!point)
            continue;
        const double value = point->GetPVReal(ident);
        point->SetPVReal(ident,
                         back ? RoundTo(ReNormiereWert(scale, value), -4) : NormiereWert(scale, value));
    }
}

void TWClass_ValueAxisParams::NormierePolyPointsX(TWClass_PolyPoints* polyPoints)
{
    NormierePolyPoints(polyPoints, TWClass_PolyPoint::PropRX, false);
}

void TWClass_ValueAxisParams::NormierePolyPointsY(TWClass_PolyPoints* polyPoints)
{
    NormierePolyPoints(polyPoints, TWClass_PolyPoint::PropRY, false);
}

void TWClass_ValueAxisParams::ReNormierePolyPointsX(TWClass_PolyPoints* polyPoints)
{
    NormierePolyPoints(polyPoints, TWClass_PolyPoint::PropRX, true);
}

void TWClass_ValueAxisParams::ReNormierePolyPointsY(TWClass_PolyPoints* polyPoints)
{
    NormierePolyPoints(polyPoints, TWClass_PolyPoint::PropRY, true);
}

void TWClass_ValueAxisParams::NormiereStatisticResults(TSummaryStatisticResults& results)
{
    // Only the NRes_ fields are written, so this can be repeated from the same raw results after
    // the range or a setting has changed.
    results.NRes_Min = NormiereEinzelWert(results.Res_Min);
    results.NRes_Max = NormiereEinzelWert(results.Res_Max);
    results.NRes_Sum = NormiereEinzelWert(results.Res_Sum);
    results.NRes_Mean = NormiereEinzelWert(results.Res_Mean);
    results.NRes_Median = NormiereEinzelWert(results.Res_Median);
    results.NRes_StdDev = NormiereEinzelWert(results.Res_StdDev);
    results.NRes_Variance = NormiereEinzelWert(results.Res_Variance);
    results.NRes_VarianceCoefficient = NormiereEinzelWert(results.Res_VarianceCoefficient);
    results.NRes_WeightedAvarage = NormiereEinzelWert(static_cast<double>(results.Res_WeightedAvarage));
}

// --- Presets --------------------------------------------------------------------------------------

void TWClass_ValueAxisParams::PrepareForCharts()
{
    // With a distance of 0, CalcGraphicParams leaves ActGraphicWide at -1. The range 0 .. 100 is
    // stored but has no effect until UserRange is switched on.
    SetUserAbstCMM(0);
    SetUserRange(false);
    SetUserVon(0);
    SetUserBis(100);
    SetUseAnzahlHaupt(true);
    SetAnzahlHaupt(3);
    SetAnzahlTeil(4);
}

void TWClass_ValueAxisParams::SetAxisCategories(int32_t catCount, bool startOnAxis, bool endOnAxis)
{
    SetAnzahlTeil(0);
    SetLogScale(false);
    SetCutDec(true);
    SetDecimals(0);
    SetUseAnzahlHaupt(true);
    SetSpiegel(false);
    SetUserRange(true);
    SetUserVon(0);
    // Four categories give 0 .. 5, with a free place at each end; each flag takes one off, so both
    // together give 0 .. 3. The sum is formed in 64 bits because catCount + 1 may overflow 32, and
    // the minimum of 1 keeps the range from being empty.
    int64_t upper = int64_t(catCount) + 1 - (startOnAxis ? 1 : 0) - (endOnAxis ? 1 : 0);
    upper = std::max<int64_t>(upper, 1);
    SetUserBis(static_cast<double>(upper));
    // Category k then sits at value k.
    SetAnzahlHaupt(static_cast<uint8_t>(std::min<int64_t>(upper, 255)));
}

void TWClass_ValueAxisParams::PrepareAxisCategories(int32_t catCount, bool useRealDistances)
{
    SetAxisCategories(catCount, false, false);
    // GesamtMax has to be collected before this: 200 gives -10 .. 210. The number of main
    // divisions remains the one derived from catCount.
    if (useRealDistances) {
        SetUserVon(-0.05 * GesamtMax);
        SetUserBis(GesamtMax + 0.05 * GesamtMax);
    }
}

void TWClass_ValueAxisParams::ClearCategoriesLabels()
{
    // The list is not empty afterwards: three labels without text stand at 0, 1 and 2.
    FCategorieLabels->FreeAll();
    for (int position = 0; position < 3; ++position)
        FCategorieLabels->AddLabel(QString(), position);
}

void TWClass_ValueAxisParams::SetForStackPercent(bool aGetOldScale)
{
    if (!DrawAxis())
        return;
    // Call with false to save the settings and force the percent axis, and with true to put them
    // back. Without an earlier save, true changes nothing.
    if (aGetOldScale) {
        if (FOldAxisParams)
            AssignProperties(FOldAxisParams.get());
        return;
    }
    // The copy has to be taken before the setters below change anything. Restore before applying
    // again, otherwise the new copy replaces the saved one and holds the percent settings.
    // FOldAxisParams takes over the released pointer.
    FOldAxisParams.reset(static_cast<TWClass_ValueAxisParams*>(CreateCopy().release()));
    SetUserRange(true);
    SetUserVon(0);
    SetUserBis(100);
    SetLogScale(false);
    SetSpiegel(false);
    SetUseAnzahlHaupt(true);
    SetAnzahlHaupt(2);
    SetDecimals(1);
    SetUseExponent(false);
    SetUseThousandSeparator(false);
}

// --- Queries --------------------------------------------------------------------------------------

bool TWClass_ValueAxisParams::IsOnDataSequenceSerie() const
{
    return HasAsParent(TWValueAxisParamsDetail::DataSeqSerie);
}

bool TWClass_ValueAxisParams::IsOnTimeLineChart() const
{
    return HasAsParent(TWValueAxisParamsDetail::WDTimeLineChart);
}
