/*
 * Fills one column of a work table for each linked data series, matching values by time, and turns
 * these columns into the terms of a linear formula; a small filter on measuring intervals stands
 * beside it. The order matters: AttachSourceStructuresToTable adds the columns and gives the links
 * their RegrTableFieldIndex, Merge2Series writes through that index, and DoPrepareInputValues then
 * transforms the columns in place. FFittingResults is the shared state of the curve methods:
 * FitCurve_DoCalculate writes it, while FitCurve_GetY, FitCurve_Formula and TransformValue read
 * it. Rows a link cannot use are deleted from the table, so after merging several links only rows
 * with a value from each of them remain.
 */
#include "charts/timeline/TW_TimeLineSourceLink.h"

#include "charts/regression/TW_Regression_ExcludeTimeSlot.h"
#include "charts/timeline/TW_TimeLineCalendar.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/elements/base/IBorlexObjectFrame.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_TimeLineSourceLink, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_TimeLineSourceLinks, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDMesFrequency, TW_Borlex)

namespace TWTimeLineSourceLinkDetail {

constexpr uint16_t TextUnknownSource = 3730;
constexpr uint16_t TextMasterSeries = 8535;
constexpr uint16_t TextInfluencingFactor = 8540;
constexpr uint16_t TextUnknown = 2893;
constexpr uint16_t TextMesFrequency = 1418;
constexpr uint16_t TextNoValidDateTime = 11440;
constexpr uint16_t TextParameterNotInModel = 8582;
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
// 01.01.0001 and 31.12.9999 23:59:59.999 as day numbers.
constexpr double FirstDay = -693593.0;
// An exclusive bound: 31.12.9999 is day 2958465, and its time of day adds less than 1.
constexpr double LastDay = 2958466.0;

// For display only; the calculations keep the full coefficients. 0.123456 becomes 1234.56, then
// 1235, then 0.1235.
double RoundTo4(double x)
{
    return std::nearbyint(x * 10000.0) / 10000.0;
}

// Average lengths for comparing intervals, unlike the real calendar steps of TimeLineMoveUnits: a
// month counts as 365.25 / 12 = 30.4375 days whichever month it is. The divisors are floating
// point, so 90 minutes give 0.0625 and not 0.
double UnitsInDays(uint32_t n, TTimeRange unit)
{
    switch (unit) {
    case tiaxrt_minutes: return n / 1440.0;
    case tiaxrt_hours: return n / 24.0;
    case tiaxrt_days: return n;
    case tiaxrt_years: return 365.25 * n;
    default: return 30.4375 * n;
    }
}

} // namespace TWTimeLineSourceLinkDetail

// The range is half open, and infinities and not-a-number are refused too.
bool TimeLineValidDateTime(double dateTime)
{
    using namespace TWTimeLineSourceLinkDetail;
    return std::isfinite(dateTime) && dateTime >= FirstDay && dateTime < LastDay;
}

// Merge2Series calls this for each row before it computes the row's window; the error text carries
// the refused number.
void TimeLineCheckDateTime(double dateTime)
{
    if (!TimeLineValidDateTime(dateTime))
        throw EBorlexError::CreateResFmt(TWTimeLineSourceLinkDetail::TextNoValidDateTime,
                                         {TWVariant::FromString(Ext_FloatToStrGeneralDot(dateTime))});
}

// A step of 0 returns the input itself, without a round trip through a date-time that could change
// its last digits. When AddUnits refuses the unit, whatever it left in result is ignored.
double TimeLineMoveUnits(double dateTime, TTimeRange unit, int32_t n)
{
    double result = dateTime;
    if (n == 0 || !TimeLineCalendar::AddUnits(dateTime, unit, n, result))
        return dateTime;
    return result;
}

// --- Counters ---

void TInputValueInfo::RegisterInputValue(uint8_t valueType)
{
    // AppendUsableRecord reports each row once, so the three counters add up to the rows handled.
    // They run on over several merges until InitRuntimeFields resets them; an unknown type counts
    // nowhere.
    switch (valueType) {
    case vt_Ignore: ++FIgnoredValueCount; break;
    case vt_Match: ++FMatchingValueCount; break;
    case vt_Merge: ++FMergedValueCount; break;
    default: break;
    }
}

// --- Source link ---

