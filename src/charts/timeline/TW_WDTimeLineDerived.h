#pragma once

// The parameter objects of the series derived from others: an aggregation (and how its stack is
// drawn), a fixed horizontal line, a generator that computes a curve from other series with a
// linear formula, a checked fixed line whose source values are checked against the line, and the
// calculated lines (statistic lines, an object value, trend curves) every series can carry.

#include "charts/regression/TW_RegressionMesValueEvent.h"
#include "charts/regression/TW_RegressionTextResult.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TWClass_CurveVisualResults;
class TWClass_IDList;
class TWClass_Line;
class TWClass_RegressionTextResults;
class TWClass_Table;
class TWClass_TimeLineSourceLink;
class TWClass_TimeLineSourceLinks;
class TWClass_ValueAxisParams;

enum TWDTimeLineStackGraphicType : uint8_t
{
    wdtsPercent = 0,
    wdtsPercentTrend = 1,
    wdtsStack = 2,
    wdtsStackTrend = 3,
    wdtsBar = 4,
};

enum TWDTimeLineGeneratorType : uint8_t
{
    tlgt_Polynom = 0,
};

enum TtlsLine : uint8_t
{
    tlsl_min = 0,
    tlsl_mean = 1,
    tlsl_max = 2,
    tlsl_macro = 3,
    tlsl_median = 4,
    tlsl_TrendLinear = 5,
    tlsl_TrendExponentiell = 6,
    tlsl_TrendLogarithmisch = 7,
    tlsl_TrendPolynomisch2 = 8,
    tlsl_TrendPolynomisch3 = 9,
    tlsl_weightedAvarage = 10,
};

enum TtlsCOpt : uint8_t
{
    tlslo_show = 0,
    tlslo_full = 1,
};

class TWClass_WDTimeLineAggregation : public TW_Borlex, public IWDTimeLineAggregationSource
{
    BORLEX_CLASS(TWClass_WDTimeLineAggregation)

    enum : uint8_t
    {
        PropSourceSeries = 1,
        PropStatisticType = 2,
        PropAggregationType = 3,
    };

    void InitProperties() override;
    // "Aggregation preferences".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 70; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_IDList* SourceSeries() const;
    TStatisticMethod StatisticType() const { return TStatisticMethod(GetPVByte(PropStatisticType)); }
    void SetStatisticType(TStatisticMethod value) { SetPVByte(PropStatisticType, value); }
    Ttlaopt AggregationType() const { return Ttlaopt(GetPVByte(PropAggregationType)); }
    void SetAggregationType(Ttlaopt value) { SetPVByte(PropAggregationType, value); }
    // The positions, statistic and time stamps; a stack drawn as bars when the series says so.
    TTimeLineAggregationParams AggregationParams() const override;
};

class TWClass_WDTimeLineStackGraphic : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDTimeLineStackGraphic)

    enum : uint8_t
    {
        PropDrawStack = 1,
        PropStackWide = 2,
        PropStackGraphicType = 3,
        PropStackComplete = 4,
        PropBarSpacing = 5,
        PropBarWidth = 6,
    };

    void InitProperties() override;
    // "Presentation options".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 141; }
    int32_t ClassChangeMsg() const override { return 203; }

    bool DrawStack() const { return GetPVBoolean(PropDrawStack); }
    uint16_t StackWide() const { return GetPVWord16(PropStackWide); }
    TWDTimeLineStackGraphicType StackGraphicType() const
    {
        return TWDTimeLineStackGraphicType(GetPVByte(PropStackGraphicType));
    }
    void SetStackGraphicType(TWDTimeLineStackGraphicType value) { SetPVByte(PropStackGraphicType, value); }
    bool StackComplete() const { return GetPVBoolean(PropStackComplete); }
    int32_t BarSpacing() const { return GetPVInt32(PropBarSpacing); }
    int32_t BarWidth() const { return GetPVInt32(PropBarWidth); }
};

