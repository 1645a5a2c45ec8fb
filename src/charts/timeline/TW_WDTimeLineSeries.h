#pragma once

// The series of a time-line chart: measured values of the chart's objects (data series) or series
// derived from others (aggregations, fixed lines, regressions, generators, checked fixed lines),
// each with its data source, calculation, graphic and own time window, and the computed points
// ("Pictures") that a chart calculation fills, breaks, normalises in time and summarises.

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TSummaryStatisticResults.h"
#include "foundation/util/TW_TimeRange.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TWClass_LegendMacros;
class TWClass_PreSelection;
class TWClass_Selector;
class TWClass_Table;
class TWClass_ValueAxisParams;
class TWClass_WDTimeAxisRange;
class TWClass_WDTimeLineSeries;

enum TWDTimeLineSerieType : uint8_t
{
    wdtlsData,
    wdtlsAggregation,
    wdtlsFixedLine,
    wdtlsRegression,
    wdtlsGenerator,
    wdtlsCheckedFixedLine,
};

enum Ttlca_axis : uint8_t
{
    tlca_aLeft,
    tlca_aRight,
};

enum Ttlca_calc : uint8_t
{
    tlca_cData,
    tlca_CStatistic,
};

// Which time stamps an aggregation combines.
enum Ttlaopt : uint8_t
{
    tlago_EqualTimeStamp,
    tlago_AllValues,
};

// What an aggregation is computed from: the positions (from 1) of its source series, its
// statistic, which time stamps qualify, and whether a stack is drawn as bars.
struct TTimeLineAggregationParams
{
    QList<int32_t> SourceSeries;
    TStatisticMethod Statistic = tsm_Mean;
    Ttlaopt AggregationType = tlago_EqualTimeStamp;
    bool StackAsBars = false;
};

// Answered by the parameter object of an aggregation series.
class IWDTimeLineAggregationSource
{
public:
    virtual ~IWDTimeLineAggregationSource() = default;
    virtual TTimeLineAggregationParams AggregationParams() const = 0;
};

// The own time window of a series.
class TWClass_WDTimeLineSerieTimeRange : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDTimeLineSerieTimeRange)

    enum : uint8_t
    {
        PropUseTimeRange = 1,
        PropStartAbsolute = 2,
        PropEndAbsolute = 3,
    };

    void InitProperties() override;

    bool UseTimeRange() const { return GetPVBoolean(PropUseTimeRange); }
    void SetUseTimeRange(bool value) { SetPVBoolean(PropUseTimeRange, value); }
    double StartAbsolute() const { return GetPVTDateTime(PropStartAbsolute); }
    void SetStartAbsolute(double value) { SetPVTDateTime(PropStartAbsolute, value); }
    double EndAbsolute() const { return GetPVTDateTime(PropEndAbsolute); }
    void SetEndAbsolute(double value) { SetPVTDateTime(PropEndAbsolute, value); }
};

// Where a data series' values come from.
class TWClass_WDTimeLineDataSource : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDTimeLineDataSource)

    enum : uint8_t
    {
        PropDataSourceType = 1,
        PropINVObjIndex = 2,
        PropMFrameObjIndex = 3,
        PropFormula = 4,
        PropPreSelection = 5,
        PropQueryName = 6,
        PropMesFrequency = 7,
        PropNULLNumericToZero = 8,
    };

    void InitProperties() override;
    // "Data source / parameter".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 25; }
    int32_t ClassChangeMsg() const override { return 203; }
    // The pre-selection only for a source other than the series' own query; always the frequency.
    void TreeViewUI_CreateChildNodes() override;
    TW_Borlex* GetFrameInfoHandler() override;

    uint8_t DataSourceType() const { return GetPVByte(PropDataSourceType); }
    void SetDataSourceType(uint8_t value) { SetPVByte(PropDataSourceType, value); }
    uint16_t INVObjIndex() const { return GetPVWord16(PropINVObjIndex); }
    void SetINVObjIndex(uint16_t value) { SetPVWord16(PropINVObjIndex, value); }
    uint16_t MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(uint16_t value) { SetPVWord16(PropMFrameObjIndex, value); }
    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& value) { SetPVString(PropFormula, value); }
    TWClass_PreSelection* PreSelection() const;
    QString QueryName() const { return GetPVString(PropQueryName); }
    void SetQueryName(const QString& value) { SetPVString(PropQueryName, value); }
    TW_Borlex* MesFrequency() const { return GetChildObject(PropMesFrequency); }
    bool NULLNumericToZero() const { return GetPVBoolean(PropNULLNumericToZero); }
    void SetNULLNumericToZero(bool value) { SetPVBoolean(PropNULLNumericToZero, value); }
};