void TWClass_TimeLineSourceLink::InitProperties()
{
    // A default is written only where InitProperty returns true. With the defaults for the window
    // and a shift of 0, a master time of 45000.5 accepts source times between 44999.5 and 45001.5.
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropSourceSeriesName);
    InitProperty<TW_PropertyInt32>(PropTimeShift);
    if (InitProperty<TW_PropertyByte>(PropTimeShiftType))
        SetTimeShiftType(tiaxrt_days);
    if (InitProperty<TW_PropertyByte>(PropCurveFitType))
        SetCurveFitType(cft_LinearFit);
    InitProperty<TW_PropertyByte>(PropAutoCurveFit);
    if (InitProperty<TW_PropertyByte>(PropPolynomGrad))
        SetPolynomGrad(3);
    if (InitProperty<TW_PropertyByte>(PropMaxPolynomGrad))
        SetMaxPolynomGrad(5);
    if (InitProperty<TW_PropertyInt32>(PropTimeSlot))
        SetTimeSlot(1);
    if (InitProperty<TW_PropertyByte>(PropTimeSlotType))
        SetTimeSlotType(tiaxrt_days);
    if (InitProperty<TW_PropertyByte>(PropTimeSlotDirection))
        SetTimeSlotDirection(tisldir_both);
    InitProperty<TW_PropertyInt32>(PropTimeSlotLastMesExtend);
    if (InitProperty<TW_PropertyByte>(PropTimeSlotLastMesExtendType))
        SetTimeSlotLastMesExtendType(tiaxrt_days);
    InitBorlexClass<TWClass_Regression_ExcludeSettings>(PropExcludeSettings, 1);
    // Not a number marks a coefficient that has not been calculated yet; GetGeneratorValue then
    // gives not a number instead of a plausible but wrong sum.
    if (InitProperty<TW_PropertyReal>(PropMultiLinRegrCoeff))
        SetMultiLinRegrCoeff(TWTimeLineSourceLinkDetail::Nan);
}

void TWClass_TimeLineSourceLink::InitRuntimeFields()
{
    // A new TFittingResults holds zeros, which would read as a valid curve y = 0, so the
    // coefficients are set to not a number. The index -1 makes DoPrepareInputValues pass over the
    // link until it has a column. The two event handlers are not touched here.
    TW_Borlex::InitRuntimeFields();
    FFittingResults = TFittingResults();
    FFittingResults.CoeffArray.fill(TWTimeLineSourceLinkDetail::Nan);
    RegrTableFieldIndex = -1;
    InputValueInfo = TInputValueInfo();
    SourceObjectInfo.reset();
}

// More than a label: SourceSerie searches for the series by this text,
// AttachSourceStructuresToTable names the column by it, and the events pass it on. Changing what
// it returns changes the matching as well.
QString TWClass_TimeLineSourceLink::GetUserClassName() const
{
    using namespace TWTimeLineSourceLinkDetail;
    const QString name = SourceSeriesName();
    if (!name.isEmpty())
        return name;
    return LocalizedString(IsMasterSource() ? TextMasterSeries : TextUnknownSource);
}

void TWClass_TimeLineSourceLink::TreeViewUI_CreateChildNodes()
{
    if (TW_Borlex* settings = ExcludeSettings())
        TreeViewUI_AddChildClass(settings);
}

// Falls back to the link itself, so the result is never null.
TW_Borlex* TWClass_TimeLineSourceLink::GetFrameInfoHandler()
{
    TW_Borlex* element = GetParentGraphicElementar();
    return element ? element : this;
}

TWClass_Regression_ExcludeSettings* TWClass_TimeLineSourceLink::ExcludeSettings() const
{
    return ChildAs<TWClass_Regression_ExcludeSettings>(PropExcludeSettings);
}

// Decided by the class of the parent alone; a link without a parent therefore counts as a master
// too.
bool TWClass_TimeLineSourceLink::IsMasterSource() const
{
    return dynamic_cast<const TWClass_TimeLineSourceLinks*>(ParentBorlex()) == nullptr;
}

// Searched anew on each call and not remembered, so a renamed or removed series takes effect at
// once. Callers must expect null, and loops should ask once and keep the result for their
// duration.
TWClass_WDTimeLineSerie* TWClass_TimeLineSourceLink::SourceSerie() const
{
    const auto* series =
        dynamic_cast<const TWClass_WDTimeLineSeries*>(GetParentClass(TWClass_WDTimeLineSeries::StaticClass()));
    return series ? series->SERIES_GetSerieByTypeAndCaption(wdtlsData, GetUserClassName()) : nullptr;
}

