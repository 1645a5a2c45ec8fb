#pragma once

// The link of a regression, generator or checked fixed line to a data series of its chart: which
// series, how its values are matched to the time stamps of a master series (shift, window,
// extension of the last measurement, excluded periods), how they are transformed (curve type) and
// with which coefficient they enter a linear formula. Beside it the measurement-frequency filter
// of a data series.

#include "charts/regression/Ext_CurveFit.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_TimeRange.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TWClass_Record;
class TWClass_Regression_ExcludeSettings;
class TWClass_Table;
class TWClass_WDTimeLineSerie;

enum TTimeSlotDirection : uint8_t
{
    tisldir_both = 0,
    tisldir_backward = 1,
};

enum TValueType : uint8_t
{
    vt_Ignore = 0,
    vt_Match = 1,
    vt_Merge = 2,
};

// How many master rows a link matched, merged from several values or found nothing for.
class TInputValueInfo
{
public:
    void RegisterInputValue(uint8_t valueType);
    int32_t FIgnoredValueCount = 0;
    int32_t FMatchingValueCount = 0;
    int32_t FMergedValueCount = 0;
};

// The object a source series' values come from, for the command that checks imported values.
struct TSourceObjectInfo
{
    QString INVID;
    QString PRJID;
    QString UsedParam;
    QString ObjName;
    QString ProblemText;
};

struct TFittingResults
{
    int32_t BestPolynomGrad = 0;
    std::array<double, 10> CoeffArray{};
};

// A master row without a value of the link (the row, the link's name).
using TMissingParamEvent = std::function<void(TWClass_Record& record, const QString& missingParamName)>;
// A master row that took the mean of several values (the row, the link's name, their number, the
// "date/value" list, the mean).
using TMergedParamEvent = std::function<void(TWClass_Record& record, const QString& paramName, int32_t recordCount,
                                             const QString& comment, double mergedValue)>;

// The error of a time stamp that is no date-time between the years 1 and 9999.
void TimeLineCheckDateTime(double dateTime);
bool TimeLineValidDateTime(double dateTime);
// n units later: minutes, hours, days, calendar months, years as 12 months; other units unchanged.
double TimeLineMoveUnits(double dateTime, TTimeRange unit, int32_t n);