// The value axis of a series and its optional statistic per period.
class TWClass_WDTimeLineCalculation : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDTimeLineCalculation)

    enum : uint8_t
    {
        PropAxisType = 1,
        PropCalcType = 2,
        PropStatisticType = 3,
        PropTimeRangeType = 4,
        PropTimePosType = 5,
    };

    void InitProperties() override;
    // "Processing options".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 46; }
    int32_t ClassChangeMsg() const override { return 203; }

    Ttlca_axis AxisType() const { return Ttlca_axis(GetPVByte(PropAxisType)); }
    void SetAxisType(Ttlca_axis value) { SetPVByte(PropAxisType, value); }
    Ttlca_calc CalcType() const { return Ttlca_calc(GetPVByte(PropCalcType)); }
    void SetCalcType(Ttlca_calc value) { SetPVByte(PropCalcType, value); }
    TStatisticMethod StatisticType() const { return TStatisticMethod(GetPVByte(PropStatisticType)); }
    void SetStatisticType(TStatisticMethod value) { SetPVByte(PropStatisticType, value); }
    TTimeRange TimeRangeType() const { return TTimeRange(GetPVByte(PropTimeRangeType)); }
    void SetTimeRangeType(TTimeRange value) { SetPVByte(PropTimeRangeType, value); }
    TTimeRangePos TimePosType() const { return TTimeRangePos(GetPVByte(PropTimePosType)); }
    void SetTimePosType(TTimeRangePos value) { SetPVByte(PropTimePosType, value); }
};

// How a series is drawn.
class TWClass_WDTimeLineGraphic : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDTimeLineGraphic)

    enum : uint8_t
    {
        PropDrawCurve = 1,
        PropCurveSignOutLine = 2,
        PropBreakCurve = 3,
        PropBreakCurveValue = 4,
        PropBreakCurveTime = 5,
        PropDrawBar = 6,
        PropBarSignOutLine = 7,
        PropBarWide = 8,
        PropBarBreakOnly = 9,
        PropDrawSymbols = 10,
        PropSymbol = 11,
        PropSymbolsBreakOnly = 12,
        PropPointLabel = 13,
        PropBarComplete = 14,
        PropStackSignOutLine = 15,
        PropShowInLegend = 16,
        PropDrawStair = 17,
        PropDrawToEndOfChart = 18,
        PropBreakCurveNULLValues = 19,
    };

    void InitProperties() override;
    // "Presentation options".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 141; }
    int32_t ClassChangeMsg() const override { return 203; }
    // The outlines of what is drawn, the symbol and (data series) the point label.
    void TreeViewUI_CreateChildNodes() override;

    bool DrawCurve() const { return GetPVBoolean(PropDrawCurve); }
    void SetDrawCurve(bool value) { SetPVBoolean(PropDrawCurve, value); }
    bool BreakCurve() const { return GetPVBoolean(PropBreakCurve); }
    void SetBreakCurve(bool value) { SetPVBoolean(PropBreakCurve, value); }
    uint32_t BreakCurveValue() const { return GetPVWord32(PropBreakCurveValue); }
    void SetBreakCurveValue(uint32_t value) { SetPVWord32(PropBreakCurveValue, value); }
    TTimeRange BreakCurveTime() const { return TTimeRange(GetPVByte(PropBreakCurveTime)); }
    void SetBreakCurveTime(TTimeRange value) { SetPVByte(PropBreakCurveTime, value); }
    bool DrawBar() const { return GetPVBoolean(PropDrawBar); }
    void SetDrawBar(bool value) { SetPVBoolean(PropDrawBar, value); }
    uint16_t BarWide() const { return GetPVWord16(PropBarWide); }
    void SetBarWide(uint16_t value) { SetPVWord16(PropBarWide, value); }
    bool BarBreakOnly() const { return GetPVBoolean(PropBarBreakOnly); }
    bool DrawSymbols() const { return GetPVBoolean(PropDrawSymbols); }
    void SetDrawSymbols(bool value) { SetPVBoolean(PropDrawSymbols, value); }
    bool SymbolsBreakOnly() const { return GetPVBoolean(PropSymbolsBreakOnly); }
    bool BarComplete() const { return GetPVBoolean(PropBarComplete); }
    bool ShowInLegend() const { return GetPVBoolean(PropShowInLegend); }
    void SetShowInLegend(bool value) { SetPVBoolean(PropShowInLegend, value); }
    bool DrawStair() const { return GetPVBoolean(PropDrawStair); }
    bool DrawToEndOfChart() const { return GetPVBoolean(PropDrawToEndOfChart); }
    bool BreakCurveNULLValues() const { return GetPVBoolean(PropBreakCurveNULLValues); }
    void SetBreakCurveNULLValues(bool value) { SetPVBoolean(PropBreakCurveNULLValues, value); }
    TW_Borlex* CurveSignOutLine() const { return GetChildObject(PropCurveSignOutLine); }
    TW_Borlex* BarSignOutLine() const { return GetChildObject(PropBarSignOutLine); }
    TW_Borlex* StackSignOutLine() const { return GetChildObject(PropStackSignOutLine); }
    TW_Borlex* Symbol() const { return GetChildObject(PropSymbol); }
    TW_Borlex* PointLabel() const { return GetChildObject(PropPointLabel); }

    // The break distance in days: minutes 1/1440, hours 1/24, days 1, years 365.25, every other
    // unit (weeks too) 30.4375.
    double GetBreakTimeDiff() const;
    bool IsVisible() const { return DrawBar() || DrawCurve() || DrawSymbols(); }
};