TW_Borlex* TWClass_TimeLineSourceLink::Regression() const
{
    return GetParentClass(RegressionClassNumber);
}

// The list is emptied first, so outside a series collection the caller gets an empty list and not
// its old content.
void TWClass_TimeLineSourceLink::GetAllPossibleSourceSeriesNames(QStringList& list) const
{
    list.clear();
    if (const auto* series =
            dynamic_cast<const TWClass_WDTimeLineSeries*>(GetParentClass(TWClass_WDTimeLineSeries::StaticClass())))
        series->SERIES_GetNamesByType(wdtlsData, list);
}

namespace TWTimeLineSourceLinkDetail {

// The shift and the matching window of a link, read once: a merge asks them for every row.
struct TWindowSettings
{
    // Any direction other than backward is treated as both sides.
    explicit TWindowSettings(const TWClass_TimeLineSourceLink& link)
        : Shift(link.TimeShift()), ShiftType(link.TimeShiftType()), Slot(link.TimeSlot()),
          SlotType(link.TimeSlotType()), Backward(link.TimeSlotDirection() == tisldir_backward)
    {
    }
    double Shifted(double dateTime) const { return TimeLineMoveUnits(dateTime, ShiftType, Shift); }
    // The shifted time stamp, and the window around it.
    double Frame(double masterDateTime, double& start, double& stop) const
    {
        // The shift comes first and the window is laid around the shifted time. Master 45000.25
        // with a shift of -2 days and a slot of 1 day gives shifted 44998.25, start 44997.25 and
        // stop 44999.25; backward, stop is 44998.25.
        const double shifted = Shifted(masterDateTime);
        start = TimeLineMoveUnits(shifted, SlotType, -Slot);
        stop = Backward ? shifted : TimeLineMoveUnits(shifted, SlotType, Slot);
        return shifted;
    }

    int32_t Shift;
    TTimeRange ShiftType;
    // The width on one side, so a window in both directions spans twice this value.
    int32_t Slot;
    TTimeRange SlotType;
    bool Backward;
};

} // namespace TWTimeLineSourceLinkDetail

// Reads the settings from the properties on each call; a loop over many rows should hold one
// TWindowSettings, as Merge2Series does.
double TWClass_TimeLineSourceLink::ShiftDateTime(double inputDateTime) const
{
    return TWTimeLineSourceLinkDetail::TWindowSettings(*this).Shifted(inputDateTime);
}

void TWClass_TimeLineSourceLink::GetTimeFrame(double masterDateTime, double& timeFrameStart,
                                              double& timeFrameStop) const
{
    TWTimeLineSourceLinkDetail::TWindowSettings(*this).Frame(masterDateTime, timeFrameStart, timeFrameStop);
}

// Without exclude settings no time is excluded.
bool TWClass_TimeLineSourceLink::DateTimeInExcludeSlots(double dateTime) const
{
    const TWClass_Regression_ExcludeSettings* settings = ExcludeSettings();
    return settings && settings->DateTimeInExcludeSlots(dateTime);
}