class TWClass_TimeLineSourceLink : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TimeLineSourceLink)

    enum : uint8_t
    {
        PropSourceSeriesName = 1,
        PropTimeShift = 2,
        PropTimeShiftType = 3,
        PropCurveFitType = 4,
        PropAutoCurveFit = 5,
        PropPolynomGrad = 6,
        PropMaxPolynomGrad = 7,
        PropTimeSlot = 8,
        PropTimeSlotType = 9,
        PropTimeSlotDirection = 10,
        PropTimeSlotLastMesExtend = 11,
        PropTimeSlotLastMesExtendType = 12,
        PropExcludeSettings = 13,
        PropMultiLinRegrCoeff = 14,
    };

    static constexpr uint16_t RegressionClassNumber = 1127;

    void InitProperties() override;
    void InitRuntimeFields() override;
    // The series' name; without one "Unknown data source" in a collection, else "Master series".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 431; }
    void TreeViewUI_CreateChildNodes() override;
    TW_Borlex* GetFrameInfoHandler() override;

    QString SourceSeriesName() const { return GetPVString(PropSourceSeriesName); }
    void SetSourceSeriesName(const QString& value) { SetPVString(PropSourceSeriesName, value); }
    int32_t TimeShift() const { return GetPVInt32(PropTimeShift); }
    void SetTimeShift(int32_t value) { SetPVInt32(PropTimeShift, value); }
    TTimeRange TimeShiftType() const { return TTimeRange(GetPVByte(PropTimeShiftType)); }
    void SetTimeShiftType(TTimeRange value) { SetPVByte(PropTimeShiftType, value); }
    TCurveFitType CurveFitType() const { return TCurveFitType(GetPVByte(PropCurveFitType)); }
    void SetCurveFitType(TCurveFitType value) { SetPVByte(PropCurveFitType, value); }
    bool AutoCurveFit() const { return GetPVBoolean(PropAutoCurveFit); }
    void SetAutoCurveFit(bool value) { SetPVBoolean(PropAutoCurveFit, value); }
    uint8_t PolynomGrad() const { return GetPVByte(PropPolynomGrad); }
    void SetPolynomGrad(uint8_t value) { SetPVByte(PropPolynomGrad, value); }
    uint8_t MaxPolynomGrad() const { return GetPVByte(PropMaxPolynomGrad); }
    void SetMaxPolynomGrad(uint8_t value) { SetPVByte(PropMaxPolynomGrad, value); }
    int32_t TimeSlot() const { return GetPVInt32(PropTimeSlot); }
    void SetTimeSlot(int32_t value) { SetPVInt32(PropTimeSlot, value); }
    TTimeRange TimeSlotType() const { return TTimeRange(GetPVByte(PropTimeSlotType)); }
    void SetTimeSlotType(TTimeRange value) { SetPVByte(PropTimeSlotType, value); }
    TTimeSlotDirection TimeSlotDirection() const { return TTimeSlotDirection(GetPVByte(PropTimeSlotDirection)); }
    void SetTimeSlotDirection(TTimeSlotDirection value) { SetPVByte(PropTimeSlotDirection, value); }
    int32_t TimeSlotLastMesExtend() const { return GetPVInt32(PropTimeSlotLastMesExtend); }
    void SetTimeSlotLastMesExtend(int32_t value) { SetPVInt32(PropTimeSlotLastMesExtend, value); }
    TTimeRange TimeSlotLastMesExtendType() const { return TTimeRange(GetPVByte(PropTimeSlotLastMesExtendType)); }
    void SetTimeSlotLastMesExtendType(TTimeRange value) { SetPVByte(PropTimeSlotLastMesExtendType, value); }
    TWClass_Regression_ExcludeSettings* ExcludeSettings() const;
    double MultiLinRegrCoeff() const { return GetPVReal(PropMultiLinRegrCoeff); }
    void SetMultiLinRegrCoeff(double value) { SetPVReal(PropMultiLinRegrCoeff, value); }

    // Run-time fields.
    TFittingResults FFittingResults;
    int32_t RegrTableFieldIndex = -1;
    TInputValueInfo InputValueInfo;
    std::unique_ptr<TSourceObjectInfo> SourceObjectInfo;
    TMissingParamEvent OnMissingParam;
    TMergedParamEvent OnMergedParam;
    int32_t BestPolynomGrad() const { return FFittingResults.BestPolynomGrad; }

    // Not an item of a link collection: the master link of its regression or generator.
    bool IsMasterSource() const;
    // The data series of the owning collection whose caption is the link's name; none outside a
    // collection or without such a series.
    TWClass_WDTimeLineSerie* SourceSerie() const;
    // The regression the link lies below; none elsewhere.
    TW_Borlex* Regression() const;
    void GetAllPossibleSourceSeriesNames(QStringList& list) const;

    double ShiftDateTime(double inputDateTime) const;
    void GetTimeFrame(double masterDateTime, double& timeFrameStart, double& timeFrameStop) const;
    bool DateTimeInExcludeSlots(double dateTime) const;

    // Fills the link's column of every work row from the source values in the row's window; rows
    // without a value are deleted. Raises for a row time stamp that is no date-time.
    void Merge2Series(TWClass_Table& resultTable);
    // Decides on one row from the values collected for it (time and value); false when the row was
    // deleted.
    bool AppendUsableRecord(const std::vector<std::pair<double, double>>& useableValues, TWClass_Table& table,
                            int32_t recordIndex);

    // Fits the link's curve to the entered pairs (x master, y source): the best quality and the
    // type chosen (0 linear, 1 parabola, 2 polynomial, 3 hyperbola, 4 logarithm).
    void FitCurve_DoCalculate(const TCurveFitStatistics& curveFit, double& fitValue, int32_t& fitResultType);
    double FitCurve_GetY(double xValue) const;
    QString FitCurve_Formula() const;
    double GetFitCurve_Coeff(int32_t index) const;
    // Every coefficient and the linear coefficient become not a number.
    void ClearFitCurveCoeff();
    // A new SourceObjectInfo: the object the source series' values come from (in a multi-object
    // frame the series' frame object, else the frame's own), its project and the series' formula;
    // false, with the problem text when the series is missing, when there is no such object.
    bool CollectSourceObjectInfo();
    // The term of a value as the formula uses it (square, polynomial without constant, reciprocal,
    // logarithm); the value itself for the linear and exponential types.
    double TransformValue(double value) const;
};