// One series of a time-line chart.
class TWClass_WDTimeLineSerie : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDTimeLineSerie)

    enum : uint8_t
    {
        PropUserCaption = 1,
        PropSerieType = 2,
        PropDataSource = 3,
        PropCalculation = 4,
        PropGraphic = 5,
        PropCalculatedLines = 6,
        PropFixedLine = 7,
        PropAggregation = 8,
        PropLegendMacros = 9,
        PropStackGraphic = 10,
        PropTimeRange = 11,
        PropRegression = 12,
        PropGenerator = 13,
        PropCheckedFixedLine = 14,
    };

    // The columns of Pictures.
    enum : uint8_t
    {
        ColTime = 0,
        ColValue = 1,
        ColLabel = 2,
        ColBreak = 4,
        ColSampleID = 5,
    };

    TWClass_WDTimeLineSerie();
    ~TWClass_WDTimeLineSerie() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void AfterComplete() override;
    // The caption, or "Time line serie" without one.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 125; }
    int32_t ClassChangeMsg() const override { return 203; }
    // The children that the series type uses.
    void TreeViewUI_CreateChildNodes() override;
    TW_Borlex* GetFrameInfoHandler() override;

    QString UserCaption() const { return GetPVString(PropUserCaption); }
    void SetUserCaption(const QString& value) { SetPVString(PropUserCaption, value); }
    TWDTimeLineSerieType SerieType() const { return TWDTimeLineSerieType(GetPVByte(PropSerieType)); }
    void SetSerieType(TWDTimeLineSerieType value) { SetPVByte(PropSerieType, value); }
    TWClass_WDTimeLineDataSource* DataSource() const;
    TWClass_WDTimeLineCalculation* Calculation() const;
    TWClass_WDTimeLineGraphic* Graphic() const;
    TWClass_LegendMacros* LegendMacros() const;
    TWClass_WDTimeLineSerieTimeRange* TimeRange() const;
    TW_Borlex* CalculatedLines() const { return GetChildObject(PropCalculatedLines); }
    TW_Borlex* FixedLine() const { return GetChildObject(PropFixedLine); }
    TW_Borlex* Aggregation() const { return GetChildObject(PropAggregation); }
    TW_Borlex* StackGraphic() const { return GetChildObject(PropStackGraphic); }
    TW_Borlex* Regression() const { return GetChildObject(PropRegression); }
    TW_Borlex* Generator() const { return GetChildObject(PropGenerator); }
    TW_Borlex* CheckedFixedLine() const { return GetChildObject(PropCheckedFixedLine); }
    // The aggregation's parameters, when its parameter object answers them.
    std::optional<TTimeLineAggregationParams> AggregationParams() const;

    // The collection the series stands in; none outside one.
    TWClass_WDTimeLineSeries* Collection() const;
    // The 1-based position in the collection (0 outside one).
    int32_t Position() const;

    // Run-time fields.
    TWClass_Table& Pictures() const { return *FPictures; }
    TSummaryStatisticResults FullStatisticResults;
    TSummaryStatisticResults RangeStatisticResults;
    bool UseRegressionTimeRange = false;
    TWClass_WDTimeLineSerieTimeRange& RegressionTimeRange() const { return *FRegressionTimeRange; }
    int32_t ConvertIDIndex = 0;

    // A new, empty picture table with the columns of the loader.
    static std::unique_ptr<TWClass_Table> NewPictureTable();
    void ClearPictures();
    bool HasPictures() const;

    // The distinct 3-letter table prefixes of a data series' formula.
    void GetUsedDatTypes(QStringList& list) const;
    // The summary statistic over the points; the span is widened to the first and last time stamp.
    void CalculateSummaryStatistic(double& minTimeStamp, double& maxTimeStamp);
    // The statistic over the points inside the shown range (0..1 when normalised); points used.
    int32_t CalculateShowRangeStatistic(bool useNormValues);
    // Time stamps into fractions of the axis and the break flags; nothing for a range whose
    // scale is not positive.
    void NormiereTimeRange(const TWClass_WDTimeAxisRange& timeAxisRange, double fullMinTimeStamp,
                           double fullMaxTimeStamp);
    // Points without value are deleted, the point before each gets break flag 1.
    void CheckLineBreakNULL();
    // Only the runs of points measured at the data source's wanted frequency stay, each ending
    // with a break (when its frequency check is on).
    void CheckMesFrequency();
    // The statistic per period in place of the points (statistic series only); raises what the
    // table statistic raises, the old points staying.
    void CheckCalcStatistic();
    bool DoDrawLabels() const;
    bool IsFixedLineType() const { return SerieType() == wdtlsFixedLine || SerieType() == wdtlsCheckedFixedLine; }
    // Some stack aggregation of the collection lists this series among its sources.
    bool IsInStack() const;
    bool IsBar() const;
    // The range macros of the Y axes (left, then right) whose range follows this series: for each,
    // its upper and its lower macro, for the loader to evaluate on the series' records.
    void PrepareSpecialMacros();
    // The axes' macro ranges from the evaluated special macros (',' read as '.'), each with the
    // flag whether it gave a number. Nothing outside chart parameters.
    void ExtValueAxisRangeFromMacros();
    TWClass_LegendMacros& SpecialMacros() const { return *FSpecialMacros; }
    // Both statistic records' values as fractions of the Y axis (their NRes_ fields).
    void NormiereStatistic(TWClass_ValueAxisParams& valueAxisParams);
    // The graphic document asks for sample ids: its extension parameter "RegressionEvents" is "1".
    bool NeedSMPIds() const;