// Walks rows and source points side by side in one pass. This relies on the rows and the series'
// points both being in ascending time order, since nothing is sorted here, and on
// RegrTableFieldIndex pointing to the link's column. Rows without a value disappear while the loop
// runs, so the record count is asked afresh each time.
void TWClass_TimeLineSourceLink::Merge2Series(TWClass_Table& resultTable)
{
    using Col = TWClass_WDTimeLineSerie;
    if (resultTable.RecordCount() == 0)
        return;
    const qsizetype dateField = resultTable.ReadTableStructure()->FieldDefs()->FindFieldIndex(u"DATUM"_s);
    // The source points (time, value) in order; points without a value take no part.
    std::vector<std::pair<double, double>> scratch;
    // Without a series the list stays empty and every row ends up deleted; SourcesOK tells
    // beforehand whether a series is missing.
    if (const TWClass_WDTimeLineSerie* serie = SourceSerie()) {
        const TWClass_Table& pictures = serie->Pictures();
        scratch.reserve(size_t(pictures.RecordCount()));
        for (int32_t i = 0; i < pictures.RecordCount(); ++i) {
            const TWClass_Record* point = pictures.GetRecord(i);
            bool valueOK = false;
            const double value = point->GetValueReal(Col::ColValue, valueOK);
            if (valueOK)
                scratch.emplace_back(point->GetValueReal(Col::ColTime), value);
        }
    }
    // Points lying shortly before the window of the last row, kept as a substitute should that
    // window turn out empty.
    std::vector<std::pair<double, double>> carried;
    // The settings stay as they are during the merge.
    const TWTimeLineSourceLinkDetail::TWindowSettings window(*this);
    const int32_t extension = TimeSlotLastMesExtend();
    const TTimeRange extensionType = TimeSlotLastMesExtendType();
    const TWClass_Regression_ExcludeSettings* exclude = ExcludeSettings();
    // The window start of the current last row, moved back by the extension, while it is the last.
    int32_t extendFor = -1;
    double lastStart = 0.0;
    double extendStart = 0.0;
    // Deleting a row changes the index of the last one, which is the sign to compute its limits
    // again; otherwise the stored ones are reused.
    const auto updateExtension = [&] {
        const int32_t last = resultTable.RecordCount() - 1;
        if (last == extendFor)
            return;
        extendFor = last;
        double stop = 0.0;
        window.Frame(resultTable.GetRecord(last)->GetValueReal(dateField), lastStart, stop);
        extendStart = TimeLineMoveUnits(lastStart, extensionType, -extension);
    };
    // Index of the first point a later row may still need. It only moves forward, which spares
    // each row the search through all earlier points.
    size_t first = 0;
    int32_t i = 0;
    std::vector<std::pair<double, double>> collected;
    while (i < resultTable.RecordCount()) {
        const double m = resultTable.GetRecord(i)->GetValueReal(dateField);
        // Raises in the middle of the merge: rows before this one have already been filled or
        // deleted by then.
        TimeLineCheckDateTime(m);
        double start = 0.0;
        double stop = 0.0;
        const double shifted = window.Frame(m, start, stop);
        collected.clear();
        for (size_t k = first; k < scratch.size(); ++k) {
            const double t = scratch[k].first;
            // The limits themselves are outside, but a point exactly at the shifted time always
            // counts. Without that second test a slot of 0 (start = stop = shifted) would match
            // nothing, and a backward window would lose the point at its end.
            const bool inWindow = (start < t && t < stop) || t == shifted;
            // An excluded point inside the window fails this test and both tests below, so it is
            // skipped without ending the search.
            if (inWindow && !(exclude && exclude->DateTimeInExcludeSlots(t))) {
                collected.push_back(scratch[k]);
                continue;
            }
            if (t < start) {
                // Passed over for good: the windows of later rows start later still.
                if (k == first) {
                    // The loop's own ++k keeps k equal to first, so a whole run of outdated points
                    // can be passed over within one row.
                    ++first;
                    if (extension != 0) {
                        updateExtension();
                        // With an extension of 3 days and a last window starting at 45010, points
                        // strictly between 45007 and 45010 are kept. They may be passed over while
                        // an earlier row is handled, which is why they are gathered here and not
                        // when the last row is reached.
                        if (t > extendStart && t < lastStart)
                            carried.push_back(scratch[k]);
                    }
                }
                continue;
            }
            // The points ascend in time, so nothing further on can lie in this window.
            if (t > stop)
                break;
        }
        // Only the last row gets the substitute, and only when its own window gave nothing.
        // Several carried points are averaged like any others.
        if (i == resultTable.RecordCount() - 1 && collected.empty())
            collected = carried;
        // After a deletion the next row has moved to index i, so i must stay or that row would be
        // skipped.
        if (AppendUsableRecord(collected, resultTable, i))
            ++i;
    }
}

// No value deletes the row, one value is taken unchanged, several give their mean. The caller must
// not advance its index when this returns false.
bool TWClass_TimeLineSourceLink::AppendUsableRecord(const std::vector<std::pair<double, double>>& useableValues,
                                                    TWClass_Table& table, int32_t recordIndex)
{
    TWClass_Record* record = table.GetRecord(recordIndex);
    if (useableValues.empty()) {
        InputValueInfo.RegisterInputValue(vt_Ignore);
        // Told before the deletion, while the record still exists; a handler must not keep the
        // reference.
        if (OnMissingParam)
            OnMissingParam(*record, GetUserClassName());
        table.DeleteRecord(recordIndex);
        return false;
    }
    if (useableValues.size() == 1) {
        InputValueInfo.RegisterInputValue(vt_Match);
        record->SetValueReal(RegrTableFieldIndex, useableValues.front().second);
        return true;
    }
    InputValueInfo.RegisterInputValue(vt_Merge);
    double sum = 0.0;
    QStringList pairs;
    for (const auto& [time, value] : useableValues) {
        sum += value;
        pairs.append(Ext_DateTimeToVariantText(time) + u'/' + Ext_FloatToStrGeneralDot(value));
    }
    // The plain mean, not weighted by the distance in time: 4, 6 and 11 give 7.
    const double mean = sum / double(useableValues.size());
    record->SetValueReal(RegrTableFieldIndex, mean);
    if (OnMergedParam)
        OnMergedParam(*record, GetUserClassName(), static_cast<int32_t>(useableValues.size()),
                      pairs.join(u','), mean);
    return true;
}