class TWClass_WDTimeLineFixedLine : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDTimeLineFixedLine)

    enum : uint8_t
    {
        PropAxisType = 1,
        PropFixedValue = 2,
        PropLine = 3,
        PropShowLine = 4,
        PropShowInLegend = 5,
    };

    void InitProperties() override;
    // "Default line".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 87; }
    int32_t ClassChangeMsg() const override { return 203; }

    Ttlca_axis AxisType() const { return Ttlca_axis(GetPVByte(PropAxisType)); }
    void SetAxisType(Ttlca_axis value) { SetPVByte(PropAxisType, value); }
    double FixedValue() const { return GetPVReal(PropFixedValue); }
    void SetFixedValue(double value) { SetPVReal(PropFixedValue, value); }
    TWClass_Line* Line() const;
    bool ShowLine() const { return GetPVBoolean(PropShowLine); }
    void SetShowLine(bool value) { SetPVBoolean(PropShowLine, value); }
    bool ShowInLegend() const { return GetPVBoolean(PropShowInLegend); }
};

class TWClass_WDTimeLineCheckedFixedLine : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDTimeLineCheckedFixedLine)

    enum : uint8_t
    {
        PropTimeLineSourceLink = 1,
        PropMesValueEvents = 2,
    };

    void InitProperties() override;
    // "Preferences".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 515; }
    void TreeViewUI_CreateChildNodes() override;
    TW_Borlex* GetFrameInfoHandler() override;

    TWClass_TimeLineSourceLink* TimeLineSourceLink() const;
    TWClass_RegressionMesValueEvents* MesValueEvents() const;
    TWClass_WDTimeLineSerie* OwnerSerie() const;

    TValueCheckEvent OnValueCheckEvent;
    // Checks the source's points against the fixed line's value; the line is drawn from it.
    void CalcCheckedFixedLine();
    int32_t DestDataSourceType() const;
};

class TWClass_WDTimeLineGenerator : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDTimeLineGenerator)

    enum : uint8_t
    {
        PropGeneratorType = 1,
        PropGeneratorSources = 2,
        PropConstCoefficient = 3,
        PropGeneratorMasterSource = 5,
        PropCurveVisualResults = 6,
    };

    TWClass_WDTimeLineGenerator();
    ~TWClass_WDTimeLineGenerator() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // "Preferences".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 514; }
    void TreeViewUI_CreateChildNodes() override;
    TW_Borlex* GetFrameInfoHandler() override;

    TWDTimeLineGeneratorType GeneratorType() const { return TWDTimeLineGeneratorType(GetPVByte(PropGeneratorType)); }
    TWClass_TimeLineSourceLinks* GeneratorSources() const;
    double ConstCoefficient() const { return GetPVReal(PropConstCoefficient); }
    void SetConstCoefficient(double value) { SetPVReal(PropConstCoefficient, value); }
    TWClass_TimeLineSourceLink* GeneratorMasterSource() const;
    TWClass_CurveVisualResults* CurveVisualResults() const;
    TWClass_WDTimeLineSerie* OwnerSerie() const;

    TValueCheckEvent OnToleranceCheckEvent;
    double StartDateTime() const { return FStartDateTime; }
    TWClass_Table& WorkTable() const { return *FWorkTable; }

    // The generated curve in the series' points, with its tolerance bands and their checks.
    void CalcGeneratorLines();
    // The sources, constant, master and processing of the regression series of that caption.
    void AssignFromRegression(const QString& regressionName);
    void GetAllRegressionSeriesNames(QStringList& list) const;
    void GetAllDataSeriesNames(QStringList& list) const;
    QString GeneratorFormula() const;
    int32_t DestDataSourceType() const;

private:
    std::unique_ptr<TWClass_Table> FWorkTable;
    qsizetype FFieldIndex_Date = -1;
    double FStartDateTime = 0.0;
};

// One calculated line of a series.
class TWClass_WDTimeLineSpecial : public TW_Borlex, public ITrendLineTextSource
{
    BORLEX_CLASS(TWClass_WDTimeLineSpecial)

    enum : uint8_t
    {
        PropSLineType = 1,
        PropCalcTimeRange = 2,
        PropLine = 3,
        PropMacro = 4,
        PropLegendText = 5,
        PropShowLine = 6,
        PropShowInLegend = 7,
        PropCurveVisualResults = 8,
        PropRegressionTextResults = 9,
    };