private:
    std::unique_ptr<TWClass_Table> FPictures;
    std::unique_ptr<TWClass_LegendMacros> FSpecialMacros;
    std::unique_ptr<TWClass_WDTimeLineSerieTimeRange> FRegressionTimeRange;
};

// The series of a chart, in drawing order.
class TWClass_WDTimeLineSeries : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDTimeLineSeries)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Time series".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 58; }
    int32_t ClassChangeMsg() const override { return 203; }

    // From 0; none outside.
    TWClass_WDTimeLineSerie* Serie(qsizetype index) const;
    // By 1-based position; none outside.
    TWClass_WDTimeLineSerie* SerieAt(int32_t position) const { return Serie(position - 1); }
    TWClass_WDTimeLineSerie* AddSerie(TWDTimeLineSerieType type, const QString& caption = QString());

    double MinTimeStamp = 0.0;
    double MaxTimeStamp = 0.0;

    void ClearPictures();
    bool HasPictures() const;
    void GetUsedDatTypes(QStringList& list) const;
    // The span of the data and aggregation series; ten years around the current one without data.
    void CalculateSummaryStatistic();
    // The aggregation series' points from its sources, by its own parameters.
    void CalcAggregation(TWClass_WDTimeLineSerie& aggSerie);
    void CalcAggregation(TWClass_WDTimeLineSerie& aggSerie, const TTimeLineAggregationParams& params);
    QString FindFormula(Ttlca_axis axis) const;
    void SetFormula(Ttlca_axis axis, const QString& formula);
    void ShowSymbols(bool flag);
    void BreakCurves(bool flag, uint32_t breakValue, TTimeRange breakTime);
    TWClass_WDTimeLineSerie* SERIES_GetSerieByTypeAndCaption(TWDTimeLineSerieType type, const QString& caption) const;
    void SERIES_GetNamesByType(TWDTimeLineSerieType type, QStringList& list) const;
    void SERIES_GetNamesByTypes(const QList<TWDTimeLineSerieType>& types, QStringList& list) const;
    TW_Borlex* SERIES_GetRegression(const QString& caption) const;
    // Frame query names "-> OldName" become "-> NewName"; every frame query name is added to list.
    void DATA_HandleFrameQueryNames(const QString& oldName, const QString& newName, QStringList* list);
    bool HasBar() const;
    // Whether a data source's pre-selection has quick-view selectors: without a list the first
    // answers, with one every pre-selection adds its selectors.
    bool HasQVSelectors(std::vector<std::pair<QString, TWClass_Selector*>>* list) const;
    // Every pre-selection takes the changed selector; whether any had it.
    bool HasChangedQVSelectors(const QString& selectorName, const QString& selectorParam);
};

// The series part of a chart.
class TWClass_WDTimeLineDrawSeries : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDTimeLineDrawSeries)

    enum : uint8_t
    {
        PropSeries = 1,
    };

    void InitProperties() override;

    TWClass_WDTimeLineSeries* Series() const;
    // The data source type of the first series on the axis; 0 without one.
    uint8_t FindDataSourceType(Ttlca_axis axis) const;
    // The query name of the first series; empty without one.
    QString GetFrameQueryName() const;
};