// With AutoCurveFit off, only the set type is tried. With it on, the four simple types and then
// the polynomials compete by quality. If no fit exceeds quality 0, fitValue stays 0 and
// fitResultType keeps its starting value.
void TWClass_TimeLineSourceLink::FitCurve_DoCalculate(const TCurveFitStatistics& curveFit, double& fitValue,
                                                      int32_t& fitResultType)
{
    fitValue = 0.0;
    // Types beyond the logarithm have no fit here and are reported as linear.
    fitResultType = CurveFitType() <= cft_LogFit ? int32_t(CurveFitType()) : int32_t(cft_LinearFit);
    const auto keep = [this](const std::vector<double>& coeffs) {
        // Places the new fit does not use become not a number, so the 3 coefficients of a parabola
        // are not followed by leftovers of a higher polynomial. More than the array's 10
        // coefficients are cut off, which leaves room for grade 9.
        FFittingResults.CoeffArray.fill(TWTimeLineSourceLinkDetail::Nan);
        for (size_t j = 0; j < coeffs.size() && j < FFittingResults.CoeffArray.size(); ++j)
            FFittingResults.CoeffArray[j] = coeffs[j];
    };
    // One fit: its coefficients are kept; it wins when its quality is greater.
    const auto tryFit = [&](TCurveFitType type, int32_t grade) {
        try {
            double quality = 0.0;
            bool nearSingular = false;
            std::vector<double> coeffs;
            switch (type) {
            case cft_LinearFit: coeffs = curveFit.LinearFit(quality); break;
            case cft_ParabolFit: coeffs = curveFit.ParabolFit(quality); break;
            case cft_HyperbolFit: coeffs = curveFit.HyperbolFit(quality); break;
            case cft_LogFit: coeffs = curveFit.LogFit(quality); break;
            case cft_PolyFit: coeffs = curveFit.PolyFit(grade, quality, nearSingular); break;
            default: return;
            }
            keep(coeffs);
            // Strictly greater, so on a tie the type tried earlier, and thus the simpler
            // polynomial, stays. A nearly singular polynomial does not win, whatever its quality.
            if (quality > fitValue && !nearSingular) {
                fitValue = quality;
                fitResultType = int32_t(type);
                if (type == cft_PolyFit)
                    FFittingResults.BestPolynomGrad = grade;
            }
        } catch (const TCurveFitError&) {
            // A fit the pairs do not allow is left out.
        }
    };
    if (!AutoCurveFit()) {
        // Set before the fit, so that the readers use the chosen grade even when the fit does not
        // win, for example with quality 0.
        FFittingResults.BestPolynomGrad = PolynomGrad();
        tryFit(CurveFitType(), PolynomGrad());
        return;
    }
    for (const TCurveFitType type : {cft_LinearFit, cft_ParabolFit, cft_HyperbolFit, cft_LogFit})
        tryFit(type, 0);
    // Stands only when no polynomial wins; a winning one overwrites it with its own grade. A
    // maximum of 5 tries grades 3, 4 and 5, a maximum below 3 tries none.
    FFittingResults.BestPolynomGrad = MaxPolynomGrad();
    for (int32_t grade = 3; grade <= MaxPolynomGrad(); ++grade)
        tryFit(cft_PolyFit, grade);
}

// Evaluates the type set in CurveFitType with the stored coefficients, lowest power first, so an
// unfitted link gives not a number. For a polynomial of grade 3 with coefficients 1, 2, 0, 1, x =
// 2 gives 1 + 4 + 0 + 8 = 13.
double TWClass_TimeLineSourceLink::FitCurve_GetY(double x) const
{
    const auto& c = FFittingResults.CoeffArray;
    switch (CurveFitType()) {
    case cft_LinearFit: return c[0] + c[1] * x;
    case cft_ParabolFit: return c[0] + c[1] * x + c[2] * x * x;
    case cft_PolyFit: {
        double y = c[0];
        for (int32_t j = 1; j <= BestPolynomGrad() && j < int32_t(c.size()); ++j)
            y += c[size_t(j)] * std::pow(x, j);
        return y;
    }
    case cft_HyperbolFit: return c[0] + c[1] / x;
    case cft_LogFit: return c[0] + c[1] * std::log(x);
    default: return TWTimeLineSourceLinkDetail::Nan;
    }
}