// The influencing series of a regression or generator, at most six.
class TWClass_TimeLineSourceLinks : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TimeLineSourceLinks)

    static constexpr qsizetype MaxLinks = 6;

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Influencing factor".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 340; }
    bool BeforeUserAddCollectionItem() override { return Count() < MaxLinks; }

    TWClass_TimeLineSourceLink* Link(qsizetype index) const;
    // None when six links are there.
    TWClass_TimeLineSourceLink* AddLink(const QString& seriesName);

    // One numeric field (width 20) per link, named by the link; each link keeps its field's index.
    void AttachSourceStructuresToTable(TWClass_Table& table);
    // Whether every link has its series; else the first link without one.
    bool SourcesOK(QString& missingName) const;
    // Each value of a non-linear link's column becomes its term. A row whose term is no finite
    // number is deleted after dropped(link, row) was told.
    void DoPrepareInputValues(
        TWClass_Table& inputTable,
        const std::function<void(const TWClass_TimeLineSourceLink&, const TWClass_Record&)>& dropped = {});
    // The sum of coefficient times value over the links plus the constant (unless not a number);
    // 0 without links, not a number with a non-linear link.
    double GetGeneratorValue(const TWClass_Record& record, qsizetype dateFieldIndex, double constantCoefficient) const;
    QString GetRegressionFormula(double constantCoefficient) const;
};

// Whether a data series keeps only runs of points measured at a wanted frequency.
class TWClass_WDMesFrequency : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDMesFrequency)

    enum : uint8_t
    {
        PropCheckMesFrequency = 1,
        PropStartGreaterEqual = 2,
        PropStartValue = 3,
        PropStartTimeType = 4,
        PropStopLessEqual = 5,
        PropStopValue = 6,
        PropStopTimeType = 7,
    };

    void InitProperties() override;
    // "Measurement frequency".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 308; }
    int32_t ClassChangeMsg() const override { return 203; }

    bool CheckMesFrequency() const { return GetPVBoolean(PropCheckMesFrequency); }
    void SetCheckMesFrequency(bool value) { SetPVBoolean(PropCheckMesFrequency, value); }
    bool StartGreaterEqual() const { return GetPVBoolean(PropStartGreaterEqual); }
    void SetStartGreaterEqual(bool value) { SetPVBoolean(PropStartGreaterEqual, value); }
    uint32_t StartValue() const { return GetPVWord32(PropStartValue); }
    void SetStartValue(uint32_t value) { SetPVWord32(PropStartValue, value); }
    TTimeRange StartTimeType() const { return TTimeRange(GetPVByte(PropStartTimeType)); }
    void SetStartTimeType(TTimeRange value) { SetPVByte(PropStartTimeType, value); }
    bool StopLessEqual() const { return GetPVBoolean(PropStopLessEqual); }
    void SetStopLessEqual(bool value) { SetPVBoolean(PropStopLessEqual, value); }
    uint32_t StopValue() const { return GetPVWord32(PropStopValue); }
    void SetStopValue(uint32_t value) { SetPVWord32(PropStopValue, value); }
    TTimeRange StopTimeType() const { return TTimeRange(GetPVByte(PropStopTimeType)); }
    void SetStopTimeType(TTimeRange value) { SetPVByte(PropStopTimeType, value); }

    // The bounds in days: minutes n/1440, hours n/24, days n, years 365.25n, any other unit
    // (weeks too) 30.4375n.
    double GetStartBreakValue() const;
    double GetStopBreakValue() const;
    // The points (time in the field) filtered by the frequency when the check is on.
    void SelectPoints(TWClass_Table& points, qsizetype dateField) const;
};