    static constexpr uint16_t XYSeriesClassNumber = 313;

    TWClass_WDTimeLineSpecial();
    ~TWClass_WDTimeLineSpecial() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void AfterComplete() override;
    // The line type's name and the range it is computed over.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 87; }
    int32_t ClassChangeMsg() const override { return 203; }
    void TreeViewUI_CreateChildNodes() override;
    TW_Borlex* GetFrameInfoHandler() override;

    TtlsLine SLineType() const { return TtlsLine(GetPVByte(PropSLineType)); }
    void SetSLineType(TtlsLine value) { SetPVByte(PropSLineType, value); }
    TtlsCOpt CalcTimeRange() const { return TtlsCOpt(GetPVByte(PropCalcTimeRange)); }
    void SetCalcTimeRange(TtlsCOpt value) { SetPVByte(PropCalcTimeRange, value); }
    TWClass_Line* Line() const;
    QString Macro() const { return GetPVString(PropMacro); }
    void SetMacro(const QString& value) { SetPVString(PropMacro, value); }
    QString LegendText() const { return GetPVString(PropLegendText); }
    void SetLegendText(const QString& value) { SetPVString(PropLegendText, value); }
    bool ShowLine() const { return GetPVBoolean(PropShowLine); }
    void SetShowLine(bool value) { SetPVBoolean(PropShowLine, value); }
    bool ShowInLegend() const { return GetPVBoolean(PropShowInLegend); }
    TWClass_CurveVisualResults* CurveVisualResults() const;
    TWClass_RegressionTextResults* RegressionTextResults() const;

    bool IsTrendLine() const { return SLineType() >= tlsl_TrendLinear && SLineType() <= tlsl_TrendPolynomisch3; }
    bool BelowXYSeries() const { return HasAsParent(XYSeriesClassNumber); }

    // Run-time fields.
    TWClass_Table& CalcResultPictures() const { return *FCalcResultPictures; }
    TTrendLineInfo TrendLineInfo;
    QString LegendMakroText;
    double MacroValue = 0.0;
    double NMacroValue = 0.0;
    bool MacroValueOK = false;
    const TTrendLineInfo& TrendLineTexts() const override { return TrendLineInfo; }

    // The macro read as a number from its translation (',' read as '.').
    void CalculateMacro(const std::function<QString(const QString&)>& translate);
    // The fitted trend curve over the points (x column 0, y column 1) in the x range.
    void CalculateTrends(TWClass_Table& sourcePictures, double minXValue, double maxXValue, bool reSortX);
    void CalculateLegendText(const TWClass_Table& sourcePictures, const TSummaryStatisticResults& full,
                             const TSummaryStatisticResults& range);
    // The trend curve and its bands as fractions of the axes (x by the X axis, y by the Y axis).
    void NormiereTrendLine(TWClass_ValueAxisParams& xAxisParams, TWClass_ValueAxisParams& yAxisParams);

private:
    std::unique_ptr<TWClass_Table> FCalcResultPictures;
};

// The calculated lines of a series.
class TWClass_WDTimeLineSpecials : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDTimeLineSpecials)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Calculated lines".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 140; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_WDTimeLineSpecial* Line(qsizetype index) const;
    void CalculateMacros(const std::function<QString(const QString&)>& translate);
    void NormiereMacros(TWClass_ValueAxisParams& valueAxisParams);
    // The range of the valid macro values of shown lines; false without one (the bounds then stay
    // at 1.7e38 and -1.7e38).
    bool GesamtMacroMinMax(double& minValue, double& maxValue) const;
    void CalculateTrends(TWClass_Table& sourcePictures, double minXValue, double maxXValue, bool reSortX);
    void CalculateLegendsText(const TWClass_Table& sourcePictures, const TSummaryStatisticResults& full,
                              const TSummaryStatisticResults& range);
    void NormiereTrendLines(TWClass_ValueAxisParams& xAxisParams, TWClass_ValueAxisParams& yAxisParams);
    bool HasTimeRangeUser() const;
};