// Shows coefficients rounded to four decimals, so values worked out from this text can differ
// slightly from FitCurve_GetY. Polynomials are written from the highest power down to the
// constant.
QString TWClass_TimeLineSourceLink::FitCurve_Formula() const
{
    using namespace TWTimeLineSourceLinkDetail;
    const auto c = [this](int32_t j) { return Ext_FloatToStrGeneral(RoundTo4(GetFitCurve_Coeff(j))); };
    switch (CurveFitType()) {
    case cft_LinearFit: return c(1) + u"x + "_s + c(0);
    case cft_ParabolFit: return c(2) + u"x² + "_s + c(1) + u"x + "_s + c(0);
    case cft_PolyFit: {
        QStringList terms;
        for (int32_t j = BestPolynomGrad(); j >= 1; --j)
            terms.append(c(j) + u" x^"_s + QString::number(j));
        return terms.join(u" + "_s) + u" + "_s + c(0);
    }
    case cft_HyperbolFit: return c(1) + u"* 1/x + "_s + c(0);
    case cft_LogFit: return c(1) + u"* ln(x) + "_s + c(0);
    default: return LocalizedString(TextUnknown);
    }
}

// An index outside the array gives not a number instead of an access beyond its end, so callers
// may count up to any grade.
double TWClass_TimeLineSourceLink::GetFitCurve_Coeff(int32_t index) const
{
    return index >= 0 && size_t(index) < FFittingResults.CoeffArray.size() ? FFittingResults.CoeffArray[size_t(index)]
                                                                             : TWTimeLineSourceLinkDetail::Nan;
}

// The polynomial grade is kept; only the coefficients go.
void TWClass_TimeLineSourceLink::ClearFitCurveCoeff()
{
    FFittingResults.CoeffArray.fill(TWTimeLineSourceLinkDetail::Nan);
    SetMultiLinRegrCoeff(TWTimeLineSourceLinkDetail::Nan);
}

// The old information is replaced first, so a failed call never leaves data of an earlier one. On
// false the object exists but its identifying fields are empty; callers have to check the result,
// since ProblemText is filled only for a missing series.
bool TWClass_TimeLineSourceLink::CollectSourceObjectInfo()
{
    SourceObjectInfo = std::make_unique<TSourceObjectInfo>();
    const TWClass_WDTimeLineSerie* serie = SourceSerie();
    if (!serie) {
        SourceObjectInfo->ProblemText = LocalizedStringFmt(TWTimeLineSourceLinkDetail::TextParameterNotInModel,
                                                           {TWVariant::FromString(SourceSeriesName())});
        return false;
    }
    const auto* frame = ParentSupports<IBorlexObjectFrame>();
    const TWClass_WDTimeLineDataSource* source = serie->DataSource();
    if (!frame || !source)
        return false;
    int32_t objectIndex = 0;
    // The multi-object frame names its objects counted from 1 (0 is "all objects"); a frame of one
    // object names it whatever it is asked.
    int32_t nameIndex = 0;
    QString invid;
    if (dynamic_cast<const TWClass_MObjectFrame*>(frame)) {
        // The stored number counts from 1 and the frame's data from 0: 3 becomes objectIndex 2 and
        // nameIndex 3. The 0 for "all objects" becomes -1 and is refused below, because no single
        // object is meant.
        objectIndex = int32_t(source->MFrameObjIndex()) - 1;
        nameIndex = objectIndex + 1;
        if (objectIndex < 0 || objectIndex >= frame->DATA_ObjectCount())
            return false;
        bool isMesPoint = false;
        QString mesPointINVID;
        frame->DATA_GetObjectInvidInfo(objectIndex, isMesPoint, mesPointINVID, invid);
        // The identifier of the measuring point goes before that of the object, but only if it is
        // filled.
        if (isMesPoint && !mesPointINVID.isEmpty())
            invid = mesPointINVID;
    } else {
        invid = frame->DATA_GetFirstINVID();
    }
    if (invid.isEmpty())
        return false;
    SourceObjectInfo->INVID = invid;
    SourceObjectInfo->PRJID = frame->DATA_ProjectID();
    SourceObjectInfo->ObjName = frame->DATA_GetObjectName(nameIndex);
    SourceObjectInfo->UsedParam = source->Formula();
    return true;
}

// A polynomial leaves out its constant, as the linear formula brings its own. With grade 3 and c1
// = 1, c2 = 0, c3 = 2, the value 2 gives 2 * 8 + 0 + 1 * 2 = 18. It needs a fit first: a fresh
// link has grade 0 and gives 0 for every value. The reciprocal of 0 and the logarithm of 0 or less
// are not finite, which DoPrepareInputValues checks.
double TWClass_TimeLineSourceLink::TransformValue(double v) const
{
    switch (CurveFitType()) {
    case cft_ParabolFit: return v * v;
    case cft_PolyFit: {
        double sum = 0.0;
        for (int32_t j = BestPolynomGrad(); j >= 1; --j)
            sum += GetFitCurve_Coeff(j) * std::pow(v, j);
        return sum;
    }
    case cft_HyperbolFit: return 1.0 / v;
    case cft_LogFit: return std::log(v);
    default: return v;
    }
}

// --- Links ---

void TWClass_TimeLineSourceLinks::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_TimeLineSourceLink::StaticClass());
}

void TWClass_TimeLineSourceLinks::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_TimeLineSourceLink::StaticClass();
    options.PropsMsg = 203;
    options.MinItemCount = 0;
    options.MaxItemCount = MaxLinks;
}

QString TWClass_TimeLineSourceLinks::GetUserClassName() const
{
    return LocalizedString(TWTimeLineSourceLinkDetail::TextInfluencingFactor);
}

// Null for an index out of range or an item of another class; the loops below test for it.
TWClass_TimeLineSourceLink* TWClass_TimeLineSourceLinks::Link(qsizetype index) const
{
    return index >= 0 && index < Count() ? dynamic_cast<TWClass_TimeLineSourceLink*>(CollectionItemClass(index))
                                         : nullptr;
}

// Checks the limit itself, so calls from code are bound by it as well; the caller must be ready
// for null.
TWClass_TimeLineSourceLink* TWClass_TimeLineSourceLinks::AddLink(const QString& seriesName)
{
    if (Count() >= MaxLinks)
        return nullptr;
    auto* link = AddClassToCollection<TWClass_TimeLineSourceLink>();
    link->SetSourceSeriesName(seriesName);
    return link;
}

void TWClass_TimeLineSourceLinks::AttachSourceStructuresToTable(TWClass_Table& table)
{
    TWClass_FieldDefs& fields = *table.TableStructure()->FieldDefs();
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_TimeLineSourceLink* link = Link(i)) {
            fields.AddField(link->GetUserClassName(), u"N"_s, uint8_t(0), 20);
            // The field just added is the last one. In a table that already has 2 fields, the
            // links get the indexes 2, 3, 4 and so on; these are no longer right if fields are
            // later inserted or removed before them.
            link->RegrTableFieldIndex = static_cast<int32_t>(fields.Count() - 1);
        }
}

// Stops at the first gap; missingName is left untouched when all links have their series.
bool TWClass_TimeLineSourceLinks::SourcesOK(QString& missingName) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_TimeLineSourceLink* link = Link(i); link && !link->SourceSerie()) {
            missingName = link->GetUserClassName();
            return false;
        }
    return true;
}

// Overwrites the columns, so it may run only once per filled table: a second run would square a
// square. A deleted row is gone for all links, including those whose term in it was already
// computed.
void TWClass_TimeLineSourceLinks::DoPrepareInputValues(
    TWClass_Table& inputTable, const std::function<void(const TWClass_TimeLineSourceLink&, const TWClass_Record&)>& dropped)
{
    for (qsizetype l = 0; l < Count(); ++l) {
        const TWClass_TimeLineSourceLink* link = Link(l);
        // Linear values are their own terms, and a link without a column has nothing to transform.
        if (!link || link->CurveFitType() == cft_LinearFit || link->RegrTableFieldIndex < 0)
            continue;
        int32_t r = 0;
        while (r < inputTable.RecordCount()) {
            TWClass_Record* record = inputTable.GetRecord(r);
            const double term = link->TransformValue(record->GetValueReal(link->RegrTableFieldIndex));
            if (!std::isfinite(term)) {
                if (dropped)
                    dropped(*link, *record);
                inputTable.DeleteRecord(r);
                // The next row has moved to index r, so r is not advanced.
                continue;
            }
            record->SetValueReal(link->RegrTableFieldIndex, term);
            ++r;
        }
    }
}

// Coefficients 2 and 0.5 with the values 3 and 4 and the constant 1 give 6 + 2 + 1 = 9. The record
// must come from a table prepared by AttachSourceStructuresToTable, since the values are read
// through each link's column index.
double TWClass_TimeLineSourceLinks::GetGeneratorValue(const TWClass_Record& record, qsizetype /*dateFieldIndex*/,
                                                      double constantCoefficient) const
{
    if (Count() == 0)
        return 0.0;
    double sum = 0.0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_TimeLineSourceLink* link = Link(i);
        if (!link)
            continue;
        // No transformation takes place here, so a single non-linear link makes the whole result
        // not a number.
        if (link->CurveFitType() != cft_LinearFit)
            return TWTimeLineSourceLinkDetail::Nan;
        sum += link->MultiLinRegrCoeff() * record.GetValueReal(link->RegrTableFieldIndex);
    }
    if (!std::isnan(constantCoefficient))
        sum += constantCoefficient;
    return sum;
}

QString TWClass_TimeLineSourceLinks::GetRegressionFormula(double constantCoefficient) const
{
    using namespace TWTimeLineSourceLinkDetail;
    if (Count() == 0)
        return u"NaN"_s;
    QString formula = u"y = "_s;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_TimeLineSourceLink* link = Link(i);
        if (!link)
            continue;
        // Numbered by the position in the collection, starting at x1.
        const QString variable = u"x"_s + QString::number(i + 1);
        QString term;
        switch (link->CurveFitType()) {
        case cft_ParabolFit: term = u" "_s + variable + u"²"_s; break;
        case cft_PolyFit: {
            QStringList parts;
            for (int32_t j = link->BestPolynomGrad(); j >= 1; --j)
                parts.append(Ext_FloatToStrGeneral(RoundTo4(link->GetFitCurve_Coeff(j))) + u" "_s + variable + u"^"_s +
                             QString::number(j));
            term = parts.join(u" + "_s);
            break;
        }
        case cft_HyperbolFit: term = u" 1/"_s + variable; break;
        case cft_LogFit: term = u" ln("_s + variable + u")"_s; break;
        default: term = u" "_s + variable; break;
        }
        formula += Ext_FloatToExpStr(link->MultiLinRegrCoeff()) + u" "_s + term + u" + "_s;
    }
    return formula + u" "_s + Ext_FloatToStrGeneral(constantCoefficient);
}

// --- Measurement frequency ---

void TWClass_WDMesFrequency::InitProperties()
{
    // The upper limit defaults to 100 years inclusive, which is 36525 days and in practice leaves
    // long intervals unrestricted.
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropCheckMesFrequency);
    InitProperty<TW_PropertyByte>(PropStartGreaterEqual);
    InitProperty<TW_PropertyWord32>(PropStartValue);
    if (InitProperty<TW_PropertyByte>(PropStartTimeType))
        SetStartTimeType(tiaxrt_minutes);
    if (InitProperty<TW_PropertyByte>(PropStopLessEqual))
        SetStopLessEqual(true);
    if (InitProperty<TW_PropertyWord32>(PropStopValue))
        SetStopValue(100);
    if (InitProperty<TW_PropertyByte>(PropStopTimeType))
        SetStopTimeType(tiaxrt_years);
}

QString TWClass_WDMesFrequency::GetUserClassName() const
{
    return LocalizedString(TWTimeLineSourceLinkDetail::TextMesFrequency);
}

double TWClass_WDMesFrequency::GetStartBreakValue() const
{
    // The result is in days, the unit of the day numbers in the point table: a start value of 12
    // hours gives 0.5.
    return TWTimeLineSourceLinkDetail::UnitsInDays(StartValue(), StartTimeType());
}

double TWClass_WDMesFrequency::GetStopBreakValue() const
{
    return TWTimeLineSourceLinkDetail::UnitsInDays(StopValue(), StopTimeType());
}

// With the check off the table is left exactly as it is. Otherwise the table does the filtering,
// and the two flags decide whether an interval equal to a limit still counts.
void TWClass_WDMesFrequency::SelectPoints(TWClass_Table& points, qsizetype dateField) const
{
    if (CheckMesFrequency())
        points.SelectByMesFrequency(dateField, StartGreaterEqual(), GetStartBreakValue(), StopLessEqual(),
                                    GetStopBreakValue());
}
